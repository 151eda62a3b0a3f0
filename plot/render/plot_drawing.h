#pragma once

#include "platform/canvas.h"
#include "plot/model/plot_model.h"

namespace tarvone {

/// Draws the whole plot, background first, as its last layout left it. This is the picture of
/// the screen, the page, the bitmap and the metafile alike.
void DrawPlotOn(Canvas& canvas, const PlotModel& plot);

}  // namespace tarvone
