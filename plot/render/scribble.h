#pragma once

#include <span>
#include <vector>

#include "platform/canvas.h"

namespace tarvone {

/// Noisy data covers itself so often that dashes and joints no longer show, though they would take
/// minutes to draw. Such a line is drawn with the canvas's pen as separate solid segments, and the
/// very worst without those that add nothing. False, with nothing drawn, for any other line.
bool DrawIfScribble(Canvas& canvas, std::span<const std::vector<QPointF>> pieces);

}  // namespace tarvone
