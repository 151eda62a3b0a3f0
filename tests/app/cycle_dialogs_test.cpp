/*
 * Drives the dialogs for entering a cycle, for showing cycles and for typing in points as a user
 * would, with keys and clicks, and checks what they show, hand back, copy and print. The two
 * fixtures open a dialog before each of their tests: CycleInput an input dialog for R134a,
 * CycleInfo an info dialog with three cycles; the remaining tests build their own. Widgets are
 * looked up by object name or caption, so renaming one in a dialog breaks the tests here. A
 * message or print dialog is announced to User before the action that brings it up.
 * ExpectWholeTexts is shared by the layout tests of both cycle dialogs.
 */
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

#include "app/cycle/info_dialog.h"
#include "app/cycle/input_dialog.h"
#include "app/cycle/points_dialog.h"
#include "platform/numbers.h"
#include "plot/controls/numeric_edit.h"
#include "tests/support/tools.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Property;

TRefrigerant R134a() {
    TRefrigerant fluid;
    fluid.SetRNumber("R134a");
    return fluid;
}

struct CycleInput : ::testing::Test {
    CycleInput() { Activate(dialog); }

    // Looks on the current page, since pages share names such as "EditTc". A test has to turn to
    // the page before it asks for a field.
    TNumInp& Field(const char* name) const { return Child<TNumInp>(*pages.currentWidget(), name); }

    // The texts of all labels in the results group, captions included, so the tests look for a
    // number exactly as it is displayed.
    QStringList Results() const {
        QStringList texts;
        for (const QLabel* label : Child<QWidget>(dialog, "GBCalculate").findChildren<QLabel*>()) {
            texts += label->text();
        }
        return texts;
    }

    // The order of these members matters: the dialog is built with the fluid, and the pages are
    // then looked up in the dialog.
    User user;
    TRefrigerant fluid = R134a();
    TTwoStageDlg dialog{nullptr, fluid};
    QTabWidget& pages = Child<QTabWidget>(dialog);
};

TEST_F(CycleInput, StaysOpenUntilThereIsACycle) {
    user.ExpectMessage("evaporating temperature must be below");
    Click(dialog, "OK");
    EXPECT_TRUE(dialog.isVisible());

    Type(Field("EditTe"), "-10");
    Type(Field("EditDtSup"), "5");
    Type(Field("EditNisLow"), "0.7");
    Type(Field("EditTc"), "40");
    Type(Field("EditDtSub"), "2");
    Click(dialog, "Update");
    EXPECT_THAT(Results(), Contains("2.89"));

    // Another page has inputs of its own, and no results yet.
    pages.setCurrentIndex(3);
    EXPECT_THAT(Results(), ::testing::Not(Contains("2.89")));
    user.ExpectMessage("to draw this cycle");
    Click(dialog, "OK");

    // The first page has kept its inputs, so OK accepts its cycle without typing anything again.
    pages.setCurrentIndex(0);
    Click(dialog, "OK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_NEAR(dialog.GetCycleRecord().Qe, 142.50, 0.02);
}

TEST_F(CycleInput, AnIntermediateTemperatureComesBackAsItsPressure) {
    pages.setCurrentIndex(1);
    Type(Field("EditTc"), "40");
    Click(dialog, "Specify pressure:");
    Click(dialog, "[°C]");
    // 50 °C lies above the condensing temperature of 40 °C, so the pressure that belongs to it is
    // too high for an intermediate one.
    Type(Field("EditPInt"), "50");
    user.ExpectMessage("P intermediate is less than");
    Click(dialog, "Update");

    Type(Field("EditPInt"), "10");
    // Leaving the page and returning has the field filled anew. The 10 °C come back as the
    // saturation pressure of R134a at that temperature, 4.15 bar, with the unit switched to match.
    pages.setCurrentIndex(2);
    pages.setCurrentIndex(1);
    EXPECT_EQ(Field("EditPInt").text(), "4.15");
    EXPECT_TRUE(Button(dialog, "[Bar]").isChecked());
}

TEST_F(CycleInput, EachUnitOfTheIntermediatePressureHasItsOwnRange) {
    pages.setCurrentIndex(1);
    Click(dialog, "Specify pressure:");
    TNumInp& box = Field("EditPInt");
    const struct {
        const char* unit;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"[Bar]", "-1", "Value must be between 0.00 and 1000.00"},
        {"[Bar]", "1e308", "Value must be between 0.00 and 1000.00"},
        {"[°C]", "-300", "Value must be between -273.15 and 1000.00"},
    };
    for (const auto& c : cases) {
        Click(dialog, c.unit);
        Type(box, c.typed);
        user.ExpectMessage(c.refusal);
        EXPECT_FALSE(box.Commit()) << c.typed;
    }
    // The last case has left the unit at °C, where -20 is a proper value although even -1 was
    // refused in bar.
    Type(box, "-20");
    EXPECT_TRUE(box.Commit());
}

