#pragma once

#include <vector>

#include "plot/model/axis.h"

namespace tarvone {

/// A linear step that would give more major ticks than this is multiplied by ten until it does not.
inline constexpr int MaxMajorTicks = 1000;

/// An axis that would have more ticks than this gets no minor ones.
inline constexpr int MaxTicks = 10000;

struct Tick {
    double value = 0;
    bool major = false;
};

/// The ticks of an axis that was made drawable, from cMin upward.
std::vector<Tick> AxisTicks(const TLogLinAxis& axis);

}  // namespace tarvone
