#pragma once

#include <QString>

#include "plot/controls/form_dialog.h"
#include "plot/controls/radio_group.h"

class QLineEdit;
class QSpinBox;

namespace tarvone {

class FileBrowser;

inline const QString DataFileFilter = QStringLiteral("Data files (*.dat)|*.dat");

enum class SeparatorKind { Space, Comma, Semicolon, Tab, Aligned, Other };

/// Asks for a text file and for the separator between its cells, and keeps both between uses.
/// After OK the caller puts the text together and hands it to SaveFile with GetFullPath.
class ExportDialog : public FormDialog {
    Q_OBJECT

public:
    /// Pairs of description and mask, as in DataFileFilter.
    void SetFilter(const QString& filter);
    void SetDirectory(const QString& path);

    /// Whether OK asks before an existing file is replaced; off at first.
    void SetOverwriteCheck(bool on) { overwriteCheck_ = on; }

    void SelectSeparator(SeparatorKind kind) { separators_->Select(kind); }
    SeparatorKind Separator() const { return separators_->Value(); }

    /// What stands between two cells; nothing for aligned columns.
    QString SeparatorText() const;

    /// The typed name in the directory shown, or the typed path, relative to that directory.
    QString GetFullPath() const;

    /// Whether `name`, the last part of the typed path, can name a file and, if the file at the
    /// full path exists, may replace it.
    bool ValidateFileName(const QString& name) const;

protected:
    enum class AlignedColumns { Offered, None };

    ExportDialog(QWidget* parent, const QString& caption, const QString& separatorCaption,
                 AlignedColumns aligned);

    /// The column beside the file lists, which begins with the separators.
    QVBoxLayout& Options() const { return *options_; }
    QAbstractButton& SeparatorButton(SeparatorKind kind) const { return separators_->Button(kind); }

    bool FormCloseQuery() override;
    void showEvent(QShowEvent* event) override;

private:
    void FocusFileName();

    bool overwriteCheck_ = false;
    FileBrowser* browser_;
    RadioGroup<SeparatorKind>* separators_;
    QLineEdit* editOther_;
    QVBoxLayout* options_;
};

/// The export dialog of the tables.
class TFileSepDlg : public ExportDialog {
    Q_OBJECT

public:
    explicit TFileSepDlg(QWidget* parent = nullptr);

    void SetFilterText(const QString& filter) { SetFilter(filter); }

    /// Enables or disables "Column aligned".
    void AllowAligned(bool allowed);

    /// Appends the cell without its blanks and, unless it is the last of its row, the separator.
    void WriteCell(QString& text, const QString& cell, bool isLast) const;
};

/// The export dialog of a curve, which also asks for the number format.
class TSeperatorDlg : public ExportDialog {
    Q_OBJECT

public:
    explicit TSeperatorDlg(QWidget* parent = nullptr);

    QString GetFileName() const { return GetFullPath(); }

    /// Significant digits.
    int Chars() const;
    int Decimals() const;

private:
    QSpinBox* editChars_;
    QSpinBox* editDecimals_;
};

}  // namespace tarvone
