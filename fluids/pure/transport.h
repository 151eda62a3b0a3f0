#pragma once

#include <cmath>
#include <cstddef>

#include "fluids/numerics/polynomial.h"

namespace tarvone {

/// A viscosity in kg/(m s) or a thermal conductivity in W/(m K), from T in K; null where none is
/// known.
using TransportFit = double (*)(double T);

/// A transport property of the vapour. Below Tc it runs with the pressure through the two fits;
/// above Tc, or without the second fit, it is the first.
struct GasTransportFit {
    TransportFit dilute = nullptr;     // at 100 kPa
    TransportFit saturated = nullptr;  // at the saturation pressure
    bool logarithmic = false;          // linear in ln p, not in p

    /// The value at p, below Tc, where the saturation pressure is psat.
    double Interpolate(double T, double p, double psat) const;
};

struct TransportFits {
    GasTransportFit gasViscosity;
    GasTransportFit gasConductivity;
    TransportFit liquidViscosity = nullptr;
    TransportFit liquidConductivity = nullptr;
    bool liquidEndsAtCriticalPoint = false;  // otherwise its two fits are extrapolated
};

/// √T / (c[0] + c[1] / T + c[2] / T² + ...), the form that kinetic theory gives a dilute gas.
template <std::size_t N>
double DiluteGasForm(const double (&c)[N], double T) {
    return std::sqrt(T) / Polynomial(c, 1 / T);
}

/// exp(c[0] + c[1] / T + c[2] / T² + ...) in mPa s, the form of a liquid's viscosity.
template <std::size_t N>
double LiquidViscosityForm(const double (&c)[N], double T) {
    return 1e-3 * std::exp(Polynomial(c, 1 / T));
}

constexpr double Fahrenheit(double T) {
    return 1.8 * T - 459.67;
}

/// W/(m K) in one thermochemical Btu/(h ft °F).
inline constexpr double BtuConductivity = 1.72958;

}  // namespace tarvone
