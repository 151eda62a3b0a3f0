#pragma once

// Power series c[0] + c[1] x + c[2] x² + ..., by Horner's rule. The loops are unrolled so that the
// factors k and 1 / k become constants: the models spend much of their time here.

#include <array>
#include <cstddef>

namespace tarvone {

template <std::size_t N>
constexpr double Polynomial(const std::array<double, N>& c, double x) {
    double sum = c[N - 1];
#pragma GCC unroll 16
    for (std::size_t k = N - 1; k > 0; --k) sum = sum * x + c[k - 1];
    return sum;
}

/// For coefficients written in place: `Polynomial({1, 2, 3}, x)`.
template <std::size_t N>
constexpr double Polynomial(const double (&c)[N], double x) {
    return Polynomial(std::to_array(c), x);
}

template <std::size_t N>
constexpr double PolynomialSlope(const std::array<double, N>& c, double x) {
    double sum = 0;
#pragma GCC unroll 16
    for (std::size_t k = N - 1; k > 0; --k) sum = sum * x + k * c[k];
    return sum;
}

/// The integral from 0 to x.
template <std::size_t N>
constexpr double PolynomialIntegral(const std::array<double, N>& c, double x) {
    double sum = 0;
#pragma GCC unroll 16
    for (std::size_t k = N; k > 0; --k) sum = (sum + c[k - 1] * (1.0 / k)) * x;
    return sum;
}

/// The integral of (polynomial - c[0]) / x from 0 to x.
template <std::size_t N>
constexpr double PolynomialIntegralOverX(const std::array<double, N>& c, double x) {
    double sum = 0;
#pragma GCC unroll 16
    for (std::size_t k = N - 1; k > 0; --k) sum = (sum + c[k] * (1.0 / k)) * x;
    return sum;
}

constexpr double Square(double x) {
    return x * x;
}

constexpr double Cube(double x) {
    return x * x * x;
}

}  // namespace tarvone
