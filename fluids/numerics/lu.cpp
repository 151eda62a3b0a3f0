/*
 * Solves small dense linear systems in two stages. LUDecompose overwrites the matrix with its
 * factors and records the row swaps; LUBackSubstitute repeats those swaps on a right-hand side, so
 * one factorisation can serve several. After a false return there are no usable factors.
 */
#include "fluids/numerics/lu.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvone {
namespace {

constexpr double TinyPivot = 1e-20;

}  // namespace

bool LUDecompose(MixMatrix& a, int n, PivotVector& pivots) {
    MixVector rowScale;
    for (int i = 0; i < n; ++i) {
        double largest = 0;
        for (int j = 0; j < n; ++j) largest = std::max(largest, std::abs(a[i][j]));
        if (largest == 0) return false;
        rowScale[i] = 1 / largest;
    }

    for (int j = 0; j < n; ++j) {
        // Rows run downwards because a[i][j] needs the finished a[k][j] of the rows above it.
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < std::min(i, j); ++k) a[i][j] -= a[i][k] * a[k][j];
        }

        const auto weight = [&](int row) { return rowScale[row] * std::abs(a[row][j]); };
        int pivot = j;
        for (int i = j + 1; i < n; ++i) {
            if (weight(i) > weight(pivot)) pivot = i;
        }
        pivots[j] = pivot;
        if (pivot != j) std::swap_ranges(a[j].begin(), a[j].begin() + n, a[pivot].begin());
        // The old row j now lies at pivot; rowScale[j] is not read again.
        rowScale[pivot] = rowScale[j];

        if (a[j][j] == 0) a[j][j] = TinyPivot;
        for (int i = j + 1; i < n; ++i) a[i][j] /= a[j][j];
    }
    return true;
}

void LUBackSubstitute(const MixMatrix& a, int n, const PivotVector& pivots, MixVector& b) {
    // L has a unit diagonal, so this pass divides nothing.
    for (int i = 0; i < n; ++i) {
        std::swap(b[i], b[pivots[i]]);
        for (int k = 0; k < i; ++k) b[i] -= a[i][k] * b[k];
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int k = i + 1; k < n; ++k) b[i] -= a[i][k] * b[k];
        b[i] /= a[i][i];
    }
}

}  // namespace tarvone
