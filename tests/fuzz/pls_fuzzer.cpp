/*
 * Lays the bytes as settings over the sample plot and paints the result, with one extra value as
 * in the seed.
 */
#include <array>

#include "plot/model/plot_file.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/plot/sample_plot.h"

namespace tarvone::fuzzing {

std::vector<QByteArray> Seeds() {
    return {SettingsFileBytes(testing::SamplePlot(), std::array{0.0})};
}

void Try(const QByteArray& bytes) {
    std::array<double, 1> extraValues{};
    PaintEverywhere(WithSettingsFile(testing::SamplePlot(), bytes, extraValues));
}

}  // namespace tarvone::fuzzing
