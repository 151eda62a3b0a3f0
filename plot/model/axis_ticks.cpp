/*
 * Works out where the ticks of an axis stand, as axis values in ascending order. AxisTicks returns
 * nothing for a range that cannot carry ticks and hands the others to LinearTicks or LogTicks.
 * Both drop the minor ticks when the total would pass MaxTicks. Both also compare with
 * HighestTick, so that a last tick which rounding pushed just past the upper limit is still drawn.
 */
#include "plot/model/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace tarvone {
namespace {

/// Far above the rounding error of a tick's value, far below the distance between two ticks.
constexpr double RelativeRounding = 1e-9;

/// The most, as a part of the range, by which a tick may overshoot cMax and still be drawn.
constexpr double MaxOvershoot = 1e-5;

// From a width of 0.1 upward AxisResolution is the bound; a narrower range gets the relative one,
// such as 1e-7 for a width of 0.01.
double HighestTick(Range range) {
    return range.max + std::min(AxisResolution, (range.max - range.min) * MaxOvershoot);
}

std::vector<Tick> LinearTicks(Range range, double step, int minors) {
    const double width = range.max - range.min;
    // A step of zero would keep the next loop running for ever. The whole width as step gives one
    // major tick at each limit.
    if (step < AxisResolution) step = width;
    while (width / step > MaxMajorTicks) step *= 10;
    // One more than the whole steps, since rounding can lose one: 0.3 / 0.1 comes out just below
    // 3. A surplus tick ends the loops at the HighestTick test.
    const int majors = Trunc(width / step) + 1;
    // With 1.0 the product is a double, so a huge number of minor ticks cannot overflow an int.
    if (minors < 0 || majors * (minors + 1.0) > MaxTicks) minors = 0;

    std::vector<Tick> ticks;
    for (int major = 0; major <= majors; ++major) {
        for (int minor = 0; minor <= minors; ++minor) {
            const double offset = major * step + minor * (step / (minors + 1));
            const double value = range.min + offset;
            if (!(value <= HighestTick(range))) return ticks;
            // Adding 3 * 0.1 to -0.3 leaves about 5.6e-17, which would be labelled as a tiny
            // number instead of 0.
            const bool isZero = std::abs(value) < offset * RelativeRounding;
            ticks.push_back({isZero ? 0 : value, minor == 0});
        }
    }
    return ticks;
}

/// The minor ticks of the decade from 1 to 10.
std::vector<double> DecadePattern(int count) {
    switch (count) {
        case 1: return {5};
        case 4: return {2, 4, 6, 8};
        case 10: return {1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 9};
        case 17:
        case 44:
        case 89: break;
        default: count = DefaultLogMinorTicks;
    }
    // Equal steps between 1 and 10, both excluded: 8 ticks give 2, 3, ... 9, and 17 give 1.5, 2,
    // ... 9.5.
    std::vector<double> evenlySpaced;
    for (int i = 1; i <= count; ++i) evenlySpaced.push_back(1 + 9.0 * i / (count + 1));
    return evenlySpaced;
}

std::vector<Tick> LogTicks(Range range, int minors) {
    const auto [leading, firstDecade] = SplitDecade(range.min);
    const int decades = SplitDecade(range.max).n - firstDecade + 1;
    std::vector<double> pattern = DecadePattern(minors);
    if (decades * (std::ssize(pattern) + 1) > MaxTicks) pattern.clear();

    // A round limit such as 150 starts the decades itself: 150, 250, ... 1500, 2500, ...
    const bool startsDecades = leading == 2 && std::fmod(range.min, 10) == 0;
    const double lowest = range.min * (1 - RelativeRounding);

    std::vector<Tick> ticks;
    // The decades at both ends usually reach beyond the range, so each tick is tested here rather
    // than in the loop bounds.
    const auto add = [&](double value, bool major) {
        if (lowest <= value && value <= HighestTick(range)) ticks.push_back({value, major});
    };
    for (int decade = 0; decade <= decades; ++decade) {
        const double unit = Power10(firstDecade + decade);
        const double start = startsDecades ? range.min * Power10(decade) : unit;
        add(start, true);
        for (const double multiple : pattern) add(start - unit + multiple * unit, false);
    }
    return ticks;
}

}  // namespace

std::vector<Tick> AxisTicks(const TLogLinAxis& axis) {
    const Range range = axis.Limits();
    // The second test also catches a limit that is NaN, for which the first comparison is false.
    if (range.max <= range.min || !std::isfinite(range.max - range.min)) return {};
    const int minors = axis.MinorTickPrMajor.ScaledValue();
    return axis.IsLog() ? LogTicks(range, minors)
                        : LinearTicks(range, axis.MajorTickSpace.Value, minors);
}

}  // namespace tarvone
