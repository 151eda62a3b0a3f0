#pragma once

// Inside this layer a value that cannot be computed is a NaN, which spoils all that is derived from
// it; the two doors turn it into NAValue. So that no NaN gets lost on the way, a test is always
// written for the case that ends the work (`if (step <= tolerance) return T;`): a NaN fails it.

#include <limits>

namespace tarvone {

inline constexpr double Undefined = std::numeric_limits<double>::quiet_NaN();

/// x where it is above zero, otherwise Undefined.
constexpr double Positive(double x) {
    return x > 0 ? x : Undefined;
}

/// x where it is not below zero, otherwise Undefined.
constexpr double NonNegative(double x) {
    return x >= 0 ? x : Undefined;
}

}  // namespace tarvone
