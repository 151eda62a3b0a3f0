/*
 * Creates all buttons once, in the constructor, and later only shows or hides them to suit the
 * kind of the active document. ShowOnlyFor files actions by kind in kindActions_, which
 * SetToolbarKind goes through when the kind changes. Clicks leave through handlers_, where the
 * document tools share one handler that is told the Tool. The bar never asks a document for its
 * state; its owner must report that through SetToolbarKind and ShowCursorIncrement.
 */
#include "app/shell/tool_bar.h"

#include <utility>

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "app/document/menu.h"

namespace tarvone {
namespace {

constexpr int EdgeMargin = 10;
constexpr int SpinButtonWidth = 18;

}  // namespace

ToolBar::ToolBar(Handlers handlers, QWidget* parent)
    : QToolBar(parent), handlers_(std::move(handlers)) {
    setMovable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setIconSize({GlyphSize, GlyphSize});
    setContentsMargins(EdgeMargin / 2, 0, EdgeMargin, 0);
    AddProgramButtons();
    AddDocumentButtons();
    AddHelpButton();
    // This must come last, as it uses close_ and wysiwyg_, which the calls above set.
    SetToolbarKind(ToolbarKind::None, false);
}

void ToolBar::SetToolbarKind(ToolbarKind kind, bool wysiwygDown) {
    if (kind != kind_) {
        // Hiding must come before showing, because an action may be filed under both kinds. From
        // LogPh to Ix, Print is hidden and shown again while Cycle stays hidden; the other way
        // round, Print would be lost.
        for (const auto& [actionKind, action] : kindActions_) {
            if (actionKind == kind_) action->setVisible(false);
        }
        for (const auto& [actionKind, action] : kindActions_) {
            if (actionKind == kind) action->setVisible(true);
        }
    }
    kind_ = kind;
    close_->setEnabled(kind != ToolbarKind::None);
    wysiwyg_->setChecked(wysiwygDown);
}

void ToolBar::ShowCursorIncrement(int increment) {
    labelCurInc_->setText("Cursor increment= " + QString::number(increment));
}

void ToolBar::AddProgramButtons() {
    const DocumentCommands& documents = handlers_.documents;
    AddButton(Glyph::Exit, "Exit|Exit the application", handlers_.exit);
    close_ = AddButton(Glyph::Close, "Close|Close window", handlers_.close);
    addSeparator();
    AddButton(Glyph::LogPh, "Log(p)-h diagram|New log(p)-h diagram", documents.NewLogPhDiagram);
    AddButton(Glyph::SatTable, "Saturation table|New table of saturation values",
              documents.NewSatTable);
    AddButton(Glyph::Table, "Table|New table", documents.NewPropertyTable);
    addSeparator();
    AddButton(Glyph::Ix, "I-x diagram|New I-x diagram", documents.NewIxDiagram);
}

// Buttons stand in the bar in the order in which they are added. A braced list is evaluated from
// left to right, so the order within each list counts as well. Separators are actions too and are
// hidden with their group.
void ToolBar::AddDocumentButtons() {
    using enum ToolbarKind;
    ShowOnlyFor({LogPh, Ix, SatTable},
                {addSeparator(),
                 AddTool(Tool::PageSetup, Glyph::PageSetup, "Page setup|Page and printer setup"),
                 AddTool(Tool::Print, Glyph::Print, "Print|Print plot"), addSeparator()});

    wysiwyg_ = AddTool(Tool::Wysiwyg, Glyph::Wysiwyg, "Wysiwyg|Wysiwyg mode");
    wysiwyg_->setCheckable(true);
    ShowOnlyFor({LogPh, Ix},
                {wysiwyg_, AddTool(Tool::ZoomIn, Glyph::ZoomIn, "Zoom in|Zoom in"),
                 AddTool(Tool::ZoomOut, Glyph::ZoomOut, "Zoom out|Zoom out"),
                 AddTool(Tool::Restore, Glyph::Restore, "Restore zoom|Restore zoom"),
                 AddTool(Tool::FitToScreen, Glyph::FitToScreen, "Fit to screen|Fit to screen")});
    ShowOnlyFor({LogPh},
                {addSeparator(), AddTool(Tool::Cycle, Glyph::Cycle,
                                         "Input cycle|Input refrigeration cycle information")});
    ShowOnlyFor({LogPh, Ix}, {addSeparator(), AddCursorIncrement()});

    ShowOnlyFor(
        {PropertyTable},
        {addSeparator(), AddTool(Tool::Add, Glyph::AddColumn, "Add column|Add a column to the end"),
         AddTool(Tool::Delete, Glyph::DeleteColumn, "Delete column|Delete a column"),
         addSeparator(), AddTool(Tool::DeleteRow, Glyph::DeleteRow, "Delete row|Delete a row"),
         AddTool(Tool::DeleteNA, Glyph::DeleteNA, "Delete N/A|Delete rows with N/A string")});
    // This needs no separator of its own: for a SatTable everything between here and the separator
    // after Print is hidden.
    ShowOnlyFor({SatTable}, {AddTool(Tool::Font, Glyph::Font, "Font|Select Font")});
}

void ToolBar::AddHelpButton() {
    // The empty widget takes up the free width and so pushes Help to the far end.
    auto* stretch = new QWidget;
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(stretch);
    AddButton(Glyph::Help, "Help|Help", handlers_.help);
}

/// The hint is the tool tip, "|", and the text for the status line.
QAction* ToolBar::AddButton(Glyph glyph, const QString& hint,
                            const std::function<void()>& handler) {
    // "Close|Close window" gives the tip "Close" and the status text "Close window".
    QAction* action = BuildAction({hint.section('|', 0, 0), hint.section('|', 1), handler}, *this);
    action->setIcon(GlyphIcon(glyph));
    addAction(action);
    return action;
}

QAction* ToolBar::AddTool(Tool tool, Glyph glyph, const QString& hint) {
    return AddButton(glyph, hint, [this, tool] { handlers_.tool(tool); });
}

QAction* ToolBar::AddCursorIncrement() {
    const auto arrow = [this](Qt::ArrowType type, Tool tool, const QString& name) {
        auto* button = new QToolButton;
        button->setArrowType(type);
        button->setAccessibleName(name);
        // Holding an arrow down repeats its click, and so the tool. Without focus, the buttons
        // leave the keyboard to the document.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(SpinButtonWidth, GlyphSize / 2 + 2);
        connect(button, &QToolButton::clicked, this, [this, tool] { handlers_.tool(tool); });
        return button;
    };
    labelCurInc_ = new QLabel("Cursor increment = ");

    auto* spin = new QWidget;
    auto* layout = new QGridLayout(spin);
    layout->setContentsMargins(EdgeMargin / 2, 0, 0, 0);
    layout->setVerticalSpacing(0);
    layout->addWidget(arrow(Qt::UpArrow, Tool::KeyIntUp, "Larger increment"), 0, 0);
    layout->addWidget(arrow(Qt::DownArrow, Tool::KeyIntDown, "Smaller increment"), 1, 0);
    layout->addWidget(labelCurInc_, 0, 1, 2, 1);
    // A widget in a tool bar is shown and hidden through the action that addWidget returns, so
    // that is what ShowOnlyFor needs.
    return addWidget(spin);
}

// Actions start hidden and are filed once under each of their kinds, so one action can have
// several entries.
void ToolBar::ShowOnlyFor(Kinds kinds, std::initializer_list<QAction*> actions) {
    for (QAction* action : actions) {
        action->setVisible(false);
        for (const ToolbarKind kind : kinds) kindActions_.emplace(kind, action);
    }
}

}  // namespace tarvone
