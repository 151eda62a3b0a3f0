#pragma once

#include <cmath>

namespace tarvone {

/// The values min, min + step, ... up to max. Each comes from its index, so no error builds up.
struct Steps {
    double min = 0;
    double max = 0;
    double step = 1;

    /// Not an integer type, which the count of a range as typed may overflow.
    double Count() const {
        constexpr double Slack = 1e-6;  // of a step; keeps a last value that rounding put above max
        return max < min ? 0 : std::floor((max - min) / step + Slack) + 1;
    }

    double operator[](int index) const { return min + index * step; }
};

}  // namespace tarvone
