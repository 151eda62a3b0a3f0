/*
 * Joins a property table to its grid and carries out the menu commands on them. A choice in the
 * grid's list comes back as PropertyChosen and goes to the model, whose change signals refresh the
 * grid. The delete commands work on the grid's current cell and then select one that still exists.
 */
#include "app/tables/property_table_window.h"

#include <algorithm>

#include "app/tables/property_grid.h"
#include "app/tables/table_export.h"
#include "platform/application.h"
#include "plot/controls/message_dialog.h"

namespace tarvone {
namespace {

const QString Caption = QStringLiteral("Table of properties for:");

/// Asks whether to delete the selected one of `count`; the only one is refused.
bool MayDelete(int count, const QString& question, const QString& refusal) {
    if (count > 1) return MultiLineMessageDlg({question}, mtConfirmation, mbYes | mbNo) == mbYes;
    MultiLineMessageDlg({refusal}, mtInformation, mbOK);
    return false;
}

}  // namespace

TFRefTable::TFRefTable(Shell& shell, TFileSepDlg& fileSepDlg)
    : TableWindow(shell, ToolbarKind::PropertyTable, Caption, fileSepDlg),
      table_(new PropertyTable),
      grid_(new PropertyGrid(*table_)) {
    // The grid needs the table at construction, so the table is made first and only then handed to
    // the grid as its owner.
    table_->setParent(grid_);
    SetContent(grid_);
    connect(grid_, &PropertyGrid::PropertyChosen, this, [this](int column, int property) {
        // The wrapped function takes no arguments, so column and property are captured by value;
        // the trailing parentheses run it at once.
        Guarded([=, this] { ComboDependentChange(column, property); })();
    });

    const MenuItems edit = {
        {"&Add Column", "Add a column to the end", [this] { Addcolumn1Click(); }, "", Tool::Add},
        {"Delete &Column", "Delete a column", [this] { Deletecolumn1Click(); }, "", Tool::Delete},
        Separator(),
        {"Delete &Row", "Delete a row", [this] { Deleterow1Click(); }, "", Tool::DeleteRow},
        {"Delete &N/A", "Delete rows with N/A string", [this] { DeleteNA1Click(); }, "",
         Tool::DeleteNA},
    };
    AddMenus({FileMenu({}), Submenu("&Edit", "Edit columns and rows", edit)});
}

void TFRefTable::FillPropertyTable(const TableRange& range, const TRefrigerant& refrigerant) {
    const Hourglass hourglass;
    setWindowTitle(Caption + ' ' + QString::fromStdString(refrigerant.GetFullName()));
    table_->Fill(range, refrigerant, MainWindow().ProgressGauge());
    // Has to follow Fill, which creates the empty column 0 over which the list is placed.
    grid_->OfferProperties(0);
}

void TFRefTable::ComboDependentChange(int column, int property) {
    const Hourglass hourglass;
    table_->SetProperty(column, property, MainWindow().ProgressGauge());
}

void TFRefTable::Save1Click(TFileSepDlg& dialog) {
    // The model does not know of columns moved on screen, so their visible order is passed along.
    ExportPropertyTable(*table_, grid_->ColumnOrder(), dialog);
}

void TFRefTable::Addcolumn1Click() {
    table_->AddColumn();
}

void TFRefTable::Deletecolumn1Click() {
    const int column = grid_->currentIndex().column();
    // The place on screen is noted before the deletion, because the column numbers behind the
    // deleted one then shift down.
    const int place = grid_->ColumnHeader().visualIndex(column);
    grid_->SelectColumnCells(column);
    // Otherwise the list could be left over a column that no longer exists.
    if (table_->columnCount() > 1) grid_->HideProperties();
    if (MayDelete(table_->columnCount(), "Are you shure you want to delete the selected column?",
                  "You can't delete the only column")) {
        table_->DeleteColumn(column);
    }
    // With columns 2, 0, 1 on screen, deleting 0 at place 1 leaves 1, 0, and place 1 now holds the
    // right-hand neighbour. After deleting the rightmost column, min steps back to the new last
    // place.
    grid_->SelectCell(0, grid_->ColumnOrder()[std::min(place, table_->columnCount() - 1)]);
}

void TFRefTable::Deleterow1Click() {
    const int row = grid_->currentIndex().row();
    grid_->SelectRowCells(row);
    if (MayDelete(table_->rowCount(), "Are you shure you want to delete the selected row?",
                  "You can't delete the only Row")) {
        table_->DeleteRow(row);
    }
    // The first of ColumnOrder is the leftmost column on screen, which need not be column 0.
    grid_->SelectCell(std::min(row, table_->rowCount() - 1), grid_->ColumnOrder().front());
}

void TFRefTable::DeleteNA1Click() {
    const Hourglass hourglass;
    // Read before DeleteNA, whose model reset clears the grid's current cell. Only its row and
    // column numbers are used afterwards: row 9 with 4 rows left becomes row 3.
    const QModelIndex selected = grid_->currentIndex();
    table_->DeleteNA();
    grid_->SelectCell(std::min(selected.row(), table_->rowCount() - 1), selected.column());
}

}  // namespace tarvone
