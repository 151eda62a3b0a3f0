/*
 * Tests the Log(p)-h diagram from its settings file through the setup dialog to the finished
 * window. LogPhSetup works on the dialog alone, while LogPhWindow starts the program and goes
 * through its menus. Answers to dialogs are queued on the User before the command that opens them,
 * in the order in which they appear. The later tests follow the unsaved state of a diagram: which
 * actions make closing ask, and what each answer does to the window and the file.
 */
#include "app/logph/logph_window.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gmock/gmock.h>

#include "app/common/refrigerant_page.h"
#include "app/cycle/info_dialog.h"
#include "app/cycle/input_dialog.h"
#include "app/ix/chart.h"
#include "app/logph/mixture_dialog.h"
#include "app/logph/setup_dialog.h"
#include "app/workspace.h"
#include "platform/files.h"
#include "plot/controls/numeric_edit.h"
#include "plot/model/plot_file.h"
#include "plot/view/plot_surface.h"
#include "tests/app/main_window_support.h"
#include "tests/support/full_disk.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

// The comma ends the name, so "R22" cannot match a longer one that begins the same way. The fluid
// has to be in the list on show, since the first match is taken without a check; a mixture needs
// the "Mixtures" group chosen first.
void Pick(QDialog& dialog, const QString& name) {
    auto& list = Child<TRefrigList>(dialog);
    list.setCurrentItem(list.findItems(name + ",", Qt::MatchStartsWith).at(0));
}

TNumInp& Field(QDialog& dialog, const char* name) {
    return Child<TNumInp>(dialog, name);
}

TEST(LphFile, HasItsLinesAndRefusesDamage) {
    const LphFile file{{.PMin = 0.005,
                        .PMax = 50,
                        .TMax = -12.5,
                        .TStep = 10,
                        .TNumInt = 20,
                        .CO2Liquid = true,
                        .SStep = 50,
                        .HStep = 20,
                        .HNumInt = 20,
                        .IsochoreSeries = 2},
                       7,
                       "R744, CO2, Carbon dioxide"};
    const QByteArray bytes = WriteLphFile(file);
    // Each number has a column for its sign, blank when positive, and a four-digit exponent. The
    // unit factor of 1e5 Pa per bar comes first, then PMin, PMax and TMax, so 0.005 becomes "
    // 5.00000000000000E-0003".
    EXPECT_TRUE(
        bytes.startsWith(" 1.00000000000000E+0005\r\n 5.00000000000000E-0003\r\n"
                         " 5.00000000000000E+0001\r\n-1.25000000000000E+0001\r\n"));
    EXPECT_TRUE(bytes.endsWith(
        " 0.00000000000000E+0000\r\n2\r\n1\r\n0\r\n7\r\nR744, CO2, Carbon dioxide\r\n"));
    EXPECT_EQ(ReadLphFile(bytes).settings, file.settings);
    // Files whose lines end in a bare line feed are read as well.
    EXPECT_EQ(ReadLphFile(QByteArray(bytes).replace("\r", "")).fullName, file.fullName);

    // Counts lines from 1. The split is at the line feed, so the untouched lines keep their
    // carriage return and the replaced one has none.
    const auto withLine = [&](int number, const char* text) {
        QByteArrayList lines = bytes.split('\n');
        lines[number - 1] = text;
        return lines.join('\n');
    };
    // CO2Liquid was written as true, but a 2 in its line reads as false and is not refused as
    // damage.
    EXPECT_FALSE(ReadLphFile(withLine(7, "2")).settings.CO2Liquid);
    for (const QByteArray& damaged : {bytes.first(200), withLine(1, "5000"), withLine(3, "inf"),
                                      withLine(5, "0"), withLine(13, "4"), withLine(17, "R0")}) {
        EXPECT_THROW(ReadLphFile(damaged), FileError);
    }
}

// The dialog is declared before pages, which refers to a child of it, and the user before both, so
// that it outlives the dialog. Every test begins with the dialog on show.
struct LogPhSetup : ::testing::Test {
    LogPhSetup() { Activate(dialog); }

    User user;
    TLogPhInitDlg dialog;
    QTabWidget& pages = Child<QTabWidget>(dialog);
};

