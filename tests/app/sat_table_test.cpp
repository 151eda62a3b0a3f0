/*
 * Checks the saturation table at three levels: the computed rows, the printed pages and the
 * windows through which a user makes, saves and prints it. Table() computes rows from a fluid and
 * a range, and the tests read the cells as the text that is shown. Pages() prints such a table on
 * a recording canvas, so that the positions of texts can be checked by arithmetic. The window
 * tests run the whole program; what the simulated user is to answer must be queued before the menu
 * command that opens the dialog.
 */
#include "app/tables/sat_table.h"

#include <QFontDialog>
#include <QTableView>
#include <gmock/gmock.h>

#include "app/common/credits.h"
#include "app/tables/sat_table_dialog.h"
#include "app/tables/sat_table_print.h"
#include "platform/printer.h"
#include "plot/controls/numeric_edit.h"
#include "tests/app/table_support.h"
#include "tests/support/full_disk.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/tools.h"

namespace tarvone::testing {
namespace {

// The enumerators serve as indices into a SatRow, so their order must be that of the table's
// columns.
enum Column { T, P, VL, Vg, Hl, Hg, R, Sl, Sg };

// Temperatures are in °C. The fluid and the gauge are made anew in each call, so no table depends
// on an earlier one.
SatTable Table(const char* rNumber, double from, double to, double step) {
    TRefrigerant fluid = Fluid(rNumber);
    Gauge gauge;
    return ComputeSatTable({.TMax = to, .TMin = from, .TStep = step}, fluid, gauge);
}

QString Texts(const SatTable& table, Column column) {
    QStringList texts;
    for (const SatRow& row : table.rows) texts << row[column];
    return texts.join(' ');
}

TEST(SatTable, RunsOverTheRangeAndEndsWithTheCriticalPointWhenAStepWouldPassIt) {
    // For R134a the step from 101 would lead to 102, past the critical 101.10, so that point
    // closes the table. For R22 the step from 95 leads to 96.00, the critical point as shown, so a
    // table that ends at 95 gets no extra row. As 0.1 has no exact binary form, the first case
    // also guards against a middle row of -0.00 and a lost last row.
    const std::pair<SatTable, QString> cases[] = {
        {Table("R22", -0.3, 0.3, 0.1), "-0.30 -0.20 -0.10 0.00 0.10 0.20 0.30"},
        {Table("R22", 5, 5, 1), "5.00"},
        {Table("R134a", 100, 101, 1), "100.00 101.00 101.10"},
        {Table("R22", 94, 96, 1), "94.00 95.00 96.00"},  // a step onto it gives it once
        {Table("R22", 94, 95, 1), "94.00 95.00"},
        {Table("R152a", 97, 98, 1), "97.00 98.00"},
    };
    for (const auto& [table, temperatures] : cases) EXPECT_EQ(Texts(table, T), temperatures);

    // In the critical row the liquid and the vapour are one: 1.9523 dm^3/kg is 0.00195 m^3/kg, the
    // enthalpies and entropies are equal in pairs, and the heat of evaporation is zero.
    EXPECT_EQ(Table("R134a", 101, 101, 1).rows.back(),
              (SatRow{"101.10", "40.670", "1.9523", "0.00195", "391.17", "391.17", "0.00", "1.5661",
                      "1.5661"}));
}

TEST(SatTable, AColumnGainsOneDecimalForEachSmallValueAndKeepsThem) {
    const SatTable table = Table("R718", -40, 20, 20);  // 0.0002, 0.001, 0.006 and 0.02 bar
    QList<qsizetype> decimals;
    for (const SatRow& row : table.rows) decimals << row[P].section('.', 1).size();
    // The first pressure widens the column from three decimals to four, and the larger ones after
    // it keep the four.
    EXPECT_THAT(decimals, ::testing::ElementsAre(4, 4, 4, 4));
    // Here the second pressure is also too small for the column as it stands, so it adds a fifth
    // decimal.
    EXPECT_EQ(Table("R718", -40, -39, 1).rows[1][P].section('.', 1).size(), 5);
}

TEST(SatTable, WhatCannotBeComputedOrDerivesFromItReadsNA) {
    const SatTable table = Table("R410B", 69, 71, 2);
    // P and VL are left out of this list: the failure starts at the vapour's volume, not at them.
    for (const Column column : {Vg, Hl, Hg, R, Sl, Sg}) EXPECT_EQ(table.rows[0][column], "N/A");
    EXPECT_EQ(table.rows.back()[Vg], "0.00202");  // no column widens for N/A
    EXPECT_EQ(table.rows.back()[Hg], "N/A");
}

// The model's enthalpy and entropy at the critical constants are shown where they lie on the top of
// its dome: between, or as shown at, the liquid's and the vapour's values of
// every row below, however finely the table approaches Tc.
TEST(SatTable, TheCriticalStateIsShownWhereItTopsTheDome) {
    // Internal numbers run from 1 to RefrigerantCount inclusive.
    for (int index = 1; index <= RefrigerantCount; ++index) {
        TRefrigerant fluid;
        fluid.SetInternalNumber(index);
        const double tc = fluid.GetCritTemperature() - 273.15;
        // Steps of 0.05 K over the last kelvin put about twenty rows close under the critical
        // point, where a wrong value at the top would stand out.
        const SatTable table = Table(fluid.GetRNumber().c_str(), tc - 1, tc, 0.05);
        const SatRow& critical = table.rows.back();
        SCOPED_TRACE(fluid.GetRNumber());
        // A critical row is recognised by its zero heat of evaporation; a table that ends without
        // one has nothing to compare.
        if (table.rows.size() < 2 || critical[R] != "0.00") continue;  // no critical row
        for (const auto& [liquid, vapour] : {std::pair(Hl, Hg), std::pair(Sl, Sg)}) {
            EXPECT_EQ(critical[liquid], critical[vapour]);
            // The equality above has already made sure that N/A stands on both sides, not on one
            // alone.
            if (critical[liquid] == "N/A") continue;
            const double value = critical[liquid].toDouble();
            for (std::size_t i = 0; i + 1 < table.rows.size(); ++i) {
                const SatRow& row = table.rows[i];
                if (row[liquid] == "N/A" || row[vapour] == "N/A") continue;
                // The rounded texts are compared, not the computed values, so a row close to the
                // top may show the same number as the critical row.
                EXPECT_LE(row[liquid].toDouble(), value) << row[T].toStdString();
                EXPECT_GE(row[vapour].toDouble(), value) << row[T].toStdString();
            }
        }
    }
    // Below the liquid's enthalpy; as shown, at the liquid's entropy of the row below.
    EXPECT_EQ(Table("R407C", 86, 86.74, 1).rows.back()[Hl], "N/A");
    EXPECT_EQ(Table("R402A", 75, 75.5, 1).rows.back()[Sl], "1.4274");
}

TEST(SatTable, TheDefaultTableOfEveryFluidMakesPhysicalSense) {
    for (int index = 1; index <= RefrigerantCount; ++index) {
        TRefrigerant fluid;
        fluid.SetInternalNumber(index);
        const auto [TMax, TMin, TStep] = DefaultSatTableRange(fluid);
        const SatTable table = Table(fluid.GetRNumber().c_str(), TMin, TMax, TStep);
        // Without enough rows the loop below, which leaves out the last eight, would check little
        // or nothing and still pass.
        ASSERT_GT(table.rows.size(), 50);

        // The correlations give out in the last few kelvin below the critical point.
        for (std::size_t i = 1; i + 8 < table.rows.size(); ++i) {
            const SatRow& row = table.rows[i];
            SCOPED_TRACE(fluid.GetRNumber() + " at " + row[T].toStdString());
            // Gives the change from the row before, which is why the loop starts at 1.
            const auto rise = [&](Column c) {
                return row[c].toDouble() - table.rows[i - 1][c].toDouble();
            };
            ASSERT_THAT(row, ::testing::Not(::testing::Contains("N/A")));
            ASSERT_GT(rise(P), 0);
            ASSERT_LT(rise(Vg), 0);
            ASSERT_GT(rise(Hl), 0);
            // Vg is in m^3/kg and VL in dm^3/kg, hence the factor of 1000.
            ASSERT_GT(row[Vg].toDouble() * 1000, row[VL].toDouble());
            // Three values rounded to 0.01 can be off by 0.005 each, 0.015 together; the limit
            // lies just above that.
            ASSERT_NEAR(row[Hg].toDouble() - row[Hl].toDouble(), row[R].toDouble(), 0.016);
            // The heat of evaporation is the absolute temperature times the rise in entropy.
            // Entropies rounded to four decimals can put the difference off by 0.0001, which at
            // 400 K makes 0.04, and R adds 0.005.
            ASSERT_NEAR((row[Sg].toDouble() - row[Sl].toDouble()) * (row[T].toDouble() + 273.15),
                        row[R].toDouble(), 0.1);
        }
    }
}

/// What is drawn on each page of 24 lines, in a font whose digit is 6 wide and 15 high.
std::vector<std::vector<RecordingCanvas::DrawnText>> Pages(int rows, int pageWidth = 600) {
    RecordingCanvas canvas;
    std::vector<std::vector<RecordingCanvas::DrawnText>> pages;
    // The exchange hands over the texts of the finished page and leaves the canvas empty for the
    // next one.
    const auto endPage = [&] { pages.push_back(std::exchange(canvas.texts, {})); };
    // From 1 °C in steps of 1, the last temperature is also the number of rows.
    PrintSatTable(Table("R22", 1, rows, 1), {.Size = 10}, {pageWidth, 24 * 15}, canvas, endPage);
    // The printing calls endPage between pages but not after the last, so that page is collected
    // here.
    endPage();
    return pages;
}

TEST(SatTablePrint, EveryPageHasTheHeadingAndTheFooterFollowsWhereItFits) {
    // 26 rows make 14 + 12, and 12 is one too many to share the page with the footer, which moves
    // to a third.
    const auto pages = Pages(26);  // 14 rows fit on a page, 11 with the footer
    ASSERT_EQ(pages.size(), 3);
    const auto& second = pages[1];
    EXPECT_TRUE(second[0].text.startsWith("Refrigerant: R22, "));
    EXPECT_EQ(second[0].topLeft, QPoint(48, 30));
    EXPECT_EQ(second[2].text, "T");
    // The column's right edge is at 108. "1.00" is 24 wide, so its middle is at 96, and a letter 6
    // wide starts at 93.
    EXPECT_EQ(second[2].topLeft, QPoint(48 + 60 - (6 + 24) / 2, 75));  // centred over "1.00"
    // Two texts of heading, nine column names and nine units come before the first cell, so its
    // index is 20. The first page ended with 14.00.
    EXPECT_EQ(second[20].text, "15.00");
    EXPECT_EQ(second[20].topLeft, QPoint(48 + 60 - 30, 120));
    EXPECT_EQ(pages[2][0].text, MakerLine);
    EXPECT_EQ(pages[2][0].topLeft, QPoint(48, 30));

    // 25 rows make 14 + 11, the most that leaves room for the footer on the second page.
    EXPECT_EQ(Pages(25).size(), 2);

    // Rows that fill their pages exactly are followed by the footer alone.
    const auto full = Pages(28);
    ASSERT_EQ(full.size(), 3);
    ASSERT_EQ(full[2].size(), 2);
    EXPECT_EQ(full[2][0].text, MakerLine);
    EXPECT_EQ(full[2][0].topLeft, QPoint(48, 30));
}

TEST(SatTablePrint, NoColumnFallsOffANarrowPage) {
    const auto pages = Pages(1, 400);
    for (const auto& drawn : pages[0]) {
        // The width follows from the font in which each text was drawn, 0.6 of its size per
        // character, so a table shrunk to fit passes too.
        EXPECT_LE(drawn.topLeft.x() + drawn.text.size() * drawn.font.Size * 6 / 10, 400);
    }
}

class SatTableWindow : public TableWindowTest {
protected:
    // Queues the answers first and then opens the dialog. Equal limits give a table of one row.
    void Open(const char* rNumber, const char* from, const char* to) {
        user.Expect([=](QDialog& dialog) {
            PickFluid(dialog, rNumber);
            TypeInto(dialog, {{"EditTMin", from}, {"EditTMax", to}});
            Click(dialog, "OK");
        });
        Run("File>New>Saturation Table");
    }
};

TEST_F(SatTableWindow, TheDialogRefusesAReversedRangeAndKeepsItsValuesForNextTime) {
    user.Expect([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Set properties for saturation table. Current: R11");
        PickFluid(dialog, "R152a");
        // The upper limit follows the fluid picked, so the pick must come before the temperatures
        // are typed.
        EXPECT_EQ(Child<TNumInp>(dialog, "EditTMax").Max(), 98);
        TypeInto(dialog, {{"EditTMin", "20"}, {"EditTMax", "10"}});
        Click(dialog, "OK");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "Cancel");
    });
    // The message appears while the handler above is still clicking OK, so it is queued after the
    // dialog and before the command.
    user.ExpectMessage("TMin > TMax");
    Run("File>New>Saturation Table");
    EXPECT_TRUE(Child<QMdiArea>(window).subWindowList().isEmpty());

