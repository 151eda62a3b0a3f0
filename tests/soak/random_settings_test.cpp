// Thousands of diagrams, tables and cycles from random settings within the dialogs' limits. Each
// must end in sound numbers or in a refusal. --gtest_random_seed picks the settings.

#include <cmath>
#include <iostream>
#include <random>

#include <gtest/gtest.h>

#include "app/cycle/calculation.h"
#include "app/ix/chart.h"
#include "app/ix/checks.h"
#include "app/ix/cursor_state.h"
#include "app/logph/chart.h"
#include "app/logph/cursor_state.h"
#include "app/tables/property_table.h"
#include "app/tables/sat_table.h"
#include "plot/render/plot_output.h"

namespace tarvone {
namespace {

// Each test runs this many trials, which also spreads them over the refrigerants in turn.
constexpr int Trials = 1200;
constexpr QSize Window(640, 480);

// GoogleTest builds a new fixture for each test, so each starts its own generator from the same
// seed. A test therefore draws the same settings whether it runs alone or with the others, and a
// failing trial can be repeated with the same seed.
class RandomSettings : public ::testing::Test {
protected:
    double Within(Range range) {
        return std::uniform_real_distribution(range.min, range.max)(random_);
    }
    // Gives each power of ten the same chance, so small values are tried as often as large ones:
    // between 1e-3 and 1e9 half of the draws fall below 1e3. Both ends must be above zero.
    double Logarithmic(Range range) {
        return std::exp(Within({std::log(range.min), std::log(range.max)}));
    }
    int Among(int first, int last) { return std::uniform_int_distribution(first, last)(random_); }

