#pragma once

#include "platform/canvas.h"
#include "plot/model/curve_list.h"

namespace tarvone {

/// Draws what lies in the plot area: as a line, or as single pixels without LineBetweenPoints.
void DrawCurve(Canvas& canvas, const TACurve& curve, const PlotTransform& transform);

/// The same in another colour, which is how a selected curve is shown.
void DrawCurve(Canvas& canvas, const TACurve& curve, const PlotTransform& transform, TColor color);

/// Clears the lines from under a label inside the plot area, so that it can be read among them.
void ClearForLabel(Canvas& canvas, const TCurve& curve, const PlotTransform& transform,
                   TColor background);

void DrawLabel(Canvas& canvas, const TCurve& curve, const PlotTransform& transform);

/// The curves' display names with a sample of each line, in rows from the top of the plot area.
void DrawNames(Canvas& canvas, const TCurves& curves, const QRect& frame);

}  // namespace tarvone
