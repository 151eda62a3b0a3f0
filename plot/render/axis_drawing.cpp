#include "plot/render/axis_drawing.h"

#include <array>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

#include "plot/model/axis_ticks.h"
#include "plot/render/label_space.h"
#include "plot/render/regular_step.h"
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

    if ((tick.major ? axis.GridMajor : axis.GridMinor).Value) {
        axis.GridStyle.ApplyToCanvas(canvas);
        if (axis.IsX()) {
            canvas.Line(QPoint(foot.x(), axis.FrameTop), foot);
        } else if (foot.y() != axis.FrameBottom) {
            canvas.Line(foot, QPoint(axis.FrameRight, foot.y()));
        }
    }
}

/// Along the axis, the pixels that the label of a value takes with its gap: [first, first +
/// length).
struct LabelRun {
    int first;
    int length;
};

LabelRun RunOf(Canvas& canvas, const TLogLinAxis& axis, const AxisScale& scale, double value) {
    const int length = axis.IsX() ? canvas.TextWidth(axis.LabelText(value) + ' ')
                                  : Round(DigitsHeight * canvas.TextHeight());
    return {scale.Pixel(value) - length / 2, length};
}

/// Whether the labels of the values that `step` keeps stand clear of each other.
bool LabelsFit(Canvas& canvas, const TLogLinAxis& axis, const std::vector<double>& values,
               const AxisScale& scale, const RegularStep& step) {
    std::optional<LabelRun> last;
    for (std::size_t i = step.offset; i < values.size(); i += step.stride) {
        const LabelRun run = RunOf(canvas, axis, scale, values[i]);
        if (last && last->first < run.first + run.length &&
            run.first < last->first + last->length) {
            return false;
        }
        last = run;
    }
    return true;
}

/// Where the labels of the major ticks do not all fit, every second, fifth, tenth, ... of them is
/// labelled, so that the scale keeps a regular step; on a linear scale the labelled ones are the
/// multiples of the wider step where the values allow. The values to label, in the order of the
/// ticks.
std::vector<double> EvenlyThinned(Canvas& canvas, const TLogLinAxis& axis,
                                  const std::vector<double>& values, const AxisScale& scale) {
    constexpr std::array Strides{1, 2, 5, 10, 20, 50, 100, 200, 500};
    const std::optional<RegularStep> step = FindRegularStep(
        values, Strides, !axis.IsLog(),
        [&](const RegularStep& tried) { return LabelsFit(canvas, axis, values, scale, tried); });
    if (!step) return values.empty() ? values : std::vector<double>{values.front()};
    std::vector<double> kept;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (step->Keeps(i)) kept.push_back(values[i]);
    }
    return kept;
}

std::vector<double> ValuesOf(const std::vector<Tick>& ticks, bool major) {
    std::vector<double> values;
    for (const Tick& tick : ticks) {
        if (tick.major == major) values.push_back(tick.value);
    }
    return values;
}

/// The labels of the major ticks keep a regular step; those of minor ticks come after them, and
/// one that would run into a label already written is left out. An axis none of whose labelled
/// ticks lies in its range, such as a narrow logarithmic one, is labelled at its two ends instead.
/// Returns the area that the digits cover.
QRectF DrawLabels(Canvas& canvas, const TLogLinAxis& axis, const std::vector<Tick>& ticks,
                  const AxisScale& scale) {
    axis.LabelFont.ApplyToCanvas(canvas);
    std::map<int, int> written;  // along the axis: the last pixel of each label, and its first
    QRectF covered;
    const auto write = [&](double value) {
        const QString label = axis.LabelText(value);
        const int pixel = scale.Pixel(value);
        const auto [first, length] = RunOf(canvas, axis, scale, value);
        const auto next = written.lower_bound(first);
        if (next != written.end() && next->second < first + length) return;

        written.emplace(first + length - 1, first);
        const QPoint point =
            axis.IsX() ? QPoint(pixel, axis.BandBottom) : QPoint(axis.BandLeft, pixel);
        const TextAlignment alignment =
            axis.IsX() ? TextAlignment::Centred : TextAlignment::VCentred;
        const QSize size(canvas.TextWidth(label), canvas.TextHeight());
        covered |= DigitsArea(QRect(AlignedTopLeft(point, size, alignment), size));
        TextOutAligned(canvas, point, label, alignment);
    };
    if (axis.LabelMajor.Value) {
        for (const double value : EvenlyThinned(canvas, axis, ValuesOf(ticks, true), scale)) {
            write(value);
        }
    }
    if (axis.LabelMinor.Value) {
        for (const double value : ValuesOf(ticks, false)) write(value);
    }
    const bool labelled = axis.LabelMajor.Value || axis.LabelMinor.Value;
    const bool drawable = axis.cMin.Value < axis.cMax.Value && HasFiniteWidth(axis.Limits());
    if (labelled && written.empty() && drawable) {
        for (const double limit : {axis.cMin.Value, axis.cMax.Value}) write(limit);
    }
    return covered;
}

}  // namespace

QRectF DrawAxis(Canvas& canvas, const TLogLinAxis& axis) {
    if (axis.HasTitle()) DrawTitle(canvas, axis);

    const QPoint origin(axis.FrameLeft, axis.FrameBottom);
    const auto at = [&](int pixel) {
        return axis.IsX() ? QPoint(pixel, origin.y()) : QPoint(origin.x(), pixel);
    };
    const int end = axis.IsX() ? axis.FrameRight : axis.FrameTop;
    const AxisScale scale(axis.Limits(), axis.IsLog(), axis.IsX() ? origin.x() : origin.y(), end);
    const std::vector<Tick> ticks = AxisTicks(axis);
    for (const Tick& tick : ticks) DrawTick(canvas, axis, at(scale.Pixel(tick.value)), tick);
    QRectF labels = DrawLabels(canvas, axis, ticks, scale);
    // A text in the column of the Y axis's numbers reads as one of them, even between two.
    if (!axis.IsX() && !labels.isEmpty()) {
        labels |= QRectF(QPointF(axis.BandLeft, axis.FrameTop),
                         QPointF(axis.FrameLeft, axis.FrameBottom));
    }

    // Last, so that the ends of the grid lines do not break it.
    axis.AxisStyle.ApplyToCanvas(canvas);
    canvas.Line(origin, at(end));
    return labels;
}

}  // namespace tarvone
