#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "app/logph/chart.h"
#include "app/logph/cursor_state.h"
#include "app/logph/families.h"
#include "tests/support/label_overlaps.h"
#include "tests/support/user.h"

namespace tarvone {
namespace {

using ::testing::ElementsAre;

TRefrigerant Fluid(const char* name) {
    TRefrigerant fluid;
    fluid.SetRNumber(name);
    return fluid;
}

using Change = std::function<void(LogPhSettings&)>;

PlotModel Chart(TRefrigerant& fluid, const Change& change = {},
                TwoPhaseChoices choices = {true, true, true}) {
    LogPhSettings settings = DefaultSettings(fluid);
    if (change) change(settings);
    Gauge gauge;
    return LogPhChart(fluid, settings, choices, {1280, 760}, gauge);
}

PlotModel Chart(const char* name, const Change& change = {}) {
    TRefrigerant fluid = Fluid(name);
    return Chart(fluid, change);
}

int Count(const PlotModel& chart, int type) {
    return static_cast<int>(std::ranges::count(chart.Curves, type, &TCurve::CurveType));
}

QStringList Labels(const PlotModel& chart, int type) {
    QStringList labels;
    for (const TCurve& curve : chart.Curves) {
        if (curve.CurveType == type && curve.CurveLabel.IsShown())
            labels += curve.CurveLabel.LabelText();
    }
    return labels;
}

TEST(LogPhChart, MatchesAnIndependentEvaluation) {
    const std::pair<const char*, std::array<double, 5>> cases[] = {
        {"R134a", {17, 24, 33, 140, 560}},
        {"R717", {21, 35, 41, 200, 2300}},
        {"R744", {24, 36, 18, 60, 500}},
        {"R407C", {19, 23, 31, 120, 560}}};
    for (const auto& [name, expected] : cases) {
        const PlotModel chart = Chart(name);
        EXPECT_THAT(expected, ElementsAre(Count(chart, Isentropes), Count(chart, Isotherms),
                                          Count(chart, Isochores), chart.XAxis.cMin.Value,
                                          chart.XAxis.cMax.Value))
            << name;
    }
    EXPECT_EQ(Count(Chart("R407C"), TwoPhaseIsotherms), 14);
}

class EveryDiagram : public ::testing::TestWithParam<int> {};

// The readout reaches each state by another way than the generators do.
TEST_P(EveryDiagram, ALabelledLineReadsAsItsLabel) {
    TRefrigerant fluid;
    fluid.SetInternalNumber(GetParam());
    const PlotModel chart = Chart(fluid);
    EXPECT_EQ(Count(chart, SaturationCurve), 2);

    int checked = 0;
    for (const TCurve& curve : chart.Curves) {
        const TCoordinate point = curve.At(curve.Count() / 3 + 1);
        const bool nearCritical = point.y * PaPerBar > 0.8 * fluid.GetCritPressure();
        if (!curve.CurveLabel.IsShown() || curve.Count() < 10 || nearCritical) continue;
        const double value = curve.CurveLabel.LabelValue.Value;
        const LogPhState state = CursorToState(fluid, point.x * Kilo, point.y * PaPerBar);
        SCOPED_TRACE(::testing::Message() << "type " << curve.CurveType << ", label " << value);
        switch (curve.CurveType) {
            case Isotherms:
            case TwoPhaseIsotherms: EXPECT_NEAR(state.T - ZeroCelsius, value, 0.2); break;
            case Isentropes:
            case TwoPhaseIsentropes: EXPECT_NEAR(state.s / Kilo, value, 0.005); break;
            case Isochores: EXPECT_NEAR(state.XorV / value, 1, 0.002); break;
            case QualityLines: EXPECT_NEAR(state.XorV, value, 0.002); break;
            default: continue;
        }
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(LogPhChart, EveryDiagram, ::testing::Range(1, RefrigerantCount + 1));

TEST(LogPhChart, OnlyTheDomeAndTheQualityLinesEndInTheCriticalPoint) {
    TRefrigerant fluid = Fluid("R22");
    for (const TCurve& curve : Chart(fluid).Curves) {
        const bool endsThere = curve.At(curve.Count()).y == fluid.GetCritPressure() / PaPerBar;
        EXPECT_EQ(endsThere, curve.CurveType == SaturationCurve || curve.CurveType == QualityLines);
    }
}

TEST(LogPhChart, TheOptionsAddAndRemoveFamilies) {
    const PlotModel superheated =
        Chart("R134a", [](auto& s) { s.PMax = 30, s.SupHeatOnly = true; });
    EXPECT_EQ(Count(superheated, SaturationCurve), 1);
    EXPECT_EQ(Count(superheated, QualityLines), 0);
    EXPECT_EQ(superheated.XAxis.cMin.Value, 360);

    const PlotModel liquid = Chart("R744", [](auto& s) { s.CO2Liquid = true, s.TLiq = -15; });
    EXPECT_EQ(Count(liquid, Isotherms), 36 + 10);  // -15 to 30 °C

    TRefrigerant blend = Fluid("R407C");
    const PlotModel some = Chart(blend, {}, {.WantIsotherms = true});
    EXPECT_GT(Count(some, TwoPhaseIsotherms), 0);
    EXPECT_EQ(Count(some, TwoPhaseIsentropes) + Count(some, QualityLines), 0);
}

// Below the critical pressure the liquid's isentropes go on down to the saturated-liquid line, on
// which they end, as the liquid's isotherms do. In J/kg.
TEST(LogPhChart, LiquidIsentropesEndOnTheSaturatedLiquidLine) {
    TRefrigerant fluid = Fluid("R744");
    const PlotModel chart = Chart(fluid, [](auto& s) { s.PMax = 120, s.CO2Liquid = true; });
    const double pc = fluid.GetCritPressure(),
                 hCritical = fluid.GetEnthalpy(fluid.GetCritTemperature(), fluid.GetCritVolume());
    int belowCritical = 0;
    for (const TCurve& curve : chart.Curves) {
        const TCoordinate first = curve.At(1), last = curve.At(curve.Count());
        const bool intoLiquid = curve.CurveType == Isentropes && last.y < first.y &&
                                last.x * Kilo < hCritical && last.y * PaPerBar < pc;
        if (!intoLiquid) continue;
        ++belowCritical;
        // Near Tc the equation's saturated liquid lies up to 3 % of r off the fits' line.
        const double T = fluid.GetBubbleTemperature(last.y * PaPerBar);
        const double apart = 0.03 * fluid.GetHeatOfEvaporation(T) + 100;
        EXPECT_NEAR(last.x * Kilo, fluid.GetSatLiquidEnthalpy(T), apart) << last.y << " bar";
    }
    EXPECT_GE(belowCritical, 5);
}

TEST(LogPhChart, LabelsHaveTheDecimalsThatTheirValuesNeed) {
    const PlotModel chart = Chart("R718", [](auto& s) {
        s.UnitFactor = Kilo, s.PMin = 0.7, s.PMax = 500, s.QualitySeries = 3;
    });
    EXPECT_THAT(Labels(chart, QualityLines), ElementsAre("0.25", "0.5", "0.75"));
    EXPECT_EQ(chart.YAxis.Title.Value, "Pressure [kPa]");
    EXPECT_EQ(chart.YAxis.LabelText(0.7), "0.7");
    EXPECT_EQ(Labels(Chart("R22"), Isochores).first(2), (QStringList{"0.0015", "0.002"}));
}

TEST_P(EveryDiagram, NoTwoLabelsOverlapAtAnySize) {
    TRefrigerant fluid;
    fluid.SetInternalNumber(GetParam());
    const PlotModel chart = Chart(fluid);
    for (const QSize size : {QSize(560, 290), QSize(1280, 760), QSize(2500, 1500)}) {
        const testing::DrawnLabels drawn = testing::DrawLabelsAt(chart, size);
        EXPECT_EQ(drawn.overlapping, QStringList()) << fluid.GetRNumber() << " at " << size.width();
        EXPECT_GT(drawn.written, size.width() / 40) << "labels that have room are drawn";
    }
}

TEST(LogPhChart, SettingsThatLeaveNoRoomFail) {
    const Change changes[] = {
        [](auto& s) { s.PMin = s.PMax; },
        [](auto& s) { s.PMin = 45; },
        [](auto& s) { s.TMax = -41; },
        [](auto& s) { s.HZeroFac = -100; },
    };
    for (const Change& change : changes) EXPECT_THROW(Chart("R134a", change), DiagramFailure);
}

TEST(LogPhChart, ADomeEndsWhereTheLiquidsFitDoes) {
    EXPECT_EQ(Count(Chart("R152a", [](auto& s) { s.PMax = 34; }), SaturationCurve), 2);
}

TEST(LogPhChart, IsBuiltFromAwkwardButSoundSettings) {
    const struct {
        const char* name;
        double PMin, PMax, TMax, TStep, SStep;
    } cases[] = {
        {"R407C", 1, 46, 150, 10, 50},     // no dew point at the top, though below the critical one
        {"R12", 1, 42, 130, 10, 20},       // no volume on the critical isotherm
        {"R502", 1, 42, 140, 20, 100},     // a false one
        {"R134a", 2, 75, 120, 2, 20},      // none on the isotherm just above it
        {"R11", 0.2, 26, 90, 10, 25},      // no dew point for an entropy
        {"R23", 1, 60, 240, 20, 50},       // no temperature for a volume and an entropy
        {"R718", 0.2, 200, 70, 5, 50},     // long isotherms after a very short one
        {"R404A", 0.5, 40, 150, 0.5, 50},  // no vapour at the dew points of the top isotherms
        {"R11", 0.05, 60, 250, 1, 50},     // no vapour where the dew pressure exceeds pc
    };
    for (const auto& c : cases) {
        const auto change = [&](LogPhSettings& s) {
            s.PMin = c.PMin, s.PMax = c.PMax, s.TMax = c.TMax, s.TStep = c.TStep, s.SStep = c.SStep;
        };
        EXPECT_NO_THROW(Chart(c.name, change)) << c.name;
    }
}

/// How many lines of each family the diagram of the fluid's defaults has with another PMax; none
/// when it fails.
std::vector<int> Families(TRefrigerant& fluid, double PMax) {
    try {
        const PlotModel chart = Chart(fluid, [&](auto& s) { s.PMax = PMax; });
        std::vector<int> counts;
        for (int type = Isentropes; type <= TwoPhaseIsotherms; ++type) {
            counts.push_back(Count(chart, type));
        }
        return counts;
    } catch (const DiagramFailure&) {
        return {};
    }
}

// Within a few hundredths of a bar of the critical pressure a model may have no state where a line
// begins: a blend's equation no bubble point at the top, where the fit has a dew point (R402A,
// R404A), or a fitted dome that still reaches above the critical pressure (R23).
TEST(LogPhChart, HasTheLinesOfANearbyDiagramAtTheCriticalPressure) {
    const struct {
        const char* name;
        double PMax, nearby;  // bar
    } cases[] = {{"R402A", 41.14, 41.04},
                 {"R404A", 37.265, 37.165},
                 {"R23", 48.35, 48.25},
                 // An isentrope whose first step from the top enters the dome.
                 {"R404A", 38.1, 38.3}};
    for (const auto& [name, PMax, nearby] : cases) {
        TRefrigerant fluid = Fluid(name);
        const std::vector<int> other = Families(fluid, nearby);
        EXPECT_FALSE(other.empty()) << name;
        EXPECT_EQ(Families(fluid, PMax), other) << name << " at " << PMax;
    }
}

// Just below the critical point these models have no vapour at the dew pressure, or no dew pressure
// at all (R410A), but gas below it.
TEST(LogPhChart, AnIsothermWithoutVapourAtItsDewPointKeepsItsGas) {
    const struct {
        const char* name;
        double PMin, PMax, t;
        TCoordinate top;  // kJ/kg, bar: on the dry side of the dew line
    } cases[] = {{"R404A", 0.5, 40, 72, {361.895, 36.8503}},
                 {"R11", 0.05, 60, 198, {1005.256, 44.0816}},
                 {"R410A", 1, 67, 74, {190.78, 49.107}}};
    for (const auto& c : cases) {
        TRefrigerant fluid = Fluid(c.name);
        const PlotModel chart = Chart(fluid, [&](auto& s) {
            s.PMin = c.PMin, s.PMax = c.PMax, s.TStep = 2, s.TNumInt = 2, s.SStep = 20;
        });
        const QStringList labels = Labels(chart, Isotherms);
        for (qsizetype i = 1; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].toInt() - labels[i - 1].toInt(), 2)
                << c.name << " " << labels[i].toStdString();
        }
        const auto isotherm = std::ranges::find_if(chart.Curves, [&](const TCurve& curve) {
            return curve.CurveType == Isotherms && curve.CurveLabel.LabelValue.Value == c.t;
        });
        ASSERT_NE(isotherm, chart.Curves.end()) << c.name;
        // It reaches up to near its dew pressure, but not to it.
        const double top = isotherm->At(isotherm->Count()).y * PaPerBar;
        double dew = fluid.GetSatPressure(c.t + ZeroCelsius);
        if (!IsAvailable(dew)) dew = fluid.GetCritPressure();
        EXPECT_TRUE(top > 0.9 * dew && top < dew) << c.name << " " << top;
        const TCoordinate end = isotherm->At(isotherm->Count());
        EXPECT_NEAR(end.y, c.top.y, 0.001) << c.name << " " << end.x;
        EXPECT_NEAR(end.x, c.top.x, 0.01) << c.name << " " << end.y;
    }
}

TEST(LogPhChart, NoIsentropeOfTheGasStraysIntoTheDome) {
    TRefrigerant fluid = Fluid("R12");
    const PlotModel chart = Chart(fluid, [](auto& s) { s.PMax = 41, s.SStep = 20; });
    for (const TCurve& curve : chart.Curves) {
        if (curve.CurveType != Isentropes) continue;
        for (const auto [h, p] : curve) {
            const LogPhState state = CursorToState(fluid, h * Kilo, p * PaPerBar);
            EXPECT_FALSE(state.IsQuality && state.XorV < 0.95) << h << " kJ/kg, " << p << " bar";
        }
    }
}

// Butane's dew line leans to the right: isentropes that enter it at the top leave it below.
TEST(LogPhChart, WetIsentropesLeaveTheDomeBelowOnlyAboveTheFirstEntropyThere) {
    TRefrigerant fluid = Fluid("R600");
    for (const auto& [step, lines] : {std::pair{50.0, 3}, {100.0, 0}}) {
        const PlotModel chart = Chart(fluid, [&](auto& s) { s.SStep = step; });
        const double bottom = chart.YAxis.cMin.Value;
        int fromBottomIntoDome = 0;
        for (const TCurve& curve : chart.Curves) {
            if (curve.CurveType != Isentropes || curve.At(1).y != bottom) continue;
            const auto [h, p] = curve.At(curve.Count());
            fromBottomIntoDome += CursorToState(fluid, h * Kilo, p * PaPerBar).IsQuality;
        }
        EXPECT_EQ(fromBottomIntoDome, lines) << step << " J/(kg K)";
    }
}

TEST(LogPhChart, TheIsochoreSeriesNeitherSkipsNorRepeatsAMark) {
    std::vector<double> up;
    for (double v = NextIsochoreValue(0.0009, 2); v <= 1; v = NextIsochoreValue(1.1 * v, 2)) {
        EXPECT_EQ(NextIsochoreValue(v, 2), v);
        if (!up.empty()) {
            EXPECT_EQ(PrevIsochoreValue(v, 2), up.back());
        }
        up.push_back(v);
    }
    EXPECT_THAT(up, ElementsAre(0.001, 0.002, 0.004, 0.006, 0.008, 0.01, 0.02, 0.04, 0.06, 0.08,
                                0.1, 0.2, 0.4, 0.6, 0.8, 1));
    EXPECT_TRUE(IsLabelledIsochore(0.5) && !IsLabelledTwoPhaseIsochore(0.5) &&
                !IsLabelledIsochore(0.25));
}

TEST(LogPhReadout, KnowsWhichRegionAPointIsIn) {
    TRefrigerant r22 = Fluid("R22");
    EXPECT_EQ(CursorToState(r22, 1000e3, 20e5).T, NAValue);  // liquid
    EXPECT_TRUE(CursorToState(r22, 1150e3, 20e5).IsQuality);
    for (double h = 1000e3; h < 1300e3; h += 5e3) {
        const LogPhState state = CursorToState(r22, h, 55e5);
        EXPECT_FALSE(state.IsQuality);
        EXPECT_TRUE(state.T == NAValue ? h < 1160e3 : state.T >= r22.GetCritTemperature()) << h;
    }

    TRefrigerant blend = Fluid("R407C");
    const double bubble = blend.GetSatLiquidEnthalpy(blend.GetBubbleTemperature(5e5));
    EXPECT_NEAR(CursorToState(blend, bubble + 2e3, 5e5).XorV, 0.01, 0.002);
    EXPECT_EQ(CursorToState(blend, bubble - 1e3, 5e5).T, NAValue);

    TRefrigerant none;
    EXPECT_EQ(CursorToState(none, 400e3, 5e5).s, NAValue);
}

// Carbon dioxide at 28 °C boils at 0.93 of its critical pressure.
TEST(LogPhReadout, ReadsTheWetRegionUpToTheCriticalPoint) {
    TRefrigerant fluid = Fluid("R744");
    const double T = 28 + ZeroCelsius;
    const double p = fluid.GetSatPressure(T);
    ASSERT_GT(p, 0.9 * fluid.GetCritPressure());
    const double hLiquid = fluid.GetSatLiquidEnthalpy(T);
    const double r = fluid.GetHeatOfEvaporation(T);
    const LogPhState state = CursorToState(fluid, hLiquid + 0.4 * r, p);
    EXPECT_TRUE(state.IsQuality);
    EXPECT_NEAR(state.T, T, 0.01);
    EXPECT_NEAR(state.XorV, 0.4, 0.02);
    EXPECT_NEAR(state.s, fluid.GetSatLiquidEntropy(T) + 0.4 * r / T, 0.02 * r / T);
}

}  // namespace
}  // namespace tarvone
