#pragma once

#include "fluids/blends/saturation.h"

namespace tarvone {

/// The two ends of the two-phase region of a composition at one pressure or one temperature.
struct TwoPhaseRange {
    const CubicEquation& equation;
    const CompositionArray& z;
    Variable given;
    SaturationPoint bubble;
    SaturationPoint dew;
};

/// Outside the two-phase region, and where no state is found, both phases have the overall
/// composition.
struct BlendState {
    Conditions at;
    double quality = Undefined;  // the molar vapour fraction
    CompositionArray liquid;
    CompositionArray vapour;
};

/// The state on that isobar or isotherm whose molar enthalpy or entropy is `target`. Outside the
/// two-phase region it is liquid or vapour, and the quality is extrapolated.
BlendState CalcFlash(const TwoPhaseRange& range, CaloricProperty property, double target);

/// The two-phase state on that isotherm at the pressure p.
BlendState CalcTwoPhaseQuality(const TwoPhaseRange& isotherm, double p);

}  // namespace tarvone
