/*
 * Drives a numeric input box and the message boxes as a user would, by key presses and clicks, and
 * checks the value, text, focus and messages that result. Typed input goes into a two-field dialog
 * and is judged when the first box is left by Tab or Return. A message box blocks its caller, so
 * the answer to it is queued before the step that opens it.
 */
#include "plot/controls/numeric_edit.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plot/controls/form_dialog.h"
#include "plot/controls/message_dialog.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

// The value equals the maximum, 101.0999, but the box shows it as 101.10, which is above the
// maximum. Reading the shown text back would therefore both change the value and break the limit.
struct TwoFields : FormDialog {
    TNumInp* first =
        new TNumInp({.NumericType = ntFixed, .Min = 0, .Max = 101.0999, .Value = 101.0999});
    TNumInp* second = new TNumInp;

    TwoFields() : FormDialog(nullptr, "Fields") {
        Body().addWidget(first);
        Body().addWidget(second);
    }
};

struct NumericEdit : ::testing::Test {
    NumericEdit() { Activate(dialog); }

    void Leave() {
        QTest::keyClick(dialog.first, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Declared before the dialog, so it is there when the dialog is activated and is destroyed
    // after it.
    User user;
    TwoFields dialog;
};

TEST_F(NumericEdit, AnUntouchedFieldKeepsItsDigits) {
    EXPECT_TRUE(dialog.first->hasFocus());
    EXPECT_EQ(dialog.first->text(), "101.10");
    Leave();
    EXPECT_TRUE(dialog.second->hasFocus());
    Click(dialog, "OK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.first->Value(), 101.0999);
}

TEST_F(NumericEdit, EnterTakesAllThatIsTyped) {
    // The x is dropped, which leaves 12.3456789012345; the value keeps the digits beyond the two
    // decimals that the box displays.
    Type(*dialog.first, "1x2.3456789012345");
    QTest::keyClick(dialog.first, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.first->Value(), 12.3456789012345);
}

TEST_F(NumericEdit, WhatIsRefusedIsExplainedAndKeepsTheFocus) {
    const std::pair<const char*, const char*> cases[] = {
        {"1e999", "'1e999' is no valid numeric input."},
        {"", "'' is no valid numeric input."},
        {"102", "Value= 102\nValue must be between 0.00 and 101.09"}};
    // The same refusal is expected twice, once on leaving by Tab and once on Return. 1e999 has the
    // form of a number but exceeds the range of a double, so it counts as no number rather than as
    // one out of range.
    for (const auto& [text, message] : cases) {
        Type(*dialog.first, text);
        user.ExpectMessage(message);
        Leave();
        EXPECT_EQ(dialog.focusWidget(), dialog.first);
        user.ExpectMessage(message);
        QTest::keyClick(dialog.first, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
    }
    // Cancel has to work while the box still holds the refused 102: no message is queued here, and
    // the text goes back to the last valid value.
    Click(dialog, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.first->text(), "101.10");
}

// Limits are rounded inward, so that a number copied from the message is accepted: with five
// decimals 0.028203... becomes 0.02821, since 0.02820 would lie below it, and 5.678e4 with three
// digits becomes 5.67E4.
TEST_F(NumericEdit, ALimitHasTheDigitsOfTheBoxAndNamesOnlyWhatIsAccepted) {
    constexpr double lowest = 0.0282033992599549;
    const struct {
        TNumInp::Options options;
        const char* range;
    } cases[] = {
        {{.NumericType = ntGeneral, .Digits = 6, .Min = lowest, .Max = 40},
         "between 0.0282034 and 40"},
        {{.NumericType = ntFixed, .Decimals = 5, .Min = lowest, .Max = 40},
         "between 0.02821 and 40.00000"},
        {{.NumericType = ntFixed, .Decimals = 2, .Min = -0.125, .Max = 0.125},
         "between -0.12 and 0.12"},
        {{.NumericType = ntExponent, .Digits = 3, .Min = 1.234e-3, .Max = 5.678e4},
         "between 1.24E-3 and 5.67E4"},
    };
    for (const auto& [options, range] : cases) {
        const TNumInp box(options);
        user.ExpectMessage(QString("Value= 75000\nValue must be ") + range);
        EXPECT_FALSE(box.CheckRange(75000));
    }
}

TEST_F(NumericEdit, ACommaIsNotDroppedFromANumber) {
    Type(*dialog.first, "1,5");
    user.ExpectMessage("'1,5' is no valid numeric input.");
    Leave();
}

TEST_F(NumericEdit, TheDataTypeBoundsRangeValueAndKeys) {
    TNumInp field({.Min = -5, .Max = 1000, .Value = 300});
    // 300 does not fit into eight bits and reads as 0 instead of wrapping round to 44.
    EXPECT_EQ(field.As<std::uint8_t>(), 0);
    EXPECT_EQ(field.As<std::int16_t>(), 300);
    field.SetDatatype(dtByte);
    field.SetNumericType(ntFixed);
    EXPECT_EQ(field.Max(), 255);
    EXPECT_EQ(field.text(), "0");
    // The byte type drops the e, leaving 12; the fixed format alone lets it through, as the 1e999
    // of the dialog's box shows.
    Type(field, "1e2");
    EXPECT_EQ(field.TypedValue(), 12);

    field.SetValidate(false);
    field.SetValue(-3);
    field.SetValidate(true);
    EXPECT_EQ(field.Value(), 0);
}

TEST(MessageDialog, GivesTheButtonPressedAndCancelOnEscape) {
    User user;
    user.ExpectMessage("one\n<b>two", "No");
    EXPECT_EQ(MultiLineMessageDlg({"one", "<b>two"}, mtConfirmation, mbYes | mbNo), mbNo);
    user.Expect([](QDialog& form) {
        EXPECT_EQ(form.windowTitle(), "Warning");
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    // Escape gives mbCancel although only Yes and No are offered.
    EXPECT_EQ(MultiLineMessageDlg({"one"}, mtWarning, mbYes | mbNo), mbCancel);
}

TEST(MessageDialog, ShortensAWordWiderThanTheScreenInItsMiddle) {
    const QString path = "/tmp/" + QString(300, 'a') + "/plant.plt";
    const QString line = "Cannot write \"" + path + "\": File name too long";
    User user;
    user.Expect([&](QDialog& message) {
        const QRect screen = message.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(message.frameGeometry())) << message.frameGeometry().width();
        const auto& label = Child<QLabel>(message, "Message0");
        EXPECT_THAT(label.text().toStdString(), ::testing::StartsWith("Cannot write \"/tmp/aaa"));
        EXPECT_THAT(label.text().toStdString(),
                    ::testing::EndsWith("a/plant.plt\": File name too long"));
        // The tooltip keeps the whole line, as the label has lost the middle of the path.
        EXPECT_EQ(label.toolTip(), line);
        Button(message, "OK").click();
    });
    ShowError(line);

    // A line that wraps between its words stays whole.
    const QString words = QString("word ").repeated(200).trimmed();
    user.ExpectMessage(words);
    ShowError(words);
}

}  // namespace
}  // namespace tarvone::testing
