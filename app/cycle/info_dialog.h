#pragma once

#include "app/cycle/cycle_list.h"
#include "app/cycle/report.h"
#include "plot/controls/form_dialog.h"

class QListWidget;

namespace tarvone {

class TestInputGroup;
class ValueTable;

/// Shows the cycles of a diagram one at a time, and prints and copies their reports.
class TCycleInfoDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TCycleInfoDlg(QWidget* parent = nullptr);

    /// Call before each showing, with at least one cycle. The dialog deletes from `cycles`.
    void LoadCycles(TCycleDataArray& cycles, const QString& fluidName);

private:
    QLayout* ListColumn();
    void ShowCycle(int item);
    void DeleteBtnClick();
    void PrintBtnClick();
    void CopyBtnClick();
    Report ShownReport() const;

    TCycleDataArray* cycles_ = nullptr;
    QString fluidName_;
    CycleRecord shown_;

    QListWidget* cycleList_;
    ValueTable* lowStage_;
    ValueTable* highStage_;
    ValueTable* intermediate_;
    ValueTable* results_;
    TestInputGroup* test_;
};

}  // namespace tarvone
