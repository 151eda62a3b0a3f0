#pragma once

#include "platform/canvas.h"
#include "plot/model/plot_model.h"
#include "plot/render/label_space.h"

namespace tarvone {

/// Draws the whole plot, background first, as its last layout left it. This is the picture of
/// the screen, the page, the bitmap and the metafile alike. Returns the room that its numbers and
/// labels take, for a label drawn over it later.
LabelSpace DrawPlotOn(Canvas& canvas, const PlotModel& plot);

}  // namespace tarvone
