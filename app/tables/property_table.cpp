/*
 * Keeps a property table as one state per row and one vector of values per chosen column. Fill
 * computes the states from the grid of inputs, and SetProperty later derives a column from them
 * without repeating the inversions. A column's values are either empty or parallel to states_, so
 * whatever removes rows must treat both alike. Changes are announced through the Qt model calls,
 * on which attached views rely.
 */
#include "app/tables/property_table.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/number_text.h"

namespace tarvone {
namespace {

constexpr int Precision = 10;

/// Keeps the elements at the ascending `indices`. An empty vector stays empty.
template <class Element>
void KeepOnly(std::vector<Element>& elements, const std::vector<int>& indices) {
    if (elements.empty()) return;
    // Works in place because ascending indices without duplicates give indices[i] >= i, so no
    // element is overwritten before it is read. With {1, 3}, element 1 goes to 0 and element 3 to
    // 1, and the size becomes 2.
    for (std::size_t i = 0; i < indices.size(); ++i) elements[i] = elements[indices[i]];
    elements.resize(indices.size());
}

}  // namespace

void PropertyTable::Fill(const TableRange& range, const TRefrigerant& fluid, Gauge& gauge) {
    // The negated comparison refuses a NaN as well, and the test has to come before the cast to
    // int.
    if (!(range.RowCount() <= MaxTableRows)) throw std::length_error("The table is too large");
    const int count = static_cast<int>(range.RowCount());
    fluid_.AssignRefrigerant(fluid);

    GaugeScope progress(gauge);
    // Collected apart, so the rows and columns that views see stay consistent until the reset,
    // even if a calculation throws.
    TVarArray states;
    states.reserve(count);
    for (int i = 0; i < range.first.Count(); ++i) {
        for (int j = 0; j < range.second.Count(); ++j) {
            const double x1 = range.first[i];
            const double x2 = range.second[j];
            // In a 3 by 4 grid, i = 1 and j = 2 give row 1 * 4 + 2 = 6, the seventh of 12, and the
            // gauge then stands at about 58.
            states.push_back({{x1, x2}, StateFromInputs(fluid_, range.Variables(), x1, x2)});
            progress.SetProgress(100.0 * states.size() / count);
        }
    }

    beginResetModel();
    range_ = range;
    states_ = std::move(states);
    columns_.assign(1, {});
    endResetModel();
}

void PropertyTable::SetProperty(int column, int property, Gauge& gauge) {
    GaugeScope progress(gauge);
    std::vector<double> values;
    values.reserve(states_.size());
    for (const Row& row : states_) {
        values.push_back(
            ComputeDependentProperty(fluid_, DependentProperties[property], row.state));
        progress.SetProgress(100.0 * values.size() / states_.size());
    }
    // Property and values are replaced together, after the calculation has succeeded, so a title
    // never stands over another property's numbers.
    columns_[column] = {property, std::move(values)};
    emit headerDataChanged(Qt::Horizontal, column, column);
    emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void PropertyTable::AddColumn() {
    // First and last are the same index, which announces one new column behind the present ones.
    beginInsertColumns({}, columnCount(), columnCount());
    columns_.emplace_back();
    endInsertColumns();
}

void PropertyTable::DeleteColumn(int column) {
    beginRemoveColumns({}, column, column);
    columns_.erase(columns_.begin() + column);
    endRemoveColumns();
}

void PropertyTable::DeleteRow(int row) {
    beginRemoveRows({}, row, row);
    states_.erase(states_.begin() + row);
    for (Column& column : columns_) {
        // An empty column has no element at `row`, so erasing there would run outside its vector.
        if (!column.values.empty()) column.values.erase(column.values.begin() + row);
    }
    endRemoveRows();
}

void PropertyTable::DeleteNA() {
    std::vector<int> kept;
    for (int row = 0; row < rowCount(); ++row) {
        if (!HasNA(row)) kept.push_back(row);
    }
    // Nothing to delete: without a reset, views keep their selection and current cell.
    if (std::ssize(kept) == rowCount()) return;

    beginResetModel();
    if (kept.empty()) {
        // Clearing the values is what rids the remaining row of its "N/A". The columns keep their
        // property, and so their title; SetProperty can fill them again.
        kept = {0};
        for (Column& column : columns_) column.values.clear();
    }
    KeepOnly(states_, kept);
    for (Column& column : columns_) KeepOnly(column.values, kept);
    endResetModel();
}

// Looks at calculated columns only. A row whose state is not available does not count until some
// column shows it.
bool PropertyTable::HasNA(int row) const {
    return std::ranges::any_of(columns_, [row](const Column& column) {
        return !column.values.empty() && !IsAvailable(column.values[row]);
    });
}

QStringList PropertyTable::InputTitle(int input) const {
    const InputColumn& column = range_.Variables().columns[input];
    return {column.name, column.unit};
}

QStringList PropertyTable::Title(int column) const {
    const std::optional<int> property = Property(column);
    // Two empty texts rather than an empty list, so the title still has a name and a unit.
    if (!property) return {"", ""};
    return {DependentProperties[*property].name, DependentProperties[*property].unit};
}

QStringList PropertyTable::Inputs(int row) const {
    const auto& columns = range_.Variables().columns;
    const auto [x1, x2] = states_[row].inputs;
    return {FormatFixed(x1, Precision, columns[0].decimals),
            FormatFixed(x2, Precision, columns[1].decimals)};
}

QString PropertyTable::Cell(int row, int column) const {
    const std::vector<double>& values = columns_[column].values;
    // A blank cell means not yet calculated, unlike "N/A", which is a result.
    if (values.empty()) return {};
    return IsAvailable(values[row]) ? FormatGeneral(values[row], Precision) : NotAvailableText;
}

int PropertyTable::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(states_.size());
}

int PropertyTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant PropertyTable::data(const QModelIndex& index, int role) const {
    return role == Qt::DisplayRole ? Cell(index.row(), index.column()) : QVariant();
}

QVariant PropertyTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    return orientation == Qt::Horizontal ? Title(section) : Inputs(section);
}

}  // namespace tarvone
