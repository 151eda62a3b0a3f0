/*
 * Builds cubics and linear systems from known answers and checks that the solvers recover them.
 * LUDecompose overwrites the matrix and fills the pivots, LUBackSubstitute needs both and replaces
 * b with the solution.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "fluids/numerics/cubic_roots.h"
#include "fluids/numerics/lu.h"

namespace tarvone {
namespace {

TEST(CubicRealRoots, FindsEachRootToItsOwnPrecision) {
    const CubicRoots cases[] = {
        {1, 2, 3},
        {1, 1, 1},
        {1, 1, 2},
        {-5, 0.25, 0.25},
        {-7, -2, 0},
        {1e-3, 10, 10.5},
        {2e-6, 3e-5, 0.9999},  // a cold blend: the liquid root is tiny
    };
    for (const auto& [x, y, z] : cases) {
        const double b = -(x + y + z), c = x * y + y * z + x * z, d = -x * y * z;
        const CubicRoots roots = CubicRealRoots(b, c, d);
        // Rounding in the coefficients shifts a double root by about the square root of machine
        // epsilon, 1.5e-8, hence the wider bound.
        const double precision = x == y || y == z ? 1e-7 : 1e-12;
        EXPECT_NEAR(roots.smallest, x, precision * std::abs(x));
        EXPECT_NEAR(roots.middle, y, precision * std::abs(y));
        EXPECT_NEAR(roots.largest, z, precision * std::abs(z));
        EXPECT_EQ(LargestRealRoot(b, c, d), roots.largest);
    }
}

TEST(CubicRealRoots, GivesASingleRootThreeTimes) {
    for (const double sign : {1, -1}) {
        // t³ + 3t - 4 = (t - 1)(t² + t + 4), and the quadratic has no real root.
        const CubicRoots roots = CubicRealRoots(0, 3, -4 * sign);
        for (const double root : {roots.smallest, roots.middle, roots.largest})
            EXPECT_NEAR(root, sign, 1e-14);
    }
}

TEST(LU, SolvesASystemThatNeedsPivoting) {
    // The zero at the top left forces a row exchange; the solution is 1, 2, 3.
    MixMatrix a{{{0, 2, 1}, {1e6, 1e6, 0}, {3, 0, 1}}};
    MixVector b{7, 3e6, 6};
    PivotVector pivots;
    ASSERT_TRUE(LUDecompose(a, 3, pivots));
    LUBackSubstitute(a, 3, pivots, b);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(b[i], i + 1, 1e-12);
}

TEST(LU, OnlyARowOfZerosIsSingular) {
    PivotVector pivots;
    MixMatrix zeroRow{{{1, 2}, {0, 0}}}, dependent{{{1, 2}, {2, 4}}};
    EXPECT_FALSE(LUDecompose(zeroRow, 2, pivots));
    EXPECT_TRUE(LUDecompose(dependent, 2, pivots));
    // Elimination leaves 4 - 2 * 2 = 0 here, but back substitution divides by this pivot, so it
    // must be replaced.
    EXPECT_NE(dependent[1][1], 0);
}

}  // namespace
}  // namespace tarvone
