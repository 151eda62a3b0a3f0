#include "app/logph/cursor_state.h"

#include <algorithm>

#include "app/logph/blend_phases.h"
#include "app/logph/settings.h"

namespace tarvone {
namespace {

/// Keeps the search for the vapour's volume on the dry side of the dew line.
constexpr double SlightSuperheat = 0.01;  // K

/// Below `coldest` the state would be liquid, where the equations of the gas do not hold.
LogPhState GasState(const TRefrigerant& fluid, double h, double p, double coldest) {
    double T = 0;
    double v = 0;
    fluid.FindStatePH(h, p, T, v);
    if (!IsAvailable(T) || T < coldest) return {};
    return {T, v, fluid.GetEntropy(T, v)};
}

LogPhState FlashedState(TRefrigerant& blend, double h, double p) {
    double T = 0;
    double x = 0;
    blend.FlashPH(p, h, T, x);
    return {T, std::min(x, 1.0), OfBothPhases(blend, &TRefrigerant::GetEntropy, T, p, x), true};
}

}  // namespace

LogPhState CursorToState(TRefrigerant& fluid, double h, double p) {
    const double TDew = p < fluid.GetCritPressure() ? fluid.GetSatTemperature(p) : NAValue;
    const double hDew = fluid.GetEnthalpyTP(TDew + SlightSuperheat, p);
    if (!IsAvailable(hDew)) return GasState(fluid, h, p, fluid.GetCritTemperature());
    if (h > hDew) return GasState(fluid, h, p, TDew - 1);

    const double TBubble = fluid.GetBubbleTemperature(p);
    const double hBubble = fluid.GetSatLiquidEnthalpy(TBubble);
    const double sBubble = fluid.GetSatLiquidEntropy(TBubble);
    if (!AllValuesValid({hBubble, sBubble}) || h < hBubble) return {};
    if (HasFlashModel(fluid)) return FlashedState(fluid, h, p);
    return {TDew, (h - hBubble) / (hDew - hBubble), sBubble + (h - hBubble) / TDew, true};
}

}  // namespace tarvone
