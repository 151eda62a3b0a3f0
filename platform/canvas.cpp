/*
 * Holds the drawing state common to all devices and measures text at their resolution. SetFont
 * converts points to device pixels once, and the text measures use that stored result. Line goes
 * through the virtual Polyline, so a device implements just that.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <array>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "platform/numbers.h"

namespace tarvone {
namespace {

constexpr double PointsPerInch = 72;
constexpr double FallbackPixelsPerInch = 96;
constexpr int LargestFontPixels = 4000;

QFont SizedFor(const Font& font, double pixelsPerInch) {
    QFont sized = ToQFont(font);
    // 10 points at 96 pixels per inch make 13.33, so 13 pixels; Qt needs a size above 0.
    sized.setPixelSize(
        std::clamp(Round(font.Size * pixelsPerInch / PointsPerInch), 1, LargestFontPixels));
    // Without horizontal hinting a text has the same proportions on every device.
    sized.setHintingPreference(QFont::PreferVerticalHinting);
    return sized;
}

}  // namespace

double ScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : FallbackPixelsPerInch;
}

// font_ is declared before deviceFont_, so its default is ready to be sized here.
Canvas::Canvas(double pixelsPerInch)
    : pixelsPerInch_(pixelsPerInch), deviceFont_(SizedFor(font_, pixelsPerInch)) {}

void Canvas::SetFont(const Font& font) {
    if (font == font_) return;
    font_ = font;
    deviceFont_ = SizedFor(font, pixelsPerInch_);
}

void Canvas::Line(QPointF from, QPointF to) {
    Polyline(std::array{from, to});
}

int Canvas::TextWidth(const QString& text) const {
    return QFontMetrics(deviceFont_).horizontalAdvance(text);
}

int Canvas::TextHeight() const {
    return QFontMetrics(deviceFont_).height();
}

}  // namespace tarvone