TEST_F(LogPhSetup, SwitchingUnitsOnlyConverts) {
    Pick(dialog, "R134a");
    pages.setCurrentIndex(3);
    Click(dialog, "Only superheated area");
    EXPECT_EQ(dialog.GetSettings().PMax, 40);

    pages.setCurrentIndex(1);
    Click(dialog, "kPa");
    // 5000 kPa is 50 bar, although GetSettings has just given 40 for the superheated area. The box
    // therefore does not show that 40 turned into 4000.
    EXPECT_EQ(Field(dialog, "EditPMax").Value(), 5000);
    Type(Field(dialog, "EditPMax"), "2000");
    Click(dialog, "Bar");
    // Back in bar, the typed 2000 kPa has to come out as 20, and the untouched PMin has to survive
    // both conversions unchanged.
    EXPECT_EQ(dialog.GetSettings().PMax, 20);
    EXPECT_EQ(dialog.GetSettings().PMin, 0.5);
}

TEST_F(LogPhSetup, EachShowingStartsFromTheLastOk) {
    Pick(dialog, "R744");
    pages.setCurrentIndex(3);
    Click(dialog, "Yes (only for CO2)");
    EXPECT_NEAR(Field(dialog, "EditTLiq").Min(), -19.5, 0.1);
    Type(Field(dialog, "EditTLiq"), "-10");
    Click(dialog, "OK");
    const LogPhSettings accepted = dialog.GetSettings();

    // The second showing changes the list, the fluid and with it CO2Liquid, and is then cancelled.
    // The third has to return to R744 and to the settings accepted by the first.
    Activate(dialog);
    Child<TRefrigCombo>(dialog).setCurrentText("Mixtures");
    Pick(dialog, "R502");
    EXPECT_FALSE(dialog.GetSettings().CO2Liquid);
    Click(dialog, "Cancel");

    Activate(dialog);
    EXPECT_TRUE(dialog.windowTitle().endsWith("Current refrigerant: R744"));
    EXPECT_EQ(dialog.GetSettings(), accepted);
}

TEST_F(LogPhSetup, SavesAndLoadsTheFluidWithItsSettings) {
    const QTemporaryDir folder;
    Pick(dialog, "R717");
    Type(Field(dialog, "EditSStep"), "125");
    user.ExpectFileDialog(folder.filePath("a"));
    Click(dialog, "Save settings");
    // Another fluid is chosen after saving, so the load at the end has to bring back R717 as well
    // as its step of 125.
    Pick(dialog, "R22");

    user.ExpectFileDialog(folder.filePath("full.lph"));
    user.ExpectMessage("full.lph\": File too large");  // the reason, not "Wrong file type"
    {
        // The braces limit the time in which writing fails; the next SaveFile needs a disk that
        // works again.
        const FullDisk fullDisk;
        Click(dialog, "Save settings");
    }

    SaveFile(folder.filePath("bad.lph"), "100000\r\n1\r\n");
    user.ExpectFileDialog(folder.filePath("bad.lph"));
    user.ExpectMessage("Wrong file type");
    Click(dialog, "Load settings");
    // A refused file must leave the dialog as it was, here with the defaults of R22.
    EXPECT_EQ(dialog.GetSettings(), DefaultSettings(dialog.Refrigerant()));

    user.ExpectFileDialog(folder.filePath("a.lph"));
    Click(dialog, "Load settings");
    EXPECT_EQ(dialog.Refrigerant().GetRNumber(), "R717");
    EXPECT_EQ(dialog.GetSettings().SStep, 125);
    EXPECT_EQ(dialog.GetSettings().PMax, 200);
}

struct LogPhWindow : ::testing::Test {
    LogPhWindow() { Activate(main); }

