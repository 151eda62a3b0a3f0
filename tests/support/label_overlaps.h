#pragma once

#include <cmath>

#include <QStringList>

#include "plot/model/plot_model.h"
#include "plot/render/label_space.h"
#include "plot/render/plot_drawing.h"
#include "tests/support/recording_canvas.h"

namespace tarvone::testing {

/// Where the digits of a text stand that was written at `text.topLeft`, turned by `text.angle`,
/// less a pixel all round: placed in whole pixels, labels that touch may seem to overlap by less.
inline TextOutline DigitsOf(RecordingCanvas& canvas, const RecordingCanvas::DrawnText& text) {
    constexpr double RoundingPixels = 1;
    canvas.SetFont(text.font);
    const QPointF unit(std::cos(text.angle), -std::sin(text.angle));
    const QPointF down(-unit.y(), unit.x());
    const QPointF top = QPointF(text.topLeft) +
                        (1 - DigitsHeight) / 2 * canvas.TextHeight() * down +
                        RoundingPixels * (unit + down);
    const QPointF across = (DigitsHeight * canvas.TextHeight() - 2 * RoundingPixels) * down;
    const QPointF along = (canvas.TextWidth(text.text) - 2 * RoundingPixels) * unit;
    return {top + across, top + across + along, top + along, top};
}

/// The digits of a label with the room before and after them that tells it from a neighbour in
/// its row: some of a blank.
inline TextOutline SpacedDigitsOf(RecordingCanvas& canvas, const RecordingCanvas::DrawnText& text) {
    constexpr double GapInHeights = 0.15;
    const TextOutline digits = DigitsOf(canvas, text);
    const QPointF along = digits[1] - digits[0];
    const double length = std::hypot(along.x(), along.y());
    if (length == 0) return digits;
    const QPointF gap = GapInHeights * canvas.TextHeight() / length * along;
    return {digits[0] - gap, digits[1] + gap, digits[2] + gap, digits[3] - gap};
}

struct DrawnLabels {
    int written = 0;
    QStringList overlapping;  ///< on or against an axis number, a text or a label written before
};

/// Draws `plot` at `size` and looks at the labels of its curves that were written.
inline DrawnLabels DrawLabelsAt(PlotModel plot, QSize size) {
    QStringList labels;
    for (const TCurve& curve : plot.Curves) labels += curve.CurveLabel.LabelText();
    QStringList texts;
    for (const TTextSettings& text : plot.Texts) texts += text.Text.Value;
    RecordingCanvas canvas;
    plot.Layout(canvas, size);
    DrawPlotOn(canvas, plot);

    DrawnLabels drawn;
    LabelSpace space;
    const auto recorded = canvas.texts;
    // The axis keeps its own numbers apart, and a text stands where it was put; a label keeps
    // clear of both.
    const auto isNumber = [&](const RecordingCanvas::DrawnText& text) {
        canvas.SetFont(text.font);
        return text.topLeft.x() == plot.YAxis.BandLeft ||
               text.topLeft.y() + canvas.TextHeight() == plot.XAxis.BandBottom;
    };
    for (const auto& text : recorded) {
        if (isNumber(text) || (texts.contains(text.text) && !labels.contains(text.text))) {
            space.Take(DigitsOf(canvas, text));
        }
    }
    for (const auto& text : recorded) {
        if (isNumber(text) || !labels.contains(text.text)) continue;
        const TextOutline digits = DigitsOf(canvas, text);
        ++drawn.written;
        if (!space.IsFree(SpacedDigitsOf(canvas, text))) drawn.overlapping += text.text;
        space.Take(digits);
    }
    return drawn;
}

}  // namespace tarvone::testing
