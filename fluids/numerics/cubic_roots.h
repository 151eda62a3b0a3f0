#pragma once

namespace tarvone {

struct CubicRoots {
    double smallest;
    double middle;
    double largest;
};

/// The real roots of x³ + b x² + c x + d = 0. A single real root stands in all three places.
CubicRoots CubicRealRoots(double b, double c, double d);

/// The largest of them, found faster.
double LargestRealRoot(double b, double c, double d);

}  // namespace tarvone