/// Neither squeezed across nor from above: the rows of a table do not overlap.
void ExpectWhole(const QLabel& label) {
    EXPECT_GE(label.width(), label.sizeHint().width()) << label.text().toStdString();
    EXPECT_GE(label.height(), label.sizeHint().height()) << label.text().toStdString();
}

/// The dialog lies on the screen, and none of its texts is cut off, wherever they are scrolled to.
void ExpectWholeTexts(QDialog& dialog) {
    // Lets pending layout work finish; the sizes measured below would otherwise be those from
    // before it.
    QApplication::processEvents();
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // isVisibleTo leaves out the labels of hidden pages, but keeps those that are merely
        // scrolled out of view.
        if (label->isVisibleTo(&dialog)) ExpectWhole(*label);
    }
    for (const TNumInp* box : dialog.findChildren<TNumInp*>()) {
        if (!box->isVisibleTo(&dialog)) continue;
        const int textWidth = box->fontMetrics().horizontalAdvance(box->text());
        EXPECT_GT(box->width(), textWidth) << box->objectName().toStdString();
    }
}

/// On a screen too small for the dialog, neither a click on a tab nor Ctrl+Tab scrolls the tabs
/// and the new page's first field out of view.
TEST_F(CycleInput, ATabLeavesTheTabsInViewOnASmallScreen) {
    auto& body = Child<QScrollArea>(dialog);
    const auto expectInView = [&](const QWidget& widget) {
        // The widget's rectangle in the coordinates of the viewport, so that being contained in it
        // means being visible without scrolling.
        const QRect shown(widget.mapTo(body.viewport(), QPoint()), widget.size());
        EXPECT_TRUE(body.viewport()->rect().contains(shown)) << widget.objectName().toStdString();
    };
    dialog.resize(dialog.width(), dialog.height() / 2);
    QApplication::processEvents();
    // Without something to scroll, the checks below would pass whatever the dialog did.
    ASSERT_GT(body.verticalScrollBar()->maximum(), 0);
    QTabBar& tabs = *pages.tabBar();
    // Each round reaches a page by a click, which must leave the focused field in view as well,
    // and then moves on with Ctrl+Tab.
    for (const int page : {1, 2, 0, 3}) {
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(page).center());
        expectInView(tabs);
        expectInView(*QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        expectInView(tabs);
    }
}

TEST_F(CycleInput, ShowsEveryDigitOfAnIntermediateLoadCycle) {
    pages.setCurrentIndex(3);
    for (const auto& [name, value] : {std::pair{"EditTe", "-10"},
                                      {"EditTc", "40"},
                                      {"EditPInt", "5"},
                                      {"EditQInt", "10"},
                                      {"EditQe", "10"}}) {
        Type(Field(name), value);
    }
    Click(dialog, "Update");
    // Results with this many digits are the widest texts of the group, so they put the check of
    // the label widths to the test.
    EXPECT_THAT(Results(), Contains("0.05881677"));
    EXPECT_THAT(Results(), Contains("0.14075608"));
    ExpectWholeTexts(dialog);

    Click(dialog, "OK");
    TCycleDataArray cycles;
    // The same cycle goes through the info dialog, which has to find room for its long numbers
    // too.
    cycles.Add(dialog.GetCycleRecord());
    TCycleInfoDlg info;
    info.LoadCycles(cycles, "R134a");
    Activate(info);
    ExpectWholeTexts(info);
}

