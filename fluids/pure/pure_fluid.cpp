#include "fluids/pure/pure_fluid.h"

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
// stretched, it is still denser than the critical point.
bool PureFluid::IsTooLightForLiquid(double T, double p, double v) const {
    constexpr double FitAllowance = 1.05;  // of the saturated liquid's volume
    const bool compressed = p >= (1 - PressureMargin) * VapourPressure(T);
    return !(v <= (compressed ? FitAllowance * LiquidVolume(T) : GetCritVolume()));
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
