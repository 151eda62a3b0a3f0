/*
 * Paints a frame around a white area and leaves the inside to the Drawing it was given, which
 * counts from the area's top left corner.
 */
#include "plot/dialogs/sample_pane.h"

#include <QPainter>

#include "platform/painter_canvas.h"

namespace tarvone {

SamplePane::SamplePane(QSize minimum, Drawing draw, QWidget* parent)
    : QFrame(parent), draw_(std::move(draw)) {
    // The shape comes first, as contentsMargins() depends on it.
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(minimum.grownBy(contentsMargins()));
}

void SamplePane::SetSampleSize(QSize size) {
    setFixedSize(size.grownBy(contentsMargins()));
}

void SamplePane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    painter.fillRect(contentsRect(), Qt::white);
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    PainterCanvas canvas(painter);
    draw_(canvas, contentsRect().size());
}

}  // namespace tarvone
