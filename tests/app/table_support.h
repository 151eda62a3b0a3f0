#pragma once

#include <functional>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/common/refrigerant_page.h"
#include "app/workspace.h"
#include "platform/files.h"
#include "plot/controls/export_dialog.h"
#include "tests/app/main_window_support.h"
#include "tests/support/user.h"

namespace tarvone::testing {

inline TRefrigerant Fluid(const char* rNumber) {
    TRefrigerant fluid;
    fluid.SetRNumber(rNumber);
    return fluid;
}

/// Picks the fluid in a set-up dialog and turns to the page of the range.
inline void PickFluid(const QDialog& dialog, const QString& rNumber) {
    auto& list = Child<TRefrigList>(dialog);
    list.setCurrentItem(list.findItems(rNumber + ',', Qt::MatchStartsWith).at(0));
    Child<QTabWidget>(dialog).setCurrentIndex(1);
}

/// Types into the edit boxes of these names.
inline void TypeInto(const QDialog& dialog,
                     std::initializer_list<std::pair<const char*, const char*>> entries) {
    for (const auto& [name, text] : entries) Type(Child<QLineEdit>(dialog, name), text);
}

/// The whole program, for working with its tables as the user does.
class TableWindowTest : public ::testing::Test {
protected:
    TableWindowTest() { Activate(window); }

    void Run(const QString& menuPath) { MenuAction(window, menuPath).trigger(); }

    template <class Widget>
    Widget& InDocument(const QString& name = {}) {
        const QMdiSubWindow* frame = Child<QMdiArea>(window).currentSubWindow();
        if (!frame) throw std::logic_error("no document is open");
        return Child<Widget>(*frame, name);
    }

    /// The next dialog is the export dialog. `separator` is a caption, or empty for the proposed
    /// one.
    void ExpectExport(const QString& name, const QString& separator = {}) {
        user.Expect<TFileSepDlg>([=, this](TFileSepDlg& dialog) {
            dialog.SetDirectory(folder.path());
            if (!separator.isEmpty()) Click(dialog, separator);
            Type(Child<QLineEdit>(dialog, "EditFileName"), name);
            Click(dialog, "OK");
        });
    }

    /// Saves the active table and gives the lines of the file.
    QStringList SavedLines(const QString& separator = {}) {
        const QString name = QString("table%1.dat").arg(++saves_);
        ExpectExport(name, separator);
        Run("File>Save Table...");
        return QString::fromUtf8(ReadFile(folder.filePath(name))).split('\n');
    }

    Workspace workspace;
    TRefrigMain& window = workspace.MainWindow();
    QTemporaryDir folder;
    User user;

private:
    int saves_ = 0;
};

}  // namespace tarvone::testing
