/*
 * Turns tables of MenuItem into Qt menus and actions. BuildMenu walks a submenu's items, calling
 * itself for nested ones and BuildAction for plain commands. Each object gets a parent widget,
 * which deletes it along with itself.
 */
#include "app/document/menu.h"

#include <utility>

#include <QAction>
#include <QMenu>

#include "platform/application.h"

namespace tarvone {

MenuItem Submenu(const QString& caption, const QString& hint, MenuItems items) {
    return {.caption = caption, .hint = hint, .items = std::move(items)};
}

MenuItem Separator() {
    return {};
}

MenuItem Toggle(const QString& caption, const QString& hint, std::function<void(bool)> toggled,
                Tool tool) {
    return {.caption = caption, .hint = hint, .tool = tool, .toggled = std::move(toggled)};
}

QAction* BuildAction(const MenuItem& command, QWidget& owner) {
    auto* action = new QAction(command.caption, &owner);
    action->setStatusTip(command.hint);
    action->setShortcut(QKeySequence(command.shortcut));
    action->setData(static_cast<int>(command.tool));

    std::function<void()> handler = command.handler;
    if (command.toggled) {
        action->setCheckable(true);
        // A toggle replaces any plain handler. Qt emits triggered after the check mark has
        // changed, so isChecked() is the new state.
        handler = [action, toggled = command.toggled] { toggled(action->isChecked()); };
    }
    // Tested before the next line moves the handler away.
    action->setEnabled(handler != nullptr);
    QObject::connect(action, &QAction::triggered, action, Guarded(std::move(handler)));
    return action;
}

QMenu* BuildMenu(const MenuItem& submenu, QWidget& owner) {
    auto* menu = new QMenu(submenu.caption, &owner);
    menu->menuAction()->setStatusTip(submenu.hint);
    for (const MenuItem& item : submenu.items) {
        // An empty caption is what Separator() returns, so a command needs one to appear in a
        // menu.
        if (item.caption.isEmpty()) {
            menu->addSeparator();
        } else if (item.items.empty()) {
            menu->addAction(BuildAction(item, *menu));
        } else {
            menu->addMenu(BuildMenu(item, *menu));
        }
    }
    return menu;
}

}  // namespace tarvone
