/*
 * Builds the main window around the document area and keeps its menus and tool bar in step with
 * the active document. A tool bar click for a document reaches RunTool, which triggers the
 * document's own action; changes in the area come back through ActiveDocumentChanged and make
 * UpdateMenuItems and UpdateToolBar read the active document afresh. New documents pass through
 * ShowAndFill, which shows the window before its content is built. Documents call back through
 * Shell for the File menu, the gauge and the cursor values.
 */
#include "app/shell/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>

#include "app/common/credits.h"
#include "app/shell/about_box.h"
#include "app/shell/document_area.h"
#include "app/shell/status_bar.h"
#include "app/shell/tool_bar.h"
#include "platform/help.h"
#include "plot/controls/message_dialog.h"

namespace tarvone {
namespace {

constexpr int HelpContents = 1;
constexpr int HelpImportant = 68;
constexpr QSize RestoredSize(1100, 680);
// FileMenu gives this text to its item and the constructor finds the item again by comparing
// texts, so both must use this one constant.
const QString CloseCaption = QStringLiteral("&Close");

void Contents1Click() {
    ShowHelp(HelpContents);
}

/// While a menu is open, the status line keeps the hint of its highlighted item. The widget that
/// the pointer leaves as a menu opens by keyboard clears the status line when its item is already
/// highlighted.
QString HintToShow(const QString& tip) {
    if (!tip.isEmpty()) return tip;
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QAction* highlighted = menu && menu->isVisible() ? menu->activeAction() : nullptr;
    return highlighted ? highlighted->statusTip() : tip;
}

}  // namespace

// Members are set up in the order of their declaration in the header, whatever the order here.
// commands_ must stay first, as the tool bar and the call of FileMenu read it; the lambdas touch
// area_ only later, on a click.
TRefrigMain::TRefrigMain(DocumentCommands commands)
    : commands_(std::move(commands)),
      area_(new DocumentArea),
      statusBar_(new StatusBar),
      toolBar_(new ToolBar({
          .documents = commands_,
          .exit = [this] { close(); },
          .close = [this] { area_->CloseActiveDocument(); },
          .help = Contents1Click,
          .tool = [this](Tool tool) { RunTool(tool); },
      })),
      fileMenu_(BuildMenu(TRefrigMain::FileMenu({}, {}), *this)),
      windowMenu_(BuildWindowMenu()),
      helpMenu_(BuildHelpMenu()) {
    setWindowTitle("Tarvone");
    // The area and both bars were made without a parent; these calls hand them to the window,
    // which then frees them.
    setCentralWidget(area_);
    setStatusBar(statusBar_);
    addToolBar(toolBar_);
    menuBar()->setContextMenuPolicy(Qt::PreventContextMenu);
    resize(RestoredSize);

    for (QAction* action : fileMenu_->actions()) {
        if (action->text() == CloseCaption) action->setEnabled(false);
    }
    // The area has reported no change yet, so the menu bar is filled by hand. The tool bar has
    // already set itself to ToolbarKind::None.
    UpdateMenuItems();
    connect(area_, &DocumentArea::ActiveDocumentChanged, this, [this] {
        UpdateMenuItems();
        UpdateToolBar();
    });
}

TRefrigMain::~TRefrigMain() {
    // The documents refer to this object as their Shell, so they go while it is still whole.
    area_->disconnect(this);
    // Deleting the frames, unlike closing them, asks the user nothing. The signals are cut off
    // first, since each deletion may activate another frame and would then run the update methods
    // in the middle of this.
    qDeleteAll(area_->subWindowList());
}

// Puts `save` before Close and `more` between Close and Exit. An empty `more` also drops its
// separator, so that two never meet. The items capture this window and must not be used after it
// is gone.
MenuItem TRefrigMain::FileMenu(const MenuItems& save, const MenuItems& more) {
    MenuItems items = {
        Submenu(
            "&New", "",
            {
                {"&Log(p)-h Diagram", "Create a new Log(p)-h diagram", commands_.NewLogPhDiagram},
                {"&I-x Diagram", "Create a new I-x diagram", commands_.NewIxDiagram},
                {"&Saturation Table", "Create a new table of saturation values",
                 commands_.NewSatTable},
                {"&Table", "Create a new table", commands_.NewPropertyTable},
            }),
        Submenu("&Open", "",
                {
                    {"&Log(p)-h Plot", "Open a saved Log(p)-h plot", commands_.OpenLogPhPlot},
                    {"&I-x Plot", "Open a saved I-x plot", commands_.OpenIxPlot},
                }),
    };
    items.insert(items.end(), save.begin(), save.end());
    items.push_back(
        {CloseCaption, "Close the current window", [this] { area_->CloseActiveDocument(); }});
    items.push_back(Separator());
    items.insert(items.end(), more.begin(), more.end());
    if (!more.empty()) items.push_back(Separator());
    items.push_back({"E&xit", "Exit the application", [this] { close(); }, "Alt+X"});
    return Submenu("&File", "File related commands", std::move(items));
}

QMenu* TRefrigMain::BuildWindowMenu() {
    const MenuItems items = {
        {"&Cascade", "Arrange windows to overlap", [this] { area_->cascadeSubWindows(); }},
        {"&Tile", "Arrange windows without overlap", [this] { area_->tileSubWindows(); }},
        {"&Arrange Icons", "Arrange window icons at bottom of main window",
         [this] { area_->ArrangeIcons(); }},
        {"&Minimize All", "Minimize all windows", [this] { area_->MinimizeAll(); }},
        Separator(),
    };
    QMenu* menu = BuildMenu(
        Submenu("&Window", "Window related commands such as Tile and Cascade", items), *this);

    auto* documentList = new QActionGroup(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, menu, documentList] {
        // Deleting an action also takes it out of the menu and the group, so the entries of the
        // last opening vanish while the fixed items above them stay.
        qDeleteAll(documentList->actions());
        area_->ListDocuments(*documentList);
        menu->addActions(documentList->actions());
    });
    return menu;
}