    // Processing events does not by itself deliver the deferred deletion of a closed window here,
    // so it is sent explicitly. After closing, a frame pointer kept by a test may dangle. The
    // events processed last let a new window take its size before the mouse is moved over it.
    void Run(const QString& path) {
        MenuAction(main, path).trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Only queues the answer, so it has to come before the command that opens the dialog. The
    // lambda copies the fluid and the pressure because it runs after this method has returned.
    void ExpectSetup(const QString& fluid, const QString& pMin = "1") {
        user.Expect<TLogPhInitDlg>([=](TLogPhInitDlg& dialog) {
            Pick(dialog, fluid);
            Type(Field(dialog, "EditPMin"), pMin);
            Click(dialog, "OK");
        });
    }

    TPlotSurface& Plot() const { return Child<TFLogPh>(main).Plot(); }

    // Answers the setup dialog alone. A blend such as R407C brings up a TTwoPhaseMixDlg too, which
    // a test has to queue itself, so the callers pass pure fluids.
    QMdiSubWindow* Build(const QString& fluid) {
        ExpectSetup(fluid);
        Run("File>New>Log(p)-h Diagram");
        return Child<QMdiArea>(main).currentSubWindow();
    }

    // Compares the pointer with those in the list and never dereferences it, so a frame that has
    // already been deleted can be passed.
    bool IsOpen(QMdiSubWindow* frame) const {
        return Child<QMdiArea>(main).subWindowList().contains(frame);
    }

    void DrawCycle() {
        user.Expect<TTwoStageDlg>([](QDialog& dialog) {
            // The search starts from the page on show rather than from the dialog, so a field of
            // the same name on another page cannot be taken.
            Type(Child<TNumInp>(*Child<QTabWidget>(dialog).currentWidget(), "EditTc"), "40");
            Click(dialog, "OK");
        });
        Run("Options>Input cycle...");
    }

    QString ReadoutAt(double x, double y) const {
        MoveMouse(Plot(), Plot().WorldToPixel(x, y));
        return ReadoutText(main);
    }

    const QTemporaryDir folder;
    User user;
    Workspace workspace;
    TRefrigMain& main = workspace.MainWindow();
};

TEST_F(LogPhWindow, AFailedBuildLeavesNothingBehind) {
    ExpectSetup("R407C", "55");
    user.ExpectMessage("Error in calculating values - try default values for plot");
    Run("File>New>Log(p)-h Diagram");
    // A failure halfway has to take back whatever building put up: the window, the progress bar
    // and the wait cursor.
    EXPECT_FALSE(main.findChild<TFLogPh*>());
    EXPECT_FALSE(Child<QProgressBar>(main).isVisible());
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(LogPhWindow, ReportsStatesOnlyOnceItsDiagramIsBuilt) {
    // Puts a made-up state into the readout, so that the test can tell a cleared text from one
    // that was never written.
    main.ShowLogPhCursorValues(20, 5, 400, 0.04, 1.7, false);
    const QString shown = ReadoutText(main);
    ExpectSetup("R407C");
    // The window already exists while this dialog is open, but its diagram is not yet calculated.
    // A move over it must empty the readout instead of giving a state for axes that will still
    // change.
    user.Expect<TTwoPhaseMixDlg>([&](QDialog& dialog) {
        MoveMouse(Plot(), {300, 200});  // over provisional axes
        EXPECT_EQ(ReadoutText(main), "");
        // Without these three families the build does not have to wait for the slow curves.
        for (const char* curves :
             {"Isoterms (slow)", "Isentrops (slow)", "Quality curves (very slow)"}) {
            Button(dialog, curves).setChecked(false);
        }
        Click(dialog, "OK");
    });
    Run("File>New>Log(p)-h Diagram");
    EXPECT_NE(ReadoutAt(400, 5), shown);
}

TEST_F(LogPhWindow, ClearsTheReadoutWhenNoDiagramIsUnderThePointer) {
    ExpectSetup("R134a");
    Run("File>New>Log(p)-h Diagram");
    auto& window = Child<TFLogPh>(main);
    // Outside the plot area the readout keeps the last point inside it, but there is none yet.
    MoveMouse(Plot(), {1, 1});
    EXPECT_EQ(ReadoutText(main), "");
    const QString inside = ReadoutAt(400, 5);
    EXPECT_TRUE(Child<QWidget>(main, "Readout").isVisibleTo(&main))
        << "the state under the pointer";
    MoveMouse(Plot(), {1, 1});
    EXPECT_EQ(ReadoutText(main), inside);
    // Fills the readout before each change and makes sure that it is not empty, so an empty result
    // is the doing of the change and not left over from the step before.
    const auto readoutAfter = [&](const std::function<void()>& change) {
        EXPECT_NE(ReadoutAt(400, 5), "");
        change();
        return ReadoutText(main);
    };

    EXPECT_EQ(readoutAfter([&] {
                  QEvent leave(QEvent::Leave);
                  QCoreApplication::sendEvent(&Plot(), &leave);
              }),
              "");
    EXPECT_EQ(readoutAfter([&] { window.hide(); }), "");
    // A move that reaches a hidden window, as one that is closing, shows nothing.
    MoveMouse(Plot(), Plot().WorldToPixel(400, 5));
    EXPECT_EQ(ReadoutText(main), "");
    // The window has to be visible again before the next call, which begins by reading a state
    // from it.
    window.show();
    EXPECT_EQ(readoutAfter([&] { Run("File>Close"); }), "");
    EXPECT_FALSE(Child<QWidget>(main, "Readout").isVisibleTo(&main));
}

TEST_F(LogPhWindow, ASavedDiagramReopensWithItsReadout) {
    ExpectSetup("R410A");
    user.Expect<TTwoPhaseMixDlg>([](QDialog& dialog) { Click(dialog, "OK"); });
    Run("File>New>Log(p)-h Diagram");
    const QString before = ReadoutAt(50, 8);
    EXPECT_TRUE(before.contains(QRegularExpression(R"(x= 0\.3\d+ s= -0\.7\d\d)")))
        << before.toStdString();
    // A copy, since the window that owns the model is closed before the comparison.
    const TCurves curves = Plot().Model().Curves;

    user.ExpectFileDialog(folder.filePath("a"));
    Run("File>Save Plot...");
    Run("File>Close");
    // Replaces the text in the readout, so that a match after reopening cannot be the old one
    // still standing there.
    main.ShowIxCursorValues(0, 0, 0, 0);
    user.ExpectFileDialog(folder.filePath("a.plt"));
    Run("File>Open>Log(p)-h Plot");
    EXPECT_EQ(ReadoutAt(50, 8), before);
    EXPECT_EQ(Child<TFLogPh>(main).windowTitle(),
              "Log(p)-h diagram: R410A, R32/125 (50/50), R410A - a.plt");
    EXPECT_TRUE(Plot().Model().Curves == curves);
}

TEST_F(LogPhWindow, AForeignPlotHasNoFluid) {
    // The two extra numbers stand where a Log(p)-h plot keeps its fluid and its unit factor. With
    // 101325 as the second, the 4 is not taken for a fluid; the next test has 1e5 there and its
    // plots are refused.
    SaveFile(folder.filePath("air.plt"), PlotFileBytes(IxChart({}), std::array{4.0, 101325.0}));
    user.ExpectFileDialog(folder.filePath("air.plt"));
    Run("File>Open>Log(p)-h Plot");
    EXPECT_TRUE(ReadoutAt(0.01, 20).endsWith("v= NA s= NA"));
    EXPECT_EQ(Child<TFLogPh>(main).windowTitle(), "Log(p)-h diagram - air.plt");
    user.ExpectMessage("no refrigerant");
    Run("Options>Input cycle...");
}

TEST_F(LogPhWindow, ALogPhPlotWhoseFluidIsUnknownIsRefused) {
    // Fluids are numbered from 1, so 0 and -1 lie below the range. NaN compares false with both
    // limits, and a check that only asks for too small or too large would let it through.
    for (const double index : {0.0, 25.0, 99.0, -1.0, std::nan("")}) {
        SaveFile(folder.filePath("damaged.plt"),
                 PlotFileBytes(IxChart({}), std::array{index, 1e5}));
        user.ExpectFileDialog(folder.filePath("damaged.plt"));
        user.ExpectMessage("Wrong file format!");
        Run("File>Open>Log(p)-h Plot");
        EXPECT_FALSE(main.findChild<TFLogPh*>()) << index;
    }
}

TEST_F(LogPhWindow, CyclesAreDrawnNumberedAndKept) {
    ExpectSetup("R134a");
    Run("File>New>Log(p)-h Diagram");
    user.ExpectMessage("No information about cycles available");
    Run("Options>Show cycle info...");

    for (const char* Tc : {"30", "40"}) {
        user.Expect<TTwoStageDlg>([=](QDialog& dialog) {
            Type(Child<TNumInp>(*Child<QTabWidget>(dialog).currentWidget(), "EditTc"), Tc);
            Click(dialog, "OK");
        });
        ToolButton(main, "Input cycle").trigger();
    }
    const TCurve& last = Plot().Model().Curves.Items().back();
    EXPECT_EQ(last.CurveType, 12);
    EXPECT_EQ(last.CurveName, "Cycle nr. 2");
    // R134a condenses at about 10.16 bar at 40 °C, so the last curve belongs to the second input
    // and not to the 30 of the first. The seventh point repeats the first, which closes the cycle.
    EXPECT_NEAR(last.At(3).y, 10.16, 0.01);
    EXPECT_EQ(last.At(7), last.At(1));

    user.Expect<TCycleInfoDlg>([](QDialog& dialog) {
        EXPECT_EQ(Child<QListWidget>(dialog).count(), 2);
        Click(dialog, "OK");
    });
    Run("Options>Show cycle info...");
}

/// Zoom, the page-true mode, the window's size and the cursor's step only show the diagram in
/// another way.
TEST_F(LogPhWindow, ClosesWithoutAQuestionAfterViewingOnly) {
    QMdiSubWindow* viewed = Build("R134a");
    for (const char* view : {"View>Zoom In", "View>Wysiwyg Mode", "View>Zoom In",
                             "View>Wysiwyg Mode", "Window>Tile"}) {
        Run(view);
    }
    ToolButton(main, "Zoom in").trigger();
    for (auto* arrow : Child<QToolBar>(main).findChildren<QToolButton*>()) {
        if (arrow->accessibleName() == "Larger increment") arrow->click();
    }
    // Makes sure that the button has really changed the step; otherwise closing without a question
    // would say nothing about it.
    ASSERT_EQ(Plot().KeyIntX(), 2);
    Run("File>Close");
    EXPECT_FALSE(IsOpen(viewed));
}

TEST_F(LogPhWindow, AsksBeforeItLosesWorkThatNoFileHolds) {
    // Each change looks up the plot when it runs, so it acts on the diagram built in that round.
    // The four cover a cycle drawn by command, a deleted curve, a deleted text and a changed
    // colour.
    const std::vector<std::function<void()>> changes = {
        [&] { DrawCycle(); },
        [&] { Plot().Edit().Curves.DeleteCurve(1); },
        [&] { Plot().Edit().Texts.Delete(1); },
        [&] { Plot().Edit().PlotSettings.BackgroundColor = clYellow; },
    };
    for (const auto& change : changes) {
        QMdiSubWindow* frame = Build("R134a");
        change();
        user.ExpectMessage("Save the changes to\nLog(p)-h diagram: R134a", "Cancel");
        Run("File>Close");
        // Cancel has to keep the window, and the rest of the round depends on it: there must still
        // be something to close.
        ASSERT_TRUE(IsOpen(frame));
        user.ExpectMessage("Save the changes to", "Don't save");
        Run("File>Close");
        EXPECT_FALSE(IsOpen(frame));
    }
}

TEST_F(LogPhWindow, ClosesOnlyOnceTheWorkIsSaved) {
    QMdiSubWindow* saved = Build("R134a");
    DrawCycle();
    user.ExpectMessage("Save the changes to", "Save");
    // Choosing to save and then cancelling the file dialog saves nothing, so the window must not
    // close either.
    user.ExpectAndCancel();
    Run("File>Close");
    EXPECT_TRUE(IsOpen(saved));
    user.ExpectMessage("Save the changes to", "Save");
    user.ExpectFileDialog(folder.filePath("kept"));
    Run("File>Close");
    EXPECT_FALSE(IsOpen(saved));

    user.ExpectFileDialog(folder.filePath("kept.plt"));
    Run("File>Open>Log(p)-h Plot");
    DrawCycle();
    // Saving under another name counts as saved too: the close that follows has no answer queued,
    // since no question is due.
    user.ExpectFileDialog(folder.filePath("again.plt"));
    Run("File>Save Plot...");
    Run("File>Close");
    EXPECT_TRUE(Child<QMdiArea>(main).subWindowList().isEmpty());
}

/// A diagram read from a file is written back into it with Return, Return: one for the name that
/// the dialog offers, one for replacing the file. Only viewed, it closes without a question.
TEST_F(LogPhWindow, ReturnSavesIntoTheFileThatTheDiagramCameFrom) {
    Build("R134a");
    user.ExpectFileDialog(folder.filePath("own"));
    Run("File>Save Plot...");
    Run("File>Close");
    const QString own = folder.filePath("own.plt");
    const auto open = [&] {
        user.ExpectFileDialog(own);
        Run("File>Open>Log(p)-h Plot");
        return Child<QMdiArea>(main).currentSubWindow();
    };
    QMdiSubWindow* viewed = open();
    Run("File>Close");
    EXPECT_FALSE(IsOpen(viewed));

    // Queues both dialogs of one save. Return alone is enough only if the file dialog opens in the
    // right folder with "own.plt" filled in, and if the question's default button is the one that
    // replaces the file.
    const auto expectReturnTwice = [&] {
        user.Expect<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.directory().path(), folder.path());
            auto& name = Child<QLineEdit>(dialog, "fileNameEdit");
            EXPECT_EQ(name.text(), "own.plt");
            QTest::keyClick(&name, Qt::Key_Return);
        });
        user.Expect<QMessageBox>([](QMessageBox& question) {
            EXPECT_EQ(question.text(), "own.plt already exists.\nDo you want to replace it?");
            QTest::keyClick(&question, Qt::Key_Return);
        });
    };
    // Counts the cycles in the file itself, not in the window, so it shows what was really
    // written. The extras are filled because reading asks for them and are not used.
    const auto cyclesIn = [](const QString& path) {
        std::array<double, 2> extras{};
        const TCurves curves = WithPlotFile({}, ReadFile(path), extras).Curves;
        return std::ranges::count_if(
            curves, [](const TCurve& curve) { return curve.CurveName.startsWith("Cycle nr."); });
    };
    QMdiSubWindow* changed = open();
    DrawCycle();
    expectReturnTwice();
    Run("File>Save Plot...");  // Ctrl+S
    EXPECT_EQ(cyclesIn(own), 1);
    DrawCycle();
    // Closing with unsaved work asks first and then goes through the same two dialogs, which is
    // why this answer is queued ahead of them.
    user.ExpectMessage("Save the changes to", "Save");
    expectReturnTwice();
    Run("File>Close");
    EXPECT_FALSE(IsOpen(changed));
    EXPECT_EQ(cyclesIn(own), 2);
    // The dialogs on the way are gone, and the keys reach the program again.
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

