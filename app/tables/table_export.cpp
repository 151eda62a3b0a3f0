/*
 * Turns the two kinds of table into text and saves them under the name chosen in the separator
 * dialog. Each export asks first and returns without writing if the dialog is not accepted;
 * otherwise it builds the whole text in memory and saves it in one call. Saturation tables can be
 * written in aligned columns or with separators, while property tables are always written with
 * separators.
 */
#include "app/tables/table_export.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/common/credits.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/number_text.h"

namespace tarvone {
namespace {

bool AskForFile(TFileSepDlg& dialog, SeparatorKind preselected) {
    dialog.SetFilterText(DataFileFilter);
    dialog.SetOverwriteCheck(true);
    // Aligned columns are offered only where they are also the preselected choice.
    // ExportPropertyTable has no code for them, so it must preselect another kind.
    dialog.AllowAligned(preselected == SeparatorKind::Aligned);
    dialog.SelectSeparator(preselected);
    return dialog.Execute();
}

void WriteRow(QString& text, std::span<const QString> cells, const TFileSepDlg& dialog) {
    // The last cell is recognised by its address, not its text, so an equal text earlier in the
    // row is not mistaken for it.
    for (const QString& cell : cells) dialog.WriteCell(text, cell, &cell == &cells.back());
    text += '\n';
}

QString CenterInField(const QString& cell, int width) {
    const QString bare = RemoveBlanks(cell);
    // In a width of 8, a text of 3 is first padded on the left to (8 + 3) / 2 = 5, then on the
    // right to 8: two blanks before, three after. The odd blank falls on the right, so a text one
    // shorter than its field still has a blank after it.
    return bare.rightJustified((width + bare.size()) / 2).leftJustified(width);
}

using SatWidths = std::array<int, SatColumnCount>;

/// Each column's precision, or more where a cell needs it: every cell keeps at least one blank
/// after it, so that a reader can split every row, the units row too.
SatWidths AlignedWidths(const SatTable& table) {
    SatWidths widths{};
    for (int i = 0; i < SatColumnCount; ++i) widths[i] = SatColumns[i].precision;
    const auto widen = [&](const SatRow& row) {
        for (int i = 0; i < SatColumnCount; ++i) {
            widths[i] = std::max(widths[i], static_cast<int>(RemoveBlanks(row[i]).size()) + 1);
        }
    };
    std::ranges::for_each(SatTable::HeaderRows(), widen);
    std::ranges::for_each(table.rows, widen);
    return widths;
}

void WriteSatRow(QString& text, const SatRow& row, const TFileSepDlg& dialog,
                 const SatWidths& widths) {
    if (dialog.Separator() != SeparatorKind::Aligned) {
        WriteRow(text, row, dialog);
        return;
    }
    for (int i = 0; i < SatColumnCount; ++i) text += CenterInField(row[i], widths[i]);
    text += '\n';
}

QString PropertyTableHead(const PropertyTable& table, const std::vector<int>& columnOrder,
                          const QString& separator) {
    QStringList titles = {table.InputTitle(0).join(' '), table.InputTitle(1).join(' ')};
    for (const int column : columnOrder) titles << table.Title(column).join(' ');
    // With a single property column the head is four lines: the refrigerant, the two input titles
    // and the column's title. Otherwise it is one line of quoted titles.
    if (columnOrder.size() == 1) {
        titles.prepend(QString::fromStdString(table.Refrigerant().GetRNumber()));
        return titles.join('\n') + '\n';
    }
    // The join supplies the inner quotes and the ends supply the outer ones: T, P and H with a
    // semicolon become "T";"P";"H".
    return '"' + titles.join('"' + separator + '"') + "\"\n";
}

}  // namespace

void ExportSatTable(const SatTable& table, TFileSepDlg& dialog) {
    if (!AskForFile(dialog, SeparatorKind::Aligned)) return;
    QString text;
    for (const QString& line : table.Heading()) text += line + '\n';
    text += '\n';
    // The widths are found over the headers and all rows before anything is written, since one
    // long cell widens its column everywhere.
    const SatWidths widths = AlignedWidths(table);
    for (const SatRow& row : SatTable::HeaderRows()) WriteSatRow(text, row, dialog, widths);
    for (const SatRow& row : table.rows) WriteSatRow(text, row, dialog, widths);
    text += '\n' + MakerLine + '\n' + DatedAuthorsLine() + '\n';
    SaveFile(dialog.GetFullPath(), text.toUtf8());
}

void ExportPropertyTable(const PropertyTable& table, const std::vector<int>& columnOrder,
                         TFileSepDlg& dialog) {
    if (!AskForFile(dialog, SeparatorKind::Space)) return;
    const Hourglass hourglass;
    QString text = PropertyTableHead(table, columnOrder, dialog.SeparatorText());
    for (int row = 0; row < table.rowCount(); ++row) {
        // The two inputs come first and the columns follow in columnOrder, the same sequence as in
        // PropertyTableHead. Changing one without the other would put values under the wrong
        // titles.
        QStringList cells = table.Inputs(row);
        for (const int column : columnOrder) cells << table.Cell(row, column);
        WriteRow(text, {cells.constData(), static_cast<std::size_t>(cells.size())}, dialog);
    }
    SaveFile(dialog.GetFullPath(), text.toUtf8());
}

}  // namespace tarvone
