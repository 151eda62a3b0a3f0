#pragma once

#include "platform/canvas.h"
#include "plot/model/text.h"

// Placing a line of text, in the canvas's font, by a point of its outline.

namespace tarvone {

/// `angle` counts only for TextAlignment::Rotated.
void TextOutAligned(Canvas& canvas, QPoint point, const QString& text, TextAlignment alignment,
                    double angle = 0);

/// Turned counter-clockwise by `angle` (radians) about its bottom-left corner, never upside down.
void TextOutRotated(Canvas& canvas, QPoint bottomLeft, double angle, const QString& text);

/// The bottom edge is centred on the point.
void TextOutCentred(Canvas& canvas, QPoint point, const QString& text);

/// The left edge is centred on the point.
void TextOutVCentred(Canvas& canvas, QPoint point, const QString& text);

/// The sides of a turned text, projected on the pixel axes.
struct RotatedExtent {
    QPoint baseline;  ///< from the bottom-left corner to the bottom-right one
    QPoint upright;   ///< from the bottom-left corner to the top-left one
    bool rising;      ///< level, or rising to the right

    /// How far the text reaches from its bottom-left corner; left and top are not positive.
    QRect Reach() const;
};

/// For an angle from -π/2 to π/2.
RotatedExtent RotatedTextExtent(QSize text, double angle);

}  // namespace tarvone
