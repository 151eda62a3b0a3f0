/*
 * Opens small probe documents in a real main window, works it by captions, tool tips and keys, and
 * checks which document a command reaches and what the tool bar and status bar then show. The
 * fixture owns the window and finds its widgets afresh through the helpers, so most tests run from
 * opening documents, through an action, to Buttons(), Frames() or a probe's fields. Answers to
 * message boxes are registered with the user object before the action that raises them. The last
 * test needs no window and checks the rounding of the readout's values.
 */
#include "app/shell/main_window.h"

#include <functional>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>

#include "app/shell/about_box.h"
#include "app/shell/readout.h"
#include "fluids/not_available.h"
#include "platform/application.h"
#include "tests/app/main_window_support.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

// A document whose commands do nothing but write to its public fields. With two probes open, the
// fields tell which of them a command reached.
class Probe : public DocumentWindow {
public:
    Probe(Shell& shell, ToolbarKind kind) : DocumentWindow(shell, kind, "Probe") {
        SetContent(new QLineEdit);
        // Print counts its calls, so a command that arrives twice shows as well as one that does
        // not arrive. Fail throws from within a menu handler, which has to end as a message box
        // and not leave the event loop.
        AddMenus({
            shell.FileMenu({}, {{"&Print...", "", [this] { ++prints; }, "Ctrl+P", Tool::Print}}),
            Submenu("&View", "",
                    {Toggle(
                         "&Wysiwyg", "", [this](bool on) { wysiwyg = on; }, Tool::Wysiwyg),
                     {"&Fail", "", [] { throw std::runtime_error("it broke"); }}}),
        });
        // Each run raises this probe's own increment. It starts at 1, so one click makes
        // CursorIncrement() return 2.
        AddTool(Tool::KeyIntUp, [this] { ++increment; });
    }

    int CursorIncrement() const override { return increment; }

    int prints = 0;
    int increment = 1;
    bool wysiwyg = false;
};

class MainWindowTest : public ::testing::Test {
protected:
    // Qt matches shortcuts in the active window, and several tests send Ctrl and Alt keys.
    MainWindowTest() { Activate(window); }

    Probe& Open(ToolbarKind kind) {
        Probe* opened = nullptr;
        // The callback stores the new probe's address and returns it; the pointer converts to
        // true, which reports the document as filled. The reference that Open() hands out is good
        // until that document is closed.
        window.OpenDocument<Probe>([&](Probe& probe) { return (opened = &probe); }, kind);
        return *opened;
    }

    QString MenuTitles() const {
        QStringList titles;
        for (const QAction* title : window.menuBar()->actions()) titles << PlainCaption(*title);
        return titles.join(' ');
    }

    /// The tool tips of the buttons on the screen, none of which may cover another.
    QString Buttons() const {
        // Positions and visibility are up to date once the pending layout and show events have
        // run.
        QApplication::processEvents();
        QStringList tips;
        int right = 0;
        const auto& bar = Child<QToolBar>(window);
        for (QAction* action : bar.actions()) {
            const QWidget* button = bar.widgetForAction(action);
            // Actions without a text, such as separators, and buttons off the screen take no part
            // in the overlap check or in the result.
            if (action->text().isEmpty() || !button->isVisible()) continue;
            // Each button has to start to the right of the last one's right edge; two that overlap
            // fail here even if the list of tips is as expected.
            EXPECT_GT(button->x(), right);
            right = button->geometry().right();
            tips << action->toolTip();
        }
        // These buttons stand in every expected state, so they are cut out as one run. If one is
        // missing or out of order, the run is not found, the whole text stays and the caller's
        // comparison fails.
        return tips.join(',').remove(
            "Exit,Close,Log(p)-h diagram,Saturation table,Table,I-x diagram,");
    }

    // subWindowList() gives the order of creation by default, so Frames()[0] is the document
    // opened first, whichever is in front.
    QList<QMdiSubWindow*> Frames() const { return Child<QMdiArea>(window).subWindowList(); }

    TRefrigMain window{DocumentCommands{}};
    User user;
};

