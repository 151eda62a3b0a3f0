/*
 * Finds the outward-rounded range of a curve's points and the distance from a pixel to its line.
 * Points are numbered from 1. The ranges are in world units, while DistanceTo works in pixels, on
 * the part of each segment that ClipSegment leaves. The other methods of TCurve pass scaling, zoom
 * and print settings on to the line style, the label and the name font.
 */
#include "plot/model/curve.h"

#include <algorithm>
#include <cmath>

#include "plot/model/segment.h"

namespace tarvone {
namespace {

// Greater than the distance of a hidden segment, so a curve too short to have a line loses even to
// one that is wholly out of view.
constexpr double DistanceWithoutSegments = 32767;
constexpr double DistanceOfHiddenSegment = 1000;

/// The upper limit for `value`: the nearest multiple of `step` if that does not cut the value off,
/// else the next step of the value's own decade.
double RoundUp(double value, double step) {
    // With a step of 10, 47 gives 50 at once, but 43 gives 40, which would cut it off, so the next
    // step, 50, is taken.
    const double nearest = std::nearbyint(value / step) * step;
    const auto [c, n] = SplitDecade(value);
    const double limit = value <= nearest ? nearest : (value >= 0 ? c : 1 - c) * Power10(n);
    // Near the greatest double the rounding can overflow; the value itself then serves as the
    // limit.
    return std::isfinite(limit) ? limit : value;
}

std::optional<Range> OutwardRange(const TCurveBase& curve, double TCoordinate::*coordinate) {
    // The minimum and maximum of an empty list are undefined, so this test must come first.
    if (curve.IsEmpty()) return std::nullopt;
    const auto [low, high] = std::ranges::minmax(curve.Items(), {}, coordinate);
    const double smallest = low.*coordinate;
    const double largest = high.*coordinate;
    const double step = Power10(SplitDecade(largest - smallest).n);
    // The lower limit is rounded up as a negative number and turned back. Points from 12 to 47
    // have a step of 10: -12 gives -10 and 47 gives 50, so the range is 10..50.
    return Range{0 - RoundUp(-smallest, step), RoundUp(largest, step)};
}

double Length(QPointF vector) {
    return std::sqrt(QPointF::dotProduct(vector, vector));
}

/// The distance to what is visible of a segment. Of its own two ends only `end` counts.
double SegmentDistance(QPointF pixel, TCoordinate end, TCoordinate other,
                       const PlotTransform& transform) {
    const std::optional<QLineF> visible = ClipSegment(end, other, transform);
    if (!visible) return DistanceOfHiddenSegment;

    const QPointF toPixel = pixel - visible->p1();
    const QPointF along = visible->p2() - visible->p1();
    // The projection times the length of the segment, hence the comparison with the squared length
    // below. A segment of no length gives 0 and returns before the division.
    const double foot = QPointF::dotProduct(toPixel, along);
    if (foot <= 0) return Length(toPixel);
    if (foot < QPointF::dotProduct(along, along)) {
        return std::abs(along.x() * toPixel.y() - along.y() * toPixel.x()) / Length(along);
    }
    // Past the far end, a visible `other` is left to the call in which it is `end`. If it is out
    // of range, the line stops at the clipped point, which then counts.
    return Length(transform.InAxisRanges(other) ? toPixel : pixel - visible->p2());
}

}  // namespace

void TCurveBase::SetPoint(int index, TCoordinate point) {
    // The gap is filled with copies: setting point 5 of a curve of two makes points 3, 4 and 5
    // equal.
    if (index > Count()) Items().resize(index, point);
    At(index) = point;
}

std::optional<TCoordinate> TCurveBase::GetPoint(int index) const {
    if (!CheckIndex(index, "Error getting CoordinateSet: ")) return std::nullopt;
    return At(index);
}

void TCurveBase::DeletePoint(int index) {
    Remove(index, "Error deleting CoordinateSet: ");
}

std::optional<Range> TCurveBase::XRange() const {
    return OutwardRange(*this, &TCoordinate::x);
}

std::optional<Range> TCurveBase::YRange() const {
    return OutwardRange(*this, &TCoordinate::y);
}

CurveDistance TACurve::DistanceTo(QPoint pixel, const PlotTransform& transform) const {
    if (Count() < 2) return {DistanceWithoutSegments, 0};
    // The first segment is measured twice, here for point 1 and in the loop for point 2, because
    // each call credits only its `end`. On a tie the lower number stays.
    CurveDistance best{SegmentDistance(pixel, At(1), At(2), transform), 1};
    for (int k = 2; k <= Count(); ++k) {
        const double distance = SegmentDistance(pixel, At(k), At(k - 1), transform);
        if (distance < best.pixels) best = {distance, k};
    }
    return best;
}

void TCurve::SetCurveLabel(const TCurveLabel& label) {
    CurveLabel = label;
    CurveLabel.ApplyMiddleRule();
}

void TCurve::SetWysiwyg(bool on) {
    LineStyle.SetWysiwyg(on);
    CurveLabel.SetWysiwyg(on);
    NameFont.Scaled = on;
}

void TCurve::SetZoom(double zoom) {
    LineStyle.SetZoom(zoom);
    CurveLabel.SetZoom(zoom);
    NameFont.ScaleFactor = zoom;
}

void TCurve::PrepareForPrint(double screenPixelsPerMmX, double screenPixelsPerMmY, bool addWidth) {
    // Each call widens the line again, so a copy should be prepared only once.
    if (addWidth) ++LineStyle.Width.IntValue;
    const double coarser = std::min(screenPixelsPerMmX, screenPixelsPerMmY);
    CurveLabel.TickLength.ConvertToMm(coarser);
    CurveLabel.TickSpace.ConvertToMm(coarser);
}

}  // namespace tarvone
