#include <cmath>
#include <random>

#include <gmock/gmock.h>

#include "app/ix/chart.h"
#include "app/ix/checks.h"
#include "app/ix/cursor_state.h"
#include "app/ix/curves.h"
#include "fluids/humid_air.h"
#include "tests/support/label_overlaps.h"
#include "tests/support/user.h"

namespace tarvone {
namespace {

using ::testing::ElementsAre;

/// Accepts every correction, and gives the lines of them all.
QStringList Corrected(IxSettings& settings) {
    QStringList said;
    // Answers true, which accepts the correction, once any line has been said; a call with nothing
    // said so far would refuse. Both listeners share the list, so the lines keep the order of the
    // calls.
    const auto listen = [&](const QStringList& lines) { return !(said += lines).isEmpty(); };
    EXPECT_TRUE(CheckIxSettings(settings, {listen, listen}));
    return said;
}

QStringList Labels(const PlotModel& chart, int curveType) {
    QStringList labels;
    for (const TCurve& curve : chart.Curves) {
        if (curve.CurveType == curveType && curve.CurveLabel.IsShown()) {
            labels += curve.CurveLabel.LabelText();
        }
    }
    return labels;
}

TEST(IxGeometry, OfTheDefaults) {
    IxSettings settings;
    EXPECT_THAT(Corrected(settings), ElementsAre());
    const IxGeometry g = CalcIxGeometry(settings);
    EXPECT_EQ(g.IsothermStep, 0.5);
    EXPECT_NEAR(g.XMax, 0.014758, 1e-6);
    EXPECT_NEAR(g.ICorner, 62.73, 0.01);
    EXPECT_NEAR(g.YMax, 25.83, 0.01);
    EXPECT_NEAR(g.YMin, -0.0006, 1e-4);
    EXPECT_EQ(g.IsenthalpStep, 1);
    EXPECT_EQ(g.IsenthalpStart, 0);
    EXPECT_EQ(g.XTickStep, 0.001);

    EXPECT_EQ(NiceStep(10, 20, 10.05).Rounded, 9.5);
    EXPECT_TRUE(std::isfinite(NiceStep(INFINITY, 0, 0).Step));
}

TEST(IxChecks, TemperaturesAreCorrectedAndEachCorrectionIsListed) {
    // In {20, 10, 20} T1 equals T3: the span is below 1 °C, so T1 stays and T2 and T3 follow in
    // steps of half a degree. {110, 120, 130} lies above boiling at the default pressure: T3 comes
    // down to 99, and the minimum span puts T1 at 98.
    const struct {
        std::array<double, 3> entered;
        std::array<double, 3> corrected;
        const char* said;
    } cases[] = {
        {{30, 10, 40},
         {10, 30, 40},
         "T1 > T2|Temperature T1 changed to 10 °C|Temperature T2  changed"},
        {{0, 30, 20},
         {0, 20, 30},
         "T2 > T3|Temperature T2 changed to 20 °C|Temperature T3  changed"},
        {{30, 20, 0}, {0, 20, 30}, "(T1 > T2) and (T2 > T3)|Temperature T1 changed to 0 °C|"},
        {{30, 0, 20}, {0, 20, 30}, "(T1 > T3) and (T1 > T2)|"},
        {{20, 30, 0}, {0, 20, 30}, "(T2 > T3) and (T2 > T1)|"},
        {{20, 10, 20}, {20, 20.5, 21}, "smaller than 1 °C|Temperature T2 changed to 20.5 °C"},
        {{0, 20, 100}, {0, 20, 99}, "total pressure| Temperature T3 changed to 99 °C"},
        {{110, 120, 130}, {98, 98.5, 99}, "smaller than 1 °C|Temperature T1 changed to 98 °C"},
    };
    for (const auto& [entered, corrected, said] : cases) {
        IxSettings s{.T1 = entered[0], .T2 = entered[1], .T3 = entered[2]};
        EXPECT_THAT(Corrected(s).join('|').toStdString(), ::testing::HasSubstr(said));
        EXPECT_EQ((std::array{s.T1, s.T2, s.T3}), corrected) << said;
    }
}

TEST(IxChecks, TheInclinationEndsWhereSteppingWould) {
    for (IxSettings s : {IxSettings{.H = 12345}, IxSettings{.T1 = 20, .T2 = 60, .T3 = 95},
                         IxSettings{.T1 = -60, .T2 = -50, .T3 = 0, .H = -3}}) {
        IxSettings stepped = s;
        // Evaluated anew at each step below, since the frame is calculated from settings that
        // include H.
        const auto frameSlope = [&] {
            const IxGeometry g = CalcIxGeometry(stepped);
            return (g.YMax - g.YMin) / g.XMax;
        };
        stepped.H = std::max(stepped.H, 1.0);
        while (stepped.H >= 2 * frameSlope()) stepped.H -= 100;
        while (stepped.H < frameSlope() / 100000) stepped.H += 10;

        EXPECT_EQ(Corrected(s).last(), QString::number(-stepped.H));
        EXPECT_EQ(s.H, stepped.H);
    }

    // Stepping would never end here: subtracting 100 from 1.7e308 leaves the double unchanged. The
    // check has to find its limit another way.
    IxSettings huge{.H = 1.7e308};
    Corrected(huge);
    EXPECT_NEAR(huge.H, 2800, 100);
}

TEST(IxChecks, TheExamplesOfTheHelpBuildAsTheyStand) {
    for (IxSettings s : {IxSettings{.T1 = -30, .T2 = 10, .T3 = 20},
                         IxSettings{.T1 = 20, .T2 = 60, .T3 = 95, .H = 2000}}) {
        EXPECT_THAT(Corrected(s), ElementsAre());
    }
}

TEST(IxChart, LabelsEveryFifthLineAndEveryHumidity) {
    // The humidity lines count down from saturation by DRH, a fraction: 1, 0.7, 0.4, 0.1.
    const PlotModel chart = IxChart({.DRH = 0.3});
    EXPECT_THAT(Labels(chart, IxIsenthalps).first(2), ElementsAre("5.0", "10.0"));
    EXPECT_THAT(Labels(chart, IxIsotherms).first(2), ElementsAre("0.0 °C", "2.5 °C"));
    EXPECT_THAT(Labels(chart, IxRelHumCurves), ElementsAre("100 %", "70 %", "40 %", "10 %"));

    // Fine steps get the decimals that tell them apart.
    const PlotModel fine = IxChart({.PB = 50e5, .T1 = 20, .T2 = 21, .T3 = 22});
    // Isotherms every 0.05 °C put 0.25 °C between the labels, which one decimal could not show.
    EXPECT_EQ(Labels(fine, IxIsotherms).at(1), "20.25 °C");
    EXPECT_EQ(fine.XAxis.LabelText(fine.XAxis.MajorTickSpace.Value), "0.00002");
}

TEST(IxChart, NoTwoLabelsOverlapAtAnySize) {
    for (IxSettings s : {IxSettings{}, IxSettings{.T1 = -30, .T2 = 10, .T3 = 20},
                         IxSettings{.T1 = 20, .T2 = 60, .T3 = 95, .H = 2000}}) {
        Corrected(s);
        const PlotModel chart = IxChart(s);
        for (const QSize size : {QSize(560, 290), QSize(1280, 760), QSize(2500, 1500)}) {
            const testing::DrawnLabels drawn = testing::DrawLabelsAt(chart, size);
            EXPECT_EQ(drawn.overlapping, QStringList()) << s.T1 << " at " << size.width();
            // Without a lower limit a chart that wrote no labels would pass; at 2500 pixels more
            // than 25 are needed.
            EXPECT_GT(drawn.written, size.width() / 100) << "labels that have room are drawn";
        }
    }
}

TEST(IxChart, APointOnALineReadsAsThatLinesValue) {
    for (IxSettings s : {IxSettings{}, IxSettings{.T1 = -30, .T2 = 10, .T3 = 20},
                         IxSettings{.T1 = 20, .T2 = 60, .T3 = 95}, IxSettings{.PB = 10e5},
                         IxSettings{.PB = 50e5, .T1 = -30, .T2 = 10, .T3 = 20},
                         IxSettings{.PB = 2e5, .T1 = 40, .T2 = 100, .T3 = 115}}) {
        Corrected(s);
        // From 1.1 bar on the readout no longer treats the air as an ideal gas, and the tolerance
        // of the humidity changes with it.
        const bool ideal = s.PB < 1.1e5;
        for (const TCurve& curve : IxChart(s).Curves) {
            const double value = curve.CurveLabel.LabelValue.Value;
            if (!curve.CurveLabel.IsShown()) continue;
            const TCoordinate point = curve.At((curve.Count() + 1) / 2);
            const IxState state = IxStateAt(point, s.H, s.PB);
            SCOPED_TRACE(::testing::Message() << s.PB << " Pa, T3 " << s.T3 << ", line " << value);
            if (curve.CurveType == IxIsenthalps) {
                EXPECT_NEAR(state.I, value, 1e-6);
            } else if (curve.CurveType == IxIsotherms) {
                // The added 0.1 leaves some room at 0 °C, where 1 % of the value is nothing.
                EXPECT_NEAR(state.t, value, 0.01 * std::abs(value) + 0.1);
            } else if (value < 100) {
                // The saturation line is left out: rounding can put a point of it into the fog,
                // which has no humidity. phi is a fraction, the label a percentage.
                EXPECT_NEAR(100 * state.phi, value, ideal ? 0.025 * value : 0.01);
            }
        }
    }
}

TEST(IxChart, AnyAcceptedSettingsGiveLinesInsideTheFrame) {
    // The fixed seed repeats the same settings in every run, so a failing trial can be found again
    // by its number.
    std::mt19937 random(1);
    const auto within = [&](Range range) {
        return std::uniform_real_distribution(range.min, range.max)(random);
    };
    for (int trial = 0; trial < 60; ++trial) {
        // Even trials use the standard atmosphere. H spreads evenly over the powers of ten from
        // 0.1 to 10 million. The initialisers run in order, which keeps each draw with its field.
        IxSettings s{.PB = trial % 2 == 0 ? 101325 : within(IxPressures),
                     .T1 = within(IxTemperatures),
                     .T2 = within(IxTemperatures),
                     .T3 = within(IxTemperatures),
                     .H = std::pow(10, within({-1, 7}))};
        Corrected(s);
        ASSERT_TRUE(s.T1 <= s.T2 && s.T2 <= s.T3 && IsBelowBoiling(s.T3, s.PB)) << trial;
        ASSERT_GT(s.T3 - s.T1, 0.999999) << trial;

        const IxGeometry g = CalcIxGeometry(s);
        const std::vector<TCurve> curves = DrawRelHumCurves(s, g);
        EXPECT_FALSE(curves.empty()) << trial;
        for (const TCurve& curve : curves) {
            for (const auto [x, y] : curve) {
                ASSERT_TRUE(x >= 0 && x <= g.XMax && y <= g.YMax) << trial;
            }
        }
        // Keeps the number of lines bounded however far apart the temperatures lie.
        EXPECT_LT(IxChart(s).Curves.Count(), 2000) << trial;
    }
}

TEST(IxReadout, FogHasTheTemperatureOfSaturatedAirWithItsWaterOrIce) {
    constexpr double H = 2500;
    // Goes from the enthalpy to the chart's oblique y, which IxStateAt undoes.
    const auto tAt = [&](double x, double I, double PB) {
        return IxStateAt({x, I - H * x}, H, PB).t;
    };
    EXPECT_NEAR(tAt(0.0055, 30, 8e5), 24.8, 0.05);

    // On the line of constant temperature through the fog, with the condensed water's enthalpy
    // in kJ/kg from the steam tables.
    struct Case {
        double PB, t, excess, hc;
    };
    for (const auto& [PB, t, excess, hc] :
         {Case{2e5, 20, 0.01, 83.9}, Case{1.5e5, 8, 0.002, 33.6}, Case{8e5, -1.5, 0.0015, -336.6},
          Case{5e5, -20, 0.001, -374.5}, Case{101325, 20, 0.006, 83.9},
          Case{101325, -10, 0.001, -354.1}, Case{1.05e5, 35, 0.004, 146.6}}) {
        double xs = 0;
        double Is = 0;
        // Condensed water adds its own enthalpy: at 2 bar and 20 °C, 0.01 kg/kg beyond saturation
        // adds 0.01 · 83.9 = 0.839 kJ/kg. The readout has to return the temperature of the
        // saturated air all the same.
        SatStateAir(t + 273.15, PB, xs, Is);
        EXPECT_NEAR(tAt(xs + excess, Is + excess * hc, PB), t, 0.02) << PB << " " << t;
    }
    // Between the two lines of 0 °C, fog holds water and ice side by side.
    EXPECT_NEAR(tAt(0.002, -1, 8e5), 0, 1e-5);
    // Where the readout leaves the ideal gas, fog reads the same.
    EXPECT_NEAR(tAt(0.025, 70, 1.0999e5), tAt(0.025, 70, 1.1e5), 0.01);
}

TEST(IxReadout, FogAndForeignFilesHaveNoHumidity) {
    // I = 20 + 2500 · 0.01 = 45 kJ/kg.
    const IxState air = IxStateAt({0.01, 20}, 2500, 101325);
    EXPECT_DOUBLE_EQ(air.I, 45);
    EXPECT_NEAR(air.t, 19.52, 0.005);
    EXPECT_NEAR(air.phi, 0.71, 0.01);

    // Here I = 10 + 2500 · 0.02 = 60 kJ/kg, too little to keep 0.02 kg/kg as vapour, so part of
    // the water is fog.
    EXPECT_EQ(IxStateAt({0.02, 10}, 2500, 101325).phi, IxState::NoHumidity);
    EXPECT_EQ(IxStateAt({0.02, -240}, 2500, 101325).phi, IxState::NoHumidity);
    EXPECT_EQ(IxStateAt({0.02, 10}, 2500, 2e5).phi, IxState::NoHumidity);
    EXPECT_EQ(IxStateAt({0.01, 20}, 4, 1e5).t, IxState::NoTemperature);  // of a log(p)-h plot
}

}  // namespace
}  // namespace tarvone
