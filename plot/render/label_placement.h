#pragma once

#include <optional>

#include <QLine>
#include <QSize>

#include "plot/model/curve.h"

namespace tarvone {

struct LabelPlace {
    QPoint point;  ///< the bottom-left corner of the text, about which it is turned
    double angle = 0;
    std::optional<QLine> tick;  ///< from the frame toward a label outside it
};

/// Where the label of `curve` stands when its text measures `text`; nothing if it has no place.
/// A Middle label stands at `along` of the visible part's width, from its left: half-way unless
/// that place is taken.
std::optional<LabelPlace> PlaceLabel(const TCurve& curve, QSize text,
                                     const PlotTransform& transform, double along = 0.5);

}  // namespace tarvone
