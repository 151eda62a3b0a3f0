/*
 * Paints the state of editing over a finished picture, without changing the plot or the state. The
 * selected curve is drawn again in its selection colour through an ordinary canvas. InvertingPen
 * then switches the same painter to inverting strokes for the marks and rubber shapes. It does not
 * switch back, so the curve has to come first.
 */
#include "plot/view/overlay.h"

#include <QPainter>

#include "platform/painter_canvas.h"
#include "plot/render/curve_drawing.h"

namespace tarvone {
namespace {

/// From the middle of a focus mark to its sides.
constexpr double FocusMarkReachMm = 1;

/// Strokes that invert what lies under them, so that they show on any colour.
class InvertingPen {
public:
    explicit InvertingPen(QPainter& painter) : painter_(painter) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        // The difference from white turns a channel value of 200 into 55, and a second stroke over
        // the same pixel would bring 200 back.
        painter_.setCompositionMode(QPainter::CompositionMode_Difference);
        painter_.setBrush(Qt::NoBrush);
    }

    void Line(const QPolygon& points) {
        painter_.setPen(Qt::white);
        painter_.drawPolyline(points);
    }

    void DottedOutline(const QPolygon& corners) {
        painter_.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter_.drawPolygon(corners);
    }

    void FocusMark(QPoint centre, const PlotGeometry& geometry) {
        const QPoint reach(Round(FocusMarkReachMm * geometry.PixelsPerMmX),
                           Round(FocusMarkReachMm * geometry.PixelsPerMmY));
        // The pattern counts in pen widths: one on, one off. QPen's default square cap would
        // lengthen the dashes at both ends and close the gaps.
        QPen pen(Qt::white, 1, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({1, 1});
        painter_.setPen(pen);
        painter_.drawPolygon(QRect(centre - reach, centre + reach));
    }

private:
    QPainter& painter_;
};

void DrawSelectionMarks(InvertingPen& pen, const PlotModel& plot, const EditState& state) {
    const PlotGeometry geometry = plot.GetGeometry();
    if (const auto* text = state.SelectedText.In(plot.Texts); text && state.SelectedText.Marked) {
        for (const QPoint corner : text->Corners) pen.FocusMark(corner, geometry);
    }
    if (state.MarkedAxis) {
        const QRect frame = geometry.Frame();
        const bool isX = state.MarkedAxis == AxisOrientation::X;
        // Both axes start at this corner; the second mark goes to the far end of the chosen one.
        pen.FocusMark(frame.bottomLeft(), geometry);
        pen.FocusMark(isX ? frame.bottomRight() : frame.topLeft(), geometry);
    }
}

void DrawRubberShapes(InvertingPen& pen, const PlotTransform& transform, const EditState& state) {
    QPolygon polyline;
    for (const TCoordinate point : state.Polyline) polyline << transform.WorldToPixel(point);
    // The pointer is one more point of the same path. As a separate stroke, the line could invert
    // the shared pixel twice and leave a hole there.
    if (state.RubberLine) polyline << transform.WorldToPixel(state.RubberLine->End);
    pen.Line(polyline);

    if (const auto& band = state.RubberBand) {
        pen.DottedOutline(
            QRect::span(transform.WorldToPixel(band->Start), transform.WorldToPixel(band->End)));
    }
    if (state.DragFrame) {
        const auto [topLeft, topRight, bottomLeft, bottomRight] = *state.DragFrame;
        // The frame is stored row by row; the bottom corners change places here so that the
        // outline runs round the text instead of crossing itself.
        pen.DottedOutline(QPolygon({topLeft, topRight, bottomRight, bottomLeft}));
    }
}

}  // namespace

void DrawOverlay(QPainter& painter, const PlotModel& plot, const EditState& state) {
    if (!plot.GetGeometry().HasPlotArea()) return;
    const PlotTransform transform = plot.Transform();
    if (const auto* curve = state.SelectedCurve.In(plot.Curves);
        curve && state.SelectedCurve.Marked) {
        PainterCanvas canvas(painter);
        DrawCurve(canvas, *curve, transform, plot.PlotSettings.CurveSelectColor);
    }
    InvertingPen pen(painter);
    DrawSelectionMarks(pen, plot, state);
    DrawRubberShapes(pen, transform, state);
}

}  // namespace tarvone
