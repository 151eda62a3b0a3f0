#pragma once

#include <span>

#include "platform/canvas.h"
#include "plot/model/curve_list.h"
#include "plot/render/label_space.h"

namespace tarvone {

/// Draws what lies in the plot area: as a line, or as single pixels without LineBetweenPoints.
void DrawCurve(Canvas& canvas, const TACurve& curve, const PlotTransform& transform);

/// The same in another colour, which is how a selected curve is shown.
void DrawCurve(Canvas& canvas, const TACurve& curve, const PlotTransform& transform, TColor color);

/// Draws the labels of `curves`, each where it overlaps neither the numbers of an axis nor a label
/// drawn before it, that is, where `space` is free; a label that has no room is left out, with its
/// tick. The labels go in the curves' order, those in the middle of their lines last: these may
/// move along their lines to where there is room. The lines are cleared from under the labels
/// inside the plot area first, so that these can be read among them. What is drawn takes room.
void DrawLabels(Canvas& canvas, std::span<const TCurve> curves, const PlotTransform& transform,
                LabelSpace& space, TColor background);

/// The curves' display names with a sample of each line, in rows from the top of the plot area.
void DrawNames(Canvas& canvas, const TCurves& curves, const QRect& frame);

}  // namespace tarvone
