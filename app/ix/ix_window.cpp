/*
 * Shows one I-x diagram, built from settings or loaded from a plot file. Either way the window
 * keeps the inclination and the pressure of the chart, which the cursor display needs to turn a
 * point back into a state of air, and which are handed out as the plot's extra values.
 */
#include "app/ix/ix_window.h"

#include "app/common/units.h"
#include "app/ix/chart.h"
#include "app/ix/cursor_state.h"
#include "app/ix/curves.h"
#include "platform/application.h"
#include "platform/number_text.h"

namespace tarvone {
namespace {

constexpr auto Caption = "I-x Diagram";

}  // namespace

TFIx::TFIx(Shell& shell) : DiagramWindow(shell, ToolbarKind::Ix, Caption) {
    AddDiagramMenus({
        .format = {FormatFamily("Isenthalps...", "Format isenthalps", IxIsenthalps),
                   FormatFamily("Isoterms...", "Format isotherms", IxIsotherms),
                   FormatFamily("Relative Humidity...", "Format relative humidity curves",
                                IxRelHumCurves)},
        .loadSettings = "&Load Plot Settings...",
        .saveSettings = "&Save Plot Settings...",
        .updateCoordinates = "Update Coordinates",
    });
}

void TFIx::BuildIxDiagram(const IxSettings& settings) {
    const Hourglass hourglass;
    // Both values are set before the title, which is made from PB_.
    H_ = settings.H;
    PB_ = settings.PB;
    setWindowTitle(BuiltTitle());
    ShowPlot(IxChart(settings));
}

bool TFIx::LoadIxPlot() {
    const std::optional<PlotExtraValues> values = LoadPlot();
    if (!values) return false;
    // The indices follow the order in ExtraValues: H first, then PB.
    H_ = values->at(0);
    PB_ = values->at(1);
    SetLoadedTitle(IxPressures.Contains(PB_) ? BuiltTitle() : Caption);
    return true;
}

QString TFIx::BuiltTitle() const {
    return QString(Caption) + ": " + FormatGeneral(PB_ / PaPerBar, 6) + " bar";
}

void TFIx::ShowCursorState(TCoordinate point) {
    const IxState state = IxStateAt(point, H_, PB_);
    // The humidity goes out in percent, so the marker NoHumidity, 2, arrives as 200.
    MainWindow().ShowIxCursorValues(state.x, state.I, state.t, 100 * state.phi);
}

}  // namespace tarvone
