/*
 * Pins down rounding to integers, the splitting of a number into digit and decade, and the
 * conversion of numbers to text and back. The tables hold the boundary cases, so a change of
 * rounding shows up there first.
 */
#include "platform/numbers.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/number_text.h"
#include "tests/support/user.h"

namespace tarvone {
namespace {

TEST(Numbers, RoundingTakesHalvesToEvenAndNeverWraps) {
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(1.5), 2);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Trunc(-2.9), -2);
    // Values beyond the range stop at the limit of their sign, and NaN becomes 0.
    EXPECT_EQ(Round(1e300), IntegerLimit);
    EXPECT_EQ(Trunc(-INFINITY), -IntegerLimit);
    EXPECT_EQ(Round(NAN), 0);
}

TEST(Numbers, SplitDecadeIsExactAtDecimalBoundaries) {
    // The first number is the leading digit plus one, the second the power of ten: 0.0034 is 3.4
    // times 10 to the -3, hence {4, -3}. The sign is dropped.
    const std::pair<double, Decade> cases[] = {
        {0.0034, {4, -3}}, {250, {3, 2}},  {-7, {8, 0}},
        {0, {1, 0}},       {0.3, {4, -1}}, {std::nextafter(1000.0, 0), {10, 2}}};
    for (const auto& [x, expected] : cases) EXPECT_EQ(SplitDecade(x), expected) << x;
    // An exact power has the digit 1, hence 2. An error of one rounding step downwards would give
    // 10 in the decade below.
    for (int n = -300; n <= 308; ++n) EXPECT_EQ(SplitDecade(Power10(n)), (Decade{2, n})) << n;
}

TEST(NumberText, Fixed) {
    // The exponent form starts when the rounded number needs more digits before the point than the
    // precision allows: 999.7 at precision 3 rounds to 1000, which needs four, so it becomes 1E3.
    const std::tuple<double, int, int, const char*> cases[] = {
        {7.26, 8, 1, "7.3"},         {7.26, 0, 2, "7.30"},        {346, 2, 0, "3.5E2"},
        {0.125, 8, 2, "0.12"},       {0.375, 8, 2, "0.38"},       {2.5, 8, 0, "2"},
        {-0.001, 8, 2, "0.00"},      {-12.5, 8, 2, "-12.50"},     {99.996, 4, 2, "100.00"},
        {999.7, 3, 0, "1E3"},        {0.00123, 2, 6, "0.001200"}, {0.1449, 3, 2, "0.14"},
        {0, 3, 5, "0.00000"},        {-1.1e38, 10, 2, "-1.1E38"}, {1234.56, 6, 2, "1234.56"},
        {12345.6, 6, 2, "12345.60"}, {9.9996, 5, 3, "10.000"},    {1.7e308, 23, 7, "1.7E308"},
    };
    for (const auto& [x, precision, decimals, text] : cases) {
        EXPECT_EQ(FormatFixed(x, precision, decimals), text);
    }
}

TEST(NumberText, GeneralAndExponential) {
    const std::tuple<double, int, const char*> cases[] = {
        {0, 15, "0"},
        {0.1 + 0.2, 15, "0.3"},
        {1200, 4, "1200"},
        {12346, 4, "1.235E4"},
        {0.00001, 10, "0.00001"},
        {-9.5e-6, 10, "-9.5E-6"},
        // No more digits than the double holds, rather than the error of its binary form.
        {1.7e308, 18, "1.7E308"},
        {0.1, 18, "0.1"},
        {1.0 / 3, 18, "0.3333333333333333"}};
    for (const auto& [x, precision, text] : cases) EXPECT_EQ(FormatGeneral(x, precision), text);

    EXPECT_EQ(FormatExponential(12345, 2), "1.23E4");
    EXPECT_EQ(FormatExponential(0.00123, 2), "1.23E-3");
    EXPECT_EQ(FormatExponential(0, 2), "0.00E0");
    // Rounding 9.999 to no decimals gives 10, which has to carry into the exponent.
    EXPECT_EQ(FormatExponential(-9999, 0), "-1E4");
    EXPECT_EQ(FormatExponential(-1.7e308, 19), "-1.7000000000000000000E308");
}

TEST(NumberText, OnlyAWholeFiniteNumberParses) {
    // Wide and 8-bit text alike.
    const auto parsed = [](const char* text) {
        const std::optional<double> wide = ParseNumber(QString::fromLatin1(text));
        EXPECT_EQ(ParseNumber(std::string_view(text)), wide) << text;
        return wide;
    };
    EXPECT_EQ(parsed(" +1.5e3 "), 1500);
    // Blanks at both ends are skipped, the no-break space included.
    EXPECT_EQ(parsed("\t\xA0-.5\r"), -0.5);
    for (const char* text :
         {"", " ", "+", "+-1", "1,5", "1e", "1e999", "nan", "inf", "0x10", "1 2"}) {
        EXPECT_FALSE(parsed(text)) << text;
    }
}

}  // namespace
}  // namespace tarvone
