/*
 * Builds or loads one log(p)-h diagram, shows the fluid's state at the cursor and draws cycles on
 * it. MakePlot and LoadLogPhPlot set fluid_ and unitFactor_, which the title, the cursor values,
 * the saved extras and the cycle commands then read. Calculated cycles go both to cycles_, which
 * the info dialog loads, and to the plot as curves.
 */
#include "app/logph/logph_window.h"

#include "app/cycle/cycle_curve.h"
#include "app/cycle/info_dialog.h"
#include "app/cycle/input_dialog.h"
#include "app/cycle/points_dialog.h"
#include "app/logph/chart.h"
#include "app/logph/cursor_state.h"
#include "platform/application.h"
#include "plot/controls/message_dialog.h"
#include "plot/view/plot_surface.h"

namespace tarvone {
namespace {

/// Whether a stored fluid index, rounded, is one of the built-in fluids; a NaN is none.
bool NamesFluid(double index) {
    // Tested on the double before any rounding, so that 0 or a huge number from a file is refused
    // here; 0.5 is the lowest value let through.
    return index >= 0.5 && index < RefrigerantCount + 0.5;
}

}  // namespace

TFLogPh::TFLogPh(Shell& shell, TCycleInfoDlg& cycleInfo)
    : DiagramWindow(shell, ToolbarKind::LogPh, "Log(p)-h diagram"), cycleInfo_(cycleInfo) {
    AddDiagramMenus({.format = FamilyItems(),
                     .options = CycleItems(),
                     .loadSettings = "&Load plot settings...",
                     .saveSettings = "&Save plot settings...",
                     .updateCoordinates = "&Update coordinates"});
}

bool TFLogPh::MakePlot(const TRefrigerant& fluid, const LogPhSettings& settings,
                       const std::function<TwoPhaseChoices()>& askChoices) {
    fluid_.AssignRefrigerant(fluid);
    setWindowTitle(BuiltTitle());
    unitFactor_ = settings.UnitFactor;
    try {
        PreparePlotRanges(settings, fluid_);  // fails before anything is asked
        const TwoPhaseChoices choices = HasFlashModel(fluid_) ? askChoices() : TwoPhaseChoices{};
        // Starts only after askChoices has returned, and ends with the block, whether by return or
        // by exception.
        const Hourglass hourglass;
        ShowPlot(
            LogPhChart(fluid_, settings, choices, Plot().size(), MainWindow().ProgressGauge()));
        return true;
    } catch (const DiagramFailure& failure) {
        // Some failures, such as one among the saturation states, carry no message and end in
        // silence. Either way fluid_, unitFactor_ and the title have already changed.
        if (!failure.message.isEmpty()) ShowMessage(failure.message);
        return false;
    }
}

bool TFLogPh::LoadLogPhPlot() {
    const std::optional<PlotExtraValues> values = LoadPlot();
    if (!values) return false;
    const auto [index, unitFactor] = *values;
    // The unit factor tells the kinds of plot apart: when it is no pressure unit, the index is
    // ignored and fluid_ stays as it was.
    if (IsPressureUnit(unitFactor)) {
        // A diagram without its fluid would read N/A, and a save would store no fluid at all.
        if (!NamesFluid(index)) {
            ShowError("Wrong file format!");
            return false;
        }
        fluid_.SetInternalNumber(Round(index));
        unitFactor_ = unitFactor;
    }
    SetLoadedTitle(fluid_.GetInternalNumber() > 0 ? BuiltTitle() : windowTitle());
    return true;
}

QString TFLogPh::BuiltTitle() const {
    // Appends to the present title, which therefore must not name a fluid yet.
    return windowTitle() + ": " + QString::fromStdString(fluid_.GetFullName());
}

DiagramWindow::PlotExtraValues TFLogPh::ExtraValues() const {
    // LoadLogPhPlot unpacks the pair in this order, the index first.
    return {static_cast<double>(fluid_.GetInternalNumber()), unitFactor_};
}

void TFLogPh::ShowCursorState(TCoordinate point) {
    // The axes are in kJ/kg and the plot's pressure unit: the point at 400 and 10 bar is looked up
    // at 400000 J/kg and 1000000 Pa.
    const LogPhState state = CursorToState(fluid_, point.x * Kilo, point.y * unitFactor_);
    MainWindow().ShowLogPhCursorValues(state.T - ZeroCelsius, point.y, point.x, state.XorV,
                                       state.s / Kilo, state.IsQuality);
}

MenuItems TFLogPh::FamilyItems() {
    const auto isentropes = [this](int type) {
        return FormatFamily("Isen&trops...", "Format isentrops", type);
    };
    const auto isochores = [this](int type) {
        return FormatFamily("Iso&chors...", "Format isochors", type);
    };
    return {
        FormatFamily("S&aturation curve...", "Format saturation curve", SaturationCurve),
        Submenu(
            "&Gas area", "",
            {isentropes(Isentropes), FormatFamily("Isoter&ms...", "Format isotherms", Isotherms),
             isochores(Isochores)}),
        Submenu("T&wophase area", "",
                {FormatFamily("&Quality curves...", "Format quality curves", QualityLines),
                 isentropes(TwoPhaseIsentropes), isochores(TwoPhaseIsochores)}),
    };
}

MenuItems TFLogPh::CycleItems() {
    return {
        {"&Input cycle...", "Create refrigeration cycle", [this] { InputCycle(); }, "",
         Tool::Cycle},
        {"Show &cycle info...", "Show info on created cycles", [this] { ShowCycleInfo(); }},
        {"Input curve &data...", "Input coordinates for a cycle", [this] { InputCycleData(); }},
    };
}

void TFLogPh::InputCycle() {
    if (fluid_.GetInternalNumber() < 1) {
        return ShowError("This plot has no refrigerant, so no cycle can be calculated on it");
    }
    TTwoStageDlg dialog(this, fluid_);
    if (!dialog.Execute()) return;
    cycles_.Add(dialog.GetCycleRecord());
    // Counted up first, so the first curve gets 1. The count does not fall when a cycle is
    // deleted, so no number is given twice, as cycles_.Count() could do.
    Plot().AddCurve(CycleCurve(dialog.GetCycleRecord(), ++cyclesDrawn_, unitFactor_));
}

void TFLogPh::ShowCycleInfo() {
    if (cycles_.Count() == 0) {
        MultiLineMessageDlg({"No information about cycles available"}, mtInformation, mbOK);
        return;
    }
    cycleInfo_.LoadCycles(cycles_, QString::fromStdString(fluid_.GetRNumber()));
    cycleInfo_.Execute();
}

void TFLogPh::InputCycleData() {
    TCycleDataDlg dialog(this, UnitText(unitFactor_));
    // Typed curves enter neither cycles_ nor cyclesDrawn_, so the info dialog does not get them;
    // they need no fluid either.
    if (dialog.Execute()) Plot().AddCurve(dialog.Curve());
}

}  // namespace tarvone