    user.Expect<TInitSatTableDlg>([](TInitSatTableDlg& dialog) {
        EXPECT_TRUE(Child<TRefrig>(dialog).isVisible());
        // The range was refused and the dialog cancelled, yet the 20 typed there is proposed
        // again.
        EXPECT_EQ(dialog.GetSatTableRange().TMin, 20);
        auto& list = Child<TRefrigList>(dialog);
        // The reversed limits are still in the boxes while each fluid in turn is made current.
        for (int row = 0; row < list.count(); ++row) list.setCurrentRow(row);  // none complains

        PickFluid(dialog, "R22");
        TypeInto(dialog, {{"EditTMin", "-150"}, {"EditTMax", "96"}});  // the limits as shown
        Click(dialog, "OK");
    });
    Run("File>New>Saturation Table");
    // From -150 to 96 in steps of 1 there are 246 steps and so 247 rows; 96 is the critical point
    // as shown and adds no further one.
    EXPECT_EQ(InDocument<QTableView>().model()->rowCount(), 247);
}

TEST_F(SatTableWindow, SavesInAlignedColumnsOrWithASeparator) {
    Open("R134a", "-40", "-40");
    const QStringList aligned = SavedLines();
    // Two lines of caption, a blank, names, units, one row, a blank, two lines of footer, and the
    // empty piece after the last line break.
    ASSERT_EQ(aligned.size(), 10);
    EXPECT_TRUE(aligned[0].startsWith("Refrigerant: R134a, "));
    EXPECT_TRUE(aligned[1].startsWith("Reference: "));
    EXPECT_EQ(
        aligned.mid(2).join('|'),
        "|    T         P       VL      Vg       Hl       Hg       R       Sl       Sg    "
        "|    °C       Bar   dm^3/kg  m^3/kg    kJ/kg    kJ/kg   kJ/kg  kJ/(kgK) kJ/(kgK) "
        "|  -40.00    0.516   0.7055  0.35692  149.98   372.87   222.88  0.8030   1.7589  ||" +
            MakerLine + '|' + DatedAuthorsLine() + '|');
    // No name, unit or value may contain a blank, or the columns could not be told apart when the
    // file is split at blanks.
    for (const QString& line : aligned.mid(3, 3)) {
        EXPECT_EQ(line.split(' ', Qt::SkipEmptyParts).size(), SatColumnCount) << line.toStdString();
    }

    const std::pair<QString, QString> separators[] = {
        {"Space", " "}, {"Comma", ","}, {"Semicolon", ";"}, {"Tab", "\t"}, {"Other", ""}};
    const QStringList row = aligned[5].split(' ', Qt::SkipEmptyParts);
    // With a separator the padding goes, but the row stays on the same line of the file.
    // SavedLines() takes a new file name each time, so no question about replacing comes up.
    for (const auto& [caption, text] : separators)
        EXPECT_EQ(SavedLines(caption)[5], row.join(text));
}

TEST_F(SatTableWindow, AFailedSaveIsReportedAndLeavesTheOldFile) {
    Open("R22", "0", "10");
    // The old file must exist before the export, which otherwise would not ask whether to replace
    // it.
    SaveFile(folder.filePath("old.dat"), "old");
    ExpectExport("old.dat");
    user.ExpectMessage("Do you want to replace it?", "Yes");
    user.ExpectMessage("old.dat\": File too large");  // the reason, not "Unknown error"
    {
        // Lives only in this block, so that it covers the save but not the reading that follows.
        const FullDisk fullDisk;
        Run("File>Save Table...");
    }
    EXPECT_EQ(ReadFile(folder.filePath("old.dat")), "old");
}

TEST_F(SatTableWindow, PrintsEveryRowInTheChosenFont) {
    // The number of rows on a page depends on the orientation, and the count of headings below
    // depends on that.
    SetPrinterOrientation(poPortrait);
    // From -40 to 59 there are 100 rows.
    Open("R717", "-40", "59");
    user.Expect<QFontDialog>([](QFontDialog& dialog) {
        dialog.setCurrentFont(QFont("Liberation Mono", 9));
        dialog.accept();
    });
    ToolButton(window, "Font").trigger();
    EXPECT_EQ(InDocument<QTableView>().font().family(), "Liberation Mono");

    const QString pdf = folder.filePath("table.pdf");
    user.ExpectPrintDialog(pdf);
    ToolButton(window, "Print").trigger();
    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    EXPECT_EQ(text.count("Refrigerant: R717"), 2);
    // Matches a whole temperature followed by eight more numbers, so a row that was cut off, lost
    // a column or showed N/A would be missing from the 100. The pattern does not take the line
    // break at the end, which the next row needs for its own match.
    EXPECT_EQ(text.count(QRegularExpression(R"(\n *-?\d+\.00( +[\d.]+){8})")), 100);
    EXPECT_TRUE(RunTool("pdffonts", {pdf}).contains("LiberationMono"));
}

}  // namespace
}  // namespace tarvone::testing