TEST_F(MainWindowTest, MenusAndToolBarFollowTheActiveDocumentAsWindowsOpenAndClose) {
    const QString diagram = "Page setup,Print,Wysiwyg,Zoom in,Zoom out,Restore zoom,Fit to screen,";
    // The rows must stand in the order of the ToolbarKind values, beginning with the value 1,
    // because the closing loop looks a row up by kind minus 1.
    const std::vector<std::pair<ToolbarKind, QString>> states = {
        {ToolbarKind::LogPh, diagram + "Input cycle,Help"},
        {ToolbarKind::Ix, diagram + "Help"},
        {ToolbarKind::SatTable, "Page setup,Print,Font,Help"},
        {ToolbarKind::PropertyTable, "Add column,Delete column,Delete row,Delete N/A,Help"},
    };
    for (const auto& [kind, buttons] : states) {
        Open(kind);
        EXPECT_EQ(Buttons(), buttons);
    }
    EXPECT_EQ(MenuTitles(), "File View Window Help");
    EXPECT_TRUE(MenuAction(window, "Window>Tile").isEnabled());

    while (!Frames().isEmpty()) {
        // The kind is read from the window now in front, so the test does not depend on the order
        // in which documents come forward as others close.
        const auto kind = Child<DocumentWindow>(*Child<QMdiArea>(window).currentSubWindow()).Kind();
        EXPECT_EQ(Buttons(), states[static_cast<int>(kind) - 1].second);
        MenuAction(window, "File>Close").trigger();
    }
    EXPECT_EQ(Buttons(), "Help");
    EXPECT_EQ(MenuTitles(), "File Window Help");
    EXPECT_FALSE(ToolButton(window, "Close").isEnabled());
    EXPECT_FALSE(MenuAction(window, "File>Close").isEnabled());
    EXPECT_FALSE(MenuAction(window, "Window>Tile").isEnabled());
}

TEST_F(MainWindowTest, ButtonsAndShortcutsReachOnlyTheActiveDocumentAndNotWhileItIsMinimized) {
    const Probe& behind = Open(ToolbarKind::LogPh);
    const Probe& active = Open(ToolbarKind::Ix);
    MenuAction(window, "Window>Tile").trigger();
    // The button and Ctrl+P are two routes to the same command: each adds one, which makes the 2
    // expected of the active probe.
    ToolButton(window, "Print").trigger();
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(behind.prints, 0);
    EXPECT_EQ(active.prints, 2);

    // With this one closed, no other document could take the commands that follow. The closed
    // probe may be deleted, so it is not read again.
    behind.parentWidget()->close();
    active.parentWidget()->showMinimized();
    ToolButton(window, "Print").trigger();
    ToolButton(window, "Wysiwyg").trigger();
    // Still the 2 from the first half: the button added nothing while the document was minimized.
    EXPECT_EQ(active.prints, 2);
    EXPECT_FALSE(ToolButton(window, "Wysiwyg").isChecked());
}

TEST_F(MainWindowTest, EachDiagramKeepsItsOwnWysiwygModeAndCursorIncrement) {
    const Probe& first = Open(ToolbarKind::LogPh);
    MenuAction(window, "View>Wysiwyg").trigger();
    EXPECT_TRUE(ToolButton(window, "Wysiwyg").isChecked());
    // One label serves all documents. The button beside it raises the increment of the one in
    // front, so the first goes from 1 to 2; the new document then shows 1, and closing that brings
    // the 2 back.
    const auto& label = Child<QLabel>(Child<QToolBar>(window));
    Child<QToolButton>(*label.parent()).click();

    Open(ToolbarKind::Ix);
    EXPECT_FALSE(ToolButton(window, "Wysiwyg").isChecked());
    EXPECT_EQ(label.text(), "Cursor increment= 1");

    ToolButton(window, "Close").trigger();
    EXPECT_EQ(label.text(), "Cursor increment= 2");
    EXPECT_TRUE(first.wysiwyg);
    // Triggering a checkable action flips it, so the mode that was kept as on goes off in the
    // first document.
    ToolButton(window, "Wysiwyg").trigger();
    EXPECT_FALSE(first.wysiwyg);
}

