#include "fluids/numerics/cubic_roots.h"

#include <algorithm>
#include <cmath>

#include "fluids/numerics/polynomial.h"

namespace tarvone {
namespace {

/// A discriminant this little below zero, relatively, is a double root spoilt by rounding.
constexpr double DoubleRootTolerance = 1e-10;

/// cos(arccos(k) / 3) for k from 0 to 1, as the root of 4 t³ - 3 t = k. From a start that is right
/// to four digits, two Newton steps give all of them, in half the time of the two library calls.
double Trisect(double k) {
    double t = Polynomial({0.866066, 0.16533, -0.040691, 0.00932}, k);
    for (int pass = 0; pass < 2; ++pass) t = (8 * Cube(t) + k) / (12 * Square(t) - 3);
    return t;
}

/// The real root of x³ + b x² + c x + d that lies farthest from the other two, by Cardano's method.
double IsolatedRoot(double b, double c, double d) {
    constexpr double Third = 1.0 / 3;
    const double shift = Third * b;
    const double P = Third * c - Square(shift);
    const double Q = Cube(shift) + (d - shift * c) / 2;
    const double discriminant = Square(Q) + Cube(P);

    double distance = 0;
    if (discriminant < 0) {
        const double m = std::sqrt(-P);
        distance = 2 * m * Trisect(std::abs(Q) / (-P * m));
    } else if (const double u = std::cbrt(std::abs(Q) + std::sqrt(discriminant)); u != 0) {
        distance = u - P / u;
    }
    return (Q > 0 ? -distance : distance) - shift;
}

}  // namespace

// The other two roots come from the quadratic that remains. Cardano's formulas would lose most
// digits of a liquid root, which at low pressure is 10⁵ times smaller than the vapour root.
CubicRoots CubicRealRoots(double b, double c, double d) {
    const double root = IsolatedRoot(b, c, d);

    // Divide the root out from the end at which nothing cancels.
    const bool dominant = std::abs(Cube(root)) > std::abs(d);
    const double product = dominant ? -d / root : c + root * (b + root);
    const double mean = (dominant ? (c - product) / root : -(b + root)) / 2;

    const double discriminant = Square(mean) - product;
    if (!(discriminant >= -DoubleRootTolerance * Square(mean))) return {root, root, root};

    const double far = mean + std::copysign(std::sqrt(std::max(discriminant, 0.0)), mean);
    const double near = far == 0 ? 0 : product / far;
    const auto [low, high] = std::minmax(far, near);
    return {std::min(root, low), std::clamp(root, low, high), std::max(root, high)};
}

double LargestRealRoot(double b, double c, double d) {
    const double root = IsolatedRoot(b, c, d);
    const bool aboveTheMean = 3 * root > -b;
    return aboveTheMean ? root : CubicRealRoots(b, c, d).largest;
}

}  // namespace tarvone
