/*
 * Declares a table window that is filled from a range and a refrigerant, with handlers that add
 * and delete columns and delete rows, and a save override that works through the separator dialog.
 */
#pragma once

#include "app/tables/table_range.h"
#include "app/tables/table_window.h"

namespace tarvone {

class PropertyGrid;
class PropertyTable;

/// The window of a property table.
class TFRefTable : public TableWindow {
    Q_OBJECT

public:
    TFRefTable(Shell& shell, TFileSepDlg& fileSepDlg);

    void FillPropertyTable(const TableRange& range, const TRefrigerant& refrigerant);

private:
    void ComboDependentChange(int column, int property);

    void Save1Click(TFileSepDlg& dialog) override;
    void Addcolumn1Click();
    void Deletecolumn1Click();
    void Deleterow1Click();
    void DeleteNA1Click();

    PropertyTable* table_;
    PropertyGrid* grid_;
};

}  // namespace tarvone
