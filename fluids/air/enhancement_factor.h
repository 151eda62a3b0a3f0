#pragma once

#include "fluids/air/virial_coefficients.h"
#include "fluids/numerics/undefined.h"

namespace tarvone {

struct AirSaturation {
    double f = Undefined;    // how much more vapour air holds than a vacuum would
    double xws = Undefined;  // the mole fraction of that vapour
};

/// Saturated air at T in K and the total pressure P in Pa; `virials` are those of T.
AirSaturation EnhancementFactor(double T, double P, const Virials& virials);

}  // namespace tarvone
