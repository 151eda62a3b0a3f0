#pragma once

#include <array>
#include <vector>

#include <QPointF>
#include <QRect>

#include "plot/render/text_output.h"

namespace tarvone {

/// The part of a line of text that its digits fill, about its middle: the room that an axis
/// gives each of its numbers.
inline constexpr double DigitsHeight = 0.7;

/// Four corners round the outline of a text, turned or level, in pixels.
using TextOutline = std::array<QPointF, 4>;

/// Of a text of `extent` whose bottom-left corner is at `bottomLeft`, where its digits stand.
TextOutline DigitsOutline(QPoint bottomLeft, const RotatedExtent& extent);

/// The same for a level text that fills `area`.
QRectF DigitsArea(const QRect& area);

/// The room that the numbers of the axes and the labels of the curves already take, so that a
/// label outside the plot area can keep clear of them. Outlines that only touch leave each other
/// free.
class LabelSpace {
public:
    void Take(const TextOutline& outline);
    void Take(const QRectF& area);

    bool IsFree(const TextOutline& outline) const;

private:
    struct Taken {
        TextOutline outline;
        QRectF bounds;  // a first test, which most outlines fail
    };
    std::vector<Taken> taken_;
};

}  // namespace tarvone
