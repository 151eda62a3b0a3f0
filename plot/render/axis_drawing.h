#pragma once

#include "platform/canvas.h"
#include "plot/model/axis.h"

namespace tarvone {

/// Draws the line, title, ticks, labels and grid of an axis where the last layout placed it.
void DrawAxis(Canvas& canvas, const TLogLinAxis& axis);

}  // namespace tarvone
