/*
 * Judges whether a dragged band has a usable size and turns two dragged limits into a range on an
 * axis.
 */
#include "plot/view/edit_state.h"

#include <algorithm>
#include <cmath>

namespace tarvone {

bool TRectInfo::HasArea() const {
    return std::abs(End.x - Start.x) > AxisResolution && std::abs(End.y - Start.y) > AxisResolution;
}

Range SnapSelectionRange(double first, double second, Range axis) {
    const auto [low, high] = std::minmax(first, second);
    const double step = Power10(SplitDecade(high - low).n);
    const auto snap = [step](double limit) { return std::nearbyint(limit / step) * step; };
    // The rounded pair is tried first; the exact pair follows if clipping to the axis leaves less
    // than AxisResolution.
    for (const Range wanted : {Range{snap(low), snap(high)}, Range{low, high}}) {
        const Range kept{std::max(wanted.min, axis.min), std::min(wanted.max, axis.max)};
        if (kept.max - kept.min >= AxisResolution) return kept;
    }
    return axis;
}

}  // namespace tarvone
