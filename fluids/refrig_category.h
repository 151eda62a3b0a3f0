#pragma once

#include <cstdint>

namespace tarvone {

/// What kind of fluid a refrigerant is: a set of the bits below.
using RefrigCategory = std::uint8_t;

inline constexpr RefrigCategory catPure = 1;
inline constexpr RefrigCategory catFluorinated = 2;
inline constexpr RefrigCategory catMixture = 4;
inline constexpr RefrigCategory catNatural = 8;
inline constexpr RefrigCategory catAzeotrope = 16;
inline constexpr RefrigCategory catZeotrope = 32;
inline constexpr RefrigCategory catPseudoPure = 64;  // a zeotrope modelled as one substance

}  // namespace tarvone
