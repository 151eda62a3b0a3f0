#include "plot/render/plot_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "plot/render/axis_drawing.h"
#include "plot/render/curve_drawing.h"
#include "plot/render/label_space.h"
#include "plot/render/text_output.h"

namespace tarvone {
namespace {

/// Screen pixels between the legend's frame and its lines; on paper the gap is as wide.
constexpr int LogoPadding = 5;

/// The most of the plot area's width and of its height that the legend may cover: in a small
/// window its lines are written smaller, so that the curves stay in view.
constexpr double LogoShareOfFrame = 0.5;

/// How far the legend's lines may shrink for a small window. Any smaller, and they could not be
/// read: the legend is then left out.
constexpr double LeastLogoShrink = 0.5;
constexpr double LogoShrinkStep = 0.9;

void DrawBackground(Canvas& canvas, const TPlotSettings& settings) {
    canvas.SetPen({.Color = settings.BackgroundColor});
    canvas.SetBrush({.Color = settings.BackgroundColor});
    canvas.Rectangle(QRect(QPoint(), settings.PlotSize).adjusted(-1, -1, 1, 1));
}

void DrawFrameLines(Canvas& canvas, const QRect& frame) {
    canvas.SetPen({});
    canvas.Line(frame.topLeft(), frame.topRight());
    canvas.Line(frame.bottomRight(), frame.topRight());
}

QRect LogoBox(LogoCorner corner, QSize size, const QRect& frame) {
    QRect box(QPoint(), size);
    switch (corner) {
        case LogoCorner::BottomLeft: box.moveBottomLeft(frame.bottomLeft()); break;
        case LogoCorner::TopLeft: box.moveTopLeft(frame.topLeft()); break;
        case LogoCorner::BottomRight: box.moveBottomRight(frame.bottomRight()); break;
        case LogoCorner::TopRight: box.moveTopRight(frame.topRight()); break;
    }
    return box;
}

/// The legend's lines, at `factor` times their sizes.
void UseFontOf(Canvas& canvas, double factor, const LogoLine& line) {
    canvas.SetFont(WithSize(line.Font, std::max(Round(line.Font.Size * factor), 1)));
}

int LogoPaddingOn(const Canvas& canvas) {
    return Round(LogoPadding * canvas.PixelsPerInch() / ScreenPixelsPerInch());
}

/// The legend's frame, round its lines, and the factor of their sizes; nothing where the legend
/// would cover too much of the plot area even at its least size.
struct LogoLayout {
    QRect box;
    double factor;
};

std::optional<LogoLayout> LogoArea(Canvas& canvas, const TLogoList& logo, const QRect& frame) {
    const auto boxAt = [&](double factor) {
        QSize lines(0, 0);
        for (const LogoLine& line : logo) {
            UseFontOf(canvas, factor, line);
            lines = {std::max(lines.width(), canvas.TextWidth(line.Text)),
                     std::min(lines.height() + canvas.TextHeight(), IntegerLimit)};
        }
        return LogoBox(logo.Corner, lines.grownBy(QMargins() + LogoPaddingOn(canvas)), frame);
    };
    const auto fits = [&](const QRect& box) {
        return box.width() <= LogoShareOfFrame * frame.width() &&
               box.height() <= LogoShareOfFrame * frame.height();
    };
    const QRect box = boxAt(logo.Factor());
    if (fits(box)) return LogoLayout{box, logo.Factor()};
    double shrink = std::min(LogoShareOfFrame * frame.width() / box.width(),
                             LogoShareOfFrame * frame.height() / box.height());
    for (; shrink >= LeastLogoShrink; shrink *= LogoShrinkStep) {
        const QRect shrunk = boxAt(logo.Factor() * shrink);
        if (fits(shrunk)) return LogoLayout{shrunk, logo.Factor() * shrink};
    }
    return std::nullopt;
}

void DrawLogo(Canvas& canvas, const TLogoList& logo, const QRect& frame, TColor background) {
    const auto below = [&](int y) { return std::min(y + canvas.TextHeight(), IntegerLimit); };
    const int padding = LogoPaddingOn(canvas);
    const std::optional<LogoLayout> area = LogoArea(canvas, logo, frame);
    if (!area) return;
    const QRect& box = area->box;
    canvas.SetPen({.Color = logo.FrameColor});
    canvas.SetBrush({.Color = background, .Style = logo.BrushStyle});
    canvas.Rectangle(box);

    int y = box.top() + padding;
    for (const LogoLine& line : logo) {
        UseFontOf(canvas, area->factor, line);
        y = below(y);
        TextOutCentred(canvas, {box.left() + box.width() / 2, y}, line.Text);
    }
}

/// Takes the room of the legend and of the texts, so that no label of a curve is written over
/// them: the legend would hide it, and a label and a text on top of each other are both unreadable.
void TakeRoomOfTexts(Canvas& canvas, const PlotModel& plot, const PlotGeometry& geometry,
                     LabelSpace& space) {
    if (plot.Logo.Visible) {
        if (const auto area = LogoArea(canvas, plot.Logo, geometry.Frame())) {
            space.Take(QRectF(area->box));
        }
    }
    for (const TTextSettings& text : plot.Texts) {
        const std::optional<QPoint> point = text.PixelPoint(geometry);
        if (!point || text.Text.Value.isEmpty()) continue;
        text.Font.ApplyToCanvas(canvas);
        const QSize size(canvas.TextWidth(text.Text.Value), canvas.TextHeight());
        if (text.Alignment == TextAlignment::Rotated) {
            const double upright =
                std::remainder(UprightAngle(text.Angle.Value), 2 * std::numbers::pi);
            space.Take(DigitsOutline(*point, RotatedTextExtent(size, upright)));
        } else {
            space.Take(DigitsArea(QRect(AlignedTopLeft(*point, size, text.Alignment), size)));
        }
    }
}

void DrawText(Canvas& canvas, const TTextSettings& text, const PlotGeometry& geometry) {
    const std::optional<QPoint> point = text.PixelPoint(geometry);
    if (!point) return;
    text.Font.ApplyToCanvas(canvas);
    TextOutAligned(canvas, *point, text.Text.Value, text.Alignment, text.Angle.Value);
}

bool HasPageFrame(const PlotModel& plot) {
    return plot.PlotSettings.Wysiwyg && plot.PrintSettings.FramePlot.Value;
}

/// The frame round the page, which page-true views and prints draw.
QRect PageFrame(const TPlotSettings& settings, const TPrintSettings& print) {
    // On paper the drawing begins behind the unprintable strips; on the screen there are none.
    const PrintPageLayout page = settings.Printing ? GetPrintPageLayout() : PrintPageLayout();
    const auto inset = [&](const TInteger& margin, double strip, double pixelsPerMm) {
        return Round(pixelsPerMm * settings.Zoom * std::max(margin.IntValue - strip, 0.0));
    };
    const QSize size = settings.PlotSize;
    return {QPoint(inset(print.XLeft, page.LeftMm, settings.PixelsPerMmX),
                   inset(print.YTop, page.TopMm, settings.PixelsPerMmY)),
            QPoint(size.width() - inset(print.XRight, page.RightMm, settings.PixelsPerMmX),
                   size.height() - inset(print.YBottom, page.BottomMm, settings.PixelsPerMmY))};
}

void DrawPageFrame(Canvas& canvas, const QRect& frame) {
    canvas.SetPen({});
    canvas.Polyline(std::array<QPointF, 5>{frame.topLeft(), frame.bottomLeft(), frame.bottomRight(),
                                           frame.topRight(), frame.topLeft()});
}

/// Takes the page frame's lines and all beyond them, so that no label is written across them.
void TakeBeyondPageFrame(const QRect& frame, QSize size, LabelSpace& space) {
    // Far enough beyond the drawing on every side; the frame's lines are a pixel wide.
    const QPointF far(2.0 * size.width() + 1, 2.0 * size.height() + 1);
    const QPointF near = -far;
    space.Take(QRectF(near, QPointF(far.x(), frame.top() + 1)));
    space.Take(QRectF(QPointF(near.x(), frame.bottom()), far));
    space.Take(QRectF(near, QPointF(frame.left() + 1, far.y())));
    space.Take(QRectF(QPointF(frame.right(), near.y()), far));
}

LabelSpace DrawDiagram(Canvas& canvas, const PlotModel& plot) {
    const TPlotSettings& settings = plot.PlotSettings;
    const PlotTransform transform = plot.Transform();
    const QRect frame = transform.Geometry().Frame();

    // A label among the numbers of a scale would be read as one of them.
    LabelSpace labels;
    for (const TLogLinAxis* axis : {&plot.XAxis, &plot.YAxis}) {
        const QRectF numbers = DrawAxis(canvas, *axis);
        if (!numbers.isEmpty()) labels.Take(numbers);
    }
    if (settings.DrawBorder.Value) DrawFrameLines(canvas, frame);
    for (const TCurve& curve : plot.Curves) DrawCurve(canvas, curve, transform);
    TakeRoomOfTexts(canvas, plot, transform.Geometry(), labels);
    if (HasPageFrame(plot)) {
        TakeBeyondPageFrame(PageFrame(settings, plot.PrintSettings), settings.PlotSize, labels);
    }
    DrawLabels(canvas, plot.Curves.Items(), transform, labels, settings.BackgroundColor);
    if (settings.DisplayCurveNames) DrawNames(canvas, plot.Curves, frame);
    if (plot.Logo.Visible) DrawLogo(canvas, plot.Logo, frame, settings.BackgroundColor);
    for (const TTextSettings& text : plot.Texts) DrawText(canvas, text, transform.Geometry());
    return labels;
}

}  // namespace

LabelSpace DrawPlotOn(Canvas& canvas, const PlotModel& plot) {
    DrawBackground(canvas, plot.PlotSettings);
    LabelSpace labels;
    if (plot.GetGeometry().HasPlotArea()) labels = DrawDiagram(canvas, plot);
    if (HasPageFrame(plot)) DrawPageFrame(canvas, PageFrame(plot.PlotSettings, plot.PrintSettings));
    return labels;
}

}  // namespace tarvone
