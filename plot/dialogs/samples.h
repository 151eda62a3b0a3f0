#pragma once

#include <QMargins>

#include "plot/model/curve_label.h"
#include "plot/model/plot_settings.h"

// What the sample panes of the dialogs show, each on a white pane of `size` pixels.

namespace tarvone {

void DrawLineSample(Canvas& canvas, QSize size, const TLineStyle& style);
void DrawLabelSample(Canvas& canvas, QSize size, const TCurveLabel& label);

/// `angle` is in radians.
void DrawTextSample(Canvas& canvas, const QString& text, const Font& font, double angle);

struct MarginSample {
    QMargins margins;  ///< pixels of the sample
    TColor background = clWhite;
    bool border = true;
    TColor xAxisColor = clBlack;
    TColor yAxisColor = clBlack;
};
void DrawMarginSample(Canvas& canvas, QSize size, const MarginSample& sample);

/// The sheet at one pixel per millimetre.
void DrawPagePreview(Canvas& canvas, QSize size, const TPrintSettings& settings);

}  // namespace tarvone
