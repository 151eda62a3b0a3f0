/*
 * Answers questions about all curves of a plot together and changes them by family, the curves
 * that share a CurveType. Curves and points are numbered from 1. Ranges and distances come from
 * each curve's own methods and are merged here. The members of a family may stand anywhere in the
 * list, so both family methods search it from the start.
 */
#include "plot/model/curve_list.h"

#include <algorithm>

#include "plot/model/dialog_limits.h"

namespace tarvone {
namespace {

constexpr Range RangeWithoutPoints{0, 10};

Range CoveringRange(const TCurves& curves, std::optional<Range> (TCurveBase::*rangeOf)() const) {
    // Stays empty until a curve has points, so that the default 0..10 never widens a real range.
    std::optional<Range> all;
    for (const TCurve& curve : curves) {
        const std::optional<Range> range = (curve.*rangeOf)();
        if (!range) continue;
        all = all ? Range{std::min(all->min, range->min), std::max(all->max, range->max)} : *range;
    }
    return all.value_or(RangeWithoutPoints);
}

std::optional<Range> ExtentAbove(const TCurves& curves, double floor,
                                 double TCoordinate::*coordinate) {
    std::optional<Range> extent;
    for (const TCurve& curve : curves) {
        for (const TCoordinate& point : curve) {
            const double value = point.*coordinate;
            // The floor itself is excluded: with a floor of 0, a point at 0 does not count, as a
            // logarithm requires.
            if (value <= floor) continue;
            extent = extent ? Range{std::min(extent->min, value), std::max(extent->max, value)}
                            : Range{value, value};
        }
    }
    return extent;
}

}  // namespace

void TCurves::AddCopy(TCurve curve) {
    // CurveLabel is public and may have been set without SetCurveLabel, so the rule is applied
    // again here.
    curve.CurveLabel.ApplyMiddleRule();
    Items().push_back(std::move(curve));
}

void TCurves::DeleteCurve(int index) {
    Remove(index, "Error in removing data from array: ");
}

std::optional<TCoordinate> TCurves::GetPoint(int curveIndex, int pointIndex) const {
    if (!CheckIndex(curveIndex, "Error in getting data from array: ")) return std::nullopt;
    return At(curveIndex).GetPoint(pointIndex);
}

// Each appended curve holds `pointIndex` copies of the point. With one curve in the list, setting
// point 2 of curve 3 appends curves 2 and 3, each with the point twice.
void TCurves::SetPoint(int curveIndex, int pointIndex, TCoordinate point) {
    while (Count() < curveIndex) Items().emplace_back().SetPoint(pointIndex, point);
    At(curveIndex).SetPoint(pointIndex, point);
}

void TCurves::SetCurvePoints(std::span<const double> x, std::span<const double> y, TCurve& curve,
                             int count) {
    const int pairs = static_cast<int>(std::min(x.size(), y.size()));
    // With 5 x values, 3 y values and a count of 4, three points are written. Points that the
    // curve already has beyond them stay as they are.
    const int used = count > 0 ? std::min(count, pairs) : pairs;
    for (int k = 0; k < used; ++k) curve.SetPointXY(k + 1, x[k], y[k]);
}

Range TCurves::XRange() const {
    return CoveringRange(*this, &TCurveBase::XRange);
}

Range TCurves::YRange() const {
    return CoveringRange(*this, &TCurveBase::YRange);
}

std::optional<Range> TCurves::XExtentAbove(double floor) const {
    return ExtentAbove(*this, floor, &TCoordinate::x);
}

std::optional<Range> TCurves::YExtentAbove(double floor) const {
    return ExtentAbove(*this, floor, &TCoordinate::y);
}

std::optional<CurveHit> TCurves::SelectNearest(QPoint pixel, const PlotTransform& transform) const {
    std::optional<CurveHit> hit;
    double nearest = 0;
    for (int index = 1; index <= Count(); ++index) {
        const CurveDistance distance = At(index).DistanceTo(pixel, transform);
        // The first curve is taken at whatever distance, so a hit may lie far from the pixel. The
        // comparison keeps the earlier of two equally near curves.
        if (hit && distance.pixels >= nearest) continue;
        hit = {index, distance.pointIndex};
        nearest = distance.pixels;
    }
    // Tested only after the search: an unselectable curve that is nearest hides the others instead
    // of giving way to the next one.
    if (hit && At(hit->curveIndex).CurveType <= 0) return std::nullopt;
    return hit;
}

std::optional<int> TCurves::FindCurveType(int curveType) const {
    std::optional<int> found;
    for (int index = 1; index <= Count(); ++index) {
        if (At(index).CurveType != curveType) continue;
        // Overwritten by each later member until a labelled one ends the search, which leaves the
        // last member if none is labelled.
        found = index;
        if (At(index).CurveLabel.IsShown()) break;
    }
    return found;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it may be the label of a curve changed here
void TCurves::SetCurveTypeStyle(int curveType, TLineStyle style, TCurveLabel label) {
    for (TCurve& curve : *this) {
        if (curve.CurveType != curveType) continue;
        // Copied before SetCurveLabel replaces the label, since the value and perhaps the type are
        // put back from it.
        const TCurveLabel own = curve.CurveLabel;
        curve.LineStyle = style;
        curve.SetCurveLabel(label);
        curve.CurveLabel.LabelValue = own.LabelValue;
        // A curve without a label has the type None and keeps it, so styling a family does not
        // switch on labels that were off.
        if (label.IsShown()) curve.CurveLabel.CurveLabelType = own.CurveLabelType;
        // The width was just taken from `style`, so repeating the call with the same style does
        // not add up: a width of 1 gives 2 each time.
        if (curve.CurveLabel.IsShown()) curve.LineStyle.Width.IntValue += LabelledLineExtraWidth;
    }
}

}  // namespace tarvone
