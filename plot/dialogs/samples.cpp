/*
 * Draws the small pictures for the dialogs from the settings passed in, and keeps no state between
 * calls. Each function sets the font, pen or brush it needs and does not restore the previous one.
 * Margins for DrawMarginSample must already be scaled to the sample, whereas DrawPagePreview takes
 * millimetres as pixels.
 */
#include "plot/dialogs/samples.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/numbers.h"
#include "plot/render/text_output.h"

namespace tarvone {
namespace {

constexpr int PointSpacing = 4;      // pixels, in the sample of a line that is drawn as points
constexpr int LabelIndent = 10;      // pixels
constexpr int TextBaseline = 90;     // pixels
constexpr int AxisInset = 10;        // mm from the page margins to the sketched axes
constexpr int HoleEdgeDistance = 9;  // mm from the edge of the sheet to the box of a punch hole
constexpr int HoleSize = 6;          // mm
constexpr std::array HolePositions{25, 105, 185, 265};  // mm along that edge

void DrawHole(Canvas& canvas, QPoint topLeft) {
    constexpr int Sides = 16;
    // The radius is 2.5, so the outline runs from 0 to 5 beyond `topLeft` and covers 6 pixels.
    constexpr double Radius = (HoleSize - 1) / 2.0;
    // One point more than there are sides: the last repeats the first and closes the polyline.
    std::array<QPointF, Sides + 1> outline;
    for (int i = 0; i <= Sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / Sides;
        outline[i] = topLeft + Radius * QPointF(1 + std::cos(angle), 1 + std::sin(angle));
    }
    canvas.Polyline(outline);
}

void SetUnzoomedFont(Canvas& canvas, const Font& font) {
    canvas.SetFont(WithSize(font, font.Size));
}

}  // namespace

void DrawLineSample(Canvas& canvas, QSize size, const TLineStyle& style) {
    // Leaves a fifth of the width free at each end. A width of 100 gives a line from 20 to 80, or
    // 16 points spaced 4 apart.
    const int first = Round(size.width() / 5.0);
    const int last = size.width() - first;
    const int y = Round(size.height() / 2.0);
    style.ApplyToCanvas(canvas);
    if (style.LineBetweenPoints.Value) {
        canvas.Line(QPoint(first, y), QPoint(last, y));
        return;
    }
    for (int x = first; x <= last; x += PointSpacing) canvas.SetPixel({x, y}, style.Color.Value);
}

void DrawLabelSample(Canvas& canvas, QSize size, const TCurveLabel& label) {
    SetUnzoomedFont(canvas, label.LabelFont.Value);
    TextOutVCentred(canvas, {LabelIndent, size.height() / 2}, label.LabelText());
}

void DrawTextSample(Canvas& canvas, const QString& text, const Font& font, double angle) {
    SetUnzoomedFont(canvas, font);
    // The font is set before this, since the indent is one text height and grows with it.
    TextOutRotated(canvas, {canvas.TextHeight(), TextBaseline}, angle, text);
}

void DrawMarginSample(Canvas& canvas, QSize size, const MarginSample& sample) {
    // The pen takes the background colour too, or the filled rectangle would show an outline.
    canvas.SetPen({.Color = sample.background});
    canvas.SetBrush({.Color = sample.background});
    canvas.Rectangle(QRect({}, size));

    // Built from two corners, so the right edge is the width itself and not one less: width 100
    // with a right margin of 10 puts the edge at 90.
    const QRect area = QRect({}, QPoint(size.width(), size.height())) - sample.margins;
    const auto line = [&](TColor color, QPoint from, QPoint to) {
        canvas.SetPen({.Color = color});
        canvas.Line(from, to);
    };
    line(clBlack, area.bottomLeft(), area.bottomRight());
    line(clBlack, area.topLeft(), area.bottomLeft());
    line(clRed, area.bottomLeft(), area.topRight());
    if (sample.border) {
        line(sample.yAxisColor, area.topLeft(), area.topRight());
        line(sample.xAxisColor, area.bottomRight(), area.topRight());
    }
}

void DrawPagePreview(Canvas& canvas, QSize size, const TPrintSettings& settings) {
    const QMargins margins(settings.XLeft.IntValue, settings.YTop.IntValue,
                           settings.XRight.IntValue, settings.YBottom.IntValue);
    const QRect plot = QRect({}, size) - margins;
    // The rectangle is drawn in either case; a framed plot only gets a thicker line.
    canvas.SetPen({.Width = settings.FramePlot.Value ? 2 : 1});
    canvas.SetBrush({.Style = bsClear});
    canvas.Rectangle(plot);

    // right() of a QRect is one less than left plus width, and the 1 makes up for it. A plot from
    // 20 with width 180 has right() 199, and its axes end at 190.
    const QRect axes = plot.adjusted(AxisInset, AxisInset, 1 - AxisInset, 1 - AxisInset);
    canvas.SetPen({});
    canvas.Polyline(std::array<QPointF, 3>{axes.topLeft(), axes.bottomLeft(), axes.bottomRight()});

    if (!settings.IndicateHoles.Value) return;
    for (const int along : HolePositions) {
        const QPoint hole(HoleEdgeDistance, along);
        // Portrait puts the holes down the left edge, the first at 9, 25. Swapping x and y for
        // landscape puts them along the top, the first at 25, 9.
        DrawHole(canvas, settings.PaperOrientation.Value == poPortrait ? hole : hole.transposed());
    }
}

}  // namespace tarvone
