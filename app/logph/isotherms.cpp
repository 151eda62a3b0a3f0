#include <algorithm>
#include <cmath>

#include "app/logph/families.h"
#include "app/logph/generators.h"
#include "app/logph/search.h"

namespace tarvone {
namespace {

constexpr int PressureSteps = 99;

/// Where the gas of an isotherm ends.
struct GasTop {
    double p;
    bool onDewLine;  ///< else at the top of the diagram, or at the last state of the gas
};

/// On the dew line, or at the top of the diagram. Just below its critical point a model may have
/// no vapour at the dew pressure, or no dew pressure at all; the gas then ends at the highest
/// pressure at which the model has a vapour that is known to lie on the dry side of the dew line.
GasTop TopOfGas(Drawing& d, double T) {
    const LogPhRanges& r = d.ranges;
    if (T > r.TTop) return {r.PMax, false};
    const double dew = d.fluid.GetSatPressure(T);
    const auto hasGas = [&](double p) { return IsAvailable(d.fluid.GetVolume(T, p)); };
    if (IsAvailable(dew) && hasGas(dew)) return {dew, true};

    const auto isDry = [&](double p) {
        if (IsAvailable(dew)) return p < dew && hasGas(p);
        const double TDew = d.fluid.GetSatTemperature(p);
        return IsAvailable(TDew) && TDew < T && hasGas(p);
    };
    const double high = IsAvailable(dew) ? dew : std::min(r.PMax, d.fluid.GetCritPressure());
    return {HighestWhere(r.PMin, high, isDry), false};
}

/// The labelled stub that carries an isotherm a little way into the dome.
void DrawDewMark(Drawing& d, double t, const GasPoint& dew, const GasTop& top) {
    const bool hasGlide = (d.fluid.GetCategory() & catZeotrope) != 0;
    if (hasGlide || !top.onDewLine || dew.p >= d.fluid.GetCritPressure()) return;
    TCurve mark = DewMarkStyle();
    d.Add(mark, dew);
    d.AddPointBeside(mark, dew.h, dew.p, {-LabelRoom().width(), 0});
    Label(mark, t);
    d.Finish(std::move(mark));
}

/// An isotherm that begins on the bottom edge.
void DrawFromBottom(Drawing& d, double t, const GasTop& top, double dp) {
    const double T = t + ZeroCelsius;
    TCurve line = IsothermStyle();
    for (int i = 0; i < PressureSteps; ++i) d.Add(line, d.AtTP(T, d.ranges.PMin + i * dp));
    const GasPoint end = d.Add(line, d.AtTP(T, top.p));

    constexpr double RoundingError = 1e-9;  // K
    const double labelled = TruncTo(t + std::copysign(RoundingError, t), d.settings.TNumInt);
    if (std::abs(labelled - t) < 1) Label(line, t);
    d.Finish(std::move(line));
    DrawDewMark(d, t, end, top);
}

/// A hotter one, which crosses the upper right corner.
void DrawFromTop(Drawing& d, double t, const GasTop& top, double dp) {
    const LogPhRanges& r = d.ranges;
    const double T = t + ZeroCelsius;
    TCurve line = IsothermStyle();
    GasPoint at = d.Add(line, d.AtTP(T, top.p));
    DrawDewMark(d, t, at, top);

    // The step of a short isotherm would take a long one through thousands of points.
    constexpr double FinestStep = 0.005;  // of the pressure
    while (at.h <= r.HAxisMax) {
        const double p = at.p - std::max(dp, FinestStep * at.p);
        if (p < r.PMin) break;
        at = d.Add(line, d.AtTP(T, p));
    }
    if (at.h <= r.HAxisMax) d.Add(line, d.AtTP(T, r.PMin));
    d.Finish(std::move(line));
}

void DrawLiquidIsotherm(Drawing& d, double T, double dp) {
    TCurve line = IsothermStyle();
    const auto add = [&](double p) {
        d.AddPoint(line, d.fluid.GetEnthalpy(T, d.fluid.GetLiquidVolume(T, p)), p);
    };
    const double bubble = Valid(d.fluid.GetSatPressure(T));
    for (int i = 0; bubble + i * dp < d.ranges.PMax; ++i) add(bubble + i * dp);
    if (!line.IsEmpty()) add(d.ranges.PMax);
    d.Finish(std::move(line));
}

}  // namespace

void DrawIsotherms(Drawing& drawing) {
    Drawing& d = drawing;
    const LogPhRanges& r = d.ranges;
    // A top right corner inside the dome has no gas; the hottest isotherm then ends lower down.
    const double TCorner = std::max(r.TMax, d.GasAtPH(r.PMax, r.HAxisMax).T);

    // The other isotherms take the pressure step of the last one from the bottom.
    double dp = (r.PMax - r.PMin) / PressureSteps;
    const std::vector<double> fromBottom = d.IsothermsBetween(r.TSatPMin, r.TMax);
    for (const double t : d.IsothermsBetween(r.TSatPMin, TCorner)) {
        const GasTop top = TopOfGas(d, t + ZeroCelsius);
        const bool hasGas = IsAvailable(top.p) && top.p > r.PMin;
        if (hasGas && (fromBottom.empty() || t > fromBottom.back())) {
            DrawFromTop(d, t, top, dp);
        } else if (hasGas) {
            dp = (top.p - r.PMin) / PressureSteps;
            DrawFromBottom(d, t, top, dp);
        }
        d.ShowProgress(t + ZeroCelsius, r.TSatPMin, TCorner);
    }

    if (!d.settings.CO2Liquid) return;
    const double TLiq = d.settings.TLiq + ZeroCelsius;
    const double Tc = d.fluid.GetCritTemperature();
    for (const double t : d.IsothermsBetween(TLiq, Tc)) {
        DrawLiquidIsotherm(d, t + ZeroCelsius, dp);
        d.ShowProgress(t + ZeroCelsius, TLiq, Tc);
    }
}

}  // namespace tarvone
