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
/// when its document does.
void DocumentWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(MayClose());
}

}  // namespace tarvone
