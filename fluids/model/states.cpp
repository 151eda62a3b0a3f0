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

/// A root with no loop beside it is a vapour only this many critical volumes out: nearer, it is
/// the dense fluid that joins the liquid.
constexpr double WellAboveCritical = 1.1;

constexpr int LoopScanPoints = 24;
constexpr int LoopRefinements = 16;

}  // namespace

bool TKm::IsStateOf(Side side, double T, double v, const StateSlopes& slopes,
                    bool soughtTemperature) const {
    const double p = slopes.p;
    if (!(v > 0 && T > 0 && slopes.dpdv < 0)) return false;
    // Thousands of kelvin up, where a fitted heat capacity turns negative, lie false roots.
    if (soughtTemperature && !(T >= GetTMin() && slopes.cv > 0)) return false;
    if (side == Side::Liquid) return true;

    if (!(slopes.dpdT > 0)) return false;
    if (T >= GetCritTemperature()) return true;
    const double vc = GetCritVolume();
    const bool belowCritical = p < GetCritPressure();
    if (v <= vc && (belowCritical || p <= (1 + PressureMargin) * GasPressureLimit(T))) return false;
    if (soughtTemperature && belowCritical && Condenses(T, p)) return false;

    // Just below Tc a fitted dew pressure may lie where the equation has no loop left: its only
    // root there may be the liquid's, even on the thin side of the critical volume, or a gas that
    // is no vapour. A dew point that the equation gives itself has a vapour of its own.
    const bool nearFittedDew = v < FarFromCritical * vc && HasFittedDewPressure() &&
                               std::abs(p / DewPressure(T) - 1) <= PressureMargin;
    return !nearFittedDew || IsVapourAtFittedDew(T, v, slopes.dpdT);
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
