#pragma once

#include <QByteArray>
#include <QImage>

#include "platform/canvas.h"
#include "plot/model/plot_model.h"
#include "plot/render/label_space.h"

// A plot that is laid out for the screen, on other devices. None of this changes the plot.

namespace tarvone {

/// The part `area` of the plot, with `scale` device pixels to each of its own. Throws
/// std::runtime_error when that is too much to hold in memory. `labels` gets the room that the
/// numbers and labels of the whole plot take.
QImage PlotImage(const PlotModel& plot, const QRect& area, double scale,
                 LabelSpace* labels = nullptr);

/// The whole plot, pixel for pixel.
QImage PlotImage(const PlotModel& plot);

/// The content of a .bmp and of a .wmf file.
QByteArray BitmapFileBytes(const PlotModel& plot);
QByteArray MetafileBytes(const PlotModel& plot);

/// Draws on a page of the current printer what the page-true mode shows.
void DrawOnPaper(Canvas& page, PlotModel plot);

}  // namespace tarvone
