#pragma once

#include <functional>

#include "fluids/refrigerant.h"

// Slow, sure searches where the fluid's own iterations go astray. They only compare states that
// the fluid gives.

namespace tarvone {

/// The highest value below `high`, down to `low`, at which `holds`; NAValue if there is none. The
/// values at which it holds are taken to lie below those at which it does not.
double HighestWhere(double low, double high, const std::function<bool(double)>& holds);

/// The lowest temperature from `low` to `high` at which the entropy of the saturated vapour has
/// fallen to s; `high` if it does not.
double DewTemperatureOfEntropy(TRefrigerant& fluid, double s, double low, double high);

}  // namespace tarvone
