#include "app/document/document_window.h"

#include <utility>

#include <QAction>
#include <QCloseEvent>
#include <QVBoxLayout>

namespace tarvone {

DocumentWindow::DocumentWindow(Shell& shell, ToolbarKind kind, const QString& caption)
    : shell_(shell), kind_(kind) {
    setWindowTitle(caption);
}

QAction* DocumentWindow::ToolAction(Tool tool) const {
    for (QAction* action : findChildren<QAction*>()) {
        if (action->data() == static_cast<int>(tool)) return action;
    }
    return nullptr;
}

void DocumentWindow::SetContent(QWidget* content) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(content);
    setFocusProxy(content);
}

void DocumentWindow::AddMenus(const MenuItems& menus) {
    for (const MenuItem& menu : menus) menus_.push_back(BuildMenu(menu, *this));
}

void DocumentWindow::AddTool(Tool tool, std::function<void()> handler) {
    BuildAction({.handler = std::move(handler), .tool = tool}, *this);
}

/// Reached by the frame's close box, File > Close and the tool bar alike: the frame closes only
/// when its document does. A question or a save dialog on the way may leave no window active when
/// it goes, and the keys would then reach nothing: the main window takes them back.
void DocumentWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(MayClose());
    if (event->isAccepted()) window()->activateWindow();
}

}  // namespace tarvone
