/*
 * Puts the same drawing on different devices by handing DrawPlotOn a canvas for an image, a
 * metafile or a page. An image that would be too large is refused before anything is painted.
 * Paper takes more steps: a copy of the plot is set up page-true for the screen, then laid out
 * again for the printer.
 */
#include "plot/render/plot_output.h"

#include <stdexcept>

#include <QBuffer>
#include <QPainter>
#include <QtMath>

#include "platform/metafile_canvas.h"
#include "platform/painter_canvas.h"
#include "platform/printer.h"
#include "plot/render/plot_drawing.h"

namespace tarvone {
namespace {

/// Half a gigabyte, and the file or the clipboard needs as much again.
constexpr qint64 MaxImagePixels = 1 << 27;

constexpr auto TooLarge = "The plot is too large for a bitmap. Zoom out and try again.";

}  // namespace

QImage PlotImage(const PlotModel& plot, const QRect& area, double scale, LabelSpace* labels) {
    const QSize size(qCeil(area.width() * scale), qCeil(area.height() * scale));
    // One factor is widened before multiplying, as 50,000 by 50,000 would overflow an int.
    if (qint64{size.width()} * size.height() > MaxImagePixels) throw std::runtime_error(TooLarge);
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) throw std::runtime_error(TooLarge);
    // Set before the painter starts, which then takes plot coordinates and scales them itself.
    image.setDevicePixelRatio(scale);

    QPainter painter(&image);
    painter.translate(-area.topLeft());
    PainterCanvas canvas(painter);
    LabelSpace drawn = DrawPlotOn(canvas, plot);
    if (labels) *labels = std::move(drawn);
    painter.end();
    return image;
}

QImage PlotImage(const PlotModel& plot) {
    return PlotImage(plot, QRect(QPoint(), plot.PlotSettings.PlotSize), 1);
}

QByteArray BitmapFileBytes(const PlotModel& plot) {
    QBuffer file;
    if (!PlotImage(plot).save(&file, "BMP")) throw std::runtime_error(TooLarge);
    return file.data();
}

QByteArray MetafileBytes(const PlotModel& plot) {
    TMetafileCanvas canvas(plot.PlotSettings.PlotSize);
    DrawPlotOn(canvas, plot);
    return canvas.FileBytes();
}

void DrawOnPaper(Canvas& page, PlotModel plot) {
    MeasuringCanvas screen;
    plot.SetWysiwyg(true, screen, GetScreenPageSize());
    // A copy, taken before the layout for the page replaces the geometry: curves and texts are
    // both converted from these screen measures.
    const PlotGeometry shown = plot.GetGeometry();

    TPlotSettings& settings = plot.PlotSettings;
    settings.Printing = true;
    if (!PrinterIsColor()) settings.BackgroundColor = clWhite;
    settings.ConvertMarginsToMm();
    plot.XAxis.PrepareForPrint();
    plot.YAxis.PrepareForPrint();
    for (TCurve& curve : plot.Curves) {
        curve.PrepareForPrint(shown.PixelsPerMmX, shown.PixelsPerMmY,
                              plot.PrintSettings.AddWidth.Value);
    }

    const PrintPageLayout layout = GetPrintPageLayout();
    plot.Layout(page, {layout.PageWidthPx, layout.PageHeightPx});
    // Texts wait until the page is laid out because they need the geometry of both screen and
    // paper.
    for (TTextSettings& text : plot.Texts) text.PrepareForPrint(shown, plot.GetGeometry());
    DrawPlotOn(page, plot);
}

}  // namespace tarvone
