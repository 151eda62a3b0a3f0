#include "plot/render/scribble.h"

#include <algorithm>
#include <optional>

#include <QLineF>

#include "platform/numbers.h"

namespace tarvone {
namespace {

using Pieces = std::span<const std::vector<QPointF>>;

// A line longer than this, in pixels and in widths plus heights of its own outline, is a scribble.
constexpr double ScribbleLength = 200'000;
constexpr double ScribbleCrossings = 50;

/// Painting more pixels than this takes about a second.
constexpr double MostInk = 4e7;

/// The side of a cell of Coverage, in widths of the pen, and the most cells that it may have.
constexpr double CellSize = 0.5;
constexpr double MostCells = 1 << 27;

/// A segment is taken to add nothing when the ends of this many equal parts of it are covered.
constexpr int ProbedParts = 32;

void ForEachSegment(Pieces pieces, const auto& visit) {
    for (const std::vector<QPointF>& points : pieces) {
        for (std::size_t i = 1; i < points.size(); ++i) visit(QLineF(points[i - 1], points[i]));
    }
}

QRectF Outline(Pieces pieces) {
    QPointF low = pieces.front().front();
    QPointF high = low;
    for (const std::vector<QPointF>& points : pieces) {
        for (const QPointF point : points) {
            low = {std::min(low.x(), point.x()), std::min(low.y(), point.y())};
            high = {std::max(high.x(), point.x()), std::max(high.y(), point.y())};
        }
    }
    return {low, high};
}

/// The square cells of an area through which a segment has been drawn.
class Coverage {
public:
    Coverage(const QRectF& area, double cell)
        : origin_(area.topLeft()),
          cell_(cell),
          columns_(Trunc(area.width() / cell) + 1),
          rows_(Trunc(area.height() / cell) + 1),
          covered_(static_cast<std::size_t>(columns_) * rows_) {}

    /// Covers the cells of the segment; false when it adds nothing.
    bool Add(const QLineF& segment) {
        int probe = 0;
        while (probe <= ProbedParts && covered_[CellAt(segment, probe, ProbedParts)]) ++probe;
        if (probe > ProbedParts) return false;

        // A multiple of the probes, so that the same segment is never taken twice.
        const int parts = ProbedParts * (Trunc(segment.length() / cell_ / ProbedParts) + 1);
        for (int part = 0; part <= parts; ++part) covered_[CellAt(segment, part, parts)] = true;
        return true;
    }

private:
    std::size_t CellAt(const QLineF& segment, int part, int parts) const {
        const QPointF place = (segment.pointAt(1.0 * part / parts) - origin_) / cell_;
        const int column = std::clamp(static_cast<int>(place.x()), 0, columns_ - 1);
        const int row = std::clamp(static_cast<int>(place.y()), 0, rows_ - 1);
        return static_cast<std::size_t>(row) * columns_ + column;
    }

    QPointF origin_;
    double cell_;  // pixels
    int columns_;
    int rows_;
    std::vector<bool> covered_;
};

}  // namespace

bool DrawIfScribble(Canvas& canvas, Pieces pieces) {
    Pen pen = canvas.CurrentPen();
    double length = 0;
    double ink = 0;
    ForEachSegment(pieces, [&](const QLineF& segment) {
        const double pixels = (segment.p2() - segment.p1()).manhattanLength();
        length += pixels;
        ink += (pixels + pen.Width) * pen.Width;
    });
    if (length < ScribbleLength && ink < MostInk) return false;

    const QRectF outline = Outline(pieces);
    const double onePass = (outline.width() + outline.height() + pen.Width) * pen.Width;
    if (ink <= ScribbleCrossings * onePass) return false;

    std::optional<Coverage> coverage;
    const double cell = CellSize * pen.Width;
    if (ink >= MostInk &&
        (outline.width() / cell + 1) * (outline.height() / cell + 1) <= MostCells) {
        coverage.emplace(outline, cell);
    }
    if (pen.Style != psClear) pen.Style = psSolid;
    canvas.SetPen(pen);
    ForEachSegment(pieces, [&](const QLineF& segment) {
        if (!coverage || coverage->Add(segment)) canvas.Line(segment.p1(), segment.p2());
    });
    return true;
}

}  // namespace tarvone
