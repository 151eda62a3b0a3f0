#include "fluids/pure/pure_fluid.h"

#include <algorithm>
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
//
// Far below Tc a liquid is stiff, and its isotherm falls all the way from the saturated liquid's
// volume to that of the compressed liquid. Where an equation of state is stretched beyond its
// range its isotherm there may wiggle, and a root beyond a wiggle is no liquid. The water equation
// wiggles below about 0.35 Tc; the scan, some forty pressures, is made up to 0.6 Tc, which covers
// that with room. Made up to Tc it refuses no liquid more on any fluid, nor, with the enthalpy's
// band of one per cent of r, does leaving it out let one through.
bool PureFluid::IsLiquidRoot(double T, double p, double v) const {
    constexpr double FitAllowance = 1.05;  // of the saturated liquid's volume
    constexpr double Stiff = 0.6;          // T / Tc
    const double psat = VapourPressure(T), vl = LiquidVolume(T);
    const bool compressed = p >= (1 - PressureMargin) * psat;
    if (!(v <= (compressed ? FitAllowance * vl : GetCritVolume()))) return false;
    if (compressed && v < vl && Reduced(T) < Stiff && IsothermRises(T, v, vl)) return false;
    return IsNearSaturatedLiquid(T, p, v, compressed);
}

// h' and s' follow from the saturated vapour and Clapeyron's heat of evaporation, as
// GetSatLiquidEnthalpy and GetSatLiquidEntropy give them. Their test of a thin vapour, which costs
// a second saturated state, is left out: where it finds no heat of evaporation, below 0.4 Tc, no
// liquid lies within the band anyway.
// Compression from the vapour pressure changes the enthalpy by the integral of v (1 - T β) dp.
// With v below v' and β > 0 that is less than v' Δp; it falls below zero only where T β > 1, the
// nearer Tc the more, and compression makes β smaller. The saturated liquid's expansion along its
// line is less than β by the compressibility times the slope of the vapour pressure: twice it
// bounds β at the vapour pressure. Beyond that an equation of state that is poor in the liquid
// lies, with a state no liquid has. The band of the heat of evaporation covers the difference of
// the equation and the fits at the saturated liquid. Where an equation is meant for the liquid
// (propane, the butanes, carbon dioxide, water) that is below 0.7 % of r up to 0.97 Tc, and below
// 2.5 % above, but for single points on the critical isotherm; the equations that are not meant
// for it scatter up to 5 % of r and more, with a compressed liquid 4 to 7 % of r too low
// (ammonia, R22, R502). Within a few per cent of Tc, where the heat of evaporation vanishes, the
// two may also place the saturated liquid apart by a few times v' p. The entropy's tolerance
// covers that difference too, which grows near Tc, and lies well below the entropy of a wet state
// of one per cent vapour.
bool PureFluid::IsNearSaturatedLiquid(double T, double p, double v, bool compressed) const {
    constexpr double HeatShare = 0.01;          // of the heat of evaporation, below 0.97 Tc
    constexpr double CriticalHeatShare = 0.03;  // of the heat of evaporation, from 0.97 Tc
    constexpr double ExpansionBound = 2;      // of the saturated liquid's expansion along its line
    constexpr double CloseToCritical = 0.97;  // T / Tc
    constexpr double CriticalWork = 3;        // of v' p
    constexpr double EntropyShare = 0.005;    // of r / T
    constexpr double EntropyWork = 0.05;      // of v' p / T at the vapour pressure
    const double psat = VapourPressure(T), vl = LiquidVolume(T);
    const double vg = GetVolume(T, psat);
    const double r = ClapeyronHeat(T, vg, vl);
    const double hl = GetEnthalpy(T, vg) - r, sl = GetEntropy(T, vg) - r / T;
    const double expansion = (vl - LiquidVolume(T - TemperatureStep)) / (TemperatureStep * vl);
    const double work = vl * std::abs(p - psat);
    const bool nearCritical = Reduced(T) >= CloseToCritical;
    const double fitsApart = nearCritical ? CriticalWork * vl * p : 0;
    const double band = (nearCritical ? CriticalHeatShare : HeatShare) * r;
    const double cooling =
        std::max(std::max(ExpansionBound * T * expansion - 1, 0.0) * work, fitsApart);
    // Stretched below the vapour pressure, the signs turn.
    const double below = compressed ? cooling : work, above = compressed ? work : cooling;
    const double h = GetEnthalpy(T, v);
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): written so that a NaN fails
    if (!(r > 0 && h >= hl - band - below && h <= hl + band + above)) {
        return false;
    }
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
