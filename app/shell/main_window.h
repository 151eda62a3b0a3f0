#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <QMainWindow>

#include "app/document/document_window.h"
#include "app/document/shell.h"

namespace tarvone {

class DocumentArea;
class StatusBar;
class ToolBar;

/// The main window. It knows its documents only as DocumentWindow.
class TRefrigMain : public QMainWindow, public Shell {
    Q_OBJECT

public:
    explicit TRefrigMain(DocumentCommands commands);
    ~TRefrigMain() override;

    /// Shows a new Window(*this, arguments...) and lets `fill` build its content. When that gives
    /// false or throws, the window is closed again.
    template <class Window, class... Arguments>
    bool OpenDocument(const std::function<bool(Window&)>& fill, Arguments&&... arguments) {
        auto window = std::make_unique<Window>(*this, std::forward<Arguments>(arguments)...);
        Window& shown = *window;
        return ShowAndFill(std::move(window), [&] { return fill(shown); });
    }

    MenuItem FileMenu(const MenuItems& save, const MenuItems& more) override;
    Gauge& ProgressGauge() override;
    void ShowLogPhCursorValues(double T, double p, double h, double XorV, double s,
                               bool IsQuality) override;
    void ShowIxCursorValues(double x, double I, double T, double Phi) override;
    void ClearCursorValues() override;

signals:
    /// The user has confirmed the exit.
    void Closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QMenu* BuildWindowMenu();
    QMenu* BuildHelpMenu();
    bool ShowAndFill(std::unique_ptr<DocumentWindow> document, const std::function<bool()>& fill);

    void UpdateMenuItems();
    void UpdateToolBar();
    void RunTool(Tool tool);
    void HelpAboutItemClick();

    DocumentCommands commands_;
    DocumentArea* area_;
    StatusBar* statusBar_;
    ToolBar* toolBar_;
    QMenu* fileMenu_;  // shown while there is no document to bring its own
    QMenu* windowMenu_;
    QMenu* helpMenu_;
};

}  // namespace tarvone
