#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QPointF>

#include "plot/model/curve.h"

// The part of a curve that lies in the plot area. A point that has no place on the axes (one that
// is not positive on a logarithmic axis) is left out, together with its two segments.

namespace tarvone {

enum class FrameSide : std::uint8_t { Left, Top, Right, Bottom };

/// The line of one segment, in pixels.
struct PixelLine {
    enum class Kind : std::uint8_t { Sloped, Vertical, Horizontal };

    Kind kind = Kind::Vertical;
    double slope = 0;  ///< rows per column; positive when falling to the right
    QPointF through;   ///< as near to the plot area as the segment comes

    int XAtY(double y) const { return Round(through.x() + (y - through.y()) / slope); }
    int YAtX(double x) const { return Round(through.y() + (x - through.x()) * slope); }

    /// From -π/2 to π/2, positive when rising to the right.
    double Angle() const;
};

/// A place on a curve at which a label can stand.
struct ClipLine {
    PixelLine line;
    FrameSide side = FrameSide::Left;
    QPoint crossing;     ///< where the line, extended if need be, meets that side of the frame
    QPoint point;        ///< the place itself
    int pointIndex = 0;  ///< the point of the curve that the place belongs to
};

/// Where the visible part of a curve begins and ends.
struct CurveEnds {
    ClipLine entry;
    ClipLine exit;
    bool throughSegment = false;  ///< no point is visible, only a segment that crosses the area
};

/// Nothing when either point has no place on the axes.
std::optional<PixelLine> MakeLine(TCoordinate from, TCoordinate to, const PlotTransform& transform);

/// The unbroken pieces of a curve that lie in the plot area, in pixels.
std::vector<std::vector<QPointF>> VisiblePieces(const TCurveBase& curve,
                                                const PlotTransform& transform);

/// Nothing for a curve of which no line is visible.
std::optional<CurveEnds> FindEnds(const TCurveBase& curve, const PlotTransform& transform);

}  // namespace tarvone
