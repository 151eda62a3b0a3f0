#pragma once

#include <vector>

#include <QString>

#include "app/tables/property_table.h"
#include "app/tables/sat_table.h"
#include "plot/controls/export_dialog.h"

// The tables as text files. Each function asks for the file and the separator and, on OK, writes
// UTF-8. It throws FileError when that fails, and an existing file is then left as it was.

namespace tarvone {

void ExportSatTable(const SatTable& table, TFileSepDlg& dialog);
void ExportPropertyTable(const PropertyTable& table, const std::vector<int>& columnOrder,
                         TFileSepDlg& dialog);

}  // namespace tarvone
