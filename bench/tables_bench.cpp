/*
 * Times the saturation table and the filling, recalculating, scrolling and pruning of the property
 * table. FillLargeTable gives the property benchmarks their 100,000 rows. Several run a fixed
 * number of iterations, since a pass is long or changes the table it works on.
 */
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include "app/tables/property_grid.h"
#include "app/tables/sat_table.h"

namespace tarvone {
namespace {

// Handed to the calculations, which take a gauge as an argument.
Gauge noGauge;

/// The default range of a pair for R134a, cut into 250 x 400 = 100,000 rows.
void FillLargeTable(PropertyTable& table, int pair) {
    TRefrigerant fluid;
    fluid.SetRNumber("R134a");
    const auto steps = [&](int input, int count) {
        // Pairs count from 1 but the array from 0.
        const Variable variable = VariablePairs[pair - 1].columns[input].variable;
        const auto [min, max, step] = DefaultVariableRange(fluid, variable).proposed;
        // The proposed step is replaced: 250 values need 249 steps, so a span of 10 gives a step
        // of about 0.0402.
        return Steps{min, max, (max - min) / (count - 1)};
    };
    table.Fill({steps(0, 250), steps(1, 400), pair}, fluid, noGauge);
}

/// Goal: 20 ms for every fluid.
void DefaultSatTable(benchmark::State& state) {
    TRefrigerant fluid;
    fluid.SetInternalNumber(static_cast<int>(state.range()));
    const SatTableRange range = DefaultSatTableRange(fluid);
    for (auto _ : state) benchmark::DoNotOptimize(ComputeSatTable(range, fluid, noGauge));
    state.SetLabel(fluid.GetRNumber());
}
BENCHMARK(DefaultSatTable)
    ->DenseRange(1, RefrigerantCount)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

/// Goal: 1 s for every pair.
void PropertyTableFill(benchmark::State& state) {
    PropertyTable table;
    for (auto _ : state) FillLargeTable(table, static_cast<int>(state.range()));
    state.SetLabel(VariablePairs[state.range() - 1].caption);
}
// The arguments are pair numbers and start at 1, unlike the property indices below, which start at
// 0.
BENCHMARK(PropertyTableFill)
    ->DenseRange(1, VariablePairs.size())
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Goal: 1 s for every property.
void PropertyTableColumn(benchmark::State& state) {
    PropertyTable table;
    FillLargeTable(table, 1);
    // With a single iteration the property is set once, in a freshly filled table.
    for (auto _ : state) table.SetProperty(0, static_cast<int>(state.range()), noGauge);
    state.SetLabel(DependentProperties[state.range()].name);
}
BENCHMARK(PropertyTableColumn)
    ->DenseRange(0, DependentProperties.size() - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// A jump of the scroll bar, painted.
void PropertyTableScroll(benchmark::State& state) {
    PropertyTable table;
    FillLargeTable(table, 1);
    table.SetProperty(0, 0, noGauge);
    PropertyGrid grid(table);
    grid.resize(1280, 720);
    grid.show();
    QScrollBar& bar = *grid.verticalScrollBar();
    for (auto _ : state) {
        // The remainder wraps the position at the number of rows, and the scroll bar itself limits
        // a value beyond its maximum.
        bar.setValue((bar.value() + 7919) % table.rowCount());
        // grab renders the grid at once, so the painting is timed without waiting for events.
        benchmark::DoNotOptimize(grid.grab());
    }
}
BENCHMARK(PropertyTableScroll)->Unit(benchmark::kMillisecond);

/// The time grows as the rows do. Every second row has no valid pressure and is deleted.
void PropertyTableDeleteNA(benchmark::State& state) {
    constexpr int TSaturatedVapour = 2;
    TRefrigerant fluid;
    fluid.SetRNumber("R134a");
    // For 100,000 rows the first variable takes 49,999 steps of 200 / 99,998 from 0 to 100, which
    // is 50,000 values. The second has the two values -1 and 1, and the negative pressure is the
    // invalid one.
    const TableRange range{{0, 100, 200.0 / static_cast<double>(state.range() - 2)}, {-1, 1, 2}, 1};
    PropertyTable table;
    // Not shown, but attached to the table while its rows are deleted.
    const PropertyGrid grid(table);
    for (auto _ : state) {
        state.PauseTiming();
        // DeleteNA removes rows, so the table is refilled before each timing.
        table.Fill(range, fluid, noGauge);
        table.SetProperty(0, TSaturatedVapour, noGauge);
        state.ResumeTiming();
        table.DeleteNA();
    }
    state.counters["rows left"] = table.rowCount();
}
BENCHMARK(PropertyTableDeleteNA)
    ->Arg(100'000)
    ->Arg(MaxTableRows)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvone
