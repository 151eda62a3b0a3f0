/*
 * Cuts a curve to the plot area and finds where its visible part meets the frame, for drawing
 * lines and placing labels. FindEnds looks inward from both ends for a visible point and falls
 * back on a segment that merely crosses the area. Its places rest on MakeLine, which turns a
 * segment into a pixel slope. VisiblePieces separately joins clipped segments into strokes. Points
 * count from 1.
 */
#include "plot/render/clipping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plot/model/segment.h"

namespace tarvone {
namespace {

/// Completes a place with the crossing that lies in the direction from `behind` to `ahead`.
void ComputeCrossing(TCoordinate ahead, TCoordinate behind, const QRect& frame, ClipLine& place) {
    const PixelLine& line = place.line;
    const bool leftward = ahead.x < behind.x;
    const bool upward = ahead.y > behind.y;

    // The line leaves through a side if it gets there before the top or bottom. With frame rows 0
    // to 100, a rising line at row 40 on the right side leaves there; at row -20 it has already
    // passed the top.
    if (line.kind != PixelLine::Kind::Vertical) {
        const int x = leftward ? frame.left() : frame.right();
        const int y = line.YAtX(x);
        const bool reachesSide = upward ? y > frame.top() : y < frame.bottom();
        if (reachesSide || line.kind == PixelLine::Kind::Horizontal) {
            place.side = leftward ? FrameSide::Left : FrameSide::Right;
            place.crossing = {x, y};
            return;
        }
    }
    const int y = upward ? frame.top() : frame.bottom();
    place.side = upward ? FrameSide::Top : FrameSide::Bottom;
    place.crossing = {line.kind == PixelLine::Kind::Sloped ? line.XAtY(y) : Round(line.through.x()),
                      y};
}

/// The place of point `index` on the segment between two points, looking from the second of them
/// to the first.
std::optional<ClipLine> PlaceOnSegment(const TCurveBase& curve, int index, int ahead, int behind,
                                       const PlotTransform& transform) {
    // Callers may step past either end of the curve; such a neighbour gives no place.
    if (std::min(ahead, behind) < 1 || std::max(ahead, behind) > curve.Count()) return std::nullopt;
    const auto line = MakeLine(curve.At(ahead), curve.At(behind), transform);
    if (!line) return std::nullopt;

    ClipLine place{.line = *line, .pointIndex = index};
    ComputeCrossing(curve.At(ahead), curve.At(behind), transform.Geometry().Frame(), place);
    place.point = transform.InAxisRanges(curve.At(index)) ? transform.WorldToPixel(curve.At(index))
                                                          : place.crossing;
    return place;
}

/// The first visible point from one end of the curve: `inward` is 1 from its start, -1 from its
/// end.
std::optional<ClipLine> OutermostPlace(const TCurveBase& curve, int inward,
                                       const PlotTransform& transform) {
    for (int i = inward > 0 ? 1 : curve.Count(); i >= 1 && i <= curve.Count(); i += inward) {
        if (!transform.InAxisRanges(curve.At(i))) continue;
        // The segment toward the curve's end comes first, as the curve crosses the frame there.
        // With points 3 and 4 of 5 visible, entry looks from 3 to 2.
        if (const auto crossed = PlaceOnSegment(curve, i, i - inward, i, transform)) return crossed;
        // Without a usable neighbour on that side, the next segment is extended back through this
        // point to the frame.
        if (const auto end = PlaceOnSegment(curve, i, i, i + inward, transform)) return end;
    }
    return std::nullopt;
}

std::optional<CurveEnds> FindThroughSegment(const TCurveBase& curve,
                                            const PlotTransform& transform) {
    for (int k = 1; k < curve.Count(); ++k) {
        const auto visible = ClipSegment(curve.At(k), curve.At(k + 1), transform);
        if (!visible || visible->isNull()) continue;
        return CurveEnds{.entry = PlaceOnSegment(curve, k, k, k + 1, transform).value(),
                         .exit = PlaceOnSegment(curve, k + 1, k + 1, k, transform).value(),
                         .throughSegment = true};
    }
    return std::nullopt;
}

}  // namespace

double PixelLine::Angle() const {
    // Rows grow downward, so the sign is turned: a slope of 1 gives -π/4.
    return kind == Kind::Vertical ? std::numbers::pi / 2 : std::atan(0 - slope);
}

std::optional<PixelLine> MakeLine(TCoordinate from, TCoordinate to,
                                  const PlotTransform& transform) {
    const auto a = Linearised(from, transform);
    const auto b = Linearised(to, transform);
    if (!a || !b) return std::nullopt;

    const auto visible = ClipSegment(from, to, transform);
    PixelLine line{.through = visible ? visible->p1() : ToPixel(*a, transform)};
    const long double columns = (b->x - a->x) * transform.X().PixelsPerUnit();
    const long double rows = (b->y - a->y) * transform.Y().PixelsPerUnit();
    // Comparing products keeps zero columns from reaching the division. Coinciding points fail the
    // test too and stay Vertical, the default.
    if (std::abs(rows) < std::abs(columns) * IntegerLimit) {
        line.slope = static_cast<double>(rows / columns);
        line.kind = line.slope == 0 ? PixelLine::Kind::Horizontal : PixelLine::Kind::Sloped;
    }
    return line;
}

std::vector<std::vector<QPointF>> VisiblePieces(const TCurveBase& curve,
                                                const PlotTransform& transform) {
    std::vector<std::vector<QPointF>> pieces;
    bool joined = false;  // the last piece ends at the previous point
    for (int i = 2; i <= curve.Count(); ++i) {
        const TCoordinate point = curve.At(i);
        const bool inside = transform.InAxisRanges(point);
        if (joined && inside) {
            pieces.back().push_back(ToPixel(Linearised(point, transform).value(), transform));
            continue;
        }
        const auto visible = ClipSegment(curve.At(i - 1), point, transform);
        if (visible && joined) {
            pieces.back().push_back(visible->p2());
        } else if (visible) {
            pieces.push_back({visible->p1(), visible->p2()});
        }
        // A piece continues only from a visible point. With points in, in, out, in, the first
        // piece ends at the frame and the fourth point belongs to a new one.
        joined = visible && inside;
    }
    return pieces;
}

std::optional<CurveEnds> FindEnds(const TCurveBase& curve, const PlotTransform& transform) {
    const auto entry = OutermostPlace(curve, 1, transform);
    if (!entry) return FindThroughSegment(curve, transform);

    // Once the forward search succeeds, so does this one: the same point offers the same two
    // segments in reverse order.
    CurveEnds ends{.entry = *entry, .exit = OutermostPlace(curve, -1, transform).value()};
    if (ends.entry.pointIndex == ends.exit.pointIndex) {
        // With a single visible point, the frame gives the other end.
        ClipLine& other = ends.exit.pointIndex == curve.Count() ? ends.entry : ends.exit;
        // The indices stay equal, which tells MiddlePlace that one point is visible. If that is
        // point 3 of 3, entry moves to the crossing on segment 2 to 3.
        other.point = other.crossing;
    }
    return ends;
}

}  // namespace tarvone
