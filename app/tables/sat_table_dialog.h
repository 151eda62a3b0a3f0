#pragma once

#include "app/tables/sat_table.h"
#include "app/tables/table_setup_dialog.h"

class QGroupBox;

namespace tarvone {

class TNumInp;

/// Asks for the fluid and the temperatures of a saturation table.
class TInitSatTableDlg : public TableSetupDialog {
    Q_OBJECT

public:
    explicit TInitSatTableDlg(QWidget* parent = nullptr);

    SatTableRange GetSatTableRange() const;

protected:
    void SetDefaultRanges() override;
    bool FormCloseQuery() override;

private:
    void ShowSatDataFor();

    TNumInp* editTMax_;
    TNumInp* editTMin_;
    TNumInp* editTStep_;
    QGroupBox* dataGroup_;
    QLabel* upperLimitName_;
    QLabel* labelTck_;
    QLabel* labelTMin_;
};

}  // namespace tarvone
