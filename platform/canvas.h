#pragma once

#include <span>

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include "platform/graphics.h"

namespace tarvone {

inline constexpr double MmPerInch = 25.4;

/// Logical pixels per inch of the screen; the same at every scale factor.
double ScreenPixelsPerInch();

/// Something to draw on, in device pixels with y growing downward. A whole coordinate names the
/// middle of a pixel, so a line along whole coordinates is crisp.
class Canvas {
public:
    explicit Canvas(double pixelsPerInch);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    virtual ~Canvas() = default;

    double PixelsPerInch() const { return pixelsPerInch_; }
    double PixelsPerMm() const { return pixelsPerInch_ / MmPerInch; }

    void SetPen(const Pen& pen) { pen_ = pen; }
    void SetBrush(const Brush& brush) { brush_ = brush; }
    void SetFont(const Font& font);
    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    const Font& CurrentFont() const { return font_; }

    /// Joins the points with the pen.
    virtual void Polyline(std::span<const QPointF> points) = 0;
    void Line(QPointF from, QPointF to);

    virtual void SetPixel(QPoint at, TColor color) = 0;

    /// Fills exactly the pixels of `area` with the brush and draws its outermost ones with the pen.
    virtual void Rectangle(const QRect& area) = 0;

    /// Writes a line of text with no background, turned counter-clockwise by `angle` (radians)
    /// about its top-left corner.
    virtual void TextOut(QPoint topLeft, const QString& text, double angle) = 0;

    virtual int TextWidth(const QString& text) const;
    virtual int TextHeight() const;

protected:
    /// The current font, sized in this device's pixels.
    const QFont& DeviceFont() const { return deviceFont_; }

private:
    double pixelsPerInch_;
    Pen pen_;
    Brush brush_;
    Font font_;
    QFont deviceFont_;
};

/// Measures as a device of its resolution does, and draws nothing: for layout outside a paint.
class MeasuringCanvas : public Canvas {
public:
    explicit MeasuringCanvas(double pixelsPerInch = ScreenPixelsPerInch())
        : Canvas(pixelsPerInch) {}

    void Polyline(std::span<const QPointF>) override {}
    void SetPixel(QPoint, TColor) override {}
    void Rectangle(const QRect&) override {}
    void TextOut(QPoint, const QString&, double) override {}
};

}  // namespace tarvone
