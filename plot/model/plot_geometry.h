#pragma once

#include <cmath>
#include <optional>

#include <QPoint>
#include <QRect>

#include "platform/numbers.h"

namespace tarvone {

/// The most pixels across or down that plot files and metafiles can describe.
inline constexpr int LargestPlotSize = 32767;

/// A point in the units of the axes.
struct TCoordinate {
    double x = 0;
    double y = 0;

    bool operator==(const TCoordinate&) const = default;
};

/// An interval of one axis, limits included.
struct Range {
    double min = 0;
    double max = 0;

    bool Contains(double value) const { return min <= value && value <= max; }

    bool operator==(const Range&) const = default;
};

/// The layout of a plot at one moment.
struct PlotGeometry {
    int XLeft = 0;  ///< the four margins, in pixels
    int XRight = 0;
    int YTop = 0;
    int YBottom = 0;
    int Height = 0;  ///< the whole drawing, in pixels
    int Width = 0;
    Range XRange;
    Range YRange;
    bool XLog = false;
    bool YLog = false;
    double PixelsPerMmX = 0;  ///< of the margins: the canvas's, times the zoom on the page
    double PixelsPerMmY = 0;

    /// The plot area; its outermost pixels are those of the axes and the border.
    QRect Frame() const { return {QPoint(XLeft, YTop), QPoint(Width - XRight, Height - YBottom)}; }

    /// False when the margins leave no room, or reach far beyond any drawing.
    bool HasPlotArea() const;

    bool InAxisRanges(TCoordinate point) const {
        return XRange.Contains(point.x) && YRange.Contains(point.y);
    }

    bool operator==(const PlotGeometry&) const = default;
};

/// Maps the values of one axis to pixels and back.
class AxisScale {
public:
    AxisScale(Range range, bool logarithmic, int pixelOfMin, int pixelOfMax);

    /// The quantity that is evenly spaced along the axis: the value or its logarithm. It is not
    /// finite for a value that has no place on the axis.
    double Linearised(double value) const { return logarithmic_ ? Log10(value) : value; }
    Range LinearisedRange() const { return linearised_; }

    /// Per linearised unit; negative on the Y axis, as pixels count downward.
    double PixelsPerUnit() const { return pixelsPerUnit_; }

    double PixelOfLinearised(double u) const { return origin_ + Offset(u); }
    int Pixel(double value) const { return origin_ + Round(Offset(Linearised(value))); }
    double Value(double pixel) const;

private:
    double Offset(double u) const { return (u - linearised_.min) * pixelsPerUnit_; }

    bool logarithmic_;
    Range linearised_;
    int origin_;
    double pixelsPerUnit_;
};

/// Maps world points to pixels and back in one layout.
class PlotTransform {
public:
    explicit PlotTransform(const PlotGeometry& geometry);

    const PlotGeometry& Geometry() const { return geometry_; }
    const AxisScale& X() const { return x_; }
    const AxisScale& Y() const { return y_; }

    bool InAxisRanges(TCoordinate point) const { return geometry_.InAxisRanges(point); }

    /// A far-off point gives a far-off pixel on its own side.
    QPoint WorldToPixel(TCoordinate point) const { return {x_.Pixel(point.x), y_.Pixel(point.y)}; }
    TCoordinate PixelToWorld(QPointF pixel) const;

    /// The same, or nothing where there is no answer: for a value that is not positive on a
    /// logarithmic axis, on overflow, or in a layout without a plot area.
    std::optional<QPoint> TryWorldToPixel(TCoordinate point) const;
    std::optional<TCoordinate> TryPixelToWorld(QPointF pixel) const;

    /// Nothing for a pixel outside the frame; one on the frame gives a point within the axis
    /// ranges, in spite of rounding.
    std::optional<TCoordinate> PointInPlotArea(QPoint pixel) const;

private:
    PlotGeometry geometry_;
    AxisScale x_;
    AxisScale y_;
};

}  // namespace tarvone
