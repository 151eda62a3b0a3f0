#include "app/cycle/value_table.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>

namespace tarvone {

ValueTable::ValueTable(const QString& title, int rowsPerColumn)
    : QGroupBox(title), grid_(new QGridLayout(this)), rowsPerColumn_(rowsPerColumn) {
    grid_->setHorizontalSpacing(fontMetrics().height());
    grid_->setRowStretch(rowsPerColumn, 1);
}

void ValueTable::Show(const std::vector<CycleRow>& rows, const CycleRecord* cycle) {
    qDeleteAll(findChildren<QLabel*>());
    for (int i = 0; const CycleRow& row : rows) {
        auto* value = new QLabel(cycle ? ValueText(*cycle, row.value) : QString());
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The usual width keeps the columns steady; a longer value gets room for all its digits.
        value->setMinimumWidth(
            std::max(fontMetrics().horizontalAdvance("0000.000"), value->sizeHint().width()));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setFocusPolicy(Qt::NoFocus);

        const int column = 2 * (i / rowsPerColumn_);
        auto* caption = new QLabel(row.caption);
        grid_->addWidget(caption, i % rowsPerColumn_, column);
        grid_->addWidget(value, i % rowsPerColumn_, column + 1);
        // A layout shows the labels that it gains only later, and until then they take no room in
        // the size that the dialog asks for.
        caption->show();
        value->show();
        grid_->setColumnStretch(column + 1, 1);
        ++i;
    }
}

}  // namespace tarvone
