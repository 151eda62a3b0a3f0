// The plot-file reader refuses what no dialog offers; none of the diagrams may hold such a value.

#include <array>

#include <gtest/gtest.h>

#include "app/ix/chart.h"
#include "app/logph/chart.h"
#include "app/logph/settings.h"
#include "fluids/refrigerant.h"
#include "platform/canvas.h"
#include "plot/model/dialog_limits.h"
#include "plot/model/plot_file.h"

namespace tarvone {
namespace {

/// What a window saves: the plot after a layout, which may widen its margins.
void ExpectToReadBack(PlotModel plot) {
    MeasuringCanvas canvas;
    plot.Layout(canvas, plot.PlotSettings.PlotSize);
    std::array<double, 2> extraValues{};
    EXPECT_NO_THROW(WithPlotFile({}, PlotFileBytes(plot, extraValues), extraValues));
}

TEST(ChartFiles, EveryDefaultDiagramReadsBack) {
    for (int fluidIndex = 1; fluidIndex <= RefrigerantCount; ++fluidIndex) {
        TRefrigerant fluid;
        fluid.SetInternalNumber(fluidIndex);
        Gauge gauge;
        SCOPED_TRACE(fluid.GetRNumber());
        ExpectToReadBack(
            LogPhChart(fluid, DefaultSettings(fluid), {true, true, true}, {1280, 760}, gauge));
    }
    ExpectToReadBack(IxChart({}));
}

TEST(ChartFiles, ADiagramLaidOutOnAFineScreenReadsBack) {
    TRefrigerant fluid;
    fluid.SetRNumber("R134a");
    Gauge gauge;
    constexpr double FinePixelsPerInch = 600;
    const PlotModel plot =
        LogPhChart(fluid, DefaultSettings(fluid), {}, {4000, 2400}, gauge, FinePixelsPerInch);
    EXPECT_EQ(plot.XAxis.TickNumSpace.UnitValue, LengthBounds.max);
    ExpectToReadBack(plot);
}

}  // namespace
}  // namespace tarvone
