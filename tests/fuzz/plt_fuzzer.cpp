/*
 * Loads the bytes as a plot file into an empty plot and paints it, with two extra values as in the
 * seed.
 */
#include <array>

#include "plot/model/plot_file.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/plot/sample_plot.h"

namespace tarvone::fuzzing {

std::vector<QByteArray> Seeds() {
    return {PlotFileBytes(testing::SamplePlot(), std::array{4.0, 1e5})};
}

void Try(const QByteArray& bytes) {
    std::array<double, 2> extraValues{};
    PaintEverywhere(WithPlotFile({}, bytes, extraValues));
}

}  // namespace tarvone::fuzzing
