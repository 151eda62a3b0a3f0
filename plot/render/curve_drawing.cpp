#include "plot/render/curve_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <utility>
#include <vector>

#include "plot/render/clipping.h"
#include "plot/render/label_placement.h"
#include "plot/render/regular_step.h"
#include "plot/render/scribble.h"
#include "plot/render/text_output.h"

namespace tarvone {
namespace {

/// A longer piece is thinned and drawn in parts: the cost of a stroke grows faster than its length.
constexpr std::size_t LongestStroke = 1000;

/// The width, in pixels, of the columns within which thinning keeps only the outline of a line.
constexpr double ThinningColumn = 0.5;

/// Where else a Middle label may stand when the middle of its line is taken, in parts of the
/// visible width: nearest the middle first.
constexpr std::array OtherPlacesAlong{0.4, 0.6, 0.3, 0.7, 0.2, 0.8};

// The curve names, in pixels left of each name.
constexpr int NameIndent = 22;
constexpr int SampleStart = 2;
constexpr int SampleEnd = 11;

/// Of each run of points in one column: the first, the highest, the lowest and the last.
std::vector<QPointF> Thinned(const std::vector<QPointF>& points) {
    std::vector<QPointF> kept;
    for (auto first = points.begin(); first != points.end();) {
        const double left = std::floor(first->x() / ThinningColumn) * ThinningColumn;
        const auto end = std::find_if(first + 1, points.end(), [left](QPointF point) {
            return point.x() < left || point.x() >= left + ThinningColumn;
        });
        const auto [top, bottom] = std::ranges::minmax_element(first, end, {}, &QPointF::y);
        for (const auto point : {first, std::min(top, bottom), std::max(top, bottom), end - 1}) {
            if (kept.empty() || kept.back() != *point) kept.push_back(*point);
        }
        first = end;
    }
    return kept;
}

void DrawPiece(Canvas& canvas, std::span<const QPointF> points) {
    while (points.size() >= 2) {
        const auto stroke = points.first(std::min(points.size(), LongestStroke));
        canvas.Polyline(stroke);
        points = points.subspan(stroke.size() - 1);
    }
}

/// A level or upright line between two rows of pixels would be blurred over both.
void SnapIfStraight(std::vector<QPointF>& points) {
    const QPointF first = points.front();
    if (std::ranges::all_of(points, [=](QPointF point) { return point.y() == first.y(); })) {
        for (QPointF& point : points) point.setY(Round(first.y()));
    } else if (std::ranges::all_of(points, [=](QPointF point) { return point.x() == first.x(); })) {
        for (QPointF& point : points) point.setX(Round(first.x()));
    }
}

/// The outline, longer by `gap` pixels at either end of its baseline.
TextOutline Lengthened(const TextOutline& outline, double gap) {
    const QPointF along = outline[1] - outline[0];
    const double length = std::hypot(along.x(), along.y());
    if (length == 0) return outline;
    const QPointF step = gap / length * along;
    return {outline[0] - step, outline[1] + step, outline[2] + step, outline[3] - step};
}

/// The place of a curve's label, and the room that it would take there.
struct LabelCandidate {
    const TCurve* curve;
    LabelPlace place;
    TextOutline outline;  ///< where its digits stand
    TextOutline spaced;   ///< with the gap that tells it from a neighbour in its row
};

std::optional<LabelCandidate> CandidateFor(Canvas& canvas, const TCurve& curve,
                                           const PlotTransform& transform, double along = 0.5) {
    if (!curve.CurveLabel.IsShown()) return std::nullopt;
    curve.CurveLabel.LabelFont.ApplyToCanvas(canvas);
    const QSize size(canvas.TextWidth(curve.CurveLabel.LabelText()), canvas.TextHeight());
    const auto place = PlaceLabel(curve, size, transform, along);
    if (!place) return std::nullopt;

    // Labels in a row, such as those of the isotherms below the frame, need a gap to be told
    // apart: "20" and "30" that touch read as 2030.
    constexpr double GapInHeights = 0.2;  // about a blank
    const TextOutline outline = DigitsOutline(place->point, RotatedTextExtent(size, place->angle));
    return LabelCandidate{&curve, *place, outline,
                          Lengthened(outline, GapInHeights * size.height())};
}

/// Which side of the frame a label outside it stands on; nothing for one inside.
std::optional<FrameSide> SideOutside(const LabelCandidate& candidate, const QRect& frame) {
    if (!candidate.place.tick) return std::nullopt;
    const auto [left, right] =
        std::ranges::minmax(candidate.outline | std::views::transform(&QPointF::x));
    const auto [top, bottom] =
        std::ranges::minmax(candidate.outline | std::views::transform(&QPointF::y));
    if (top >= frame.bottom()) return FrameSide::Bottom;
    if (bottom <= frame.top()) return FrameSide::Top;
    if (left >= frame.right()) return FrameSide::Right;
    if (right <= frame.left()) return FrameSide::Left;
    return std::nullopt;
}

using LabelRow = std::vector<const LabelCandidate*>;

/// Whether the labels of a row that `step` keeps stand clear of each other.
bool RowFits(const LabelRow& row, const RegularStep& step) {
    LabelSpace space;
    for (std::size_t i = step.offset; i < row.size(); i += step.stride) {
        if (!space.IsFree(row[i]->spaced)) return false;
        space.Take(row[i]->outline);
    }
    return true;
}

/// The labels of a row that are left out so that the others keep a regular step.
void LeaveOutForRegularStep(const LabelRow& row, std::set<const LabelCandidate*>& left) {
    constexpr std::array Strides{1, 2, 5, 10};
    std::vector<double> values;
    for (const LabelCandidate* label : row)
        values.push_back(label->curve->CurveLabel.LabelValue.Value);
    if (!StepsEvenly(values)) return;
    const std::optional<RegularStep> step = FindRegularStep(
        values, Strides, true, [&](const RegularStep& tried) { return RowFits(row, tried); });
    if (!step) return;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!step->Keeps(i)) left.insert(row[i]);
    }
}

