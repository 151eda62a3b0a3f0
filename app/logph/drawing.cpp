/*
 * Fixes the frame of the diagram from settings and fluid, and gives the generators their common
 * tools for gas states, points and progress. States stay in SI units until a point is added, where
 * they are turned into the units of the axes. A value that cannot be computed ends the whole build
 * by an exception, except where a caller asks for a state that may be missing.
 */
#include "app/logph/drawing.h"

#include <cmath>

namespace tarvone {
namespace {

/// Ends every trace. The finest steps over the widest ranges take about a third of this.
constexpr int MostPoints = 500'000;

}  // namespace

double Valid(double value) {
    if (!IsAvailable(value)) throw DiagramFailure{};
    return value;
}

// With a step of 50, 130 becomes 100 and -130 becomes -100, so a negative value moves up.
double TruncTo(double value, double step) {
    return std::trunc(value / step) * step;
}

LogPhRanges PreparePlotRanges(const LogPhSettings& settings, TRefrigerant& fluid) {
    LogPhRanges r{.PMin = settings.PMin * settings.UnitFactor,
                  .PMax = settings.PMax * settings.UnitFactor,
                  .TMax = settings.TMax + ZeroCelsius};
    const double pc = fluid.GetCritPressure();

    // Within a bar of the critical pressure a model may have no saturated vapour left.
    const double TDew = r.PMax < pc ? fluid.GetSatTemperature(r.PMax) : NAValue;
    // At or above the critical pressure TDew is NAValue, and this comparison must then come out
    // true; otherwise TTop would take over the missing TDew.
    r.HasCriticalPoint = fluid.GetVolume(TDew, r.PMax) < fluid.GetCritVolume();
    r.TSatPMin = Valid(fluid.GetSatTemperature(r.PMin));
    r.TTop = r.HasCriticalPoint ? fluid.GetCritTemperature() : TDew;
    r.VSatPMin = Valid(fluid.GetVolume(r.TSatPMin, r.PMin));
    r.VTop = Valid(fluid.GetVolume(r.TTop, r.PMax));

    const double step = settings.HStep * Kilo;
    const double left = Valid(settings.SupHeatOnly ? fluid.GetEnthalpy(r.TSatPMin, r.VSatPMin)
                                                   : fluid.GetSatLiquidEnthalpy(r.TSatPMin));
    // With steps of 50 kJ/kg and an HZeroFac of 1, a left end of 187 kJ/kg starts the axis at 100,
    // and a right end of 463 ends it at 500.
    r.HAxisMin = TruncTo(left, step) - settings.HZeroFac * step;
    r.HAxisMax = TruncTo(Valid(fluid.GetEnthalpyTP(r.TMax, r.PMin)), step) + step;

    // The pressure axis is logarithmic.
    const bool hasRoom = IsLogLimit(settings.PMin) && r.PMin < r.PMax && r.PMin < pc &&
                         r.TSatPMin < r.TMax && r.HAxisMin < r.HAxisMax;
    // The traces rely on these spans: TemperatureStep, for one, is positive only while TMax lies
    // above TSatPMin.
    if (!hasRoom) throw DiagramFailure{};
    return r;
}

Drawing::Drawing(PlotModel& plot, TRefrigerant& fluid, const LogPhSettings& settings,
                 const LogPhRanges& ranges, Gauge& gauge)
    : fluid(fluid), settings(settings), ranges(ranges), plot_(plot), gauge_(gauge) {}

GasPoint Drawing::AtTV(double T, double v) const {
    return {T, v, Valid(fluid.GetPressure(T, v)), Valid(fluid.GetEnthalpy(T, v))};
}

GasPoint Drawing::AtTP(double T, double p) const {
    const double v = fluid.GetVolume(T, p);
    return {T, v, p, Valid(fluid.GetEnthalpy(T, v))};
}

GasPoint Drawing::AtPH(double p, double h) const {
    const GasPoint gas = GasAtPH(p, h);
    Valid(gas.T);
    return gas;
}

GasPoint Drawing::GasAtPH(double p, double h) const {
    GasPoint gas{.p = p, .h = h};
    fluid.FindStatePH(h, p, gas.T, gas.v);
    return gas;
}

// The count runs over all lines of the drawing, not per line, and the check comes before the line
// is touched.
void Drawing::AddPoint(TCurve& line, double h, double p) {
    if (++points_ > MostPoints || !AllValuesValid({h, p})) throw DiagramFailure{};
    line.AddPoint(h / Kilo, p / settings.UnitFactor);
}

GasPoint Drawing::Add(TCurve& line, const GasPoint& gas) {
    AddPoint(line, gas.h, gas.p);
    return gas;
}

void Drawing::AddPointBeside(TCurve& line, double h, double p, QPoint pixels) {
    const PlotTransform transform = plot_.Transform();
    const TCoordinate point{h / Kilo, p / settings.UnitFactor};
    const TCoordinate moved =
        transform.TryPixelToWorld(transform.WorldToPixel(point) + pixels).value_or(point);
    // A direction without a shift keeps its exact coordinate instead of the one that went through
    // pixels and back, so a level stub stays at its pressure.
    line.AddPoint(pixels.x() == 0 ? point.x : moved.x, pixels.y() == 0 ? point.y : moved.y);
}

void Drawing::Finish(TCurve line) {
    if (line.Count() > 1) plot_.AddCurve(std::move(line));
}

// Gives percent, so `first` and `last` must differ.
void Drawing::ShowProgress(double value, double first, double last) {
    gauge_.SetProgress(100 * (value - first) / (last - first));
}

std::vector<double> Drawing::IsothermsBetween(double low, double high) const {
    constexpr double RoundingError = 1e-9;  // K
    const double step = settings.TStep;
    // Counts in whole steps. Truncation goes down above 0 °C and up below it, so only the former
    // needs one more: with a step of 10, 26.85 °C gives 3, thus 30 °C, and -26.3 °C gives -2, thus
    // -20 °C.
    const double first = std::trunc((low - ZeroCelsius) / step) + (low > ZeroCelsius ? 1 : 0);
    std::vector<double> temperatures;
    // Each temperature is computed from its index, so rounding errors do not add up; the tolerance
    // keeps an isotherm that falls on `high` itself.
    for (int i = 0; (first + i) * step + ZeroCelsius <= high + RoundingError; ++i) {
        if (i > MostPoints) throw DiagramFailure{};
        temperatures.push_back((first + i) * step);
    }
    return temperatures;
}

}  // namespace tarvone
