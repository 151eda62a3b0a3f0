#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "app/document/menu.h"
#include "app/document/shell.h"
#include "app/document/tool.h"

namespace tarvone {

/// A diagram or a table inside the main window. While it is the active document, the main window
/// shows its menus and the tool bar of its kind.
class DocumentWindow : public QWidget {
    Q_OBJECT

public:
    ToolbarKind Kind() const { return kind_; }
    const std::vector<QMenu*>& Menus() const { return menus_; }

    /// The command behind a tool-bar button; null when the document has none.
    QAction* ToolAction(Tool tool) const;

    /// The step of the cursor keys that the tool bar shows for a diagram, in pixels.
    virtual int CursorIncrement() const { return 1; }

    /// Whether the document holds work that no file holds.
    virtual bool HasUnsavedWork() const { return false; }

    /// Offers to save such work first. False when the user keeps the document open, or its save
    /// has failed.
    virtual bool MayClose() { return true; }

protected:
    DocumentWindow(Shell& shell, ToolbarKind kind, const QString& caption);

    Shell& MainWindow() const { return shell_; }

    /// Fills the window with `content`, which gets the focus. Called once.
    void SetContent(QWidget* content);

    /// Appends to the menus that stand left of Window and Help. The first is Shell::FileMenu.
    void AddMenus(const MenuItems& menus);

    /// Binds a tool-bar button that has no menu item.
    void AddTool(Tool tool, std::function<void()> handler);

    void closeEvent(QCloseEvent* event) override;

private:
    Shell& shell_;
    ToolbarKind kind_;
    std::vector<QMenu*> menus_;
};

}  // namespace tarvone
