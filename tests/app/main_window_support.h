#pragma once

#include <stdexcept>

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>

// Works the main window's menus and tool bar by the texts that the user sees.

namespace tarvone::testing {

inline QString PlainCaption(const QAction& action) {
    return action.text().remove('&');
}

/// The item of the menu bar at a path such as "File>New>Table"; throws when there is none.
inline QAction& MenuAction(const QMainWindow& window, const QString& path) {
    QList<QAction*> actions = window.menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path.split('>')) {
        const auto match = std::find_if(actions.begin(), actions.end(), [&](const QAction* action) {
            return PlainCaption(*action) == caption;
        });
        if (match == actions.end()) throw std::logic_error("no menu item " + path.toStdString());
        found = *match;
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    return *found;
}

/// The shown tool-bar button with this tool tip; throws when there is none.
inline QAction& ToolButton(const QMainWindow& window, const QString& tip) {
    for (QAction* action : window.findChild<QToolBar*>()->actions()) {
        if (action->isVisible() && action->toolTip() == tip) return *action;
    }
    throw std::logic_error("no tool-bar button " + tip.toStdString());
}

/// The fields of the status bar's readout, heads and values, with blanks between them.
inline QString ReadoutText(const QMainWindow& window) {
    QStringList texts;
    for (const QLabel* label : window.findChild<QWidget*>("Readout")->findChildren<QLabel*>()) {
        texts += label->text();
    }
    return texts.join(' ').trimmed();
}

inline void MoveMouse(QWidget& widget, QPoint pixel) {
    QMouseEvent move(QEvent::MouseMove, pixel, widget.mapToGlobal(pixel), Qt::NoButton, {}, {});
    QCoreApplication::sendEvent(&widget, &move);
}

}  // namespace tarvone::testing
