#pragma once

#include <vector>

#include "app/tables/property_table.h"
#include "app/tables/table_grid.h"

class QComboBox;

namespace tarvone {

/// Shows a property table: its two inputs fixed at the left, its columns movable, and over the name
/// of one of them the list from which that column's property is chosen.
class PropertyGrid : public TableGrid {
    Q_OBJECT

public:
    explicit PropertyGrid(PropertyTable& table, QWidget* parent = nullptr);

    /// The table's columns as they stand from left to right.
    std::vector<int> ColumnOrder() const;

    /// Selects the column's first cell and gives the focus to the list, placed over that column.
    void OfferProperties(int column);
    void HideProperties();

    void SelectCell(int row, int column);
    void SelectColumnCells(int column);
    void SelectRowCells(int row);

signals:
    /// `property` is an index of DependentProperties.
    void PropertyChosen(int column, int property);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void SelectCells(const QModelIndex& first, const QModelIndex& last);
    void PlaceProperties();

    PropertyTable& table_;
    QWidget* inputTitles_ = nullptr;
    QComboBox* comboDependent_;
    int offeredColumn_ = 0;
};

}  // namespace tarvone