TEST_F(LogPhWindow, ExitAsksForEachDiagramWithUnsavedWork) {
    for (const char* fluid : {"R134a", "R22", "R717"}) Build(fluid);
    const auto frames = Child<QMdiArea>(main).subWindowList();
    const auto plotIn = [](QMdiSubWindow* frame) -> TPlotSurface& {
        return Child<TFLogPh>(*frame).Plot();
    };
    // The third diagram is changed before the first, yet the questions below come for R134a and
    // then R717: they follow the order of the windows, not that of the changes.
    plotIn(frames[2]).Edit().PlotSettings.BackgroundColor = clYellow;
    plotIn(frames[0]).Edit().Texts.Delete(1);
    Run("Window>Minimize All");
    for (const QMdiSubWindow* frame : frames) ASSERT_TRUE(frame->isMinimized());

    user.ExpectMessage("Are you shure you want to exit\nTarvone?", "No");
    EXPECT_FALSE(main.close());
    user.ExpectMessage("Are you shure", "Yes");
    user.ExpectMessage("Log(p)-h diagram: R134a", "Don't save");
    // Cancelling at the second question stops the whole exit. R134a, already answered with "Don't
    // save", must still be open, so no window may close before all the questions are answered.
    user.ExpectMessage("Log(p)-h diagram: R717", "Cancel");
    EXPECT_FALSE(main.close());
    EXPECT_EQ(Child<QMdiArea>(main).subWindowList().size(), 3);
    // Each that asked came back to be seen; the one without work stays put away.
    EXPECT_FALSE(frames[0]->isMinimized());
    EXPECT_FALSE(frames[2]->isMinimized());
    EXPECT_TRUE(frames[1]->isMinimized());

    user.ExpectMessage("Are you shure", "Yes");
    // The earlier "Don't save" is not remembered; a new attempt to exit asks for R134a again.
    user.ExpectMessage("Log(p)-h diagram: R134a", "Don't save");
    user.ExpectMessage("Log(p)-h diagram: R717", "Don't save");
    EXPECT_TRUE(main.close());
}

}  // namespace
}  // namespace tarvone::testing
