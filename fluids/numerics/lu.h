#pragma once

#include <array>

namespace tarvone {

inline constexpr int MaxUnknowns = 12;

using MixVector = std::array<double, MaxUnknowns>;
using MixMatrix = std::array<MixVector, MaxUnknowns>;  // [row][column]
using PivotVector = std::array<int, MaxUnknowns>;

/// Replaces the leading n × n block of `a` by its LU factors (Crout's method with implicit partial
/// pivoting). Returns false for a matrix with a row of zeros; a zero pivot becomes a tiny one.
[[nodiscard]] bool LUDecompose(MixMatrix& a, int n, PivotVector& pivots);

/// Solves a x = b with the factors and pivots of LUDecompose; x replaces b.
void LUBackSubstitute(const MixMatrix& a, int n, const PivotVector& pivots, MixVector& b);

}  // namespace tarvone
