// Which roots of the inversions are states of the fluid.

#include <algorithm>
#include <cmath>

#include "fluids/model/fluid.h"

namespace tarvone {
namespace {

/// Relative volume step of the slope of an isotherm in the search for a loop. Short, for a loop
/// may be narrow near the critical point.
constexpr double StabilityStep = 1e-5;

/// Beyond this many critical volumes an isotherm below Tc is far out on its vapour branch.
constexpr double FarFromCritical = 3;

/// The left end of the search for a two-phase loop, in critical volumes: below every loop near
/// the critical point, and above every co-volume.
constexpr double LoopSearchFrom = 0.5;

/// Relative volume step of the caloric slopes of a state.
constexpr double StateVolumeStep = 1e-3;

/// Relative; the tolerance of the volume of a root.
constexpr double SameRoot = 1e-3;

/// Of a temperature that a search found, K: its tolerance.
constexpr double TemperatureRounding = 0.01;

/// A root with no loop beside it is a vapour only this many critical volumes out: nearer, it is
/// the dense fluid that joins the liquid.
constexpr double WellAboveCritical = 1.1;

constexpr int LoopScanPoints = 24;
constexpr int LoopRefinements = 16;

}  // namespace

bool TKm::IsStateOf(Side side, double T, double v, const StateSlopes& slopes, Sought sought) const {
    const double p = slopes.p;
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): written so that a NaN fails
    if (!(v > 0 && T > 0 && p > 0 && slopes.dpdv < 0)) return false;
    const bool soughtTemperature = sought == Sought::Temperature;
    if (soughtTemperature && !(T >= GetTMin() - TemperatureRounding)) return false;
    if (!HasStateQuantities(side, T, v, slopes)) return false;
    if (side == Side::Liquid) return IsLiquidRoot(T, p, v);

    if (!(slopes.dpdT > 0)) return false;
    if (T >= GetCritTemperature()) return true;
    const double vc = GetCritVolume(), pc = GetCritPressure();
    const bool belowCritical = p < pc;
    // A vapour at a fitted dew pressure above pc is the vapour also where the pressure of its root
    // misses the dew pressure by the margin. Above that and above pc the dense fluid is a liquid.
    const double limit = GasPressureLimit(T);
    const bool nearLimit = sought != Sought::Volume && limit > pc;
    const double vapourUpTo = nearLimit ? (1 + PressureMargin) * limit : limit;
    if (v <= vc && (belowCritical || p <= vapourUpTo || !IsLiquidRoot(T, p, v))) return false;
    if (sought != Sought::Volume && belowCritical && Condenses(T, p)) return false;
    if (v >= FarFromCritical * vc) return true;

    // A root whose pressure or temperature was sought may lie on a loop of the isotherm, inside
    // the dome, or on a wiggle of it. The gas is the root that the search from the thin side finds.
    if (sought != Sought::Volume && belowCritical) {
        const bool sameAsGas = std::abs(v / GetVolume(T, p) - 1) <= SameRoot;
        if (!sameAsGas) return false;
    }

    // Just below Tc a fitted dew pressure may lie where the equation has no loop left: its only
    // root there may be the liquid's, even on the thin side of the critical volume, or a gas that
    // is no vapour. A dew point that the equation gives itself has a vapour of its own.
    const bool nearFittedDew = v < FarFromCritical * vc && HasFittedDewPressure() &&
                               std::abs(p / DewPressure(T) - 1) <= PressureMargin;
    return !nearFittedDew || IsVapourAtFittedDew(T, v, slopes.dpdT);
}

bool TKm::IsInvertedState(double T, double v, const StateSlopes& slopes, Sought sought) const {
    if (IsStateOf(Side::Gas, T, v, slopes, sought)) return true;
    return T < GetCritTemperature() && IsCompressedLiquid(T, v, slopes);
}

// The liquid check of the inversions is GetLiquidVolume itself, so that the doors cannot disagree
// on which liquids the model has. A liquid is no lighter than its saturated state allows, which
// lies below the critical volume; the cheap tests come first, for most roots that get here are
// refused gases.
bool TKm::IsCompressedLiquid(double T, double v, const StateSlopes& slopes) const {
    const double p = slopes.p;
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): written so that a NaN fails
    if (!(v > 0 && v < WellAboveCritical * GetCritVolume() && p > 0 && slopes.dpdv < 0)) {
        return false;
    }
    if (!(p >= (1 - PressureMargin) * BubblePressureAt(T))) return false;
    return std::abs(GetLiquidVolume(T, p) / v - 1) <= SameRoot;
}

