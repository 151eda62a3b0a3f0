#pragma once

#include <map>
#include <typeindex>

#include <QDialog>

#include "app/shell/main_window.h"

namespace tarvone {

/// Puts the program together: the main window, the kinds of document that its New and Open commands
/// make, and the dialogs that keep their values for the whole run.
class Workspace {
public:
    Workspace();

    TRefrigMain& MainWindow() { return mainWindow_; }

private:
    void NewLogPhDiagram();
    void OpenLogPhPlot();
    void NewIxDiagram();
    void NewSatTable();
    void NewPropertyTable();

    /// The one Dialog of the run. It is made on first use, and the main window owns it.
    template <class Dialog>
    Dialog& Kept() {
        QDialog*& dialog = dialogs_[typeid(Dialog)];
        if (!dialog) dialog = new Dialog(&mainWindow_);
        return static_cast<Dialog&>(*dialog);
    }

    TRefrigMain mainWindow_;
    std::map<std::type_index, QDialog*> dialogs_;
};

}  // namespace tarvone