/// The labels of one family that stand outside the frame on one side form a row, as those of the
/// isotherms below it. Where a row of evenly stepped values has no room for all of them, every
/// second, fifth or tenth is kept, so that it reads with a regular step; the others are left out.
void ThinRows(std::vector<std::optional<LabelCandidate>>& candidates, const QRect& frame) {
    std::map<std::pair<int, FrameSide>, LabelRow> rows;
    for (const std::optional<LabelCandidate>& candidate : candidates) {
        if (!candidate) continue;
        if (const std::optional<FrameSide> side = SideOutside(*candidate, frame)) {
            rows[{candidate->curve->CurveType, *side}].push_back(&*candidate);
        }
    }
    std::set<const LabelCandidate*> left;
    for (const auto& [family, row] : rows) {
        LeaveOutForRegularStep(row, left);
    }
    for (std::optional<LabelCandidate>& candidate : candidates) {
        if (candidate && left.contains(&*candidate)) candidate.reset();
    }
}

/// Clears the lines from under a label inside the plot area.
void ClearForLabel(Canvas& canvas, const TCurve& curve, const LabelPlace& place,
                   TColor background) {
    // In heights of the text. The label's own line runs along its bottom and stays; above it the
    // clearing reaches over the digits' top, and beyond the text's ends, so that a line crossing
    // there stops short of the digits rather than running into them.
    constexpr double ClearedMiddle = 0.5;
    constexpr double ClearedHeight = 0.9;
    constexpr double EndMargin = 0.1;
    curve.CurveLabel.LabelFont.ApplyToCanvas(canvas);
    const QSize size(canvas.TextWidth(curve.CurveLabel.LabelText()), canvas.TextHeight());
    if (place.tick || size.isEmpty()) return;

    // One broad stroke, whose ends reach half its width beyond its points.
    const int width = Round(ClearedHeight * size.height());
    const RotatedExtent extent = RotatedTextExtent(size, place.angle);
    const QPointF start = place.point + ClearedMiddle * QPointF(extent.upright);
    const double inward = std::min(0.5 * width - EndMargin * size.height(), 0.4 * size.width());
    const QPointF cap = QPointF(extent.baseline) * (inward / size.width());
    canvas.SetPen({.Color = background, .Width = width});
    canvas.Line(start + cap, start + extent.baseline - cap);
}

