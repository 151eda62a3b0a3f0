/*
 * Turns the settings of an I-x diagram into its frame and line spacings. The right edge is
 * saturation at T2, the top is the isotherm T3 at that edge, and the bottom comes from air at T1.
 * The top therefore needs the right edge first, and the isenthalp spacing needs both top and
 * bottom. T2 and T3 are first lowered until saturated air exists there.
 */
#include "app/ix/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/common/units.h"
#include "fluids/humid_air.h"
#include "platform/numbers.h"

namespace tarvone {
namespace {

double SmallestStep(double range, double n) {
    constexpr double Finest = 5e-6;
    // Negated so that a NaN range, like a zero or negative one, gives the finest step instead of
    // searching.
    if (!(range / Finest > n)) return Finest;
    for (int decade = -5; decade < std::numeric_limits<double>::max_exponent10; ++decade) {
        for (const int factor : {1, 2, 5}) {
            // Dividing gives the double that the decimal names; multiplying by 0.1 does not.
            const double step = decade < 0 ? factor / Power10(-decade) : factor * Power10(decade);
            // The first fit is the smallest: for a range of 25 and n = 50, 0.2 gives 125 steps and
            // 0.5 gives exactly 50.
            if (range / step <= n) return step;
        }
    }
    return Power10(std::numeric_limits<double>::max_exponent10);
}

}  // namespace

NiceScale NiceStep(double range, double n, double v) {
    const double step = SmallestStep(range, n);
    const double towardZero = step * std::trunc(v / step);
    // On a step of 5, 7 gives 0 and -7 gives -5, while 10 is on a mark and stays 10.
    return {step, v > towardZero ? towardZero - step : towardZero};
}

bool IsBelowBoiling(double t, double P) {
    double pws = 0;
    WaterSaturationPressure(t + ZeroCelsius, pws);
    if (pws < 0 || pws >= P) return false;

    // Air holds a little more water than pws says, so it runs out of dry air a little earlier.
    double xs = 0;
    double Is = 0;
    SatStateAir(t + ZeroCelsius, P, xs, Is);
    return xs > 0;
}

double LoweredBelowBoiling(double t, double P) {
    t = std::min(t, IxTemperatures.max);
    while (t > IxTemperatures.min && !IsBelowBoiling(t, P)) t -= 1;
    // The fraction survives, as 120.5 goes on to 119.5; at the lower limit the loop ends even if
    // the air is not below boiling.
    return t;
}

std::optional<TCoordinate> ChartPoint(const IxSettings& settings, double t, double phi) {
    double x = 0;
    double I = 0;
    StateAtRelHum(t + ZeroCelsius, settings.PB, phi, x, I);
    if (x < 0 || I < NAThreshold) return std::nullopt;
    return TCoordinate{x, I - settings.H * x};
}

IxGeometry CalcIxGeometry(const IxSettings& settings) {
    const double P = settings.PB > 0 ? settings.PB : 1;
    IxGeometry g{};
    g.TLow = settings.T1;
    g.TLowK = settings.T1 + ZeroCelsius;
    g.IsothermStep = NiceStep(settings.T3 - settings.T1, settings.NT, settings.T1).Step;

    double Is = 0;
    g.TSatHigh = LoweredBelowBoiling(settings.T2, P);
    SatStateAir(g.TSatHigh + ZeroCelsius, P, g.XMax, Is);
    g.XTickStep = NiceStep(g.XMax, settings.NX, 0).Step;

    g.TCorner = LoweredBelowBoiling(settings.T3, P);
    // Only when T3 itself had to be lowered is the saturation temperature held to it; otherwise T2
    // may lie above T3.
    if (g.TCorner < settings.T3) g.TSatHigh = std::min(g.TSatHigh, g.TCorner);
    MoistAirEnthalpy(g.TCorner + ZeroCelsius, P, g.XMax, g.ICorner);
    g.YMax = g.ICorner - settings.H * g.XMax;

    double xs = 0;
    double yDry = 0;
    SatStateAir(g.TLowK, P, xs, Is);
    DryAirEnthalpy(g.TLowK, P, yDry);
    // Dry and saturated air at T1 are both tried, because H decides which of them lies lower on
    // the chart.
    g.YMin = std::min(Is - settings.H * xs, yDry);

    const NiceScale isenthalps = NiceStep(g.YMax - g.YMin, settings.NH, g.YMin);
    g.IsenthalpStep = isenthalps.Step;
    g.IsenthalpStart = isenthalps.Rounded;
    return g;
}

}  // namespace tarvone
