#pragma once

// What the plot dialogs accept. The program makes no other value of these settings, so a plot or
// settings file that holds one is damaged: its reader refuses it.

#include "plot/model/plot_geometry.h"

namespace tarvone {

struct Bounds {
    int min = 0;
    int max = 0;

    constexpr bool Holds(int value) const { return min <= value && value <= max; }
};

/// Tick lengths, the title's distance, the space between tick and label, in mm or pixels. The
/// plot-format dialog offers the margins in these bounds too, but a layout widens a margin as far
/// as its labels need (TLogLinAxis::FitMargin), so a file may hold a wider one.
inline constexpr Bounds LengthBounds{0, 100};

inline constexpr Bounds LineWidthBounds{0, 30};  ///< pixels

/// A labelled curve is this much wider than the line style of its family (TCurves).
inline constexpr int LabelledLineExtraWidth = 1;

inline constexpr Bounds FontSizeBounds{1, 512};  ///< points; the sizes of the font dialog

inline constexpr Bounds DecimalsBounds{0, 21};           ///< of axis and curve labels
inline constexpr Bounds SignificantDigitsBounds{0, 23};  ///< of a curve label's value
inline constexpr Bounds MinorTicksBounds{0, 100};        ///< per major tick of a linear axis

/// Pixels that a cursor key moves the pointer. TPlotSettings::SetKeyIntX keeps the step between 1
/// and the plot's width at that moment; a plot that is zoomed out afterwards may be narrower.
inline constexpr Bounds CursorStepBounds{1, LargestPlotSize};

}  // namespace tarvone