TEST_F(MainWindowTest, MinimizeAllEmptiesTheToolBarUntilTheWindowMenuBringsADocumentBack) {
    Open(ToolbarKind::SatTable);
    Open(ToolbarKind::PropertyTable);
    MenuAction(window, "Window>Minimize All").trigger();
    EXPECT_EQ(Buttons(), "Help");

    // Moves the icon out of its place, so that Arrange Icons has something to put right.
    Frames()[0]->move(300, 10);
    MenuAction(window, "Window>Arrange Icons").trigger();
    EXPECT_EQ(Frames()[0]->geometry().bottomLeft(),
              Frames()[0]->parentWidget()->rect().bottomLeft());
    EXPECT_FALSE(Frames()[0]->geometry().intersects(Frames()[1]->geometry()));

    // The menu is not opened here, so the test emits the signal that Qt sends before showing it,
    // to let the window bring its list of documents up to date.
    emit MenuAction(window, "Window").menu()->aboutToShow();
    MenuAction(window, "Window>1 Probe").trigger();
    EXPECT_EQ(Buttons(), "Page setup,Print,Font,Help");
}

/// However the desk has changed meanwhile, a document that comes back lies on it whole.
TEST_F(MainWindowTest, ADocumentThatComesBackAfterMinimizeAllLiesOnTheDesk) {
    Open(ToolbarKind::SatTable);
    Open(ToolbarKind::PropertyTable);
    const QWidget& desk = *Frames()[0]->parentWidget();
    for (const char* document : {"Window>1 Probe", "Window>2 Probe"}) {
        MenuAction(window, "Window>Minimize All").trigger();
        // The desk shrinks after the documents are put away, and again in the second pass, so a
        // position or size kept from the larger desk would stick out.
        window.resize(window.size() - QSize(40, 30));
        QApplication::processEvents();
        emit MenuAction(window, "Window").menu()->aboutToShow();
        MenuAction(window, document).trigger();
        const QMdiSubWindow& frame = *Child<QMdiArea>(window).activeSubWindow();
        EXPECT_FALSE(frame.isMinimized());
        EXPECT_TRUE(desk.rect().contains(frame.geometry()))
            << document << " at " << frame.geometry().y() << "+" << frame.height() << " in "
            << desk.height();
    }
}

/// Whatever the frames do while they are put away, the tool bar shows the tools of the document
/// in front exactly when it is on the screen.
TEST_F(MainWindowTest, MinimizeAllPutsAwayEveryDocumentUntilOneComesBack) {
    const QString logPh =
        "Page setup,Print,Wysiwyg,Zoom in,Zoom out,Restore zoom,Fit to screen,"
        "Input cycle,Help";
    Open(ToolbarKind::LogPh);
    Open(ToolbarKind::Ix);
    // Three ways back for the same frame: maximized, restored, and chosen from the Window menu.
    // The tool bar has to follow each of them.
    const std::vector<std::function<void(QMdiSubWindow&)>> returns = {
        [](QMdiSubWindow& frame) { frame.showMaximized(); },
        [](QMdiSubWindow& frame) { frame.showNormal(); },
        [this](QMdiSubWindow& frame) {
            emit MenuAction(window, "Window").menu()->aboutToShow();
            MenuAction(window, "Window>1 Probe").trigger();
            EXPECT_EQ(Child<QMdiArea>(window).activeSubWindow(), &frame);
        },
    };
    for (const auto& bringBack : returns) {
        // The one in front is not the last one opened, and it is maximized.
        Child<QMdiArea>(window).setActiveSubWindow(Frames()[0]);
        Frames()[0]->showMaximized();
        MenuAction(window, "Window>Minimize All").trigger();
        for (const QMdiSubWindow* frame : Frames()) EXPECT_TRUE(frame->isMinimized());
        EXPECT_EQ(Buttons(), "Help");
        // Two documents are still open, but with none on the screen there is nothing for Close to
        // act on.
        EXPECT_FALSE(ToolButton(window, "Close").isEnabled());

        bringBack(*Frames()[0]);
        EXPECT_EQ(Buttons(), logPh);
        EXPECT_TRUE(ToolButton(window, "Close").isEnabled());
    }
}

TEST_F(MainWindowTest, ADocumentThatIsNotFilledLeavesTheOneInFrontThere) {
    for (int i = 0; i < 3; ++i) Open(ToolbarKind::LogPh);
    // The middle one of three is put in front, so falling back on either the first or the last
    // opened document would be noticed.
    Child<QMdiArea>(window).setActiveSubWindow(Frames()[1]);
    window.OpenDocument<Probe>([](Probe&) { return false; }, ToolbarKind::Ix);
    // An object given to deleteLater() goes when its DeferredDelete event is delivered. No event
    // loop runs here to do that, so the test delivers it before counting the frames.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Frames().size(), 3);
    EXPECT_EQ(Child<QMdiArea>(window).activeSubWindow(), Frames()[1]);
}

