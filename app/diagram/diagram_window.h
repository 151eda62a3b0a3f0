#pragma once

#include <array>
#include <optional>

#include "app/document/document_window.h"
#include "plot/model/plot_model.h"

namespace tarvone {

class TPlotContainer;
class TPlotSurface;

/// A document that shows one plot, with the menus and commands that every kind of diagram has.
class DiagramWindow : public DocumentWindow {
    Q_OBJECT

public:
    TPlotSurface& Plot() const { return *plot_; }
    TPlotContainer& PlotContainer() const { return *container_; }

    int CursorIncrement() const override;

    /// A cycle, a curve, a text or a format that came after the diagram was built, loaded or last
    /// saved. Zoom and the page-true mode are no work.
    bool HasUnsavedWork() const override;

    /// Asks Save, Don't save or Cancel when there is such work.
    bool MayClose() override;

protected:
    /// What a plot file must hold, beyond the plot, for the readout to work again.
    using PlotExtraValues = std::array<double, 2>;

    /// What one kind of diagram adds to the menus, or words in its own way.
    struct OwnMenuItems {
        MenuItems format;   ///< ends the Format menu
        MenuItems options;  ///< begins the Options menu
        QString loadSettings;
        QString saveSettings;
        QString updateCoordinates;
    };

    DiagramWindow(Shell& shell, ToolbarKind kind, const QString& caption);

    /// Called once, by the constructor of each kind.
    void AddDiagramMenus(const OwnMenuItems& own);

    /// The item that formats a family of curves.
    MenuItem FormatFamily(const QString& caption, const QString& hint, int curveType);

    /// Shows the finished diagram, whose states the readout then reports.
    void ShowPlot(PlotModel plot);

    /// Asks for a plot file and shows it. Nothing on Cancel, and after a message on failure.
    std::optional<PlotExtraValues> LoadPlot();

    /// The title of a diagram that was loaded: that of a built one, followed by the file's name.
    void SetLoadedTitle(const QString& title);

    virtual PlotExtraValues ExtraValues() const = 0;

    /// Shows the state at a point of the plot in the status bar.
    virtual void ShowCursorState(TCoordinate point) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    MenuItem FileMenu();
    MenuItem EditMenu();
    MenuItem DrawMenu();
    MenuItem ViewMenu();
    MenuItem FormatMenu(const OwnMenuItems& own);
    MenuItem OptionsMenu(const OwnMenuItems& own);

    /// False on Cancel and after a failure, which has been shown.
    bool SavePlot();
    void KeepAsSaved();
    void ChangeCursorIncrement(int change);
    void UpdateCoordinates();

    TPlotContainer* container_;
    TPlotSurface* plot_;
    // Set once the diagram is built or loaded. Before, the plot has provisional axes, whose points
    // are no states of this diagram.
    bool hasDiagram_ = false;
    QString plotPath_;  // the file that the diagram was read from or last written to
    PlotModel saved_;   // the diagram as built, loaded or saved
};

}  // namespace tarvone
