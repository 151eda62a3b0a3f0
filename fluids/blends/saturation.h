#pragma once

#include "fluids/blends/equilibrium.h"

namespace tarvone {

/// A bubble point or a dew point.
struct SaturationPoint {
    Conditions at;               // Undefined, both, where there is no such point
    CompositionArray incipient;  // of the first bubble or drop; without a point, the overall one
};

// The saturation points of the composition z where the `given` variable has the `value`. The last
// fraction of z is taken as what the others leave.
SaturationPoint CalcBubblePoint(const CubicEquation& equation, Variable given, double value,
                                const CompositionArray& z);
SaturationPoint CalcDewPoint(const CubicEquation& equation, Variable given, double value,
                             const CompositionArray& z);

}  // namespace tarvone