struct CycleInfo : ::testing::Test {
    CycleInfo() {
        // Qc is 50 above Qe, so the ratio of the two differs from cycle to cycle and a test can
        // tell which one is shown.
        for (const double Qe : {100, 150, 200}) cycles.Add({.Qe = Qe, .Qc = Qe + 50});
        dialog.LoadCycles(cycles, "R22");
        Activate(dialog);
    }

    TNumInp& Field(const char* name) const { return Child<TNumInp>(dialog, name); }

    User user;
    // The dialog works on this very list: deleting in the dialog shortens it. It is therefore
    // declared first, and so outlives the dialog.
    TCycleDataArray cycles;
    TCycleInfoDlg dialog;
    QListWidget& list = Child<QListWidget>(dialog);
};

TEST_F(CycleInfo, TheOtherBoxesFollowTheOneTypedInAndTheCycleShown) {
    EXPECT_EQ(dialog.windowTitle(), "Cycle info [One stage]. Refrigerant: R22");
    // The first cycle has Qe 100 and Qc 150, so 15 for Qc gives 15 * 100 / 150 = 10 for Qe. The
    // box being typed in keeps its text, unfinished point included.
    Type(Field("EditQc"), "15.");
    EXPECT_EQ(Field("EditQc").text(), "15.");
    EXPECT_EQ(Field("EditQe").text(), "10.000");

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(1)).center());
    // On the second cycle, with Qe 150 and Qc 200, the 10 kW of Qe are held and not the 15 typed
    // for Qc: the mass flow is 10 / 150 = 0.06666667, and Qc becomes that times 200, which is
    // 13.333.
    EXPECT_EQ(Field("EditMlow").text(), "0.06666667");
    Click(dialog, "Copy");
    EXPECT_THAT(QApplication::clipboard()->text().toStdString(), HasSubstr("Qc [kW] = 13.333\n"));

    const QTemporaryDir folder;
    user.ExpectPrintDialog(folder.filePath("report.pdf"));
    Click(dialog, "Print");
    // Reads the printed report back as text, which needs the pdftotext program on the machine.
    EXPECT_THAT(RunTool("pdftotext", {folder.filePath("report.pdf"), "-"}).toStdString(),
                HasSubstr("= 13.333"));
}

/// Each cycle's rows stand whole, without scrolling, however the cycles before it were laid out.
TEST_F(CycleInfo, TakesTheSizeOfEachCycleShown) {
    const auto expectFitting = [&] {
        ExpectWholeTexts(dialog);
        QList<QScrollBar*> bars = dialog.findChildren<QScrollBar*>();
        bars.removeIf([&](const QScrollBar* bar) { return bar->parent() == &list; });
        EXPECT_THAT(bars, Each(Property(&QScrollBar::maximum, 0)));
    };
    const QSize oneStage = dialog.size();
    Click(dialog, "OK");
    TCycleDataArray mixed;
    // Rows 0 and 2 are one-stage cycles, rows 1 and 3 larger types; the loop below tells them
    // apart by the parity of the row.
    mixed.Add({.Qe = 100, .Qc = 150});
    mixed.Add({.CycleType = CycleType::IntermediateLoad, .Qe = 100, .Qc = 150});
    mixed.Add({.Qe = 100, .Qc = 150});
    mixed.Add({.CycleType = CycleType::ClosedIntercooler, .Qe = 100, .Qc = 150});
    dialog.LoadCycles(mixed, "R22");
    Activate(dialog);
    // The dialog is used a second time here, and must open in the size it had with one-stage
    // cycles alone.
    EXPECT_EQ(dialog.size(), oneStage);

    // The order covers growing, shrinking, and going from one large cycle straight to another (3
    // to 1).
    for (const int row : {1, 2, 3, 1, 0}) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
        QApplication::processEvents();
        expectFitting();
        if (row % 2 == 0) {
            EXPECT_EQ(dialog.size(), oneStage);
        } else {
            EXPECT_GT(dialog.height(), oneStage.height());
        }
    }
}

