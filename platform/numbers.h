#pragma once

namespace tarvone {

/// The largest magnitude that Round and Trunc give. A few such values add up without overflow.
inline constexpr int IntegerLimit = 1 << 28;

/// The nearest integer, halves to the even neighbour. Saturates at IntegerLimit; NaN gives 0.
int Round(double x);

/// Drops the fraction. Saturates like Round.
int Trunc(double x);

double Log10(double x);

/// 10^x; for a whole x it is the double that the literal 1eX gives.
double Power10(double x);

/// 10^n <= |x| < 10^(n+1), and c is the smallest integer with c * 10^n > |x|.
struct Decade {
    int c = 1;
    int n = 0;

    bool operator==(const Decade&) const = default;
};

/// Exact at decimal boundaries (0.3 gives c = 4). Zero, and what is not finite, give c = 1, n = 0.
Decade SplitDecade(double x);

}  // namespace tarvone
