/*
 * Turns an alignment or an angle into the top-left point that the canvas draws from. Rotated text
 * passes from TextOutAligned to TextOutRotated, while the extent functions only measure.
 */
#include "plot/render/text_output.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvone {

void TextOutAligned(Canvas& canvas, QPoint point, const QString& text, TextAlignment alignment,
                    double angle) {
    if (alignment == TextAlignment::Rotated) {
        TextOutRotated(canvas, point, angle, text);
    } else {
        const QSize size(canvas.TextWidth(text), canvas.TextHeight());
        canvas.TextOut(AlignedTopLeft(point, size, alignment), text, 0);
    }
}

void TextOutRotated(Canvas& canvas, QPoint bottomLeft, double angle, const QString& text) {
    // The remainder lies from -π to π, so 3π/2 would become -π/2. Placing and drawing must use the
    // same value.
    const double upright = std::remainder(UprightAngle(angle), 2 * std::numbers::pi);
    canvas.TextOut(RotatedTopLeft(bottomLeft, canvas.TextHeight(), upright), text, upright);
}

void TextOutCentred(Canvas& canvas, QPoint point, const QString& text) {
    TextOutAligned(canvas, point, text, TextAlignment::Centred);
}

void TextOutVCentred(Canvas& canvas, QPoint point, const QString& text) {
    TextOutAligned(canvas, point, text, TextAlignment::VCentred);
}

QRect RotatedExtent::Reach() const {
    // The 0 stands for the bottom-left corner itself and the sum for the top-right one, so the
    // four corners count whatever the angle.
    const auto [left, right] =
        std::minmax({0, baseline.x(), upright.x(), (baseline + upright).x()});
    const auto [top, bottom] =
        std::minmax({0, baseline.y(), upright.y(), (baseline + upright).y()});
    return {QPoint(left, top), QPoint(right, bottom)};
}

RotatedExtent RotatedTextExtent(QSize text, double angle) {
    // Pixel y grows downwards, so a rising baseline has a negative y.
    return {
        .baseline = {Round(text.width() * std::cos(angle)), -Round(text.width() * std::sin(angle))},
        .upright = RotatedTopLeft({}, text.height(), angle),
        .rising = angle >= 0};
}

}  // namespace tarvone
