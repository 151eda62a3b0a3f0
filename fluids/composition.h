#pragma once

#include <array>

namespace tarvone {

inline constexpr int MaxComponents = 12;

/// Mole fractions of the components of a blend; unused places hold 0.
using CompositionArray = std::array<double, MaxComponents>;

}  // namespace tarvone
