/*
 * Lets the user type pairs of H and p into a grid and turns them into a curve when the dialog is
 * to close. Rows are read from the top, and reading stops at the first text that is not a number.
 * The dialog closes only with two points or more.
 */
#include "app/cycle/points_dialog.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/number_text.h"
#include "plot/controls/message_dialog.h"
#include "plot/controls/named.h"

namespace tarvone {
namespace {

constexpr int HelpContext = 60;
constexpr int TypedCurveType = 10000;
constexpr int Rows = 99;
constexpr int VisibleRows = 12;

/// Asks for VisibleRows rows, and scrolls through them on a screen that has less room.
class CycleGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    QSize sizeHint() const override {
        // Takes the height of the first row for all of them, and counts the frame at both top and
        // bottom.
        const int height =
            horizontalHeader()->sizeHint().height() + VisibleRows * rowHeight(0) + 2 * frameWidth();
        return {QTableWidget::sizeHint().width(), height};
    }
};

}  // namespace

TCycleDataDlg::TCycleDataDlg(QWidget* parent, const QString& pressureUnit)
    : FormDialog(parent, "Input cycle data", HelpContext, Cancel::Offered, Fit::Screen),
      grid_(Named<CycleGrid>("CycleGrid", Rows, 2)) {
    grid_->setHorizontalHeaderLabels({"H [kJ/kg]", "p [" + pressureUnit + "]"});
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setCurrentCell(0, 0);
    Body().addWidget(grid_);
    curve_.CurveType = TypedCurveType;
}

bool TCycleDataDlg::FormCloseQuery() {
    grid_->setCurrentCell(-1, -1);  // ends the editing of a cell, keeping what was typed
    if (ReadCycleDataPoints()) return true;
    ShowError("Not a valid number");
    grid_->setFocus();
    return false;
}

bool TCycleDataDlg::ReadCycleDataPoints() {
    // Goes through the model because a cell that was never filled has no QTableWidgetItem to ask.
    const auto text = [this](int row, int column) {
        return RemoveBlanks(grid_->model()->index(row, column).data().toString());
    };
    const auto read = [&](int row, int column) {
        // Moving first leaves the selection on the cell whose text fails, which shows the user
        // where the error is.
        grid_->setCurrentCell(row, column);
        return ParseNumber(text(row, column));
    };

    curve_.Clear();
    grid_->setCurrentCell(0, 0);
    for (int row = 0; row < Rows; ++row) {
        // A row counts only with both cells filled, so blank rows may stand between points.
        if (text(row, 0).isEmpty() || text(row, 1).isEmpty()) continue;
        const std::optional<double> h = read(row, 0);
        // After a bad H, p is not read, as that would move the selection off the faulty cell.
        const std::optional<double> p = h ? read(row, 1) : std::nullopt;
        if (!p) return false;
        curve_.AddPoint(*h, *p);
    }
    return curve_.Count() >= 2;
}

}  // namespace tarvone
