#include "plot/dialogs/curve_files.h"

#include <memory>

#include <QCoreApplication>

#include "platform/application.h"
#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "plot/controls/export_dialog.h"
#include "plot/controls/message_dialog.h"
#include "plot/dialogs/columns_dialog.h"
#include "plot/model/curve_text.h"

namespace tarvone {
namespace {

constexpr auto WrongFormat = "Wrong file format!";

/// Nothing on Cancel. Throws FileError. The hourglass stands while the file is read, but neither
/// over the question of the columns nor over a message.
std::optional<TCurve> ReadCurve(QWidget* parent, const QString& path) {
    std::optional<Hourglass> hourglass(std::in_place);
    const QByteArray text = ReadFile(path);
    const qsizetype columnCount = CountColumns(text);
    hourglass.reset();
    if (columnCount == 0) throw FileError(WrongFormat);
    TColumnsDlg dialog(parent);
    dialog.SetColumnCount(columnCount);
    if (!dialog.Execute()) return std::nullopt;

    hourglass.emplace();
    auto points = ReadCurveText(text, dialog.GetColumns());
    if (!points) throw FileError(WrongFormat);
    TCurve curve;
    curve.Items() = std::move(*points);
    return curve;
}

/// The one export dialog of all plots, which keeps its choices between uses.
TSeperatorDlg& CurveExportDialog() {
    static std::unique_ptr<TSeperatorDlg> dialog;
    if (!dialog) {
        dialog = std::make_unique<TSeperatorDlg>();
        qAddPostRoutine([] { dialog.reset(); });  // no widget may outlive the application
    }
    return *dialog;
}

}  // namespace

std::optional<TCurve> LoadFromDataFile(QWidget* parent) {
    const std::optional<QString> path = AskOpenFileName(parent, DataFileFilter);
    if (!path) return std::nullopt;
    try {
        return ReadCurve(parent, *path);
    } catch (const FileError&) {
        ShowError(WrongFormat);
        return std::nullopt;
    }
}

bool SaveToDataFile(const TCurveBase& curve) {
    TSeperatorDlg& dialog = CurveExportDialog();
    dialog.SetFilter(DataFileFilter);
    dialog.SetOverwriteCheck(true);
    dialog.SelectSeparator(SeparatorKind::Space);
    // After a failure the dialog comes again as it was left, for another name or another try.
    while (dialog.Execute()) {
        const CurveTextFormat format{dialog.SeparatorText(), dialog.Chars(), dialog.Decimals()};
        try {
            const Hourglass hourglass;
            SaveFile(dialog.GetFileName(), WriteCurveText(curve.Items(), format));
            return true;
        } catch (const FileError& error) {
            ShowError(QString::fromUtf8(error.what()));  // with the reason, as a table's save
        }
    }
    return false;
}

}  // namespace tarvone