TEST_F(MainWindowTest, TheWindowMenuGivesNoTwoDocumentsTheSameKey) {
    // Eleven documents go beyond the nine that a single digit can number, where "1", "10" and "11"
    // could all claim the key 1.
    for (int i = 0; i < 11; ++i) Open(ToolbarKind::SatTable);
    QMenu& menu = *MenuAction(window, "Window").menu();
    emit menu.aboutToShow();
    QList<QKeySequence> keys;
    for (const QAction* action : menu.actions()) {
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        // Entries without a mnemonic, separators among them, cannot clash.
        if (key.isEmpty()) continue;
        EXPECT_FALSE(keys.contains(key)) << action->text().toStdString();
        keys << key;
    }
    MenuAction(window, "Window>1 Probe").trigger();
    EXPECT_EQ(Child<QMdiArea>(window).activeSubWindow(), Frames()[0]);
    // Captions are compared whole and without their ampersands, so "1 Probe" cannot match "10
    // Probe", which is the frame at index 9.
    MenuAction(window, "Window>10 Probe").trigger();
    EXPECT_EQ(Child<QMdiArea>(window).activeSubWindow(), Frames()[9]);
}

TEST_F(MainWindowTest, ADocumentHasItsFinalSizeWhileItIsFilled) {
    for (const ToolbarKind kind : {ToolbarKind::LogPh, ToolbarKind::Ix}) {
        QSize size;
        // Records the size that the document has during the fill and reports success, as a size
        // with no negative side is valid. It is compared with the size after the layout has run.
        const auto fill = [&](Probe& probe) { return (size = probe.size()).isValid(); };
        window.OpenDocument<Probe>(fill, kind);
        QApplication::processEvents();
        EXPECT_EQ(size, Frames().back()->widget()->size());
        EXPECT_EQ(size.width(), window.width());
    }
}

TEST_F(MainWindowTest, CascadedDocumentsAreLargeEnoughToWorkIn) {
    Open(ToolbarKind::SatTable);
    MenuAction(window, "Window>Cascade").trigger();
    EXPECT_FALSE(Frames()[0]->isMaximized());
    EXPECT_GT(Frames()[0]->width(), window.width() / 2);
}

TEST_F(MainWindowTest, AFailedFillLeavesNoWindowAndNoGauge) {
    EXPECT_FALSE(window.OpenDocument<Probe>([](Probe&) { return false; }, ToolbarKind::Ix));
    const auto fill = [&](Probe&) -> bool {
        // Gauges nest: the end of the inner scope must not hide the bar while the outer one lives.
        // The outer scope ends as the exception unwinds, and then the bar has to be gone.
        const GaugeScope outer(window.ProgressGauge());
        { const GaugeScope inner(window.ProgressGauge()); }
        EXPECT_TRUE(Child<QProgressBar>(window).isVisible());
        throw std::bad_alloc();
    };
    // The exception has to reach the caller, with the half-made document removed on the way.
    EXPECT_THROW(window.OpenDocument<Probe>(fill, ToolbarKind::Ix), std::bad_alloc);
    EXPECT_TRUE(Frames().isEmpty());
    EXPECT_EQ(Buttons(), "Help");
    EXPECT_FALSE(Child<QProgressBar>(window).isVisible());
}

TEST_F(MainWindowTest, ADocumentsMenuShowsItsHintsAndItsErrors) {
    Open(ToolbarKind::LogPh);
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    QMenu& file = *MenuAction(window, "File").menu();
    // Makes the entry current as the pointer or an arrow key would, which sends its hint to the
    // status line.
    file.setActiveAction(&MenuAction(window, "File>Close"));
    EXPECT_EQ(Child<QLabel>(window, "StatusLine").text(), "Close the current window");
    file.close();

    user.ExpectMessage("it broke");
    MenuAction(window, "View>Fail").trigger();
}

