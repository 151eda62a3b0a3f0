#include "plot/controls/export_dialog.h"

#include <algorithm>

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "platform/files.h"
#include "platform/number_text.h"
#include "plot/controls/file_browser.h"
#include "plot/controls/message_dialog.h"
#include "plot/controls/spin_edit.h"

namespace tarvone {
namespace {

constexpr int MaxSeparatorLength = 255;

constexpr auto NoNameCharacters =
    "A file name cannot contain a tab, a line end or any of \\ : \" < > |";

/// A character that no file name holds and that no mask means either, as a pasted line end or tab.
bool IsNoNameCharacter(QChar c) {
    return c.category() == QChar::Other_Control || QStringView(uR"(\:"<>|)").contains(c);
}

/// Blanks aside, there is something before the extension, and nothing of a path or a wildcard.
bool IsPlainFileName(const QString& name) {
    const QString text = RemoveBlanks(name);
    const auto isForbidden = [](QChar c) {
        return IsNoNameCharacter(c) || QStringView(u"/*?").contains(c);
    };
    return !text.isEmpty() && text.lastIndexOf('.') != 0 && std::ranges::none_of(text, isForbidden);
}

}  // namespace

ExportDialog::ExportDialog(QWidget* parent, const QString& caption, const QString& separatorCaption,
                           AlignedColumns aligned)
    : FormDialog(parent, caption),
      browser_(new FileBrowser),
      separators_(new RadioGroup<SeparatorKind>({
          {SeparatorKind::Space, "RadioSpace", "Space"},
          {SeparatorKind::Comma, "RadioComma", "Comma"},
          {SeparatorKind::Semicolon, "RadioSemicolon", "Semicolon"},
          {SeparatorKind::Tab, "RadioTab", "Tab"},
          {SeparatorKind::Aligned, "RadioAligned", "Column aligned"},
          {SeparatorKind::Other, "RadioOther", "Other"},
      })),
      editOther_(Named<QLineEdit>("EditOther")),
      options_(new QVBoxLayout) {
    if (aligned == AlignedColumns::None) SeparatorButton(SeparatorKind::Aligned).hide();
    editOther_->setMaxLength(MaxSeparatorLength);
    editOther_->setEnabled(false);
    separators_->AddBelow(SeparatorKind::Other, editOther_);

    auto* group = new QGroupBox(separatorCaption);
    (new QVBoxLayout(group))->addWidget(separators_);
    options_->addWidget(group);

    auto* row = new QHBoxLayout;
    row->addWidget(browser_, 1);
    row->addLayout(options_);
    Body().addLayout(row);

    separators_->OnChange([this] { editOther_->setEnabled(Separator() == SeparatorKind::Other); });
    connect(browser_, &FileBrowser::FileDoubleClicked, this, &ExportDialog::accept);
}

void ExportDialog::SetFilter(const QString& filter) {
    browser_->SetFilter(filter);
}

void ExportDialog::SetDirectory(const QString& path) {
    browser_->SetDirectory(path);
}

QString ExportDialog::SeparatorText() const {
    switch (Separator()) {
        case SeparatorKind::Space: return " ";
        case SeparatorKind::Comma: return ",";
        case SeparatorKind::Semicolon: return ";";
        case SeparatorKind::Tab: return "\t";
        case SeparatorKind::Other: return editOther_->text();
        case SeparatorKind::Aligned: break;
    }
    return {};
}

QString ExportDialog::GetFullPath() const {
    return browser_->Directory().filePath(browser_->NameEdit().text());
}

bool ExportDialog::ValidateFileName(const QString& name) const {
    if (!IsPlainFileName(name)) return false;
    const QFileInfo file(GetFullPath());
    if (file.isDir()) return false;
    try {
        RequireSaveTarget(file.filePath());  // a pipe or a device
    } catch (const FileError& error) {
        ShowError(QString::fromUtf8(error.what()));
        return false;
    }
    if (!overwriteCheck_ || !file.exists()) return true;
    return MultiLineMessageDlg({QDir::toNativeSeparators(file.filePath()),
                                "This file already exists.", "Do you want to replace it?"},
                               mtWarning, mbYes | mbNo) == mbYes;
}

bool ExportDialog::FormCloseQuery() {
    // A typed path names a file of its own folder; only its last part is checked as a name.
    const QString typed = browser_->NameEdit().text();
    const QFileInfo target(GetFullPath());
    if (!RemoveBlanks(typed).isEmpty() && target.isDir()) {
        browser_->OpenDirectory(target.filePath());
        FocusFileName();
        return false;
    }
    if (!QFileInfo(target.path()).isDir()) {
        MultiLineMessageDlg(
            {QDir::toNativeSeparators(target.path()), "This folder does not exist."}, mtError,
            mbOK);
        FocusFileName();
        return false;
    }
    const QString name = typed.section('/', -1);
    if (std::ranges::any_of(name, IsNoNameCharacter)) {
        ShowError(NoNameCharacters);
        FocusFileName();
        return false;
    }
    if (ValidateFileName(name)) return true;
    browser_->ListFiles(RemoveBlanks(typed));
    FocusFileName();
    return false;
}

void ExportDialog::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    FocusFileName();
}

void ExportDialog::FocusFileName() {
    browser_->NameEdit().setFocus();
    browser_->NameEdit().selectAll();
}

TFileSepDlg::TFileSepDlg(QWidget* parent)
    : ExportDialog(parent, "File", "Select separator:", AlignedColumns::Offered) {}

void TFileSepDlg::AllowAligned(bool allowed) {
    SeparatorButton(SeparatorKind::Aligned).setEnabled(allowed);
}

void TFileSepDlg::WriteCell(QString& text, const QString& cell, bool isLast) const {
    text += RemoveBlanks(cell);
    if (!isLast) text += SeparatorText();
}

TSeperatorDlg::TSeperatorDlg(QWidget* parent)
    : ExportDialog(parent, "Save curve to ASCII-file", "Select seperator:", AlignedColumns::None),
      editChars_(Named<SpinEdit>("EditChars", 1, 23)),
      editDecimals_(Named<SpinEdit>("EditDecimals", 0, 21)) {
    editChars_->setValue(10);
    editDecimals_->setValue(5);
    auto* format = new QFormLayout;
    Options().addLayout(format);
    format->addRow("Chars:", editChars_);
    format->addRow("Decimals:", editDecimals_);
}

int TSeperatorDlg::Chars() const {
    return editChars_->value();
}

int TSeperatorDlg::Decimals() const {
    return editDecimals_->value();
}

}  // namespace tarvone
