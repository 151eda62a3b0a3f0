/*
 * Converts between axis values and pixels in one layout. A PlotTransform copies the geometry and
 * derives a scale for each axis from its frame; the scales work in linearised units, so a
 * logarithmic axis differs only in the step into and out of them.
 */
#include "plot/model/plot_geometry.h"

#include <algorithm>

namespace tarvone {

bool PlotGeometry::HasPlotArea() const {
    return XLeft + XRight < Width && YTop + YBottom < Height &&
           std::min({XLeft, XRight, YTop, YBottom}) >= -LargestPlotSize;
}

// Limits of 0 and 100 on pixels 50 and 450 give 4 pixels per unit, so pixel 250 is the value 50.
// linearised_ must stay declared before pixelsPerUnit_, which is computed from it. Equal limits
// divide by zero, which the Try functions report as nothing.
AxisScale::AxisScale(Range range, bool logarithmic, int pixelOfMin, int pixelOfMax)
    : logarithmic_(logarithmic),
      linearised_{Linearised(range.min), Linearised(range.max)},
      origin_(pixelOfMin),
      pixelsPerUnit_((pixelOfMax - pixelOfMin) / (linearised_.max - linearised_.min)) {}

double AxisScale::Value(double pixel) const {
    const double u = linearised_.min + (pixel - origin_) / pixelsPerUnit_;
    return logarithmic_ ? Power10(u) : u;
}

PlotTransform::PlotTransform(const PlotGeometry& geometry)
    : geometry_(geometry),
      x_(geometry.XRange, geometry.XLog, geometry.Frame().left(), geometry.Frame().right()),
      y_(geometry.YRange, geometry.YLog, geometry.Frame().bottom(), geometry.Frame().top()) {}

TCoordinate PlotTransform::PixelToWorld(QPointF pixel) const {
    return {x_.Value(pixel.x()), y_.Value(pixel.y())};
}

std::optional<QPoint> PlotTransform::TryWorldToPixel(TCoordinate point) const {
    // Tests the unrounded position, before WorldToPixel turns it into an integer.
    const auto hasPixel = [](const AxisScale& scale, double value) {
        return std::isfinite(scale.PixelOfLinearised(scale.Linearised(value)));
    };
    if (!hasPixel(x_, point.x) || !hasPixel(y_, point.y)) return std::nullopt;
    return WorldToPixel(point);
}

std::optional<TCoordinate> PlotTransform::TryPixelToWorld(QPointF pixel) const {
    const TCoordinate point = PixelToWorld(pixel);
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    return point;
}

std::optional<TCoordinate> PlotTransform::PointInPlotArea(QPoint pixel) const {
    const std::optional<TCoordinate> point = TryPixelToWorld(pixel);
    if (!point || !geometry_.Frame().contains(pixel)) return std::nullopt;
    const auto within = [](double value, Range range) {
        // Sorted first, because std::clamp requires low <= high.
        const auto [low, high] = std::minmax(range.min, range.max);
        return std::clamp(value, low, high);
    };
    return TCoordinate{within(point->x, geometry_.XRange), within(point->y, geometry_.YRange)};
}

}  // namespace tarvone
