#include "plot/render/axis_drawing.h"

#include <numbers>

#include "plot/model/axis_ticks.h"
#include "plot/render/text_output.h"

namespace tarvone {
namespace {

void DrawTitle(Canvas& canvas, const TLogLinAxis& axis) {
    axis.TitleFont.ApplyToCanvas(canvas);
    const QString& title = axis.Title.Value;
    const int margin = axis.TitleMargin.Pixels(axis.PixelsPerMmAcross());
    if (axis.IsX()) {
        const int bottom = axis.BandBottom + margin + canvas.TextHeight();
        TextOutCentred(canvas, {(axis.FrameLeft + axis.FrameRight) / 2, bottom}, title);
    } else {
        const int start = (axis.FrameTop + axis.FrameBottom) / 2 + canvas.TextWidth(title) / 2;
        TextOutRotated(canvas, {axis.BandLeft - margin, start}, std::numbers::pi / 2, title);
    }
}

/// `foot` is the tick's pixel on the axis line.
void DrawTick(Canvas& canvas, const TLogLinAxis& axis, QPoint foot, const Tick& tick) {
    const TUnitValue& length = tick.major ? axis.MajorTickLength : axis.MinorTickLength;
    if (const int pixels = length.Pixels(axis.PixelsPerMmAcross()); pixels != 0) {
        axis.AxisStyle.ApplyToCanvas(canvas);
        canvas.Line(foot, foot + (axis.IsX() ? QPoint(0, pixels) : QPoint(-pixels, 0)));
    }

    if ((tick.major ? axis.LabelMajor : axis.LabelMinor).Value) {
        axis.LabelFont.ApplyToCanvas(canvas);
        const QString label = axis.LabelText(tick.value);
        if (axis.IsX()) {
            TextOutCentred(canvas, {foot.x(), axis.BandBottom}, label);
        } else {
            TextOutVCentred(canvas, {axis.BandLeft, foot.y()}, label);
        }
    }

    if ((tick.major ? axis.GridMajor : axis.GridMinor).Value) {
        axis.GridStyle.ApplyToCanvas(canvas);
        if (axis.IsX()) {
            canvas.Line(QPoint(foot.x(), axis.FrameTop), foot);
        } else if (foot.y() != axis.FrameBottom) {
            canvas.Line(foot, QPoint(axis.FrameRight, foot.y()));
        }
    }
}

}  // namespace

void DrawAxis(Canvas& canvas, const TLogLinAxis& axis) {
    if (axis.HasTitle()) DrawTitle(canvas, axis);

    const QPoint origin(axis.FrameLeft, axis.FrameBottom);
    const auto at = [&](int pixel) {
        return axis.IsX() ? QPoint(pixel, origin.y()) : QPoint(origin.x(), pixel);
    };
    const int end = axis.IsX() ? axis.FrameRight : axis.FrameTop;
    const AxisScale scale(axis.Limits(), axis.IsLog(), axis.IsX() ? origin.x() : origin.y(), end);
    for (const Tick& tick : AxisTicks(axis))
        DrawTick(canvas, axis, at(scale.Pixel(tick.value)), tick);

    // Last, so that the ends of the grid lines do not break it.
    axis.AxisStyle.ApplyToCanvas(canvas);
    canvas.Line(origin, at(end));
}

}  // namespace tarvone
