#pragma once

#include "fluids/refrigerant.h"

namespace tarvone {

/// TRefrigerant::GetEnthalpy or TRefrigerant::GetEntropy.
using CaloricGetter = double (TRefrigerant::*)(double T, double v) const;

/// The property of the two phases together that the last flash of a blend has found at T and p,
/// with the quality x; NAValue if either has none.
double OfBothPhases(TRefrigerant& blend, CaloricGetter property, double T, double p, double x);

}  // namespace tarvone
