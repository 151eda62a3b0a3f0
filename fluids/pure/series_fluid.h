#pragma once

#include <array>
#include <cmath>

#include "fluids/model/heat_capacity.h"
#include "fluids/pure/pure_fluid.h"
#include "fluids/pure/vapour_pressure_series.h"

namespace tarvone {

/// The saturation line and the ideal gas of a fluid as power series, in SI units.
struct SeriesFit {
    double Tp;                             // K
    std::array<double, 8> vapourPressure;  // of a VapourPressureSeries in T / Tp - 1
    std::array<double, 6> liquidDensity;   // in (1 - T/Tc)^(1/3)
    HeatCapacity cv0;
    double T0;  // where u0 and s0 make h and s of the saturated liquid zero
    double u0;
    double s0;
};

/// A fluid of such series and an equation of state in temperature and density, which has the gas
/// constant R and the functions Pressure, ResidualEnergy and ResidualEntropy.
template <class Equation>
class SeriesFluid final : public PureFluid {
public:
    SeriesFluid(const RefrigerantRow& row, const SeriesFit& fit, const Equation& equation,
                const TransportFits& transport)
        : PureFluid(row, transport),
          vapourPressure_{.centre = fit.Tp, .scale = fit.Tp, .coefficients = fit.vapourPressure},
          liquidDensity_(fit.liquidDensity),
          idealGas_(fit.cv0, fit.T0, fit.u0, fit.s0),
          equation_(equation) {}

    double GetSatPressureSlope(double T) const override {
        return Reduced(T) > NearlyCritical ? 0 : vapourPressure_.Slope(Row().constants, T);
    }

    double GetPressure(double T, double v) const override {
        return equation_.Pressure(T, 1 / Positive(v));
    }

    double GetEnthalpy(double T, double v) const override {
        return idealGas_.Energy(T) + equation_.ResidualEnergy(T, 1 / v) + GetPressure(T, v) * v;
    }

    double GetEntropy(double T, double v) const override {
        return idealGas_.Entropy(T) + equation_.R * std::log(Positive(v)) +
               equation_.ResidualEntropy(T, 1 / v);
    }

private:
    double VapourPressure(double T) const override {
        return Reduced(T) > NearlyCritical ? GetCritPressure()
                                           : vapourPressure_.Pressure(Row().constants, T);
    }

    double LiquidVolume(double T) const override {
        return 1 /
               Polynomial(liquidDensity_, Reduced(T) > NearlyCritical ? 0 : CriticalDistance(T));
    }

    VapourPressureSeries vapourPressure_;
    std::array<double, 6> liquidDensity_;
    IdealGas idealGas_;
    Equation equation_;
};

}  // namespace tarvone
