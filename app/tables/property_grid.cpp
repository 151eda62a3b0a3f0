/*
 * Builds a table view with two-cell headers and floats a single combo box over the name cell of
 * one column. A click on a name, or Enter, leads to OfferProperties, which notes the column in
 * offeredColumn_ and shows the list. A choice only emits PropertyChosen; the model is changed by
 * whoever listens. Scrolling and resizing put the list back over its column, while moving a column
 * hides it.
 */
#include "app/tables/property_grid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>

namespace tarvone {
namespace {

constexpr int ColumnWidth = 150;

/// The corner of the grid, which heads the two input columns.
class InputTitles : public QWidget {
public:
    InputTitles(const PropertyTable& table, TableGrid& grid)
        : QWidget(&grid), table_(table), header_(grid.ColumnHeader()) {
        connect(&table, &PropertyTable::modelReset, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (table_.rowCount() == 0) return;  // still being filled
        QPainter painter(this);
        // Input 0 is painted from x = 0 and input 1 from x = 150, the cell width that the vertical
        // header also gets, so the titles stand above their values.
        for (const int input : {0, 1}) {
            header_.PaintCells(painter, {input * ColumnWidth, 0, ColumnWidth, height()},
                               table_.InputTitle(input));
        }
    }

private:
    const PropertyTable& table_;
    const TwoCellHeader& header_;
};

}  // namespace

PropertyGrid::PropertyGrid(PropertyTable& table, QWidget* parent)
    : TableGrid(parent), table_(table), comboDependent_(new QComboBox(ColumnHeader().viewport())) {
    // Made first, because updateGeometries uses it and can be called once headers or a model are
    // set.
    inputTitles_ = new InputTitles(table, *this);
    // Items follow the order of DependentProperties, so an item's index is the property index that
    // PropertyChosen carries.
    for (const DependentProperty& property : DependentProperties) {
        comboDependent_->addItem(property.name);
    }
    comboDependent_->setObjectName("ComboDependent");
    comboDependent_->setMaxVisibleItems(comboDependent_->count());
    comboDependent_->setCursor(Qt::ArrowCursor);
    comboDependent_->hide();
    // activated comes only from the user's choice, so setCurrentIndex in OfferProperties does not
    // start a calculation.
    connect(comboDependent_, &QComboBox::activated, this,
            [this](int property) { emit PropertyChosen(offeredColumn_, property); });

    auto* inputs = new TwoCellHeader(Qt::Vertical, this);
    inputs->SetCellSize(ColumnWidth);
    inputs->setSectionResizeMode(QHeaderView::Fixed);
    setVerticalHeader(inputs);
    connect(inputs, &TwoCellHeader::CellClicked, this, &PropertyGrid::SelectRowCells);

    TwoCellHeader& header = ColumnHeader();
    header.setDefaultSectionSize(ColumnWidth);
    header.setSectionsMovable(true);
    connect(&header, &TwoCellHeader::CellClicked, this, [this](int column, int cell) {
        cell == 0 ? OfferProperties(column) : SelectColumnCells(column);
    });
    connect(&header, &QHeaderView::sectionMoved, this, &PropertyGrid::HideProperties);
    connect(&header, &QHeaderView::sectionResized, this, &PropertyGrid::PlaceProperties);

    const QString hint = "Click on a column to select property";
    header.setToolTip(hint);
    setStatusTip(hint);
    setCornerButtonEnabled(false);
    SetRowHeight(comboDependent_->sizeHint().height());
    setModel(&table);
}

// Maps places on screen to the model's column numbers: when the last of three columns is dragged
// to the front, the result is 2, 0, 1.
std::vector<int> PropertyGrid::ColumnOrder() const {
    std::vector<int> order;
    for (int place = 0; place < table_.columnCount(); ++place) {
        order.push_back(ColumnHeader().logicalIndex(place));
    }
    return order;
}

void PropertyGrid::OfferProperties(int column) {
    SelectCell(0, column);
    offeredColumn_ = column;
    // An empty column has no property; -1 then leaves the list without a current entry.
    comboDependent_->setCurrentIndex(table_.Property(column).value_or(-1));
    comboDependent_->show();
    // Must follow show(), since PlaceProperties does nothing while the list is hidden.
    PlaceProperties();
    comboDependent_->setFocus();
}

void PropertyGrid::HideProperties() {
    // The focus is moved first; otherwise Qt would pass it to the next widget in the focus chain
    // when the list disappears.
    if (comboDependent_->hasFocus()) setFocus();
    comboDependent_->hide();
}

void PropertyGrid::SelectCell(int row, int column) {
    SelectCells(table_.index(row, column), table_.index(row, column));
}

void PropertyGrid::SelectColumnCells(int column) {
    SelectCells(table_.index(0, column), table_.index(table_.rowCount() - 1, column));
}

void PropertyGrid::SelectRowCells(int row) {
    SelectCells(table_.index(row, 0), table_.index(row, table_.columnCount() - 1));
}

void PropertyGrid::SelectCells(const QModelIndex& first, const QModelIndex& last) {
    // NoUpdate moves the current cell without touching the selection, which the next line replaces
    // as a whole. `first` is thus the cell that currentIndex() reports afterwards.
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select({first, last}, QItemSelectionModel::ClearAndSelect);
}

/// Enter does for the keyboard what a click on the column's name does, and leads back to the cells.
void PropertyGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        TableGrid::keyPressEvent(event);
    } else if (comboDependent_->hasFocus()) {
        setFocus();
    } else if (currentIndex().isValid()) {
        OfferProperties(currentIndex().column());
    }
}

void PropertyGrid::scrollContentsBy(int dx, int dy) {
    TableGrid::scrollContentsBy(dx, dy);
    PlaceProperties();
}

void PropertyGrid::updateGeometries() {
    TableGrid::updateGeometries();
    // The base class has settled the header sizes by now, and the corner takes its own from them.
    inputTitles_->resize(verticalHeader()->width(), ColumnHeader().height());
    PlaceProperties();
}

void PropertyGrid::PlaceProperties() {
    // isHidden() is false after show() even while the window is not on screen, so the list can be
    // placed before the window appears.
    if (comboDependent_->isHidden()) return;
    comboDependent_->setGeometry(ColumnHeader().CellRect(offeredColumn_, 0));
}

}  // namespace tarvone
