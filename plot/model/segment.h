#pragma once

#include <optional>

#include <QLineF>

#include "plot/model/plot_geometry.h"

namespace tarvone {

/// A point in linearised axis units, in which segments are straight. The type is wide enough for
/// differences and products of any two doubles, so that far-off points keep their direction.
struct AxisPoint {
    long double x;
    long double y;
};

/// Nothing for a point that has no place on the axes.
std::optional<AxisPoint> Linearised(TCoordinate point, const PlotTransform& transform);
QPointF ToPixel(AxisPoint point, const PlotTransform& transform);

/// The part of a segment that lies in the plot area, in pixels.
std::optional<QLineF> ClipSegment(TCoordinate from, TCoordinate to, const PlotTransform& transform);

}  // namespace tarvone
