#include "platform/common_dialogs.h"

#include <utility>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "platform/files.h"

namespace tarvone {
namespace {

/// Each description names its mask in brackets, which is where Qt looks for it.
QStringList Descriptions(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList descriptions;
    for (qsizetype i = 0; i < parts.size(); i += 2) descriptions += parts[i];
    return descriptions;
}

/// "plt" of "Plot files (*.plt)".
QString Extension(const QString& description) {
    return description.section("*.", -1).remove(')').remove('*');
}

/// Qt's own size for the dialog is taller than a small or highly scaled screen, which then hides
/// the name box and the buttons below its edge.
void FitIntoScreen(QFileDialog& dialog) {
    const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int border = dialog.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize room =
        dialog.screen()->availableGeometry().size() - QSize(2 * border, titleBar + border);
    dialog.resize(dialog.sizeHint().expandedTo(dialog.minimumSizeHint()).boundedTo(room));
}

bool IsSameFile(const QFileInfo& file, const QString& other) {
    return !other.isEmpty() && file.canonicalFilePath() == QFileInfo(other).canonicalFilePath();
}

/// Qt's own question comes before any check of the file, and its default answer is No.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, QString offered)
        : QFileDialog(parent, "Save As"), offered_(std::move(offered)) {
        setAcceptMode(AcceptSave);
        setOption(DontConfirmOverwrite);
    }

    void accept() override {
        const QFileInfo target(selectedFiles().value(0));
        // A folder is opened by Qt, and a new name needs no question.
        if (target.filePath().isEmpty() || !target.exists() || target.isDir()) {
            return QFileDialog::accept();
        }
        try {
            RequireSaveTarget(target.filePath());
        } catch (const FileError& error) {
            QMessageBox::warning(this, windowTitle(), QString::fromUtf8(error.what()));
            return;
        }
        const auto byDefault = IsSameFile(target, offered_) ? QMessageBox::Yes : QMessageBox::No;
        const auto answer = QMessageBox::warning(
            this, windowTitle(),
            QString("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
            QMessageBox::Yes | QMessageBox::No, byDefault);
        if (answer == QMessageBox::Yes) QFileDialog::accept();
    }

private:
    QString offered_;
};

std::optional<QString> AskFileName(QFileDialog& dialog, const QString& filter,
                                   const QString& offered = {}) {
    static QString lastDirectory;
    dialog.setNameFilters(Descriptions(filter));
    if (!lastDirectory.isEmpty()) dialog.setDirectory(lastDirectory);
    if (!offered.isEmpty()) dialog.selectFile(offered);
    FitIntoScreen(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    QString path = dialog.selectedFiles().value(0);
    lastDirectory = QFileInfo(path).absolutePath();
    return path;
}

}  // namespace

QWidget* DialogParent(QWidget* widget) {
    return widget ? widget->window() : nullptr;
}

std::optional<QString> AskOpenFileName(QWidget* parent, const QString& filter) {
    QFileDialog dialog(DialogParent(parent), "Open");
    dialog.setFileMode(QFileDialog::ExistingFile);
    return AskFileName(dialog, filter);
}

std::optional<QString> AskSaveFileName(QWidget* parent, const QString& filter,
                                       const QString& offered) {
    SaveDialog dialog(DialogParent(parent), offered);
    dialog.setDefaultSuffix(Extension(Descriptions(filter).first()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& chosen) { dialog.setDefaultSuffix(Extension(chosen)); });
    return AskFileName(dialog, filter, offered);
}

std::optional<Font> AskFont(QWidget* parent, const Font& font, FontChoice choice) {
    QFontDialog dialog(parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setOption(QFontDialog::ScalableFonts, choice == FontChoice::Scalable);
    dialog.setCurrentFont(ToQFont(font));
    const QString familyShown = dialog.currentFont().family();

    // A font has a colour, which Qt's dialog does not offer.
    TColor color = font.Color;
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QObject::connect(buttons->addButton("&Color...", QDialogButtonBox::ResetRole),
                         &QPushButton::clicked, &dialog,
                         [&] { color = AskColor(&dialog, color).value_or(color); });
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    // The dialog shows this machine's substitute for the font's name, which is no choice made.
    Font chosen = ToFont(dialog.selectedFont(), color);
    if (chosen.Name == familyShown) chosen.Name = font.Name;
    return chosen;
}

std::optional<TColor> AskColor(QWidget* parent, TColor color) {
    const QColor before = ToQColor(color);
    const QColor chosen = QColorDialog::getColor(before, parent);
    if (!chosen.isValid()) return std::nullopt;
    return chosen.rgb() == before.rgb() ? color : ToTColor(chosen);
}

}  // namespace tarvone