/// Where the screen is too narrow for two columns of groups, as 1280 pixels are at a scale factor
/// of 2, the groups of both dialogs stand one below the other: the body scrolls only up and down,
/// and is not squeezed either. Here a group that is wider than half the screen makes the screen
/// narrow.
TEST(CycleDialogs, OnANarrowScreenScrollOnlyUpAndDown) {
    const User user;
    const auto expectColumns = [](QDialog& dialog, QWidget& first, QWidget& second, int width,
                                  bool sideBySide) {
        first.setMinimumWidth(width);
        dialog.show();
        QApplication::processEvents();
        const auto& body = Child<QScrollArea>(dialog);
        // Equal tops mean that the two groups stand side by side.
        EXPECT_EQ(first.y() == second.y(), sideBySide) << width;
        EXPECT_EQ(body.horizontalScrollBar()->maximum(), 0) << width;
        // A viewport narrower than the size hint would mean that the contents are squeezed, which
        // the scroll bar alone does not reveal.
        EXPECT_GE(body.viewport()->width(), body.widget()->sizeHint().width()) << width;
        dialog.hide();
    };
    const int screen = QApplication::primaryScreen()->availableGeometry().width();

    TRefrigerant fluid = R134a();
    TTwoStageDlg input(nullptr, fluid);
    auto& pages = Child<QTabWidget>(input);
    pages.setCurrentIndex(3);
    const QList<QGroupBox*> groups = pages.currentWidget()->findChildren<QGroupBox*>();
    // On a screen 1280 pixels wide the shares give 128 and 768 pixels. The return to the small
    // share checks that the second column comes back.
    for (const auto& [share, sideBySide] : {std::pair{0.1, true}, {0.6, false}, {0.1, true}}) {
        expectColumns(input, *groups[0], *groups[1], Round(share * screen), sideBySide);
    }

    TCycleDataArray cycles;
    cycles.Add({.Qe = 100, .Qc = 150});
    TCycleInfoDlg info;
    info.LoadCycles(cycles, "R134a");
    for (const auto& [share, sideBySide] : {std::pair{0.1, true}, {0.6, false}}) {
        expectColumns(info, Child<QWidget>(info, "GBCalculate"), Child<QWidget>(info, "GBTestInpt"),
                      Round(share * screen), sideBySide);
    }
}

TEST_F(CycleInfo, DeletingKeepsTheOtherNumbersAndLeavesNoSelection) {
    list.setCurrentRow(1);
    Click(dialog, "Delete from list");
    // After the first deletion no row is selected, so this click must delete nothing: two cycles
    // remain, not one.
    Click(dialog, "Delete from list");
    ASSERT_EQ(cycles.Count(), 2);
    // Get counts positions from 1, while the list shows the number a cycle was given. The former
    // third cycle is now at position 2 and still labelled "3".
    EXPECT_EQ(cycles.Get(2)->Qe, 200);
    EXPECT_EQ(list.item(1)->text(), "3");

    user.ExpectMessage("Error getting data: 3");
    EXPECT_FALSE(cycles.Get(3));
}

TEST(CyclePoints, NeedsTwoWholeRowsOfNumbers) {
    User user;
    TCycleDataDlg dialog(nullptr, "kPa");
    Activate(dialog);
    auto& grid = Child<QTableWidget>(dialog);
    const auto type = [&](const QString& keys) {
        // The focus is asked for anew at each key, because a tab moves it to the next cell.
        for (const QChar key : keys) QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    };

    // Three rows: 200 with "3 00", which is read as 300; 250 without a partner; 400 with "1x",
    // which is no number and keeps the dialog open.
    type("200\t3 00\t250\t\t400\t1x");
    user.ExpectMessage("Not a valid number");
    Click(dialog, "OK");
    ASSERT_TRUE(dialog.isVisible());
    // The faulty cell, third row and second column, has become the current one, so the 1000 typed
    // next replaces its text.
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(2, 1));

    Activate(dialog);
    type("1000");
    Click(dialog, "OK");
    // The row with 250 alone is left out, and the two whole rows remain as points.
    EXPECT_THAT(dialog.Curve().Items(),
                ::testing::ElementsAre(TCoordinate{200, 300}, TCoordinate{400, 1000}));
}

}  // namespace
}  // namespace tarvone::testing
