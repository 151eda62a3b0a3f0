/*
 * Feeds arbitrary bytes to the curve text reader and, if points come out, paints them before and
 * after the axis ranges are reset.
 */
#include "plot/model/curve_text.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/plot/sample_plot.h"

namespace tarvone::fuzzing {

std::vector<QByteArray> Seeds() {
    return {"200 1.5\r\n300;20\r\n", "\n1e2, 3, 4\n5e2, -3, 40\n250, 1e300\n"};
}

void Try(const QByteArray& bytes) {
    // With a single column both indices are 1, so no missing column is requested.
    auto points = ReadCurveText(bytes, {1, CountColumns(bytes) > 1 ? 2 : 1});
    if (!points) return;
    TCurve curve = testing::Labelled({}, "label", TLabelEnd::Middle);
    curve.Items() = std::move(*points);
    PlotModel plot = testing::SamplePlot();
    plot.AddCurve(curve);
    PaintEverywhere(plot);
    plot.ResetAxisRanges();
    PaintEverywhere(plot);
}

}  // namespace tarvone::fuzzing