QMenu* TRefrigMain::BuildHelpMenu() {
    const MenuItems items = {
        {"&Contents", "Contents of help", Contents1Click},
        {"&IMPORTANT", "Important notes", [] { ShowHelp(HelpImportant); }},
        Separator(),
        {"&About", "About the program", [this] { HelpAboutItemClick(); }},
    };
    return BuildMenu(Submenu("&Help", "Help topics", items), *this);
}

bool TRefrigMain::ShowAndFill(std::unique_ptr<DocumentWindow> document,
                              const std::function<bool()>& fill) {
    // This has to come before the document is moved into the area. A document without this tool
    // gives null.
    if (QAction* wysiwyg = document->ToolAction(Tool::Wysiwyg)) {
        connect(wysiwyg, &QAction::toggled, this, &TRefrigMain::UpdateToolBar);
    }
    // The area would bring its next window to the front, not the one that the user was in.
    const QPointer<QMdiSubWindow> previous = area_->currentSubWindow();
    QMdiSubWindow& frame = area_->Add(std::move(document));
    // Runs when `fill` gives false and also when it throws. `previous` is a QPointer because that
    // window may be gone by then, or there may have been none.
    auto closeUnfilled = qScopeGuard([&] {
        frame.close();
        if (previous) area_->setActiveSubWindow(previous);
    });
    if (!fill()) return false;
    closeUnfilled.dismiss();
    // The updates that Add sets off come before the fill, so the bar is read once more from the
    // finished document.
    UpdateToolBar();
    return true;
}

Gauge& TRefrigMain::ProgressGauge() {
    return *statusBar_;
}

void TRefrigMain::ShowLogPhCursorValues(double T, double p, double h, double XorV, double s,
                                        bool IsQuality) {
    statusBar_->ShowReadout(LogPhReadout(T, p, h, XorV, s, IsQuality));
}

void TRefrigMain::ShowIxCursorValues(double x, double I, double T, double Phi) {
    statusBar_->ShowReadout(IxReadout(x, I, T, Phi));
}

void TRefrigMain::ClearCursorValues() {
    statusBar_->ClearReadout();
}

bool TRefrigMain::event(QEvent* event) {
    if (event->type() != QEvent::StatusTip) return QMainWindow::event(event);
    statusBar_->ShowHintInStatusLine(HintToShow(static_cast<QStatusTipEvent*>(event)->tip()));
    return true;
}

void TRefrigMain::closeEvent(QCloseEvent* event) {
    const MessageButton answer = MultiLineMessageDlg({"Are you shure you want to exit", "Tarvone?"},
                                                     mtConfirmation, mbYes | mbNo | mbCancel);
    // After No or Cancel the documents are not asked at all. After Yes, one document that is kept
    // open keeps the main window open too.
    const bool closes = answer == mbYes && area_->MayCloseAll();
    event->setAccepted(closes);
    if (closes) emit Closed();
}

/// Only the menus in the bar have live shortcuts, so those of the other documents are silent.
void TRefrigMain::UpdateMenuItems() {
    const DocumentWindow* document = area_->ActiveDocument();
    QList<QAction*> titles;
    for (const QMenu* menu : document ? document->Menus() : std::vector{fileMenu_}) {
        titles << menu->menuAction();
    }
    titles << windowMenu_->menuAction() << helpMenu_->menuAction();
    // The area also reports mere changes of a frame's state, for which the titles stay the same
    // and the bar is left alone. Clearing it deletes no title, as each belongs to its menu.
    if (titles != menuBar()->actions()) {
        menuBar()->clear();
        menuBar()->addActions(titles);
    }
    for (QAction* action : windowMenu_->actions()) action->setEnabled(document != nullptr);
}

void TRefrigMain::UpdateToolBar() {
    const DocumentWindow* document = area_->ActiveDocument();
    // After MinimizeAll a document may still count as active. Its menus then stay in the bar, but
    // its buttons go.
    if (!document || area_->AllMinimized()) {
        toolBar_->SetToolbarKind(ToolbarKind::None, false);
        return;
    }
    const QAction* wysiwyg = document->ToolAction(Tool::Wysiwyg);
    toolBar_->SetToolbarKind(document->Kind(), wysiwyg && wysiwyg->isChecked());
    toolBar_->ShowCursorIncrement(document->CursorIncrement());
}

void TRefrigMain::RunTool(Tool tool) {
    const DocumentWindow* document = area_->ActiveDocument();
    if (document && !document->parentWidget()->isMinimized()) {
        if (QAction* action = document->ToolAction(tool)) action->trigger();
    }
    // A click has already flipped the checkable Wysiwyg button. This sets it back to the
    // document's real state, which has not changed if the document was minimized or did not take
    // the tool.
    UpdateToolBar();
}

void TRefrigMain::HelpAboutItemClick() {
    const TAboutBoxDlg aboutBox{
        .Caption = "Tarvone",
        .ProductName = "Tarvone",
        .Version = "Version 1.0",
        .Notice = MakerLine,
        .Comments = AuthorsLine,
    };
    aboutBox.Execute(this);
}

}  // namespace tarvone
