#pragma once

#include "app/logph/drawing.h"

// The families of a log(p)-h diagram, in the order in which they are drawn. A line is traced in
// fixed steps and ends with the first point beyond its bound; the plot clips it. Each generator
// throws DiagramFailure at a state that it cannot do without.

namespace tarvone {

// The gas region.
void DrawIsentropes(Drawing& drawing);
void DrawIsotherms(Drawing& drawing);
void DrawIsochores(Drawing& drawing);

/// The dome and all within it, for a fluid without glide.
void DrawSaturation(Drawing& drawing);

/// The same for a zeotrope.
void DrawMixSaturation(Drawing& drawing, const TwoPhaseChoices& choices);

}  // namespace tarvone
