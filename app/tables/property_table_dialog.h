#pragma once

#include <array>

#include "app/tables/table_range.h"
#include "app/tables/table_setup_dialog.h"

namespace tarvone {

class VariableGroup;

/// Asks for the fluid, the pair of variables and the grid of a property table.
class TTableinitDlg : public TableSetupDialog {
    Q_OBJECT

public:
    explicit TTableinitDlg(QWidget* parent = nullptr);

    TableRange GetTableRange() const;

protected:
    void SetDefaultRanges() override;
    bool FormCloseQuery() override;

private:
    QComboBox* comboIndependent_;
    std::array<VariableGroup*, 2> variables_;
};

}  // namespace tarvone
