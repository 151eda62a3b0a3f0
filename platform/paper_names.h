#pragma once

#include <QPageSize>
#include <QString>

namespace tarvone {

/// "A4 210 x 297 mm" and its like, or "Unknown".
QString PaperSizeName(const QPageSize& paper);

}  // namespace tarvone
