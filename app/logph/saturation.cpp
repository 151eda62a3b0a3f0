// The dome of a fluid without glide. The fluid is evaluated at a hundred saturation states, and
// the lines inside the dome are interpolated between their two sides.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/logph/families.h"
#include "app/logph/generators.h"

namespace tarvone {
namespace {

constexpr int LevelSteps = 99;

/// A property of the saturated liquid and vapour.
struct Sides {
    double liquid;
    double vapour;

    double At(double quality) const { return std::lerp(liquid, vapour, quality); }
    double QualityOf(double value) const { return (value - liquid) / (vapour - liquid); }
};

struct Level {
    double T;
    double p;
    Sides v;
    Sides h;
    Sides s;
};
using SaturationLevels = std::vector<Level>;

std::optional<Level> LevelAt(TRefrigerant& fluid, double T) {
    const double p = fluid.GetSatPressure(T);
    const Sides v{fluid.GetSatLiquidVolume(T), fluid.GetSatVapourVolume(T)};
    const double h = fluid.GetEnthalpy(T, v.vapour);
    const double s = fluid.GetEntropy(T, v.vapour);
    const double r = fluid.GetHeatOfEvaporation(T);
    if (!AllValuesValid({p, v.liquid, v.vapour, h, s, r})) return std::nullopt;
    return Level{T, p, v, {h - r, h}, {s - r / T, s}};
}

Level CriticalLevel(const Drawing& d) {
    const GasPoint critical = d.AtTV(d.fluid.GetCritTemperature(), d.fluid.GetCritVolume());
    const double s = d.Entropy(critical);
    return {critical.T,
            d.fluid.GetCritPressure(),
            {critical.v, critical.v},
            {critical.h, critical.h},
            {s, s}};
}

SaturationLevels ComputeLevels(Drawing& d) {
    constexpr double NearestToCritical = 0.1;  // K
    constexpr double TopRegion = 2;            // K; here the fits of the two sides may cross or end
    const LogPhRanges& r = d.ranges;
    const double Tc = d.fluid.GetCritTemperature();

    SaturationLevels levels;
    for (int j = 0; j <= (r.HasCriticalPoint ? LevelSteps - 1 : LevelSteps); ++j) {
        double T = std::lerp(r.TSatPMin, r.TTop, 1.0 * j / LevelSteps);
        if (r.HasCriticalPoint && j > 0) T = std::min(T, Tc - NearestToCritical);
        if (const auto level = LevelAt(d.fluid, T)) {
            levels.push_back(*level);
        } else if (j == 0 || T < r.TTop - TopRegion) {
            throw DiagramFailure{};
        }
        d.ShowProgress(j, 0, LevelSteps);
    }
    if (r.HasCriticalPoint) levels.push_back(CriticalLevel(d));
    return levels;
}

TCurve LineOfQuality(Drawing& d, TCurve line, const SaturationLevels& levels, double x) {
    for (const Level& level : levels) d.AddPoint(line, level.h.At(x), level.p);
    return line;
}

/// The labelled corners that show where the isotherms leave the dome for the liquid.
void DrawBubbleMarks(Drawing& d) {
    const QSize room = LabelRoom();
    for (const double t : d.IsothermsBetween(d.ranges.TSatPMin, d.ranges.TTop)) {
        const double h = d.fluid.GetSatLiquidEnthalpy(t + ZeroCelsius);
        const double p = d.fluid.GetSatPressure(t + ZeroCelsius);
        if (!AllValuesValid({h, p})) continue;
        TCurve mark = BubbleMarkStyle();
        d.AddPointBeside(mark, h, p, {room.width(), 0});
        d.AddPoint(mark, h, p);
        d.AddPointBeside(mark, h, p, {0, -room.height()});
        Label(mark, t);
        d.Finish(std::move(mark));
    }
}

void DrawQualityCurves(Drawing& d, const SaturationLevels& levels) {
    for (const double x : Qualities(d.settings.QualitySeries)) {
        TCurve line = LineOfQuality(d, QualityStyle(), levels, x);
        Label(line, x);
        d.Finish(std::move(line));
    }
}

void DrawIsentropesTwoPhase(Drawing& d, const SaturationLevels& levels) {
    const double step = d.settings.SStep;
    const auto vapourEntropy = [](const Level& level) { return level.s.vapour; };
    const auto isInside = [](double x) { return x >= 0 && x <= 1; };

    // Those that rise from the bottom edge, up to their first point outside the dome.
    double s = TruncTo(levels.front().s.liquid, step) + step;
    for (; s <= levels.front().s.vapour; s += step) {
        TCurve line = TwoPhaseIsentropeStyle();
        for (const Level& level : levels) {
            const double x = level.s.QualityOf(s);
            d.AddPoint(line, level.h.At(x), level.p);
            if (!isInside(x)) break;
        }
        LabelTwoPhaseIsentrope(line, s);
        d.Finish(std::move(line));
    }

    // Those that only cut the overhang of a dew line that leans to the right.
    for (; s <= vapourEntropy(std::ranges::max(levels, {}, vapourEntropy)); s += step) {
        TCurve line = TwoPhaseIsentropeStyle();
        auto level = std::ranges::find_if(levels, [s](const Level& l) { return l.s.vapour >= s; });
        for (; level != levels.end() && isInside(level->s.QualityOf(s)); ++level) {
            d.AddPoint(line, level->h.At(level->s.QualityOf(s)), level->p);
        }
        if (!line.IsEmpty()) line.DeletePoint(line.Count());
        d.Finish(std::move(line));
    }
}

/// The temperature at which the isochore meets the dew line, by damped Newton iteration.
double IsochoreDewPoint(double v, double TGuess, TRefrigerant& fluid) {
    constexpr int MostPasses = 50;
    constexpr int DampedPasses = 3;
    constexpr double Step = 0.01;       // K
    constexpr double Tolerance = 0.05;  // K
    const auto residual = [&](double T) {
        return Valid(fluid.GetPressure(T, v)) - Valid(fluid.GetSatPressure(T));
    };

    double T = TGuess;
    for (int pass = 0; pass < MostPasses; ++pass) {
        const double r = residual(T);
        const double dT = -r * Step / (residual(T + Step) - r);
        T += pass < DampedPasses ? 0.2 * dT : dT;
        if (std::abs(dT) <= Tolerance) return T;
    }
    throw DiagramFailure{};
}

void DrawIsochoresTwoPhase(Drawing& d, const SaturationLevels& levels) {
    constexpr double LeastQuality = 0.05;  // nearer the bubble line, the isochores crowd
    constexpr int PointsForLabel = 5;
    const auto previous = [&](double v) { return PrevIsochoreValue(v, d.settings.IsochoreSeries); };

    for (double v = previous(levels.front().v.vapour); v >= d.fluid.GetCritVolume();
         v = previous(v)) {
        TCurve line = TwoPhaseIsochoreStyle();
        for (const Level& level : levels) {
            const double x = level.v.QualityOf(v);
            if (x >= 1) {
                const double T = IsochoreDewPoint(v, level.T, d.fluid);
                d.AddPoint(line, d.fluid.GetEnthalpy(T, v), d.fluid.GetSatPressure(T));
                break;
            }
            if (x >= LeastQuality || !line.IsEmpty()) d.AddPoint(line, level.h.At(x), level.p);
        }
        if (line.Count() > PointsForLabel && IsLabelledTwoPhaseIsochore(v)) Label(line, v);
        d.Finish(std::move(line));
    }
}

}  // namespace

void DrawSaturation(Drawing& drawing) {
    SaturationLevels levels = ComputeLevels(drawing);
    const bool whole = !drawing.settings.SupHeatOnly;
    if (whole) drawing.Finish(LineOfQuality(drawing, SaturationStyle(), levels, 0));
    drawing.Finish(LineOfQuality(drawing, SaturationStyle(), levels, 1));
    if (!whole) return;

    DrawBubbleMarks(drawing);
    DrawQualityCurves(drawing, levels);

    // Every quality line ends in the critical point; other lines would be hooked toward it.
    if (drawing.ranges.HasCriticalPoint) levels.pop_back();
    DrawIsentropesTwoPhase(drawing, levels);
    DrawIsochoresTwoPhase(drawing, levels);
}

}  // namespace tarvone
