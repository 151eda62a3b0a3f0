#pragma once

#include <vector>

#include "platform/canvas.h"

namespace tarvone::testing {

/// Keeps what is drawn, for tests of geometry. Its metrics are the same on every machine: 4 pixels
/// per mm by default, and a character of a 10-point font is 6 wide and 15 high.
class RecordingCanvas : public Canvas {
public:
    struct DrawnLine {
        std::vector<QPointF> points;
        Pen pen;
    };
    struct DrawnRectangle {
        QRect area;
        Pen pen;
        Brush brush;
    };
    struct DrawnText {
        QPoint topLeft;
        QString text;
        double angle;
        Font font;
    };

    explicit RecordingCanvas(double pixelsPerMm = 4) : Canvas(pixelsPerMm * MmPerInch) {}

    void Polyline(std::span<const QPointF> points) override {
        lines.push_back({{points.begin(), points.end()}, CurrentPen()});
    }
    void SetPixel(QPoint at, TColor) override { pixels.push_back(at); }
    void Rectangle(const QRect& area) override {
        rectangles.push_back({area, CurrentPen(), CurrentBrush()});
    }
    void TextOut(QPoint topLeft, const QString& text, double angle) override {
        texts.push_back({topLeft, text, angle, CurrentFont()});
    }
    int TextWidth(const QString& text) const override {
        return static_cast<int>(text.size()) * CurrentFont().Size * 6 / 10;
    }
    int TextHeight() const override { return CurrentFont().Size * 15 / 10; }

    std::vector<DrawnLine> lines;
    std::vector<QPoint> pixels;
    std::vector<DrawnRectangle> rectangles;
    std::vector<DrawnText> texts;
};

}  // namespace tarvone::testing
