// The dome of a zeotrope. A two-phase state takes a flash, except in a blend that is modelled as
// one substance. A flash that fails, as it may near the critical point, only ends its line.

#include <cmath>
#include <vector>

#include "app/logph/blend_phases.h"
#include "app/logph/families.h"
#include "app/logph/generators.h"

namespace tarvone {
namespace {

constexpr int BoundarySteps = 99;
constexpr int TwoPhaseSteps = 50;

/// A point of the dew line or of the bubble line; either value may be NAValue.
struct Boundary {
    double h;
    double p;
};

Boundary DewPoint(TRefrigerant& fluid, double T) {
    const double p = fluid.GetSatPressure(T);
    return {fluid.GetEnthalpyTP(T, p), p};
}

Boundary BubblePoint(TRefrigerant& fluid, double T) {
    return {fluid.GetSatLiquidEnthalpy(T), fluid.GetBubblePressure(T)};
}

/// Up to PMax, or to the critical temperature. Just below the critical pressure the equation of a
/// blend whose critical point is fixed may have no bubble point at PMax, though it has a dew point
/// there; the bubble line then goes up to the critical temperature, as above the critical pressure.
Range BubbleTemperatures(Drawing& d) {
    const LogPhRanges& r = d.ranges;
    const double top = r.HasCriticalPoint ? r.TTop : d.fluid.GetBubbleTemperature(r.PMax);
    return {Valid(d.fluid.GetBubbleTemperature(r.PMin)),
            IsAvailable(top) ? top : d.fluid.GetCritTemperature()};
}

/// The line ends early where the model's own critical point lies below the blend's.
void DrawBoundary(Drawing& d, Boundary (*pointAt)(TRefrigerant&, double), Range temperatures) {
    TCurve line = SaturationStyle();
    for (int i = 0; i <= BoundarySteps; ++i) {
        const double T = std::lerp(temperatures.min, temperatures.max, 1.0 * i / BoundarySteps);
        const auto [h, p] = pointAt(d.fluid, T);
        if (i > 1 && !AllValuesValid({h, p})) break;
        d.AddPoint(line, h, p);
        d.ShowProgress(i, 0, BoundarySteps);
    }
    d.Finish(std::move(line));
}

void DrawMixIsotherms(Drawing& d) {
    for (const double t : d.IsothermsBetween(d.ranges.TSatPMin, d.ranges.TTop)) {
        const double T = t + ZeroCelsius;
        const Boundary bubble = BubblePoint(d.fluid, T);
        const Boundary dew = DewPoint(d.fluid, T);
        // Just below its critical point a model may have no vapour at the dew pressure.
        if (!AllValuesValid({bubble.h, bubble.p, dew.h, dew.p})) continue;
        TCurve line = BlendIsothermStyle();
        d.AddPoint(line, bubble.h, bubble.p);
        for (int i = 1; HasFlashModel(d.fluid) && i < TwoPhaseSteps; ++i) {
            const double h = std::lerp(bubble.h, Valid(dew.h), 1.0 * i / TwoPhaseSteps);
            double p = 0;
            double x = 0;
            d.fluid.FlashTH(T, h, p, x);
            if (!IsAvailable(p)) return;
            d.AddPoint(line, h, p);
        }
        d.AddPoint(line, dew.h, dew.p);
        Label(line, t);
        d.Finish(std::move(line));
        d.ShowProgress(T, d.ranges.TSatPMin, d.ranges.TTop);
    }
}

/// An isobar through the dome, named by its bubble temperature.
struct Level {
    double T;
    double p;
    Range h;  ///< from the bubble point to the dew point
    Range s;
};

/// As far up as the dome has both its sides.
std::vector<Level> Levels(TRefrigerant& fluid, Range bubbleTemperatures) {
    std::vector<Level> levels;
    for (int i = 0; i <= TwoPhaseSteps; ++i) {
        const double T =
            std::lerp(bubbleTemperatures.min, bubbleTemperatures.max, 1.0 * i / TwoPhaseSteps);
        if (T >= fluid.GetCritTemperature()) break;
        const auto [h, p] = BubblePoint(fluid, T);
        const double TDew = fluid.GetSatTemperature(p);
        const Level level{T,
                          p,
                          {h, fluid.GetEnthalpyTP(TDew, p)},
                          {fluid.GetSatLiquidEntropy(T), fluid.GetEntropyTP(TDew, p)}};
        if (!AllValuesValid({level.h.min, level.h.max, level.s.min, level.s.max})) break;
        levels.push_back(level);
    }
    return levels;
}

double EnthalpyAtEntropy(TRefrigerant& fluid, const Level& level, double s) {
    if (s <= level.s.min || s >= level.s.max) return NAValue;
    if (!HasFlashModel(fluid)) return level.h.min + (s - level.s.min) * level.T;
    double T = 0;
    double x = 0;
    fluid.FlashPS(level.p, s, T, x);
    return OfBothPhases(fluid, &TRefrigerant::GetEnthalpy, T, level.p, x);
}

void DrawMixIsentropes(Drawing& d) {
    Range temperatures = BubbleTemperatures(d);
    constexpr double HighestForR402A = 30e5;  // Pa; above it, that blend's flashes are not trusted
    if (d.fluid.GetRNumber() == "R402A" && d.ranges.PMax > HighestForR402A) {
        temperatures.max = Valid(d.fluid.GetBubbleTemperature(HighestForR402A));
    }
    const std::vector<Level> levels = Levels(d.fluid, temperatures);
    if (levels.empty() || temperatures.max <= temperatures.min) return;

    // Level by level, so that the flashes at one pressure share its bubble and dew point.
    const double step = d.settings.SStep;
    const double first = TruncTo(levels.front().s.min, step) + 2 * step;
    const double last = TruncTo(d.Entropy({d.ranges.TSatPMin, d.ranges.VSatPMin}), step);
    std::vector<TCurve> lines(std::max(Round((last - first) / step) + 1, 0),
                              TwoPhaseIsentropeStyle());
    for (int j = 0; j < std::ssize(levels); ++j) {
        for (int i = 0; i < std::ssize(lines); ++i) {
            if (lines[i].Count() < j) continue;  // it has left the dome
            const double h = EnthalpyAtEntropy(d.fluid, levels[j], first + i * step);
            if (IsAvailable(h)) d.AddPoint(lines[i], h, levels[j].p);
        }
        d.ShowProgress(j, 0, TwoPhaseSteps);
    }
    for (int i = 0; i < std::ssize(lines); ++i) {
        LabelTwoPhaseIsentrope(lines[i], first + i * step);
        d.Finish(std::move(lines[i]));
    }
}

/// The quality is nearly linear in the enthalpy, so each flash corrects nearly all of the error.
double MixQualityEnthalpy(TRefrigerant& fluid, const Level& level, double x) {
    constexpr int MostPasses = 20;
    constexpr double Tolerance = 1e-4;
    double h = std::lerp(level.h.min, level.h.max, x);
    for (int pass = 0; pass < MostPasses; ++pass) {
        double T = 0;
        double quality = 0;
        fluid.FlashPH(level.p, h, T, quality);
        if (!IsAvailable(quality)) break;
        h += (x - quality) * (level.h.max - level.h.min);
        if (std::abs(x - quality) <= Tolerance) return h;
    }
    return NAValue;
}

Boundary PointOfQuality(TRefrigerant& fluid, const Level& level, double x) {
    if (HasFlashModel(fluid)) return {MixQualityEnthalpy(fluid, level, x), level.p};
    const Boundary dew = DewPoint(fluid, level.T);
    return {IsAvailable(dew.h) ? std::lerp(level.h.min, dew.h, x) : NAValue, dew.p};
}

void DrawMixQualityCurves(Drawing& d) {
    const std::vector<Level> levels = Levels(d.fluid, BubbleTemperatures(d));
    for (const double x : Qualities(d.settings.QualitySeries)) {
        TCurve line = QualityStyle();
        for (const Level& level : levels) {
            const auto [h, p] = PointOfQuality(d.fluid, level, x);
            if (!IsAvailable(h)) break;
            d.AddPoint(line, h, p);
        }
        Label(line, x);
        d.Finish(std::move(line));
        d.ShowProgress(x, 0, 1);
    }
}

}  // namespace

void DrawMixSaturation(Drawing& drawing, const TwoPhaseChoices& choices) {
    DrawBoundary(drawing, DewPoint, {drawing.ranges.TSatPMin, drawing.ranges.TTop});
    if (drawing.settings.SupHeatOnly) return;
    DrawBoundary(drawing, BubblePoint, BubbleTemperatures(drawing));

    const bool isCheap = !HasFlashModel(drawing.fluid);
    if (isCheap || choices.WantIsotherms) DrawMixIsotherms(drawing);
    if (isCheap || choices.WantIsentropes) DrawMixIsentropes(drawing);
    if (isCheap || choices.WantQuality) DrawMixQualityCurves(drawing);
}

}  // namespace tarvone
