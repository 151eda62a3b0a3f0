/*
 * Computes a saturation table for one fluid and range, shows it in a grid, and offers it for
 * saving and printing. The finished texts are kept in the window as well as in the grid's model,
 * so export and print work from the stored table and compute nothing again. The font is shared
 * too: the one chosen for the grid is the one from which printing starts.
 */
#include "app/tables/sat_table_window.h"

#include <utility>

#include <QAbstractTableModel>

#include "app/tables/sat_table_print.h"
#include "app/tables/table_export.h"
#include "app/tables/table_grid.h"
#include "platform/application.h"
#include "platform/common_dialogs.h"
#include "platform/printer.h"

namespace tarvone {
namespace {

constexpr int ColumnWidthDigits = 11;
constexpr int RowPadding = 6;

/// A table that does not change, for a view.
class SatTableModel : public QAbstractTableModel {
public:
    SatTableModel(SatTable table, QObject* parent)
        : QAbstractTableModel(parent), table_(std::move(table)) {}

    int rowCount(const QModelIndex&) const override { return static_cast<int>(table_.rows.size()); }
    int columnCount(const QModelIndex&) const override { return SatColumnCount; }

    QVariant data(const QModelIndex& index, int role) const override {
        // Other roles get an empty value, which leaves fonts, colours and alignment to the view.
        return role == Qt::DisplayRole ? table_.rows[index.row()][index.column()] : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        // The list of two is what TwoCellHeader expects: it paints the first text above the
        // second.
        return QStringList{SatColumns[section].name, SatColumns[section].unit};
    }

private:
    SatTable table_;
};

}  // namespace

TFSatTable::TFSatTable(Shell& shell, TFileSepDlg& fileSepDlg)
    : TableWindow(shell, ToolbarKind::SatTable, "Saturated values for:", fileSepDlg),
      grid_(new TableGrid) {
    SetContent(grid_);
    // This must come before the column width below, which is measured in the grid's font: a digit
    // of 7 pixels gives columns of 77.
    SetGridFont({.Name = "Arial"});
    grid_->verticalHeader()->hide();
    grid_->ColumnHeader().setDefaultSectionSize(ColumnWidthDigits *
                                                grid_->fontMetrics().horizontalAdvance('9'));

    const MenuItems printing = {
        {"Printer &Setup...", "Set up and select printer", [this] { Printersetup1Click(); }, "",
         Tool::PageSetup},
        {"&Print...", "Print the table", [this] { Print1Click(); }, "Ctrl+P", Tool::Print},
    };
    const MenuItems format = {
        {"&Font...", "Select Font", [this] { Font1Click(); }, "", Tool::Font},
    };
    AddMenus({FileMenu(printing), Submenu("Fo&rmat", "Formatting functions", format)});
}

void TFSatTable::FillSatTable(const SatTableRange& range, const TRefrigerant& refrigerant) {
    const Hourglass hourglass;
    // ComputeSatTable takes a fluid that it may change, while the caller's is const, so the work
    // is done on a local one.
    TRefrigerant fluid;
    fluid.AssignRefrigerant(refrigerant);
    table_ = ComputeSatTable(range, fluid, MainWindow().ProgressGauge());
    setWindowTitle("Saturated values for: " + table_.fullName);
    // The model holds its own copy of the table and has the grid as parent, which deletes it. A
    // view does not delete a model that is replaced, so a second call would leave the first one
    // alive until the grid goes.
    grid_->setModel(new SatTableModel(table_, grid_));
}

void TFSatTable::SetGridFont(const Font& font) {
    font_ = font;
    grid_->setFont(ToQFont(font));
    grid_->ColumnHeader().setFont(grid_->font());
    // The height is read from the grid's metrics, so it has to follow setFont. A font 16 pixels
    // high gives rows of 22.
    grid_->SetRowHeight(grid_->fontMetrics().height() + RowPadding);
}

void TFSatTable::Save1Click(TFileSepDlg& dialog) {
    ExportSatTable(table_, dialog);
}

void TFSatTable::Printersetup1Click() {
    RunPrinterSetupDialog(this);
}

void TFSatTable::Print1Click() {
    if (!RunPrintDialog(this)) return;
    const Hourglass hourglass;
    // The page layout is read after the print dialog has been accepted, so that it reflects what
    // was chosen there.
    const PrintPageLayout page = GetPrintPageLayout();
    PrintDocument(windowTitle(), [&](Canvas& canvas, const std::function<void()>& newPage) {
        PrintSatTable(table_, font_, {page.PageWidthPx, page.PageHeightPx}, canvas, newPage);
    });
}

void TFSatTable::Font1Click() {
    // No font comes back when the choice is cancelled, and the present one stays.
    if (const std::optional<Font> font = AskFont(this, font_)) SetGridFont(*font);
}

}  // namespace tarvone
