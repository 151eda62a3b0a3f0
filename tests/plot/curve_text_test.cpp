/*
 * Writes points as lines of text, counts the columns of such text and reads two of them back as
 * points. The cases fix which separators, blank lines and short lines are tolerated, and which
 * fields make the whole read fail.
 */
#include "plot/model/curve_text.h"

#include <gtest/gtest.h>

namespace tarvone {
namespace {

using Points = std::vector<TCoordinate>;

TEST(CurveText, WritesAPointALineInTheChosenFormat) {
    const Points points{{1.5, 2}, {-0.126, 12345}};
    EXPECT_EQ(WriteCurveText(points, {}).toStdString(), "1.50000 2.00000\n-0.12600 12345.00000\n");
    // At precision 4 the five digits of 12345 do not fit, so the exponent form is used, and the
    // half goes to the even 1.234.
    EXPECT_EQ(WriteCurveText(points, {" | ", 4, 2}).toStdString(),
              "1.50 | 2.00\n-0.13 | 1.234E4\n");
}

TEST(CurveText, CountsTheFieldsOfTheFirstLineThatHasAny) {
    // The first two lines hold only separators, and repeated separators make no empty fields,
    // which leaves 1, 2 and 3.
    EXPECT_EQ(CountColumns("\r\n ;, \r\n; 1,,2 ; 3;\r\n4 5\r\n"), 3);
    EXPECT_EQ(CountColumns("\t1\t\t2 \n"), 2);
    EXPECT_EQ(CountColumns(" \n\n"), 0);
    EXPECT_EQ(CountColumns({}), 0);
}

TEST(CurveText, ReadsTheChosenColumns) {
    // Columns count from 1 and may be swapped or equal. The comma separates, so "3,4e1" is 3 and
    // 40. A line without the chosen column is skipped, and text in a column not chosen is ignored.
    const struct {
        const char* text;
        CurveColumns columns;
        Points expected;
    } cases[] = {
        {"\n\n1.5; 2.5\n3,4e1", {1, 2}, {{1.5, 2.5}, {3, 40}}},
        {"1 2\r\n\r\n3 4\r\n", {2, 1}, {{2, 1}, {4, 3}}},
        {"\xEF\xBB\xBF-1 2\n", {1, 1}, {{-1, -1}}},
        {"1 a 3\n4 5\n6 b 8 c\n", {1, 3}, {{1, 3}, {6, 8}}},
    };
    for (const auto& [text, columns, expected] : cases) {
        EXPECT_EQ(ReadCurveText(text, columns), expected) << text;
    }
}

TEST(CurveText, ReadsBackWhatItWritesWithEachSeparatorOfTheExportDialog) {
    const Points points{{1.5, -2}, {300, 4e-5}};
    for (const char* separator : {" ", ",", ";", "\t"}) {
        const QByteArray text = WriteCurveText(points, {separator, 10, 5});
        EXPECT_EQ(CountColumns(text), 2) << separator;
        EXPECT_EQ(ReadCurveText(text, {1, 2}), (Points{{1.5, -2}, {300, 0.00004}})) << separator;
    }
}

TEST(CurveText, AFieldThatIsNoFiniteNumberFailsTheWholeFile) {
    for (const char* text : {"x y\n1 2\n", "1 2\n3 4x\n", "1 2\nnan 4\n", "1 inf\n", "1 1e999\n"}) {
        EXPECT_FALSE(ReadCurveText(text, {1, 2})) << text;
    }
}

}  // namespace
}  // namespace tarvone