void DrawLabel(Canvas& canvas, const TCurve& curve, const LabelPlace& place) {
    if (place.tick && !place.tick->isNull()) {
        curve.LineStyle.ApplyToCanvas(canvas);
        canvas.Line(place.tick->p1(), place.tick->p2());
    }
    curve.CurveLabel.LabelFont.ApplyToCanvas(canvas);
    TextOutRotated(canvas, place.point, place.angle, curve.CurveLabel.LabelText());
}

}  // namespace

void DrawCurve(Canvas& canvas, const TACurve& curve, const PlotTransform& transform) {
    DrawCurve(canvas, curve, transform, curve.LineStyle.Color.Value);
}

void DrawCurve(Canvas& canvas, const TACurve& curve, const PlotTransform& transform, TColor color) {
    if (curve.Count() < 2) return;
    if (!curve.LineStyle.LineBetweenPoints.Value) {
        for (const TCoordinate point : curve) {
            if (transform.InAxisRanges(point)) {
                canvas.SetPixel(transform.WorldToPixel(point), color);
            }
        }
        return;
    }

    TLineStyle style = curve.LineStyle;
    style.Color.Value = color;
    style.ApplyToCanvas(canvas);

    std::vector<std::vector<QPointF>> pieces = VisiblePieces(curve, transform);
    for (std::vector<QPointF>& piece : pieces) {
        SnapIfStraight(piece);
        if (piece.size() > LongestStroke) piece = Thinned(piece);
    }
    if (DrawIfScribble(canvas, pieces)) return;
    for (const std::vector<QPointF>& piece : pieces) DrawPiece(canvas, piece);
}

void DrawLabels(Canvas& canvas, std::span<const TCurve> curves, const PlotTransform& transform,
                LabelSpace& space, TColor background) {
    std::vector<std::optional<LabelCandidate>> candidates;
    for (const TCurve& curve : curves) candidates.push_back(CandidateFor(canvas, curve, transform));
    ThinRows(candidates, transform.Geometry().Frame());

    // A label takes its room where that is free.
    std::vector<std::pair<const TCurve*, LabelPlace>> drawn;
    const auto takeIfFree = [&](const LabelCandidate& candidate) {
        if (!space.IsFree(candidate.spaced)) return false;
        space.Take(candidate.outline);
        drawn.emplace_back(candidate.curve, candidate.place);
        return true;
    };
    // A label at an end of its line, or at a tick, has that one place. A label in the middle of
    // its line can move along it, and so it comes after the others and gives way to them.
    const auto inMiddle = [](const LabelCandidate& candidate) {
        return candidate.curve->CurveLabel.LabelEnd.Value == TLabelEnd::Middle;
    };
    for (const std::optional<LabelCandidate>& candidate : candidates) {
        if (candidate && !inMiddle(*candidate)) takeIfFree(*candidate);
    }
    for (const std::optional<LabelCandidate>& candidate : candidates) {
        if (!candidate || !inMiddle(*candidate) || takeIfFree(*candidate)) continue;
        for (const double along : OtherPlacesAlong) {
            const auto other = CandidateFor(canvas, *candidate->curve, transform, along);
            if (other && takeIfFree(*other)) break;
        }
    }
    for (const auto& [curve, place] : drawn) ClearForLabel(canvas, *curve, place, background);
    for (const auto& [curve, place] : drawn) DrawLabel(canvas, *curve, place);
}

void DrawNames(Canvas& canvas, const TCurves& curves, const QRect& frame) {
    int columnWidth = NameIndent;
    int rowHeight = 0;
    for (const TCurve& curve : curves) {
        curve.NameFont.ApplyToCanvas(canvas);
        columnWidth = std::max(columnWidth, NameIndent + canvas.TextWidth(curve.DisplayName.Value));
        rowHeight = std::max(rowHeight, canvas.TextHeight());
    }

    const int columns = (frame.right() - frame.left()) / columnWidth;
    int column = 0;
    int y = frame.top() + rowHeight;
    for (const TCurve& curve : curves) {
        if (column >= columns) {
            column = 0;
            y = std::min(y + rowHeight, IntegerLimit);
        }
        const int x = frame.left() + NameIndent + column++ * columnWidth;
        curve.LineStyle.ApplyToCanvas(canvas);
        canvas.Line(QPoint(x - SampleStart, y), QPoint(x - SampleEnd, y));
        curve.NameFont.ApplyToCanvas(canvas);
        TextOutVCentred(canvas, {x, y}, curve.DisplayName.Value);
    }
}

}  // namespace tarvone
