#pragma once

#include "fluids/refrigerant.h"

// A slow, sure search where the fluid's own iteration goes astray. It only compares states that
// the fluid gives.

namespace tarvone {

/// The lowest temperature from `low` to `high` at which the entropy of the saturated vapour has
/// fallen to s; `high` if it does not.
double DewTemperatureOfEntropy(TRefrigerant& fluid, double s, double low, double high);

}  // namespace tarvone
