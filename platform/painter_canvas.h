#pragma once

#include "platform/canvas.h"

class QPainter;

namespace tarvone {

/// Draws with an active QPainter: on a widget, an image or a printer. The painter's transform and
/// clip stay in force; its pen, brush and font do not.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter, double pixelsPerInch = ScreenPixelsPerInch());

    void Polyline(std::span<const QPointF> points) override;
    void SetPixel(QPoint at, TColor color) override;
    void Rectangle(const QRect& area) override;
    void TextOut(QPoint topLeft, const QString& text, double angle) override;

private:
    QPainter& painter_;
};

}  // namespace tarvone
