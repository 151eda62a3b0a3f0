#pragma once

#include <array>
#include <cmath>

#include "fluids/numerics/polynomial.h"

namespace tarvone {

/// An ideal-gas heat capacity c(T) = inverseSquare / T² + inverse / T + a power series in T.
struct HeatCapacity {
    double inverseSquare = 0;
    double inverse = 0;
    std::array<double, 6> series{};

    /// An antiderivative of c: energy or enthalpy.
    double Energy(double T) const {
        const double logarithmic = inverse == 0 ? 0 : inverse * std::log(T);
        return PolynomialIntegral(series, T) + logarithmic - inverseSquare / T;
    }

    /// An antiderivative of c / T.
    double Entropy(double T) const {
        return series[0] * std::log(T) + PolynomialIntegralOverX(series, T) -
               (inverse + inverseSquare / (2 * T)) / T;
    }
};

/// The temperature part of an ideal gas, which has the energy u0 and the entropy s0 at T0.
class IdealGas {
public:
    IdealGas(const HeatCapacity& c, double T0, double u0, double s0)
        : c_(c), energyOffset_(u0 - c.Energy(T0)), entropyOffset_(s0 - c.Entropy(T0)) {}

    double Energy(double T) const { return c_.Energy(T) + energyOffset_; }
    double Entropy(double T) const { return c_.Entropy(T) + entropyOffset_; }

private:
    HeatCapacity c_;
    double energyOffset_;
    double entropyOffset_;
};

}  // namespace tarvone
