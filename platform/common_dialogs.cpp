#include "platform/common_dialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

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

std::optional<QString> AskFileName(QFileDialog& dialog, const QString& filter) {
    static QString lastDirectory;
    dialog.setNameFilters(Descriptions(filter));
    if (!lastDirectory.isEmpty()) dialog.setDirectory(lastDirectory);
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

std::optional<QString> AskSaveFileName(QWidget* parent, const QString& filter) {
    QFileDialog dialog(DialogParent(parent), "Save As");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(Extension(Descriptions(filter).first()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& chosen) { dialog.setDefaultSuffix(Extension(chosen)); });
    return AskFileName(dialog, filter);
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
