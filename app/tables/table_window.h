#pragma once

#include "app/document/document_window.h"

namespace tarvone {

class TFileSepDlg;

/// The window of a table, which can be saved as text.
class TableWindow : public DocumentWindow {
    Q_OBJECT

protected:
    TableWindow(Shell& shell, ToolbarKind kind, const QString& caption, TFileSepDlg& fileSepDlg)
        : DocumentWindow(shell, kind, caption), fileSepDlg_(fileSepDlg) {}

    /// With `more` commands between Close and Exit.
    MenuItem FileMenu(const MenuItems& more) {
        const auto save = [this] { Save1Click(fileSepDlg_); };
        return MainWindow().FileMenu({{"&Save Table...", "Save current table", save, "Ctrl+S"}},
                                     more);
    }

    virtual void Save1Click(TFileSepDlg& dialog) = 0;

private:
    TFileSepDlg& fileSepDlg_;
};

}  // namespace tarvone