TEST_F(MainWindowTest, AMenuOpenedByKeyboardShowsTheHintOfItsFirstItem) {
    const QLabel& statusLine = Child<QLabel>(window, "StatusLine");
    // The tool-bar button that the pointer rests on, which the open menu takes from it.
    QWidget& button = *window.findChild<QToolBar*>()->widgetForAction(&ToolButton(window, "Help"));
    const auto leaveButton = [&] {
        // An empty status tip is what Qt sends when the pointer leaves something that had a hint.
        // It must not wipe the hint of the open menu, but has to leave the line empty once that
        // menu is closed.
        QStatusTipEvent leave({});
        QCoreApplication::sendEvent(&button, &leave);
    };

    QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
    auto* help = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(help);
    EXPECT_EQ(PlainCaption(*help->activeAction()), "Contents");
    leaveButton();
    EXPECT_EQ(statusLine.text(), "Contents of help");

    help->close();
    leaveButton();
    EXPECT_EQ(statusLine.text(), "");
}

TEST_F(MainWindowTest, TheReadoutShowsEachValueWhole) {
    const auto expectWhole = [&](const QString& expected) {
        QApplication::processEvents();
        EXPECT_EQ(ReadoutText(window), expected);
        EXPECT_TRUE(Child<QWidget>(window, "Readout").isVisible()) << "and is shown";
        for (const QLabel* label : Child<QWidget>(window, "Readout").findChildren<QLabel*>()) {
            // A label narrower than its size hint would cut its text off. The values are far
            // longer than usual ones, to force the fields to grow.
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    };
    window.ShowLogPhCursorValues(1234567.891, 5.8064516e19, -1.2345678e20, 1234567, 1.234567e25,
                                 false);
    expectWhole("T= 1234568.000 p= 5.8064516E19 h= -1.2345678E20 v= 1234567.00000 s= 1.234567E25");
    window.ShowIxCursorValues(-123456.7, 1e20, 20, 50);
    expectWhole("x= -123457.00000 I= 1E20 T= 20.00 φ= 50.00");
}

TEST_F(MainWindowTest, OnlyYesLeavesTheProgram) {
    // "Yes" comes last because it closes the window, which the other answers still need.
    for (const QString answer : {"No", "Cancel", "Yes"}) {
        user.ExpectMessage("Are you shure you want to exit\nTarvone?", answer);
        MenuAction(window, "File>Exit").trigger();
        EXPECT_EQ(window.isVisible(), answer != "Yes");
    }
}

TEST_F(MainWindowTest, TheAboutBoxFallsBackOnTheApplicationsTitle) {
    Application::SetTitle("Title");
    // Execute() does not return until the box is closed, so the handler that closes it is
    // registered first.
    user.Expect([](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "About Title");
        box.close();
    });
    EXPECT_FALSE(TAboutBoxDlg().Execute(&window));
}

TEST(Readout, RoundsEachValueAndMarksThoseThatDoNotExist) {
    // The pressures test the limits of the decimals: 10.06 gives 10.1, 10 gives 10.00, 0.1 gives
    // 0.10 and 0.099 gives 0.099. A temperature at or below absolute zero and a volume of 0 or -1
    // read NA, while an entropy of -1 is a real value. The last argument of LogPhReadout turns the
    // head v into x.
    const std::pair<Readout, QString> cases[] = {
        {LogPhReadout(25, 10.06, 412.345678, 0.0312345, 1.7, false),
         "T=25.000 p=10.1 h=412.35 v=0.03123 s=1.700"},
        {LogPhReadout(-5, 10, 300, 0.5, 1.4, true), "T=-5.000 p=10.00 h=300.00 x=0.50000 s=1.400"},
        {LogPhReadout(-274.15, 0.1, 150, -1, NAValue, false), "T=NA p=0.10 h=150.00 v=NA s=NA"},
        {LogPhReadout(-273.15, 0.099, 150, 0, -1, false), "T=NA p=0.099 h=150.00 v=NA s=-1.000"},
        {IxReadout(0.01, 45, 19.52, 100.01), "x=0.01000 I=45.00 T=19.52 φ=100.01"},
        {IxReadout(0.01, -1e9, -300, 200), "x=0.01000 I=NA T=NA φ=NA"},
        {IxReadout(0.02338, 101.9049, 41.38, 50), "x=0.02338 I=101.90 T=41.38 φ=50.00"},
        {IxReadout(0.005, -1.8651, -1.9, 100), "x=0.00500 I=-1.87 T=-1.90 φ=100.00"},
    };
    for (const auto& [readout, expected] : cases) {
        QStringList fields;
        for (const auto& [head, value] : readout) fields << head + value;
        EXPECT_EQ(fields.join(' '), expected);
    }
}

}  // namespace
}  // namespace tarvone::testing
