#pragma once

#include <QRectF>

#include "platform/canvas.h"
#include "plot/model/axis.h"

namespace tarvone {

/// Draws the line, title, ticks, labels and grid of an axis where the last layout placed it.
/// Returns the band that the digits of its labels cover, from the first to the last, and for the Y
/// axis its whole column of numbers beside the plot area; empty without labels.
QRectF DrawAxis(Canvas& canvas, const TLogLinAxis& axis);

}  // namespace tarvone
