/*
 * Checks positions that count from 1 before using them on a vector that counts from 0.
 */
#include "app/cycle/cycle_list.h"

#include "plot/controls/message_dialog.h"

namespace tarvone {

std::optional<CycleRecord> TCycleDataArray::Get(int position) const {
    if (!Has(position, "getting")) return std::nullopt;
    return cycles_[position - 1];
}

void TCycleDataArray::Delete(int position) {
    // Position 1 erases the first element; the cycles behind it each move down one position.
    if (Has(position, "deleting")) cycles_.erase(cycles_.begin() + position - 1);
}

bool TCycleDataArray::Has(int position, const char* action) const {
    if (position >= 1 && position <= Count()) return true;
    ShowError(QString("Error %1 data: %2").arg(action).arg(position));
    return false;
}

}  // namespace tarvone
