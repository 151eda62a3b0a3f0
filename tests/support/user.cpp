/*
 * Plays the person at the screen for tests. An application-wide event filter notices each modal
 * dialog as it is shown and hands it to the oldest queued step, so steps must be queued before the
 * code that opens the dialog runs. The free functions find, click and fill widgets, and throw or
 * record a test failure when they cannot.
 */
#include "tests/support/user.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>

namespace tarvone::testing {
namespace {

QString LabelTexts(const QDialog& dialog) {
    QStringList lines;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) lines += label->text();
    }
    return lines.join('\n');
}

}  // namespace

User::User() {
    qApp->installEventFilter(this);
}

User::~User() {
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " expected dialog(s) never came";
}

void User::ExpectMessage(const QString& text, const QString& answer) {
    Expect([=](QDialog& message) {
        ASSERT_TRUE(LabelTexts(message).contains(text))
            << "expected \"" << text.toStdString() << "\" in " << Describe(message);
        Button(message, answer).click();
    });
}

void User::ExpectFileDialog(const QString& path) {
    Expect<QFileDialog>([=](QFileDialog& dialog) {
        Child<QLineEdit>(dialog, "fileNameEdit").setText(path);
        // QFileDialog makes accept() protected, while QDialog has it public; the call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
}

void User::ExpectPrintDialog(const QString& pdfPath) {
    Expect<QPrintDialog>([=](QPrintDialog& dialog) {
        auto& printers = Child<QComboBox>(dialog, "printers");
        // The last entry is the one that prints to a file, which the file name set next depends
        // on.
        printers.setCurrentIndex(printers.count() - 1);
        Child<QLineEdit>(dialog, "filename").setText(pdfPath);
        Button(dialog, "Print").click();
    });
}

void User::ExpectAndCancel() {
    Expect([](QDialog& dialog) { dialog.reject(); });
}

bool User::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    if (dialog && dialog->isModal() && !event->spontaneous()) {
        // The dialog is still being shown here, so the step waits for the event loop. With the
        // dialog as context, the call is dropped if it is destroyed first.
        QTimer::singleShot(0, dialog, [this, dialog] { Attend(*dialog); });
    }
    return false;
}

std::string User::Describe(const QDialog& dialog) {
    return ("\"" + dialog.windowTitle() + "\": " + LabelTexts(dialog)).toStdString();
}

void User::Attend(QDialog& dialog) {
    if (steps_.empty()) {
        ADD_FAILURE() << "unexpected dialog " << Describe(dialog);
    } else {
        const auto step = std::move(steps_.front());
        // Removed before it runs: if this step opens a second dialog, that one is attended from
        // within and must find its own step in front.
        steps_.pop_front();
        Activate(dialog);
        try {
            step(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_FALSE(dialog.isVisible()) << "left open: " << Describe(dialog);
    }
    // A dialog left open would keep its exec() from returning and hang the test.
    if (dialog.isVisible()) dialog.reject();
}

QAbstractButton& Button(const QWidget& parent, const QString& caption) {
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        if (button->text().remove('&') != QString(caption).remove('&')) continue;
        if (button->isVisible()) return *button;
        // A hidden match is only a fallback, the last one found winning; "&Print" and "Print"
        // count as equal.
        found = button;
    }
    if (!found) throw std::logic_error("no button \"" + caption.toStdString() + "\"");
    return *found;
}

void Click(const QWidget& parent, const QString& caption) {
    // A check box that its layout has stretched takes clicks only near its left end.
    QAbstractButton& button = Button(parent, caption);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
}

void Type(QWidget& field, const QString& text) {
    if (field.isVisible() && !field.window()->isActiveWindow()) Activate(*field.window());
    field.setFocus();
    // Selecting everything lets the first key replace the old text; an empty text has no keys,
    // hence Delete.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    text.isEmpty() ? QTest::keyClick(&field, Qt::Key_Delete) : QTest::keyClicks(&field, text);
}

void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    // A dialog counts as active along with its parent, before it has the focus itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
}

}  // namespace tarvone::testing

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
