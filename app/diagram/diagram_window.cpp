/*
 * Puts one plot into a document window and wires it up: mouse moves become readouts, and menu
 * commands go to the plot surface or its container. A derived kind supplies the readout, its extra
 * file values and its own menu items, then hands over a model through ShowPlot or reads one
 * through LoadPlot. On success both set hasDiagram_, which turns on the mouse readout, and keep a
 * copy of the model. MayClose has that copy compared with the live model before the window may go;
 * a successful save renews it.
 */
#include "app/diagram/diagram_window.h"

#include <functional>
#include <numbers>
#include <utility>

#include <QCursor>
#include <QEvent>
#include <QFileInfo>

#include "platform/application.h"
#include "plot/controls/message_dialog.h"
#include "plot/view/plot_container.h"
#include "plot/view/plot_surface.h"

namespace tarvone {
namespace {

constexpr double ZoomInFactor = 1.5;
constexpr double ZoomOutFactor = 0.5;

/// A plot-settings file ends with one number, which means nothing.
constexpr std::array SettingsExtraValues{std::numbers::pi};

// The separator goes in only after a non-empty first list, so a diagram without options of its own
// gets an Options menu that starts with a command. `first` is taken by value, and the caller's
// list stays as it was.
MenuItems Joined(MenuItems first, const MenuItems& second) {
    if (!first.empty()) first.push_back(Separator());
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// The container joins the window's layout through SetContent and so becomes a child that Qt
// deletes with the window. Menus are left to the derived constructor, which has its own items to
// pass to AddDiagramMenus.
DiagramWindow::DiagramWindow(Shell& shell, ToolbarKind kind, const QString& caption)
    : DocumentWindow(shell, kind, caption),
      container_(new TPlotContainer),
      plot_(new TPlotSurface) {
    container_->SetPlot(plot_);
    SetContent(container_);
    connect(plot_, &TPlotSurface::MouseMoved, this, [this] {
        // A window that is being built, has failed or is closing has no state to show, nor one
        // whose pointer has not yet been inside the plot area.
        if (!hasDiagram_ || !isVisible() || !plot_->HasMouseWorld()) {
            MainWindow().ClearCursorValues();
            return;
        }
        // Pure virtual in this class, so it must not run while this constructor does; hasDiagram_
        // is still false then and holds it back.
        ShowCursorState({plot_->GetMouseWorldX(), plot_->GetMouseWorldY()});
    });
    // Leave events go to the plot widget, not to this window, so they are caught on their way
    // there.
    plot_->installEventFilter(this);
    AddTool(Tool::KeyIntDown, [this] { ChangeCursorIncrement(-1); });
    AddTool(Tool::KeyIntUp, [this] { ChangeCursorIncrement(+1); });
}

bool DiagramWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched. The base class's answer is returned, so the plot still receives
    // its Leave.
    if (watched == plot_ && event->type() == QEvent::Leave) MainWindow().ClearCursorValues();
    return DocumentWindow::eventFilter(watched, event);
}

/// Also when the window closes, or another one is maximized over it: no Leave is delivered then.
void DiagramWindow::hideEvent(QHideEvent* event) {
    MainWindow().ClearCursorValues();
    DocumentWindow::hideEvent(event);
}

int DiagramWindow::CursorIncrement() const {
    return plot_->KeyIntX();
}

void DiagramWindow::AddDiagramMenus(const OwnMenuItems& own) {
    AddMenus({FileMenu(), EditMenu(), DrawMenu(), ViewMenu(), FormatMenu(own), OptionsMenu(own)});
}

MenuItem DiagramWindow::FormatFamily(const QString& caption, const QString& hint, int curveType) {
    return {caption, hint, [this, curveType] { plot_->FormatCurveType(curveType); }};
}

void DiagramWindow::ShowPlot(PlotModel plot) {
    // Read before the next line moves the model away; afterwards `plot` holds nothing to rely on.
    plot_->SetPrintSettings(plot.PrintSettings);
    plot_->Edit() = std::move(plot);
    plot_->DrawPlot();
    hasDiagram_ = true;
    // Comes last, so the copy includes whatever the steps above changed in the model, and a new
    // diagram closes without a question.
    KeepAsSaved();
}

std::optional<DiagramWindow::PlotExtraValues> DiagramWindow::LoadPlot() {
    // The counterpart of the ExtraValues() that SavePlot writes. If no file is loaded, the path,
    // the flag and the saved copy stay as they were.
    PlotExtraValues values{};
    const std::optional<QString> path = container_->LoadPlot(values);
    if (!path) return std::nullopt;
    plotPath_ = *path;
    hasDiagram_ = true;
    KeepAsSaved();
    return values;
}

// Needs the path that LoadPlot has stored, so it must come after it. A title "I,x" and a path
// "plots/air.dat" give "I,x - air.dat".
void DiagramWindow::SetLoadedTitle(const QString& title) {
    setWindowTitle(title + " - " + QFileInfo(plotPath_).fileName());
}

MenuItem DiagramWindow::FileMenu() {
    // An empty shortcut string stands where only a tool is given, since the fields of MenuItem are
    // filled by position. SavePlot's result is not needed here, as it has shown a failure itself.
    return MainWindow().FileMenu(
        {{"&Save Plot...", "Save current plot", [this] { SavePlot(); }, "Ctrl+S"}},
        {
            {"Load Curve...", "Load a curve from an ASCII-file", [this] { plot_->LoadCurve(); }},
            {"Save Curve...", "Save a curve to an ASCII-file", [this] { plot_->SaveCurve(); }},
            {"Save &Image...", "Save the plot as BMP or WMF", [this] { plot_->SaveImage(); },
             "Ctrl+I"},
            Separator(),
            {"P&age Setup...", "Set up plot for printing", [this] { plot_->PageSetup(); }, "",
             Tool::PageSetup},
            {"Printer &Setup...", "Set up and select printer", [this] { plot_->PrinterSetup(); }},
            {"&Print...", "Print the plot", [this] { plot_->PrintPlot(); }, "Ctrl+P", Tool::Print},
        });
}

MenuItem DiagramWindow::EditMenu() {
    const MenuItems items{
        {"Select &Curve", "Select a curve (also <Ctrl>+Left button)",
         [this] { plot_->SetSelectCurveMode(true); }},
        {"Select &Text", "Select text (also <Shift>+Left button)",
         [this] { plot_->SetSelectTextMode(true); }},
        Separator(),
        {"Connect Curve &Ends", "Connects the ends of a selected curve",
         [this] { plot_->ConnectCurveEnds(); }},
        {"Delete C&urve", "Deletes selected curve", [this] { plot_->DeleteSelectedCurve(); }},
        {"Delete Te&xt", "Deletes selected text", [this] { plot_->DeleteSelectedText(); }},
        Separator(),
        {"&Copy to Tlipboard", "Copies the plot to the clipboard as bitmap",
         [this] { plot_->CopyToClipboard(); }, "Ctrl+C"},
    };
    return Submenu("&Edit", "Edit text and curves", items);
}

MenuItem DiagramWindow::DrawMenu() {
    const MenuItems items{
        {"&Polyline", "Draw polyline", [this] { plot_->SetPolylineMode(true); }},
        {"&Text", "Draw text", [this] { plot_->SetPlaceTextMode(true); }},
    };
    return Submenu("&Draw", "Draw text and curves", items);
}

MenuItem DiagramWindow::ViewMenu() {
    const MenuItems items{
        {"Zoom &In", "Zoom in on plot", [this] { container_->Zoom(ZoomInFactor); }, "",
         Tool::ZoomIn},
        {"Zoom &Out", "Zoom out on plot", [this] { container_->Zoom(ZoomOutFactor); }, "",
         Tool::ZoomOut},
        {"Restore &Zoom", "Restores the zoom", [this] { container_->RestoreZoom(); }, "",
         Tool::Restore},
        {"&Fit to Screen", "Make the plot fit the screen", [this] { container_->FitToScreen(); },
         "", Tool::FitToScreen},
        Separator(),
        {"&Redraw", "Redraws the current plot", [this] { plot_->DrawPlot(); }},
        Separator(),
        Toggle("&Wysiwyg Mode", "What You See Is What You Get",
               std::bind_front(&TPlotContainer::SetWysiwyg, container_), Tool::Wysiwyg),
    };
    return Submenu("&View", "Zoom functions", items);
}

MenuItem DiagramWindow::FormatMenu(const OwnMenuItems& own) {
    const MenuItems items{
        {"&Plot...", "Format the plot (colors, margins...)", [this] { plot_->FormatPlot(); }},
        {"&X-axis... ", "Format X-Axis (max, min, grids ...)", [this] { plot_->FormatXAxis(); }},
        {"&Y-axis...", "Format Y-Axis (max, min, grids ...)", [this] { plot_->FormatYAxis(); }},
        Separator(),
        {"&Curve...", "Format selected curve (Color, Label ...)",
         [this] { plot_->FormatSelectedCurve(); }},
        {"&Text...", "Format selected text (Color, Angle ...)",
         [this] { plot_->FormatSelectedText(); }},
        {"Selected Curve Type...", "Formats the selected curve type (Color, Label ...)",
         [this] { plot_->FormatSelectedCurveType(); }},
    };
    return Submenu("Fo&rmat", "Formatting functions", Joined(items, own.format));
}

MenuItem DiagramWindow::OptionsMenu(const OwnMenuItems& own) {
    const auto loadSettings = [this] {
        // The load writes into its argument, so it gets a local copy of the constant, which is
        // then dropped. Its size must match the one value that is saved below.
        std::array ignored = SettingsExtraValues;
        container_->LoadPlotSettings(ignored);
    };
    const MenuItems items{
        {own.loadSettings, "Load settings for current plot", loadSettings},
        {own.saveSettings, "Save current plot-settings",
         [this] { container_->SavePlotSettings(SettingsExtraValues); }},
        Separator(),
        {own.updateCoordinates, "Calculate the coordinates for the position of the cursor",
         [this] { UpdateCoordinates(); }, "F9"},
    };
    return Submenu("&Options", "Misc. functions and options", Joined(own.options, items));
}

// Until a diagram is shown there is nothing to lose, and the comparison is skipped. Contents are
// compared, not edits counted: a colour changed and changed back leaves no work.
bool DiagramWindow::HasUnsavedWork() const {
    // Compared as files when asked, which is seldom: a copy of the model is kept more cheaply.
    return hasDiagram_ && plot_->WorkContent(plot_->Model()) != plot_->WorkContent(saved_);
}

bool DiagramWindow::MayClose() {
    if (!HasUnsavedWork()) return true;
    switch (MultiLineMessageDlg({"Save the changes to", windowTitle() + "?"}, mtConfirmation,
                                mbSave | mbDontSave | mbCancel)) {
        // A cancelled or failed save returns false, so the window stays open and the work with it.
        case mbSave: return SavePlot();
        case mbDontSave: return true;
        default: return false;
    }
}

bool DiagramWindow::SavePlot() {
    try {
        const std::optional<QString> path = container_->SavePlot(ExtraValues(), plotPath_);
        if (!path) return false;
        plotPath_ = *path;
    } catch (const std::exception& error) {
        // Caught here and not left to the menu's guard, because MayClose needs the false to keep
        // the window open.
        ShowException(error);
        return false;
    }
    KeepAsSaved();
    return true;
}

void DiagramWindow::KeepAsSaved() {
    saved_ = plot_->Model();
}

void DiagramWindow::ChangeCursorIncrement(int change) {
    plot_->SetKeyIntX(plot_->KeyIntX() + change);
    plot_->SetKeyIntY(plot_->KeyIntY() + change);
}

void DiagramWindow::UpdateCoordinates() {
    // Asks where the pointer is now instead of waiting for a mouse move, which helps when a zoom
    // has shifted the plot under a still pointer. A pixel without a point in the plot leaves the
    // readout as it was.
    const QPoint pixel = plot_->mapFromGlobal(QCursor::pos());
    if (const auto point = plot_->Model().Transform().TryPixelToWorld(pixel)) {
        ShowCursorState(*point);
    }
}

}  // namespace tarvone
