#include "plot/render/regular_step.h"

#include <cmath>

namespace tarvone {
namespace {

/// Far below the step between two values, far above the rounding error of the values.
constexpr double Rounding = 1e-6;

/// Among the first `stride` values, the one that is a multiple of the wider step, if there is one;
/// else the first.
std::size_t RoundStart(std::span<const double> values, std::size_t stride) {
    if (stride == 1 || values.size() < 2) return 0;
    const double step = (values[1] - values[0]) * static_cast<double>(stride);
    if (step == 0) return 0;
    for (std::size_t i = 0; i < stride && i < values.size(); ++i) {
        const double multiple = values[i] / step;
        if (std::abs(multiple - std::round(multiple)) < Rounding) return i;
    }
    return 0;
}

}  // namespace

std::optional<RegularStep> FindRegularStep(std::span<const double> values,
                                           std::span<const int> strides, bool roundStart,
                                           const StepFits& fits) {
    for (const int each : strides) {
        const auto stride = static_cast<std::size_t>(each);
        const RegularStep step{.offset = roundStart ? RoundStart(values, stride) : 0,
                               .stride = stride};
        if (stride >= values.size() || fits(step)) return step;
    }
    return std::nullopt;
}

bool StepsEvenly(std::span<const double> values) {
    if (values.size() < 2) return false;
    const double step = values[1] - values[0];
    for (std::size_t i = 2; i < values.size(); ++i) {
        if (std::abs(values[i] - values[i - 1] - step) > Rounding * std::abs(step)) return false;
    }
    return step != 0;
}

}  // namespace tarvone
