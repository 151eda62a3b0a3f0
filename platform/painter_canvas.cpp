#include "platform/painter_canvas.h"

#include <algorithm>
#include <array>

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

namespace tarvone {
namespace {

QPen ToQPen(const Pen& pen) {
    QPen result(ToQColor(pen.Color), std::max(pen.Width, 1));
    result.setJoinStyle(Qt::RoundJoin);
    static constexpr std::array styles{Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                       Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                       Qt::SolidLine};
    result.setStyle(styles.at(pen.Style));
    return result;
}

QBrush ToQBrush(const Brush& brush) {
    static constexpr std::array styles{Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                       Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                       Qt::CrossPattern, Qt::DiagCrossPattern};
    return {ToQColor(brush.Color), styles.at(brush.Style)};
}

/// From a whole coordinate to where a stroke of this width covers whole pixels.
QPointF ToPixelGrid(const QPen& pen) {
    return pen.width() % 2 == 1 ? QPointF(0.5, 0.5) : QPointF();
}

/// On pixels, Qt strokes a smooth line wider than one pixel four times faster segment by segment
/// than as a whole, and while the line is thin and unbroken its joints do not show.
bool StrokesFasterInPieces(const QPainter& painter) {
    constexpr int WidestWithoutJoints = 3;
    const QPen& pen = painter.pen();
    return painter.paintEngine()->type() == QPaintEngine::Raster && pen.style() == Qt::SolidLine &&
           pen.width() * painter.device()->devicePixelRatio() > 1 &&
           pen.width() <= WidestWithoutJoints;
}

/// Whether all within `reach` of `bounds` misses the image that is painted, as most of a deeply
/// zoomed drawing does. Qt would find that out only after building the outlines.
bool MissesImage(const QPainter& painter, const QRectF& bounds, double reach) {
    const QPaintDevice& device = *painter.device();
    return device.devType() == QInternal::Image &&
           !painter.deviceTransform()
                .mapRect(bounds + (QMarginsF() + reach))
                .intersects(QRectF(0, 0, device.width(), device.height()));
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, double pixelsPerInch)
    : Canvas(pixelsPerInch), painter_(painter) {
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

void PainterCanvas::Polyline(std::span<const QPointF> points) {
    if (points.size() < 2) return;
    const QPen pen = ToQPen(CurrentPen());
    QPolygonF path(QList<QPointF>(points.begin(), points.end()));
    if (MissesImage(painter_, path.boundingRect(), pen.width() + 1)) return;

    painter_.setPen(pen);
    for (QPointF& point : path) point += ToPixelGrid(pen);
    if (StrokesFasterInPieces(painter_)) {
        QList<QLineF> pieces;
        for (qsizetype i = 1; i < path.size(); ++i) pieces.emplace_back(path[i - 1], path[i]);
        painter_.drawLines(pieces);
    } else {
        painter_.drawPolyline(path);
    }
}

void PainterCanvas::SetPixel(QPoint at, TColor color) {
    painter_.fillRect(QRect(at, QSize(1, 1)), ToQColor(color));
}

void PainterCanvas::Rectangle(const QRect& area) {
    painter_.fillRect(area, ToQBrush(CurrentBrush()));
    Polyline(std::array<QPointF, 5>{area.topLeft(), area.topRight(), area.bottomRight(),
                                    area.bottomLeft(), area.topLeft()});
}

void PainterCanvas::TextOut(QPoint topLeft, const QString& text, double angle) {
    if (MissesImage(painter_, QRectF(topLeft, topLeft), TextWidth(text) + 2 * TextHeight())) return;
    const QTransform before = painter_.transform();
    painter_.translate(topLeft);
    painter_.rotate(-qRadiansToDegrees(angle));
    painter_.setFont(DeviceFont());
    painter_.setPen(ToQColor(CurrentFont().Color));
    painter_.drawText(QPoint(0, QFontMetrics(DeviceFont()).ascent()), text);
    painter_.setTransform(before);
}

}  // namespace tarvone
