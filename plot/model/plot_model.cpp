/*
 * Lays out a plot and keeps its parts in one mode and zoom. Layout brings margins, axes and text
 * extents into line with a canvas and a size, in an order where each step uses the results of
 * earlier ones; GetGeometry then sums up the outcome for drawing and for placing texts.
 */
#include "plot/model/plot_model.h"

namespace tarvone {

PlotGeometry PlotModel::GetGeometry() const {
    // On the page the margins, and with them the distances of texts from the plot area, grow with
    // the zoom.
    const double zoom = PlotSettings.Wysiwyg ? PlotSettings.Zoom : 1;
    return {.XLeft = PlotSettings.XLeft.Pixels(),
            .XRight = PlotSettings.XRight.Pixels(),
            .YTop = PlotSettings.YTop.Pixels(),
            .YBottom = PlotSettings.YBottom.Pixels(),
            .Height = PlotSettings.PlotSize.height(),
            .Width = PlotSettings.PlotSize.width(),
            .XRange = XAxis.Limits(),
            .YRange = YAxis.Limits(),
            .XLog = XAxis.IsLog(),
            .YLog = YAxis.IsLog(),
            .PixelsPerMmX = zoom * PlotSettings.PixelsPerMmX,
            .PixelsPerMmY = zoom * PlotSettings.PixelsPerMmY};
}

void PlotModel::Layout(Canvas& canvas, QSize size) {
    PlotSettings.PlotSize = size;
    PlotSettings.SetPixelsPerMm(canvas.PixelsPerMm(), canvas.PixelsPerMm());
    for (TMarginValue* margin : PlotSettings.Margins()) {
        margin->Unwiden();
        margin->SyncScaled();
    }
    // The print margins have to be in place before SetZoom, which applies the current zoom to them
    // and everything else.
    if (PlotSettings.Wysiwyg) PlotSettings.ApplyPrintMargins(PrintSettings, GetPrintPageLayout());
    SetZoom(PlotSettings.Zoom);

    for (TLogLinAxis* axis : {&XAxis, &YAxis}) {
        // The range has to be settled before FitMargin, since the labels that need room depend on
        // it.
        if (!axis->HasRange()) Autoscale(*axis, Curves);
        axis->PixelsPerMmX = axis->PixelsPerMmY = canvas.PixelsPerMm();
        axis->MakeDrawable();
        axis->FitMargin(canvas, PlotSettings);
    }

    // Taken after the loop, because fitting either axis may widen a margin and so move the frame
    // of both.
    const PlotGeometry geometry = GetGeometry();
    XAxis.Place(canvas, geometry.Frame());
    YAxis.Place(canvas, geometry.Frame());
    Texts.UpdateExtents(canvas, geometry);
}

// Equal limits are no range, so Layout calls Autoscale for both axes.
void PlotModel::ResetAxisRanges() {
    XAxis.cMin.Value = XAxis.cMax.Value = YAxis.cMin.Value = YAxis.cMax.Value = 0;
}

void PlotModel::SetZoom(double zoom) {
    XAxis.SetZoom(zoom);
    YAxis.SetZoom(zoom);
    Logo.ScaleFactor = zoom;
    PlotSettings.SetZoom(zoom);
    for (TCurve& curve : Curves) curve.SetZoom(zoom);
    for (TTextSettings& text : Texts) text.SetZoom(zoom);
}

void PlotModel::SetWysiwyg(bool on, Canvas& canvas, QSize size) {
    XAxis.SetWysiwyg(on);
    YAxis.SetWysiwyg(on);
    Logo.Scaled = on;
    PlotSettings.SetWysiwyg(on);
    for (TCurve& curve : Curves) curve.SetWysiwyg(on);
    // Texts change mode last, as they need the geometry that Layout produces for the new mode at
    // zoom 1. Their extents are then measured again, because the change can alter them.
    SetZoom(1);
    Layout(canvas, size);

    const PlotGeometry geometry = GetGeometry();
    for (TTextSettings& text : Texts) text.SetWysiwyg(on, geometry);
    Texts.UpdateExtents(canvas, geometry);
}

void PlotModel::AddCurve(TCurve curve) {
    curve.SetWysiwyg(PlotSettings.Wysiwyg);
    curve.SetZoom(PlotSettings.Zoom);
    Curves.AddCopy(std::move(curve));
}

void PlotModel::AddText(TTextSettings text) {
    text.Wysiwyg = text.Font.Scaled = PlotSettings.Wysiwyg;
    // Drops whatever the text kept from where it came from.
    text.Kept.reset();
    text.SetZoom(PlotSettings.Zoom);
    Texts.Add(std::move(text));
}

void Autoscale(TLogLinAxis& axis, const TCurves& curves) {
    const std::optional<Range> positive =
        axis.IsX() ? curves.XExtentAbove(AxisResolution) : curves.YExtentAbove(AxisResolution);
    // Without points above AxisResolution, a logarithmic axis also falls through to the linear
    // rule.
    if (axis.IsLog() && positive) {
        axis.SetRange(LogOutwardRange(*positive));
    } else {
        axis.Autoscale(axis.IsX() ? curves.XRange() : curves.YRange());
    }
}

}  // namespace tarvone
