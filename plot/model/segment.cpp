/*
 * Cuts a line between two world points to the plot area and returns it in pixels. ClipSegment
 * linearises both ends, cuts the segment to the X range, cuts what is left to the Y range, and
 * turns it into pixels last.
 */
#include "plot/model/segment.h"

#include <algorithm>
#include <cmath>

namespace tarvone {
namespace {

/// Shortens the segment to where its coordinate `u` lies in `range`; false when that is nowhere.
bool ClipToRange(AxisPoint& a, AxisPoint& b, long double AxisPoint::*u, long double AxisPoint::*v,
                 Range range) {
    const auto [low, high] = std::minmax({a.*u, b.*u});
    if (high < range.min || low > range.max || range.max < range.min) return false;

    // Captures copies of both ends, so that b is still cut along the original line after a has
    // been overwritten.
    const auto clipped = [=](AxisPoint end) {
        const long double edge = std::clamp<long double>(end.*u, range.min, range.max);
        // Also the way out for a segment with equal `u` at both ends, which would divide by zero
        // below.
        if (edge == end.*u) return end;
        // From the nearer end, for the digits of a far-off one say nothing about the plot area.
        const AxisPoint base = std::abs(a.*u - edge) < std::abs(b.*u - edge) ? a : b;
        // From (0, 0) to (10, 20) with a lower limit of 2, the first end becomes (2, 4).
        end.*v = base.*v + (edge - base.*u) * (b.*v - a.*v) / (b.*u - a.*u);
        end.*u = edge;
        return end;
    };
    a = clipped(a);
    b = clipped(b);
    return true;
}

}  // namespace

std::optional<AxisPoint> Linearised(TCoordinate point, const PlotTransform& transform) {
    const double x = transform.X().Linearised(point.x);
    const double y = transform.Y().Linearised(point.y);
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return AxisPoint{x, y};
}

QPointF ToPixel(AxisPoint point, const PlotTransform& transform) {
    const auto along = [](const AxisScale& scale, long double u) {
        const double pixel = scale.PixelOfLinearised(static_cast<double>(u));
        // Far-off pixels stop at the limit, and fmax turns a NaN into the lower one.
        return std::fmin(std::fmax(pixel, -IntegerLimit), IntegerLimit);
    };
    return {along(transform.X(), point.x), along(transform.Y(), point.y)};
}

std::optional<QLineF> ClipSegment(TCoordinate from, TCoordinate to,
                                  const PlotTransform& transform) {
    auto a = Linearised(from, transform);
    auto b = Linearised(to, transform);
    const bool visible =
        a && b &&
        ClipToRange(*a, *b, &AxisPoint::x, &AxisPoint::y, transform.X().LinearisedRange()) &&
        ClipToRange(*a, *b, &AxisPoint::y, &AxisPoint::x, transform.Y().LinearisedRange());
    if (!visible) return std::nullopt;
    return QLineF(ToPixel(*a, transform), ToPixel(*b, transform));
}

}  // namespace tarvone
