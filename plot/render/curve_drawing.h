#pragma once

#include "platform/canvas.h"
#include "plot/model/curve_list.h"
#include "plot/render/label_space.h"

namespace tarvone {

/// Draws what lies in the plot area: as a line, or as single pixels without LineBetweenPoints.
void DrawCurve(Canvas& canvas, const TACurve& curve, const PlotTransform& transform);

/// The same in another colour, which is how a selected curve is shown.
void DrawCurve(Canvas& canvas, const TACurve& curve, const PlotTransform& transform, TColor color);

/// Clears the lines from under a label inside the plot area, so that it can be read among them.
void ClearForLabel(Canvas& canvas, const TCurve& curve, const PlotTransform& transform,
                   TColor background);

/// A label outside the plot area is left out, with its tick, where it would stand among the numbers
/// of an axis or over another label, that is, where `space` is taken. What is drawn takes room.
void DrawLabel(Canvas& canvas, const TCurve& curve, const PlotTransform& transform,
               LabelSpace& space);

/// The curves' display names with a sample of each line, in rows from the top of the plot area.
void DrawNames(Canvas& canvas, const TCurves& curves, const QRect& frame);

}  // namespace tarvone