// At a pole the equation's slopes can still be those of a stable state, but not the energy: its
// heat capacities and its enthalpy show it. The poles lie where the fluid is denser than at the
// critical point; elsewhere cv > 0 suffices, for cp - cv = T (∂p/∂T)_v² / -(∂p/∂v)_T there. With
// (∂p/∂v)_T < 0, the speed of sound c² = -v² (cp / cv) (∂p/∂v)_T is real where cv > 0 and cp ≥ cv.
bool TKm::HasStateQuantities(Side side, double T, double v, const StateSlopes& slopes) const {
    const bool dense = v < GetCritVolume();
    const bool hasCv = !std::isnan(slopes.cv);
    if (!dense && hasCv) return slopes.cv > 0;

    const double dT = SmoothStep(T, TemperatureStep);
    const double h = GetEnthalpy(T, v);
    if (dense && side == Side::Gas) {
        const EnthalpyRange& range = Enthalpies();
        // NOLINTNEXTLINE(readability-simplify-boolean-expr): written so that a NaN fails
        if (!(h >= range.low && h <= range.high)) return false;
    }
    const double dhdT = hasCv ? slopes.cv + v * slopes.dpdT : (GetEnthalpy(T + dT, v) - h) / dT;
    const double cv = hasCv ? slopes.cv : dhdT - v * slopes.dpdT;
    if (!dense) return cv > 0;

    const double dv = StateVolumeStep * v;
    const double dhdv = (GetEnthalpy(T, v + dv) - h) / dv;
    // Along the isobar, (∂v/∂T)_p = -(∂p/∂T)_v / (∂p/∂v)_T.
    const double cp = dhdT - dhdv * slopes.dpdT / slopes.dpdv;
    const double soundSquared = -v * v * cp / cv * slopes.dpdv;
    return cv > 0 && cp >= cv && std::isfinite(soundSquared) && soundSquared > 0;
}

// The ideal gas from TMin to TMax, less or more one and a half times the heat of evaporation at
// TMin, which Clausius and Clapeyron give from the dew pressure. No liquid at TMin lies that far
// below its own vapour, and no gas that far above the ideal one. Some fits of the ideal gas turn
// down far above Tc, so the whole range of temperatures is scanned. Without a dew pressure at TMin
// the range stays open.
const TKm::EnthalpyRange& TKm::Enthalpies() const {
    return enthalpies_.Get(Composition, [&] { return FindEnthalpies(); });
}

TKm::EnthalpyRange TKm::FindEnthalpies() const {
    constexpr double Step = 0.1;       // K
    constexpr double Margin = 1.5;     // heats of evaporation
    constexpr double Vanishing = 1e6;  // critical volumes
    constexpr int Temperatures = 16;
    const double TMin = GetTMin(), v = Vanishing * GetCritVolume();
    double low = INFINITY, high = -INFINITY;
    for (int i = 0; i <= Temperatures; ++i) {
        const double h = GetEnthalpy(TMin * std::pow(GetTMax() / TMin, 1.0 * i / Temperatures), v);
        low = std::min(low, h), high = std::max(high, h);
    }
    const double slope = std::log(DewPressure(TMin + Step) / DewPressure(TMin)) / Step;
    const double r = GasConstant() * TMin * TMin * slope;
    const double spread = std::isfinite(r) && r > 0 ? Margin * r : INFINITY;
    return {low - spread, high + spread};
}

// A vapour lies to the right of the isotherm's two-phase loop, where its pressure rises with the
// volume somewhere between v and the liquid.
bool TKm::OnVapourBranch(double T, double v) const {
    const double vc = GetCritVolume();
    return v >= FarFromCritical * vc || IsothermRises(T, LoopSearchFrom * vc, v);
}

// Whether the pressure rises with the volume somewhere between `from` and `to`, as in a two-phase
// loop. A scan finds the steepest stretch; the slope is then sought at its top.
bool TKm::IsothermRises(double T, double from, double to) const {
    const double ratio = std::pow(to / from, 1.0 / LoopScanPoints);
    double steepest = -INFINITY;
    int top = 0;
    double before = GetPressure(T, from);
    for (int i = 1; i <= LoopScanPoints; ++i) {
        const double at = from * std::pow(ratio, i);
        const double after = GetPressure(T, at);
        const double rise = (after - before) / (at - at / ratio);
        if (rise >= 0) return true;
        if (rise > steepest) steepest = rise, top = i;
        before = after;
    }

    // The pressure's slope peaks inside the two stretches beside the steepest one.
    const auto slope = [&](double at) {
        const double dv = StabilityStep * at;
        return (GetPressure(T, at + dv) - GetPressure(T, at)) / dv;
    };
    double low = from * std::pow(ratio, std::max(top - 2, 0));
    double high = from * std::pow(ratio, std::min(top + 1, LoopScanPoints));
    for (int pass = 0; pass < LoopRefinements; ++pass) {
        const double a = std::lerp(low, high, 1 / 3.0), b = std::lerp(low, high, 2 / 3.0);
        const double slopeA = slope(a), slopeB = slope(b);
        if (slopeA >= 0 || slopeB >= 0) return true;
        (slopeA < slopeB ? low : high) = slopeA < slopeB ? a : b;
    }
    return false;
}

// A vapour at its dew point condenses when it is cooled at constant volume: its pressure falls
// more slowly than the dew pressure. A root whose pressure falls faster grows thinner as the dew
// line rises, and never meets the liquid at the critical point. The vapour lies on the vapour's
// branch of its isotherm's loop. Where the isotherm has no loop, as where the equation's own
// critical temperature lies below T, its one root is the vapour if it lies well above the critical
// volume.
bool TKm::IsVapourAtFittedDew(double T, double v, double dpdT) const {
    const double dewSlope = (DewPressure(T) - DewPressure(T - TemperatureStep)) / TemperatureStep;
    if (!(dpdT < dewSlope)) return false;
    if (OnVapourBranch(T, v)) return true;
    const double vc = GetCritVolume();
    return v > WellAboveCritical * vc && !IsothermRises(T, v, FarFromCritical * vc);
}

}  // namespace tarvone
