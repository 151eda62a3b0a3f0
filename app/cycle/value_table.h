#pragma once

#include <vector>

#include <QGroupBox>

#include "app/cycle/cycle_fields.h"

class QGridLayout;

namespace tarvone {

/// A group of captions with the values of a cycle beside them.
class ValueTable : public QGroupBox {
public:
    /// Rows beyond `rowsPerColumn` continue in a further column.
    ValueTable(const QString& title, int rowsPerColumn);

    /// Without a cycle, the captions alone.
    void Show(const std::vector<CycleRow>& rows, const CycleRecord* cycle);

private:
    QGridLayout* grid_;
    int rowsPerColumn_;
};

}  // namespace tarvone