    Range Ordered(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

    // Takes the plot by value, as laying it out works on the model. Returns a random point within
    // both axes, which the callers treat as a cursor position and convert back into a state.
    TCoordinate Paint(PlotModel plot) {
        MeasuringCanvas canvas;
        plot.Layout(canvas, Window);
        PlotImage(plot);
        for (const TCurve& curve : plot.Curves) {
            // One sum checks both coordinates, since a NaN or an infinity in either carries over
            // into it.
            for (const auto [x, y] : curve) EXPECT_TRUE(IsAvailable(x + y) && std::isfinite(x + y));
        }
        return {Within(plot.XAxis.Limits()), Within(plot.YAxis.Limits())};
    }

    // Static, so that it can be passed to for_each as a plain function. The second check looks at
    // the text itself, whatever number it converts to.
    static void ExpectNumberOrNA(const QString& cell) {
        EXPECT_TRUE(cell == "N/A" || cell.toDouble() > NAThreshold) << cell.toStdString();
        EXPECT_FALSE(cell.contains("NAN") || cell.contains("INF"));
    }

    // Walks through the refrigerants, whose numbers start at 1. The same object is returned each
    // time, so a reference from an earlier trial now means the new fluid.
    TRefrigerant& Fluid(int trial) {
        fluid_.SetInternalNumber(1 + trial % RefrigerantCount);
        return fluid_;
    }

    Gauge gauge;

private:
    std::mt19937 random_{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
    TRefrigerant fluid_;
};

TEST_F(RandomSettings, LogPhDiagrams) {
    int built = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        TRefrigerant& fluid = Fluid(trial);
        // The lower end is kept at 1 or above, because it goes into a logarithm.
        const Range limits{std::max(fluid.GetPMin(), 1.0), fluid.GetPMax()};
        // One end is drawn evenly over the powers of ten and the other evenly over the values, so
        // narrow and wide ranges both occur at low and high pressures.
        const Range p = Ordered(Logarithmic(limits), Within(limits));
        LogPhSettings s = DefaultSettings(fluid);
        s.PMin = p.min / s.UnitFactor;
        s.PMax = p.max / s.UnitFactor;
        // Every fifth trial allows up to 1000 degrees instead of 300, and every seventh a much
        // coarser enthalpy step below, so that extremes occur without dominating.
        s.TMax = Within({fluid.GetTMin() - ZeroCelsius, trial % 5 == 0 ? 1000.0 : 300.0});
        s.TStep = Logarithmic(TemperatureSteps);
        s.SStep = Logarithmic(CaloricSteps);
        s.HStep = Logarithmic({10, trial % 7 == 0 ? 10000.0 : 200.0});
        s.IsochoreSeries = Among(1, 3);
        s.CO2Liquid = fluid.GetRNumber() == "R744" && Among(0, 1) == 1;
        // Only DiagramFailure counts as a refusal; any other exception fails the test.
        try {
            const TCoordinate point =
                Paint(LogPhChart(fluid, s, {true, true, true}, Window, gauge));
            // The chart's axes are in the units of the settings, so the point is scaled back
            // before the state is computed.
            const LogPhState state = CursorToState(fluid, point.x * Kilo, point.y * s.UnitFactor);
            EXPECT_TRUE(std::isfinite(state.T + state.XorV + state.s)) << trial;
            ++built;
        } catch (const DiagramFailure&) {
            continue;
        }
    }
    std::cout << built << " of " << Trials << " were built, the others refused\n";
    // Without this the test would also pass if every diagram were refused.
    EXPECT_GT(built, Trials / 2);
}

TEST_F(RandomSettings, IxDiagrams) {
    // Answers yes to every question of the check, so unusual but permitted settings go through to
    // the chart.
    const auto accept = [](const QStringList&) { return true; };
    for (int trial = 0; trial < Trials; ++trial) {
        // Every other trial sits exactly on the lowest permitted pressure, a limit that a random
        // draw would hardly hit.
        IxSettings s{trial % 2 == 0 ? IxPressures.min : Logarithmic(IxPressures),
                     Within(IxTemperatures),
                     Within(IxTemperatures),
                     Within(IxTemperatures),
                     Logarithmic({1e-3, 1e9}),
                     1.0 * Among(1, 100),
                     1.0 * Among(1, 100),
                     1.0 * Among(1, 200),
                     Among(1, 50) / 100.0};
        ASSERT_TRUE(CheckIxSettings(s, {accept, accept}));
        const IxState state = IxStateAt(Paint(IxChart(s)), s.H, s.PB);
        EXPECT_TRUE(std::isfinite(state.I + state.t + state.phi)) << trial;
    }
}

TEST_F(RandomSettings, SaturationTables) {
    for (int trial = 0; trial < Trials; ++trial) {
        TRefrigerant& fluid = Fluid(trial);
        const auto [lowest, highest, endsAtCriticalPoint] = LimitsOfSatTable(fluid);
        const Range t = Ordered(Within({lowest, highest}), Within({lowest, highest}));
        // The step may be larger than the whole temperature range; even then the table must have
        // at least one row.
        const SatTable table =
            ComputeSatTable({t.max, t.min, Logarithmic({0.1, 50})}, fluid, gauge);
        EXPECT_FALSE(table.rows.empty());
        for (const SatRow& row : table.rows) std::ranges::for_each(row, ExpectNumberOrNA);
    }
}

TEST_F(RandomSettings, PropertyTables) {
    for (int trial = 0; trial < Trials; ++trial) {
        TRefrigerant& fluid = Fluid(trial);
        TableRange range{.pair = Among(1, 8)};
        // The index moves along with the two step settings, so the first takes its limits from the
        // first variable of the pair and the second from the second.
        for (int i = 0; Steps * steps : {&range.first, &range.second}) {
            const auto [low, high] =
                DefaultVariableRange(fluid, range.Variables().columns.at(i++).variable).values;
            const auto pick = [&] {
                // A range that starts at zero or below has no logarithm, so its values are drawn
                // evenly.
                return low > 0 ? Logarithmic({low, high}) : Within({low, high});
            };
            // The smaller value becomes the start and the larger the end, and a quarter of the
            // distance is the step, which keeps the table small.
            const Range values = Ordered(pick(), pick());
            *steps = {values.min, values.max, (values.max - values.min) / 4};
        }
        PropertyTable table;
        table.Fill(range, fluid, gauge);
        for (int property = 0; property < std::ssize(DependentProperties); ++property) {
            // Column 0 is reused for each property in turn, so the table is filled only once per
            // trial.
            table.SetProperty(0, property, gauge);
            for (int row = 0; row < table.rowCount(); ++row) ExpectNumberOrNA(table.Cell(row, 0));
        }
    }
}

TEST_F(RandomSettings, Cycles) {
    for (int trial = 0; trial < Trials; ++trial) {
        TRefrigerant& fluid = Fluid(trial);
        const Range limits{fluid.GetTMin() - ZeroCelsius, fluid.GetCritTemperature() - ZeroCelsius};
        // The higher temperature becomes Tc and the lower Te, both between the fluid's lowest
        // temperature and its critical one.
        const Range t = Ordered(Within(limits), Within(limits));
        const CycleRecord inputs{.CycleType = static_cast<CycleType>(Among(0, 3)),
                                 .Tc = t.max,
                                 .DtSub = Logarithmic({0.1, 100}),
                                 .DpCond = Logarithmic({1e-3, 10}),
                                 .NisHigh = Within({0.01, 1}),
                                 .Te = t.min,
                                 .DtSup = Logarithmic({0.1, 100}),
                                 .DpSucLow = Logarithmic({1e-3, 10}),
                                 .NisLow = Within({0.01, 1}),
                                 .Qe = 10,
                                 .QInt = 5};
        const auto outcome = CalculateCycle(inputs, fluid);
        // The outcome may hold something other than a record when the cycle is refused, which is
        // accepted. A record must have positive capacities and a finite, positive COP.
        if (const auto* c = std::get_if<CycleRecord>(&outcome)) {
            EXPECT_TRUE(c->Qe > 0 && c->Qc > 0 && c->COP > 0 && std::isfinite(c->COP)) << trial;
        }
    }
}

}  // namespace
}  // namespace tarvone
