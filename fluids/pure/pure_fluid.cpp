#include "fluids/pure/pure_fluid.h"

#include <cmath>

namespace tarvone {
namespace {

double Evaluate(TransportFit fit, double T) {
    return fit ? Positive(fit(T)) : Undefined;
}

}  // namespace

double PureFluid::GetLiquidVolume(double T, double p) const {
    if (T > GetCritTemperature()) return Undefined;
    const double saturated = LiquidVolume(T);
    return SolveVolume(
        T, p, {.start = saturated, .scale = saturated, .flatShift = 0.0001, .damping = {0.2, 11}},
        Side::Liquid);
}

// Compression makes a liquid denser: a root much lighter than the saturated liquid is the vapour's,
// or the equation's far outside its range. Below the vapour pressure, where the liquid is
// stretched, it is still denser than the critical point. Where an equation of state is not meant
// for the liquid, or the root lies beyond one of its poles, the root's energy shows it: a liquid
// lies close to the saturated liquid in enthalpy, and compression lowers its entropy.
bool PureFluid::IsNoLiquid(double T, double p, double v) const {
    constexpr double FitAllowance = 1.05;  // of the saturated liquid's volume
    const double psat = VapourPressure(T), vl = LiquidVolume(T);
    const bool compressed = p >= (1 - PressureMargin) * psat;
    if (!(v <= (compressed ? FitAllowance * vl : GetCritVolume()))) return true;
    return !IsNearSaturatedLiquid(T, p, v, compressed);
}

// h' and s' follow from the saturated vapour and Clapeyron's heat of evaporation, as everywhere.
// Compression changes the enthalpy by the integral of v (1 - T β) dp: a few times v' p, the more
// the nearer Tc, where the liquid expands most when heated. The entropy's tolerance covers the
// difference of the equation and the fits at the saturated liquid, which grows near Tc, and lies
// well below the entropy of a wet state of one per cent vapour.
bool PureFluid::IsNearSaturatedLiquid(double T, double p, double v, bool compressed) const {
    constexpr double HeatShare = 0.05;      // of the heat of evaporation
    constexpr double CompressionWork = 3;   // of v' p
    constexpr double EntropyShare = 0.005;  // of r / T
    constexpr double EntropyWork = 0.05;    // of v' p / T at the vapour pressure
    const double psat = VapourPressure(T), vl = LiquidVolume(T);
    const double vg = GetVolume(T, psat);
    const double r = T * GetSatPressureSlope(T) * (vg - vl);
    const double hl = GetEnthalpy(T, vg) - r, sl = GetEntropy(T, vg) - r / T;
    const double h = GetEnthalpy(T, v);
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): written so that a NaN fails
    if (!(r > 0 && std::abs(h - hl) <= HeatShare * r + CompressionWork * vl * p)) return false;
    return !compressed || GetEntropy(T, v) <= sl + (EntropyShare * r + EntropyWork * vl * psat) / T;
}

double PureFluid::GasTransport(const GasTransportFit& fit, double T, double p) const {
    if (!fit.saturated || T >= GetCritTemperature()) return Evaluate(fit.dilute, T);
    return Positive(fit.Interpolate(T, p, VapourPressure(T)));
}

double PureFluid::LiquidTransport(TransportFit fit, double T) const {
    if (transport_.liquidEndsAtCriticalPoint && T > GetCritTemperature()) return Undefined;
    return Evaluate(fit, T);
}

double PureFluid::GetGasViscosity(double T, double p) const {
    return GasTransport(transport_.gasViscosity, T, p);
}

double PureFluid::GetGasConductivity(double T, double p) const {
    return GasTransport(transport_.gasConductivity, T, p);
}

double PureFluid::GetLiquidViscosity(double T) const {
    return LiquidTransport(transport_.liquidViscosity, T);
}

double PureFluid::GetLiquidConductivity(double T) const {
    return LiquidTransport(transport_.liquidConductivity, T);
}

}  // namespace tarvone
