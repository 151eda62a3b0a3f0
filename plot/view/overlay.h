#pragma once

#include "plot/view/edit_state.h"

class QPainter;

namespace tarvone {

/// Draws selection, rubber band, rubber line and drag frame over the finished picture of `plot`.
void DrawOverlay(QPainter& painter, const PlotModel& plot, const EditState& state);

}  // namespace tarvone
