#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

namespace tarvone {

/// Which labels of a row of values are written: every `stride`th from `offset` on.
struct RegularStep {
    std::size_t offset = 0;
    std::size_t stride = 1;

    bool Keeps(std::size_t index) const {
        return index >= offset && (index - offset) % stride == 0;
    }
};

/// Whether the labels that a step keeps stand clear of each other.
using StepFits = std::function<bool(const RegularStep& step)>;

/// Where not all labels of a row of values fit, every second, fifth, tenth, ... of them is kept,
/// so that the row reads with a regular step: the first stride of `strides` with which `fits`
/// holds. A stride that leaves one label or none fits. With `roundStart`, the labels kept are the
/// multiples of the wider step where the values allow. Nothing where no stride fits.
std::optional<RegularStep> FindRegularStep(std::span<const double> values,
                                           std::span<const int> strides, bool roundStart,
                                           const StepFits& fits);

/// Whether the values step evenly, as isotherms by 10 K do; the isochores' 0.004, 0.005, ...
/// 0.01, 0.015, 0.02 do not, and have no step to keep.
bool StepsEvenly(std::span<const double> values);

}  // namespace tarvone
