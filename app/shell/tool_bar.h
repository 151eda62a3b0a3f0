/*
 * Declares a tool bar that is given its behaviour as callbacks in Handlers, and so needs no link
 * to the windows that act on them. Its state is the current document kind and a map from kinds to
 * actions, which ties a set of buttons to the documents that use them.
 */
#pragma once

#include <functional>
#include <map>

#include <QToolBar>

#include "app/document/shell.h"
#include "app/document/tool.h"
#include "app/shell/artwork.h"

class QLabel;

namespace tarvone {

/// The main window's tool bar: the program's own buttons, then those of the active document's kind.
class ToolBar : public QToolBar {
    Q_OBJECT

public:
    struct Handlers {
        DocumentCommands documents;
        std::function<void()> exit;
        std::function<void()> close;
        std::function<void()> help;
        std::function<void(Tool)> tool;
    };

    explicit ToolBar(Handlers handlers, QWidget* parent = nullptr);

    void SetToolbarKind(ToolbarKind kind, bool wysiwygDown);
    void ShowCursorIncrement(int increment);

private:
    using Kinds = std::initializer_list<ToolbarKind>;

    void AddProgramButtons();
    void AddDocumentButtons();
    void AddHelpButton();
    QAction* AddButton(Glyph glyph, const QString& hint, const std::function<void()>& handler);
    QAction* AddTool(Tool tool, Glyph glyph, const QString& hint);
    QAction* AddCursorIncrement();
    void ShowOnlyFor(Kinds kinds, std::initializer_list<QAction*> actions);

    Handlers handlers_;
    ToolbarKind kind_ = ToolbarKind::None;
    // A multimap, because one kind can have several buttons and one button can serve several
    // kinds.
    std::multimap<ToolbarKind, QAction*> kindActions_;
    QAction* close_ = nullptr;
    QAction* wysiwyg_ = nullptr;
    QLabel* labelCurInc_ = nullptr;
};

}  // namespace tarvone
