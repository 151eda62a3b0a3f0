#pragma once

#include <QSize>

#include "plot/model/axis.h"
#include "plot/model/curve_list.h"
#include "plot/model/legend.h"
#include "plot/model/plot_settings.h"
#include "plot/model/text.h"

namespace tarvone {

/// Everything that a plot shows and stores, as one value without a window.
struct PlotModel {
    TCurves Curves;
    TTextList Texts;
    TLogoList Logo;
    TPrintSettings PrintSettings;
    TLogLinAxis XAxis{AxisOrientation::X};
    TLogLinAxis YAxis{AxisOrientation::Y};
    TPlotSettings PlotSettings;

    PlotGeometry GetGeometry() const;
    PlotTransform Transform() const { return PlotTransform(GetGeometry()); }

    /// Fits the plot to a drawing of `size` on the device of `canvas`, which only measures. An axis
    /// without a range takes that of the curves, and a margin too narrow for its labels grows.
    void Layout(Canvas& canvas, QSize size);

    /// Makes the next layout take both ranges from the curves.
    void ResetAxisRanges();

    void SetZoom(double zoom);

    /// Enters or leaves the page-true mode at zoom 1, with a layout for the new mode.
    void SetWysiwyg(bool on, Canvas& canvas, QSize size);

    /// These two append what they get in the plot's own mode and zoom.
    void AddCurve(TCurve curve);
    void AddText(TTextSettings text);

    bool operator==(const PlotModel&) const = default;
};

/// Gives `axis` the range of the curves' points on its own coordinate. A logarithmic axis that has
/// points above AxisResolution stays logarithmic: it covers those points (LogOutwardRange) and
/// keeps its ticks. Any other axis takes the linear rule of TAxisTickGrid::Autoscale.
void Autoscale(TLogLinAxis& axis, const TCurves& curves);

}  // namespace tarvone
