/*
 * Shows the complaint and the rejected index as one message, unseparated.
 */
#include "plot/model/numbered_list.h"

#include "platform/application.h"

namespace tarvone {

void ReportBadIndex(const char* complaint, int index) {
    ShowMessage(complaint + QString::number(index));
}

}  // namespace tarvone
