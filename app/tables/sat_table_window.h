/*
 * Declares the window that computes a saturation table, shows it in a grid, and saves or prints
 * it. One stored table serves export and print, and one font serves screen and paper.
 */
#pragma once

#include "app/tables/sat_table.h"
#include "app/tables/table_window.h"
#include "platform/graphics.h"

namespace tarvone {

class TableGrid;

/// The window of a saturation table.
class TFSatTable : public TableWindow {
    Q_OBJECT

public:
    TFSatTable(Shell& shell, TFileSepDlg& fileSepDlg);

    /// Called once.
    void FillSatTable(const SatTableRange& range, const TRefrigerant& refrigerant);

private:
    void SetGridFont(const Font& font);

    void Save1Click(TFileSepDlg& dialog) override;
    void Printersetup1Click();
    void Print1Click();
    void Font1Click();

    SatTable table_;
    Font font_;
    TableGrid* grid_;
};

}  // namespace tarvone
