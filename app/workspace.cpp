/*
 * Connects the main window's commands to the dialogs and windows they need. A New command runs a
 * kept dialog, stops if it is cancelled, and otherwise passes OpenDocument a callback that fills
 * the new window from the dialog's values. Exceptions from the New commands end in NewCommand's
 * message, while the Open commands are handed over without that wrapper.
 */
#include "app/workspace.h"

#include <exception>

#include "app/cycle/info_dialog.h"
#include "app/ix/ix_window.h"
#include "app/ix/setup_dialog.h"
#include "app/logph/logph_window.h"
#include "app/logph/mixture_dialog.h"
#include "app/logph/setup_dialog.h"
#include "app/tables/property_table_dialog.h"
#include "app/tables/property_table_window.h"
#include "app/tables/sat_table_dialog.h"
#include "app/tables/sat_table_window.h"
#include "plot/controls/export_dialog.h"
#include "plot/controls/message_dialog.h"

namespace tarvone {
namespace {

/// A New command, which reports every failure to make its window in the same words.
std::function<void()> NewCommand(std::function<void()> worker) {
    // The worker is moved into the closure, since the command runs long after this function has
    // returned.
    return [worker = std::move(worker)] {
        try {
            worker();
        } catch (const std::exception&) {
            ShowError("To many open windows");
        }
    };
}

}  // namespace

// The commands capture `this` while mainWindow_ is being made and dialogs_, declared after it,
// does not exist yet. They may therefore run only once construction is complete.
Workspace::Workspace()
    : mainWindow_({
          .NewLogPhDiagram = NewCommand([this] { NewLogPhDiagram(); }),
          .NewIxDiagram = NewCommand([this] { NewIxDiagram(); }),
          .NewSatTable = NewCommand([this] { NewSatTable(); }),
          .NewPropertyTable = NewCommand([this] { NewPropertyTable(); }),
          .OpenLogPhPlot = [this] { OpenLogPhPlot(); },
          .OpenIxPlot = [this] { mainWindow_.OpenDocument<TFIx>(&TFIx::LoadIxPlot); },
      }) {}

void Workspace::NewLogPhDiagram() {
    auto& dialog = Kept<TLogPhInitDlg>();
    if (!dialog.Execute()) return;
    // The mixture dialog is fetched inside the callback, so it is not made unless the question is
    // asked.
    const auto askChoices = [this] { return Kept<TTwoPhaseMixDlg>().Ask(); };
    const auto build = [&](TFLogPh& window) {
        return window.MakePlot(dialog.Refrigerant(), dialog.GetSettings(), askChoices);
    };
    // A false result gets its own message here, whereas an exception passes on to NewCommand.
    if (!mainWindow_.OpenDocument<TFLogPh>(build, Kept<TCycleInfoDlg>())) {
        ShowError("Error in calculating values - try default values for plot");
    }
}

void Workspace::OpenLogPhPlot() {
    mainWindow_.OpenDocument<TFLogPh>(&TFLogPh::LoadLogPhPlot, Kept<TCycleInfoDlg>());
}

void Workspace::NewIxDiagram() {
    auto& dialog = Kept<TInitIxDlg>();
    if (!dialog.Execute()) return;
    mainWindow_.OpenDocument<TFIx>([&](TFIx& window) {
        window.BuildIxDiagram(dialog.GetIxSettings());
        // The callback reports success whenever it returns, so a failed build must throw.
        return true;
    });
}

void Workspace::NewSatTable() {
    auto& dialog = Kept<TInitSatTableDlg>();
    if (!dialog.Execute()) return;
    const auto fill = [&](TFSatTable& window) {
        window.FillSatTable(dialog.GetSatTableRange(), dialog.Refrigerant());
        return true;
    };
    mainWindow_.OpenDocument<TFSatTable>(fill, Kept<TFileSepDlg>());
}

void Workspace::NewPropertyTable() {
    auto& dialog = Kept<TTableinitDlg>();
    if (!dialog.Execute()) return;
    const auto fill = [&](TFRefTable& window) {
        window.FillPropertyTable(dialog.GetTableRange(), dialog.Refrigerant());
        return true;
    };
    mainWindow_.OpenDocument<TFRefTable>(fill, Kept<TFileSepDlg>());
}

}  // namespace tarvone
