#pragma once

#include "app/cycle/cycle_record.h"
#include "fluids/refrigerant.h"
#include "plot/controls/form_dialog.h"

class QTabWidget;

namespace tarvone {

class CycleInputPage;
class ValueTable;

/// Asks for one cycle, with a page for each type. It closes with OK only on a cycle that works.
class TTwoStageDlg : public FormDialog {
    Q_OBJECT

public:
    TTwoStageDlg(QWidget* parent, TRefrigerant& fluid);

    /// The calculated cycle, after OK.
    const CycleRecord& GetCycleRecord() const { return cycle_; }

protected:
    bool FormCloseQuery() override;

private:
    CycleInputPage& Page(int index) const;
    void TNTwoStageChange();

    /// Calculates the page's cycle, or says why not; `purpose` ends the sentence on missing loads.
    bool ShowCycleResults(const QString& purpose);

    TRefrigerant& fluid_;
    QTabWidget* pages_;
    ValueTable* results_;
    CycleRecord cycle_;
};

}  // namespace tarvone
