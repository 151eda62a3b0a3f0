#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

#include "app/document/gauge.h"
#include "app/tables/table_range.h"

namespace tarvone {

/// The numbers of a property table. Its columns are the dependent ones; the two inputs of a row are
/// that row's header. Texts are made only when asked for, so a million rows cost little.
class PropertyTable : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    /// One row for each point of the grid, the second variable running fastest, and one empty
    /// column. The table keeps a fluid of its own.
    void Fill(const TableRange& range, const TRefrigerant& fluid, Gauge& gauge);

    const TRefrigerant& Refrigerant() const { return fluid_; }

    /// An index of DependentProperties; none while the column is empty.
    std::optional<int> Property(int column) const { return columns_[column].property; }
    void SetProperty(int column, int property, Gauge& gauge);

    void AddColumn();
    void DeleteColumn(int column);
    void DeleteRow(int row);

    /// Deletes the rows that have an "N/A". If that is all, the first stays, with empty cells.
    void DeleteNA();

    // Texts. A title is a name and a unit.
    QStringList InputTitle(int input) const;
    QStringList Title(int column) const;
    QStringList Inputs(int row) const;
    QString Cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        std::array<double, 2> inputs;
        TVarObj state;
    };
    using TVarArray = std::vector<Row>;

    struct Column {
        std::optional<int> property{};
        std::vector<double> values{};  ///< one for each row; none while the cells are empty
    };

    bool HasNA(int row) const;

    TRefrigerant fluid_;
    TableRange range_;
    TVarArray states_;
    std::vector<Column> columns_;
};

}  // namespace tarvone
