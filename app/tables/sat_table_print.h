#pragma once

#include <functional>

#include <QSize>

#include "app/tables/sat_table.h"
#include "platform/canvas.h"

namespace tarvone {

/// Draws the table on pages of `pageSize` pixels, each with the heading and the columns' headers.
/// A font too large for the width of the page is made smaller, so that no column is lost.
void PrintSatTable(const SatTable& table, const Font& font, QSize pageSize, Canvas& canvas,
                   const std::function<void()>& newPage);

}  // namespace tarvone
