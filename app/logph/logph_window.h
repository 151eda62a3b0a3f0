#pragma once

#include "app/cycle/cycle_list.h"
#include "app/diagram/diagram_window.h"
#include "app/logph/settings.h"

namespace tarvone {

class TCycleInfoDlg;

/// The window of one log(p)-h diagram, with the cycles that have been drawn on it.
class TFLogPh : public DiagramWindow {
    Q_OBJECT

public:
    TFLogPh(Shell& shell, TCycleInfoDlg& cycleInfo);

    /// False when the diagram cannot be computed. Only a blend with flashes asks for choices.
    bool MakePlot(const TRefrigerant& fluid, const LogPhSettings& settings,
                  const std::function<TwoPhaseChoices()>& askChoices);

    /// Asks for a plot file; false when none was loaded. Another kind of plot comes without a
    /// fluid; a log(p)-h plot whose fluid index names no fluid is refused.
    bool LoadLogPhPlot();

protected:
    PlotExtraValues ExtraValues() const override;
    void ShowCursorState(TCoordinate point) override;

private:
    /// "Log(p)-h diagram: " and the fluid's full name.
    QString BuiltTitle() const;
    MenuItems FamilyItems();
    MenuItems CycleItems();
    void InputCycle();
    void ShowCycleInfo();
    void InputCycleData();

    TCycleInfoDlg& cycleInfo_;
    TRefrigerant fluid_;
    double unitFactor_ = PaPerBar;
    TCycleDataArray cycles_;
    int cyclesDrawn_ = 0;  // those deleted from the list too
};

}  // namespace tarvone
