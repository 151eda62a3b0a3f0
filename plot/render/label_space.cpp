/*
 * Keeps the outlines that are already taken and tells whether another one stays clear of them all.
 * Level bounding boxes are compared first, and only where they meet does the exact test for turned
 * outlines follow. An answer covers just what was taken before the question.
 */
#include "plot/render/label_space.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace tarvone {
namespace {

/// Pixels of overlap that are taken for the error of the arithmetic, and so for touching.
constexpr double Overlap = 1e-9;

/// The outlines are convex: they overlap unless a line along one of their sides parts them.
bool PartedAlongASideOf(const TextOutline& first, const TextOutline& second) {
    const auto project = [](const TextOutline& outline, QPointF normal) {
        const auto values = outline | std::views::transform([normal](QPointF corner) {
                                return QPointF::dotProduct(corner, normal);
                            });
        return std::ranges::minmax(values);
    };
    for (std::size_t i = 0; i < first.size(); ++i) {
        const QPointF side = first[(i + 1) % first.size()] - first[i];
        const QPointF normal(-side.y(), side.x());
        if (normal.isNull()) continue;
        const auto [firstLow, firstHigh] = project(first, normal);
        const auto [secondLow, secondHigh] = project(second, normal);
        const double scale = std::hypot(normal.x(), normal.y());
        // The normal is as long as the side, so the projections are stretched by that length and
        // the tolerance with them: along a side of 10 pixels, an overlap of 3 measures 30.
        if (std::min(firstHigh, secondHigh) - std::max(firstLow, secondLow) < Overlap * scale) {
            return true;
        }
    }
    return false;
}

QRectF Bounds(const TextOutline& outline) {
    const auto [left, right] = std::ranges::minmax(outline | std::views::transform(&QPointF::x));
    const auto [top, bottom] = std::ranges::minmax(outline | std::views::transform(&QPointF::y));
    return {QPointF(left, top), QPointF(right, bottom)};
}

}  // namespace

// Cuts 0.15 of the height off below and above: an upright of 20 pixels leaves the strip from 3 to
// 17. The corners must go round in order, since neighbours in the array are taken for sides.
TextOutline DigitsOutline(QPoint bottomLeft, const RotatedExtent& extent) {
    const QPointF upright(extent.upright);
    const QPointF bottom = QPointF(bottomLeft) + (1 - DigitsHeight) / 2 * upright;
    const QPointF top = bottom + DigitsHeight * upright;
    const QPointF baseline(extent.baseline);
    return {bottom, bottom + baseline, top + baseline, top};
}

QRectF DigitsArea(const QRect& area) {
    const double margin = (1 - DigitsHeight) / 2 * area.height();
    return QRectF(area.topLeft(), area.size()).adjusted(0, margin, 0, -margin);
}

void LabelSpace::Take(const TextOutline& outline) {
    taken_.push_back({outline, Bounds(outline)});
}

void LabelSpace::Take(const QRectF& area) {
    Take({area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()});
}

bool LabelSpace::IsFree(const TextOutline& outline) const {
    const QRectF bounds = Bounds(outline);
    return std::ranges::all_of(taken_, [&](const Taken& taken) {
        // Each call tries only the sides of its first outline, so both orders are needed: a level
        // square from 0 to 10 and a diamond of radius 6 about (14, 14) are parted only along a
        // side of the diamond.
        return !bounds.intersects(taken.bounds) || PartedAlongASideOf(outline, taken.outline) ||
               PartedAlongASideOf(taken.outline, outline);
    });
}

}  // namespace tarvone
