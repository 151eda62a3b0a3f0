#include "app/tables/table_export.h"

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
    dialog.AllowAligned(preselected == SeparatorKind::Aligned);
    dialog.SelectSeparator(preselected);
    return dialog.Execute();
}

void WriteRow(QString& text, std::span<const QString> cells, const TFileSepDlg& dialog) {
    for (const QString& cell : cells) dialog.WriteCell(text, cell, &cell == &cells.back());
    text += '\n';
}

QString CenterInField(const QString& cell, int width) {
    const QString bare = RemoveBlanks(cell);
    return bare.rightJustified((width + bare.size()) / 2).leftJustified(width);
}

void WriteSatRow(QString& text, const SatRow& row, const TFileSepDlg& dialog) {
    if (dialog.Separator() != SeparatorKind::Aligned) {
        WriteRow(text, row, dialog);
        return;
    }
    for (int i = 0; i < SatColumnCount; ++i) text += CenterInField(row[i], SatColumns[i].precision);
    text += '\n';
}

QString PropertyTableHead(const PropertyTable& table, const std::vector<int>& columnOrder,
                          const QString& separator) {
    QStringList titles = {table.InputTitle(0).join(' '), table.InputTitle(1).join(' ')};
    for (const int column : columnOrder) titles << table.Title(column).join(' ');
    if (columnOrder.size() == 1) {
        titles.prepend(QString::fromStdString(table.Refrigerant().GetRNumber()));
        return titles.join('\n') + '\n';
    }
    return '"' + titles.join('"' + separator + '"') + "\"\n";
}

}  // namespace

void ExportSatTable(const SatTable& table, TFileSepDlg& dialog) {
    if (!AskForFile(dialog, SeparatorKind::Aligned)) return;
    QString text;
    for (const QString& line : table.Heading()) text += line + '\n';
    text += '\n';
    for (const SatRow& row : SatTable::HeaderRows()) WriteSatRow(text, row, dialog);
    for (const SatRow& row : table.rows) WriteSatRow(text, row, dialog);
    text += '\n' + MakerLine + '\n' + DatedAuthorsLine() + '\n';
    SaveFile(dialog.GetFullPath(), text.toUtf8());
}

void ExportPropertyTable(const PropertyTable& table, const std::vector<int>& columnOrder,
                         TFileSepDlg& dialog) {
    if (!AskForFile(dialog, SeparatorKind::Space)) return;
    const Hourglass hourglass;
    QString text = PropertyTableHead(table, columnOrder, dialog.SeparatorText());
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells = table.Inputs(row);
        for (const int column : columnOrder) cells << table.Cell(row, column);
        WriteRow(text, {cells.constData(), static_cast<std::size_t>(cells.size())}, dialog);
    }
    SaveFile(dialog.GetFullPath(), text.toUtf8());
}

}  // namespace tarvone
