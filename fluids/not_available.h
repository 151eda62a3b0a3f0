#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>

namespace tarvone {

/// Stands for a value that cannot be computed.
inline constexpr double NAValue = -1.1e38;

/// Any value below this one counts as not available.
inline constexpr double NAThreshold = -1e10;

constexpr bool IsAvailable(double value) {
    return value >= NAThreshold;
}

constexpr bool AllValuesValid(std::span<const double> values) {
    return std::ranges::all_of(values, IsAvailable);
}

constexpr bool AllValuesValid(std::initializer_list<double> values) {
    return AllValuesValid(std::span(values.begin(), values.end()));
}

}  // namespace tarvone
