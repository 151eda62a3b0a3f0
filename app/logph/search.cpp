/*
 * Finds where a condition begins to hold by testing 100 equal steps and then halving the step that
 * hit; the two public functions supply the direction and the condition.
 */
#include "app/logph/search.h"

#include <cmath>

namespace tarvone {
namespace {

/// Where, on the way from `from` to `to`, the condition begins to hold; NAValue if it never does.
double FirstWhere(double from, double to, const std::function<bool(double)>& holds) {
    constexpr int Steps = 100;
    constexpr int Halvings = 30;
    for (int step = 1; step <= Steps; ++step) {
        double after = std::lerp(from, to, 1.0 * step / Steps);
        if (!holds(after)) continue;
        double before = std::lerp(from, to, (step - 1.0) / Steps);
        for (int pass = 0; pass < Halvings; ++pass) {
            const double middle = (before + after) / 2;
            (holds(middle) ? after : before) = middle;
        }
        // `after` moves only to points that passed `holds`, so the value returned meets the
        // condition itself.
        return after;
    }
    return NAValue;
}

}  // namespace

double HighestWhere(double low, double high, const std::function<bool(double)>& holds) {
    // Going from `high` down to `low` makes the first step that holds the highest one.
    return FirstWhere(high, low, holds);
}

double DewTemperatureOfEntropy(TRefrigerant& fluid, double s, double low, double high) {
    const double found = FirstWhere(
        low, high, [&](double T) { return fluid.GetEntropyTP(T, fluid.GetSatPressure(T)) <= s; });
    return IsAvailable(found) ? found : high;
}

}  // namespace tarvone
