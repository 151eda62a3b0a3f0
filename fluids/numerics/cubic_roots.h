#pragma once

namespace tarvone {

struct CubicRoots {
    double smallest;
    double middle;
    double largest;
};

/// The real roots of A x³ + B x² + C x + D = 0. A single real root stands in all three places.
CubicRoots CubicRealRoots(double A, double B, double C, double D);

}  // namespace tarvone
