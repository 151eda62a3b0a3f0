#include "plot/render/label_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "plot/model/segment.h"
#include "plot/render/clipping.h"
#include "plot/render/text_output.h"

namespace tarvone {
namespace {

/// Pixels between a label inside the plot area and the frame.
constexpr int FrameClearance = 2;

/// A label that cannot slide this many points along its curve is pushed off the edge instead.
constexpr int ShortestWalk = 2;

/// Half of each coordinate, toward zero.
QPoint Half(QPoint vector) {
    return {vector.x() / 2, vector.y() / 2};
}

/// One pixel straight out of the plot area.
QPoint Outward(FrameSide side) {
    static constexpr std::array<QPoint, 4> steps{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
    return steps.at(static_cast<std::size_t>(side));
}

/// The direction of the curve at the point of `place`: that of the segment that leads to it, or
/// for a Last label the one that leaves it.
double LabelAngle(const TCurve& curve, const ClipLine& place, const PlotTransform& transform) {
    const bool leaving = curve.CurveLabel.LabelEnd.Value == TLabelEnd::Last;
    const int first = std::clamp(place.pointIndex - (leaving ? 0 : 1), 1, curve.Count() - 1);
    const TCoordinate from = curve.At(first);
    const TCoordinate to = curve.At(first + 1);
    if (!transform.InAxisRanges(from) || !transform.InAxisRanges(to)) return place.line.Angle();
    return from == to ? 0 : MakeLine(from, to, transform).value_or(place.line).Angle();
}

/// The index of the point nearest to `x`, or of a neighbour beyond `x` when that one falls short.
int PointNearX(const TCurve& curve, double x) {
    const auto nearest = std::ranges::min_element(
        curve.Items(), {}, [x](TCoordinate point) { return std::abs(point.x - x); });
    const int index = static_cast<int>(nearest - curve.begin()) + 1;
    if (nearest->x >= x) return index;
    if (index < curve.Count() && curve.At(index + 1).x > x) return index + 1;
    if (index > 1 && curve.At(index - 1).x > x) return index - 1;
    return index;
}

/// The middle of the segment at `along` of the width, in x, of the visible part.
std::optional<ClipLine> MiddlePlace(const TCurve& curve, const CurveEnds& ends,
                                    const PlotTransform& transform, double along) {
    const bool onePoint = ends.entry.pointIndex == ends.exit.pointIndex;
    const QPoint start = onePoint ? ends.entry.crossing : ends.entry.point;
    const int middle = Round(start.x() + along * (ends.exit.point.x() - start.x()));
    const int index = PointNearX(curve, transform.X().Value(middle));

    const TCoordinate point = curve.At(index);
    const TCoordinate other = curve.At(index > 1 ? index - 1 : index + 1);
    const auto line = MakeLine(point, other, transform);
    if (!line) return std::nullopt;

    const auto visible = ClipSegment(point, other, transform);
    const QLine segment =
        visible ? visible->toLine() : QLine(ends.entry.crossing, ends.exit.crossing);
    const int x = Round((segment.x1() + segment.x2()) / 2.0);
    const bool vertical = line->kind == PixelLine::Kind::Vertical;
    return ClipLine{.line = *line,
                    .point = {x, vertical ? (segment.y1() + segment.y2()) / 2 : line->YAtX(x)},
                    .pointIndex = transform.InAxisRanges(point) ? index : index - 1};
}

/// A label inside the plot area, while it is moved clear of the frame.
class InsideLabel {
public:
    InsideLabel(const TCurve& curve, QSize text, const PlotTransform& transform,
                const ClipLine& place)
        : curve_(curve), text_(text), transform_(transform), place_(place) {
        MoveTo(place.pointIndex, place.point);
        if (curve.CurveLabel.LabelEnd.Value == TLabelEnd::Middle) point_ -= Half(extent_.baseline);
    }

    LabelPlace FitIntoFrame(bool mayWalk) {
        using enum FrameSide;
        for (const FrameSide side : {Right, Top, Left, Bottom}) {
            if (Clearance(side) >= 0) continue;
            if (!mayWalk || !WalkAwayFrom(side)) PushAlongLine(side);
        }
        // Following a flat or steep line off one edge may have led across another.
        for (const FrameSide side : {Right, Top, Left, Bottom}) {
            if (Clearance(side) < 0) Push(side);
        }
        return {.point = point_, .angle = angle_};
    }

private:
    void MoveTo(int pointIndex, QPoint point) {
        place_.pointIndex = pointIndex;
        point_ = point;
        angle_ = LabelAngle(curve_, place_, transform_);
        extent_ = RotatedTextExtent(text_, angle_);
    }

    /// The pixels that the text has to spare at that side; negative when it is too near.
    int Clearance(FrameSide side) const {
        const QRect frame = transform_.Geometry().Frame();
        const QRect text = extent_.Reach().translated(point_);
        switch (side) {
            case FrameSide::Left: return text.left() - frame.left() - FrameClearance;
            case FrameSide::Top: return text.top() - frame.top() - FrameClearance;
            case FrameSide::Right: return frame.right() - text.right() - FrameClearance;
            case FrameSide::Bottom: break;
        }
        return frame.bottom() - text.bottom() - FrameClearance;
    }

    /// 1 or -1: the way along the curve that leads away from that side.
    int WalkDirection(FrameSide side) const {
        const bool leftward = side == FrameSide::Right ||
                              side == (extent_.rising ? FrameSide::Top : FrameSide::Bottom);
        const int index = place_.pointIndex;
        if (index == 1) return 1;
        if (index == curve_.Count()) return -1;
        const double x = curve_.At(index).x;
        if (leftward) return curve_.At(index - 1).x < x ? -1 : 1;
        return curve_.At(index + 1).x > x ? 1 : -1;
    }

    /// Slides the label from point to point. False, with nothing changed, if it does not get far.
    bool WalkAwayFrom(FrameSide side) {
        const int startIndex = place_.pointIndex;
        const QPoint startPoint = point_;
        if (startIndex < 1) return false;

        const int step = WalkDirection(side);
        for (int i = startIndex + step; i >= 1 && i <= curve_.Count(); i += step) {
            if (!transform_.InAxisRanges(curve_.At(i))) break;
            MoveTo(i, transform_.WorldToPixel(curve_.At(i)));
            if (Clearance(side) > 0) break;
        }
        if (std::abs(place_.pointIndex - startIndex) >= ShortestWalk) return true;
        MoveTo(startIndex, startPoint);
        return false;
    }

    void Push(FrameSide side) { point_ += Outward(side) * Clearance(side); }

    void PushAlongLine(FrameSide side) {
        Push(side);
        if (place_.line.kind != PixelLine::Kind::Sloped) return;
        const bool across = side == FrameSide::Top || side == FrameSide::Bottom;
        const QPoint onLine = across ? QPoint(place_.line.XAtY(point_.y()), point_.y())
                                     : QPoint(point_.x(), place_.line.YAtX(point_.x()));
        // A line that runs almost along the edge would carry the label far beyond the curve's end.
        const int farthest = 2 * (text_.width() + text_.height());
        if ((onLine - point_).manhattanLength() <= farthest) point_ = onLine;
    }

    const TCurve& curve_;
    QSize text_;
    const PlotTransform& transform_;
    ClipLine place_;
    QPoint point_;
    double angle_ = 0;
    RotatedExtent extent_{};
};

/// A length of the label in pixels, for each of the two directions.
QPoint Pixels(const TUnitValue& length, const PlotGeometry& geometry) {
    return {length.Pixels(geometry.PixelsPerMmX), length.Pixels(geometry.PixelsPerMmY)};
}

/// A label that continues the curve beyond the frame.
LabelPlace PlaceInLine(const ClipLine& place, double angle, QSize text, QPoint tick, QPoint gap) {
    const RotatedExtent extent = RotatedTextExtent(text, angle);
    const bool forward = place.side == FrameSide::Right ||
                         place.side == (extent.rising ? FrameSide::Top : FrameSide::Bottom);
    const auto beyond = [&](QPoint length) {
        const QPoint along(Round(length.x() * std::cos(angle)),
                           -Round(length.y() * std::sin(angle)));
        return forward ? place.crossing + along : place.crossing - along;
    };
    const QPoint start = forward ? beyond(gap) : beyond(gap) - extent.baseline;
    return {start - Half(extent.upright), angle, QLine(place.crossing, beyond(tick))};
}

/// A level or upward-reading label, centred on a tick that stands straight out of the frame.
LabelPlace PlaceOffEdge(const ClipLine& place, double angle, QSize text, QPoint tick, QPoint gap) {
    const QPoint outward = Outward(place.side);
    const auto beyond = [&](QPoint length) {
        return place.crossing + QPoint(outward.x() * length.x(), outward.y() * length.y());
    };
    // Across the edge the text's near side touches the point, along it the text is centred.
    const auto offset = [](int direction, int low, int high) {
        if (direction == 0) return -(low + high) / 2;
        return direction > 0 ? -low : -high;
    };
    const QRect reach = RotatedTextExtent(text, angle).Reach();
    const QPoint shift(offset(outward.x(), reach.left(), reach.right()),
                       offset(outward.y(), reach.top(), reach.bottom()));
    return {beyond(gap) + shift, angle, QLine(place.crossing, beyond(tick))};
}

/// Moves a label that would be cut off by the top of the drawing down into it.
LabelPlace KeptBelowTop(LabelPlace place, QSize text) {
    const int top = place.point.y() + RotatedTextExtent(text, place.angle).Reach().top();
    place.point.ry() -= std::min(top, 0);
    return place;
}

/// Moves a label straight out of the frame as far as it reaches across the frame line on its
/// side: a shallow line that leaves through the top would otherwise carry the first characters of
/// its in-line label over the frame.
LabelPlace KeptOutsideFrame(LabelPlace place, QSize text, FrameSide side, const QRect& frame) {
    const QRect reach = RotatedTextExtent(text, place.angle).Reach().translated(place.point);
    const int across = [&] {
        switch (side) {
            case FrameSide::Left: return reach.right() - frame.left() + 1;
            case FrameSide::Top: return reach.bottom() - frame.top() + 1;
            case FrameSide::Right: return frame.right() + 1 - reach.left();
            case FrameSide::Bottom: break;
        }
        return frame.bottom() + 1 - reach.top();
    }();
    place.point += Outward(side) * std::max(across, 0);
    return place;
}

LabelPlace PlaceOutside(const TCurve& curve, const ClipLine& place, QSize text,
                        const PlotTransform& transform) {
    const TCurveLabel& label = curve.CurveLabel;
    const QPoint tick = Pixels(label.TickLength, transform.Geometry());
    const QPoint gap = tick + Pixels(label.TickSpace, transform.Geometry());
    if (label.LabelOrientation.Value == TLabelOrientation::Ang) {
        const LabelPlace inLine =
            PlaceInLine(place, LabelAngle(curve, place, transform), text, tick, gap);
        return KeptOutsideFrame(inLine, text, place.side, transform.Geometry().Frame());
    }
    const bool level = label.LabelOrientation.Value == TLabelOrientation::Horz;
    return PlaceOffEdge(place, level ? 0 : std::numbers::pi / 2, text, tick, gap);
}

}  // namespace

std::optional<LabelPlace> PlaceLabel(const TCurve& curve, QSize text,
                                     const PlotTransform& transform, double along) {
    const std::optional<CurveEnds> ends = FindEnds(curve, transform);
    if (!ends) return std::nullopt;

    const TCurveLabel& label = curve.CurveLabel;
    std::optional<ClipLine> place;
    if (label.LabelEnd.Value == TLabelEnd::Middle) {
        place = MiddlePlace(curve, *ends, transform, along);
        if (!place) return std::nullopt;
    } else {
        place = label.LabelEnd.Value == TLabelEnd::First ? ends->entry : ends->exit;
        if (label.LabelPos.Value == TLabelPos::Outside) {
            return KeptBelowTop(PlaceOutside(curve, *place, text, transform), text);
        }
    }
    return InsideLabel(curve, text, transform, *place).FitIntoFrame(!ends->throughSegment);
}

}  // namespace tarvone
