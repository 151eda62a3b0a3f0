// The commands of TPlotSurface that open a format dialog. The plot changes only on OK.

#include <algorithm>
#include <ranges>

#include <QScopeGuard>

#include "plot/controls/message_dialog.h"
#include "plot/dialogs/axis_dialog.h"
#include "plot/dialogs/curve_style_dialog.h"
#include "plot/dialogs/page_setup_dialog.h"
#include "plot/dialogs/plot_format_dialog.h"
#include "plot/dialogs/text_format_dialog.h"
#include "plot/view/plot_container.h"
#include "plot/view/plot_surface.h"

namespace tarvone {
namespace {

// An axis without the automatic range keeps the limits that the user entered.
void AutoscaleIfAsked(TLogLinAxis& axis, const TCurves& curves) {
    if (axis.AutoMaxMin.Value) Autoscale(axis, curves);
}

/// The curve whose style stands for the family of `member`.
const TCurve& StyleSource(const TCurve& member, const TCurves& curves) {
    // A member with a visible label speaks for itself. Otherwise the curve that FindCurveType
    // gives for its type is taken; `member` must be in `curves`, or the search may find nothing to
    // dereference.
    return member.CurveLabel.IsShown() ? member
                                       : curves.At(*curves.FindCurveType(member.CurveType));
}

/// As the user sets them.
bool MarginsDiffer(TPlotSettings first, TPlotSettings second) {
    // Compares number and unit as entered, not the resulting length: 10 mm against 1 cm counts as
    // a difference.
    return std::ranges::any_of(std::views::iota(0, 4), [&](int side) {
        const TMarginValue& one = *first.Margins().at(side);
        const TMarginValue& other = *second.Margins().at(side);
        return one.MarginValue != other.MarginValue || one.UnitType != other.UnitType;
    });
}

}  // namespace

void TPlotSurface::FormatPlot() {
    if (!CheckCurves()) return;
    TPlotOptionsDlg dialog(this);
    // The surface can be larger than the widget around it, so the size handed over is cut to the
    // parent's, width and height separately.
    dialog.LoadSettings(plot_.PlotSettings, plot_.XAxis, plot_.YAxis,
                        parentWidget() ? size().boundedTo(parentWidget()->size()) : size());
    if (!dialog.Execute()) return;

    // StoreSettings overwrites the settings, and the margins are compared with the old ones
    // further down.
    const TPlotSettings before = plot_.PlotSettings;
    dialog.StoreSettings(plot_.PlotSettings, plot_.XAxis, plot_.YAxis);
    // The order counts: the dialog may just have switched the automatic range on, and whether a
    // text lies outside can be judged only by the final ranges.
    AutoscaleIfAsked(plot_.XAxis, plot_.Curves);
    AutoscaleIfAsked(plot_.YAxis, plot_.Curves);
    plot_.Texts.ToScreenIfOutside(GetGeometry());
    // On the sheet a text keeps its place, and the plot area would move away from it or over it.
    if (Container() && MarginsDiffer(before, plot_.PlotSettings)) Container()->UpdatePageSize();
    // The plot was changed directly here and not through Edit(), so this call is what has the
    // picture drawn again.
    DrawPlot();
}

void TPlotSurface::FormatAxis(TLogLinAxis& axis) {
    if (!CheckCurves()) return;
    // The axis is marked while its dialog is open. The mark is taken away before the result is
    // looked at, so that Cancel removes it too.
    editing_.MarkedAxis = axis.Orientation;
    update();
    const bool accepted = EditAxis(this, axis);
    editing_.MarkedAxis.reset();
    update();
    if (!accepted) return;

    AutoscaleIfAsked(axis, plot_.Curves);
    plot_.Texts.ToScreenIfOutside(GetGeometry());
    DrawPlot();
}

// Selects a curve of the type for the length of the command, without a mark on the plot. If the
// type has no curve, the selection stays empty and FormatSelectedCurveType reports it.
void TPlotSurface::FormatCurveType(int curveType) {
    SetSelectCurveMode(false);
    editing_.SelectedCurve.Select(plot_.Curves.FindCurveType(curveType));
    editing_.SelectedCurve.Marked = false;
    FormatSelectedCurveType();
}

void TPlotSurface::FormatSelectedCurveType() {
    if (!SelectedCurve()) {
        MultiLineMessageDlg({"No curves selected or", "No curves of this type"}, mtError, mbOK);
        return;
    }
    // Placed before the returns below, so that the selection ends on each of them: a curve that
    // belongs to no family, Cancel, no edit, or OK.
    const auto endSelection = qScopeGuard([this] { SetSelectCurveMode(false); });
    if (SelectedCurve()->CurveType <= 0) return ShowError("Selected curve can't be formated");

    // A copy, so the plot keeps its style until the edit is accepted.
    TCurve source = StyleSource(*SelectedCurve(), plot_.Curves);
    TCurveLabelStyleDlg dialog(this);
    dialog.SetCurveTypeMode(true);
    dialog.LoadLineStyle(source.LineStyle);
    dialog.LoadCurveLabel(source.CurveLabel);
    dialog.setWindowTitle("Edit curve-type:" + source.CurveName);
    // Writes the dialog's contents into `source` and returns them. Comparing two such readings,
    // instead of the second with the curve's own style, keeps a value that the dialog merely shows
    // differently from passing for an edit.
    const auto shownStyle = [&] {
        dialog.StoreLineStyle(source.LineStyle);
        dialog.StoreCurveLabel(source.CurveLabel);
        return std::pair(source.LineStyle, source.CurveLabel);
    };
    // Without an edit, the members of the family keep what sets them apart.
    const auto before = shownStyle();
    // Execute must run first. The second reading then also leaves the new style in `source`, from
    // where the next line takes it.
    if (!dialog.Execute() || shownStyle() == before) return;
    Edit().Curves.SetCurveTypeStyle(source.CurveType, source.LineStyle, source.CurveLabel);
}

void TPlotSurface::FormatSelectedCurve() {
    if (!CheckCurveSelected()) return;
    // Unlike the command for a whole type, this one writes to the selected curve alone, and its
    // name can be changed as well.
    TCurve& curve = *editing_.SelectedCurve.In(plot_.Curves);
    TCurveLabelStyleDlg dialog(this);
    dialog.LoadLineStyle(curve.LineStyle);
    dialog.LoadCurveLabel(curve.CurveLabel);
    dialog.LoadCurveName(curve.DisplayName, curve.NameFont);
    dialog.setWindowTitle("Edit selected curve");
    if (dialog.Execute()) {
        dialog.StoreLineStyle(curve.LineStyle);
        dialog.StoreCurveLabel(curve.CurveLabel);
        dialog.StoreCurveName(curve.DisplayName, curve.NameFont);
        DrawPlot();
    }
    SetSelectCurveMode(false);
}

void TPlotSurface::FormatSelectedText() {
    if (!CheckTextSelected()) return;
    if (EditText(this, *editing_.SelectedText.In(plot_.Texts), GetGeometry())) DrawPlot();
    SetSelectTextMode(false);
}

void TPlotSurface::PageSetup() {
    if (!CheckPainted()) return;
    TPagePrintSetupDlg dialog(this);
    dialog.LoadSettings(plot_.PrintSettings);
    if (dialog.Execute()) dialog.StoreSettings(plot_.PrintSettings);

    // Also after Cancel: a paper chosen in the printer's own set-up stays.
    if (Container()) Container()->UpdatePageSize();
    // Comes last, so that the plot is laid out in the size that UpdatePageSize has left.
    DrawPlot();
}

}  // namespace tarvone
