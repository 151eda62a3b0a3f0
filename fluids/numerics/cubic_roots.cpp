#include "fluids/numerics/cubic_roots.h"

#include <algorithm>
#include <cmath>

#include "fluids/numerics/polynomial.h"

namespace tarvone {
namespace {

/// A discriminant this little below zero, relatively, is a double root spoilt by rounding.
constexpr double DoubleRootTolerance = 1e-10;

/// The real root of x³ + b x² + c x + d that lies farthest from the other two, by Cardano's method.
double IsolatedRoot(double b, double c, double d) {
    const double shift = b / 3;
    const double P = c / 3 - Square(shift);
    const double Q = Cube(shift) + (d - shift * c) / 2;
    const double discriminant = Square(Q) + Cube(P);

    double distance = 0;
    if (discriminant < 0) {
        const double m = std::sqrt(-P);
        distance = 2 * m * std::cos(std::acos(std::min(std::abs(Q) / Cube(m), 1.0)) / 3);
    } else if (const double u = std::cbrt(std::abs(Q) + std::sqrt(discriminant)); u != 0) {
        distance = u - P / u;
    }
    return (Q > 0 ? -distance : distance) - shift;
}

}  // namespace

// The other two roots come from the quadratic that remains. Cardano's formulas would lose most
// digits of a liquid root, which at low pressure is 10⁵ times smaller than the vapour root.
CubicRoots CubicRealRoots(double A, double B, double C, double D) {
    const double b = B / A, c = C / A, d = D / A;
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

}  // namespace tarvone
