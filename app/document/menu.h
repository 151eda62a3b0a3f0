#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "app/document/tool.h"

class QAction;
class QMenu;
class QWidget;

namespace tarvone {

/// One line of a menu table:
///
///     {"&Print...", "Print the plot", [this] { Print1Click(); }, "Ctrl+P", Tool::Print}
///
/// An error that escapes the handler is shown. A command without a handler is disabled.
struct MenuItem {
    QString caption{};
    QString hint{};  ///< for the status line
    std::function<void()> handler{};
    QString shortcut{};
    Tool tool = Tool::None;  ///< the tool-bar button that runs this command too
    std::function<void(bool)> toggled{};
    std::vector<MenuItem> items{};
};
using MenuItems = std::vector<MenuItem>;

MenuItem Submenu(const QString& caption, const QString& hint, MenuItems items);
MenuItem Separator();

/// A command with a check mark, at first unchecked. `toggled` gets the new state.
MenuItem Toggle(const QString& caption, const QString& hint, std::function<void(bool)> toggled,
                Tool tool = Tool::None);

/// The action of a command. Its data is its Tool.
QAction* BuildAction(const MenuItem& command, QWidget& owner);

/// The menu of a Submenu.
QMenu* BuildMenu(const MenuItem& submenu, QWidget& owner);

}  // namespace tarvone
