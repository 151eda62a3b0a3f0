/*
 * Checks what the user sees when an error reaches the application and when help is asked for. Each
 * expected box is registered with User before the step that opens it.
 */
#include "platform/application.h"

#include <sanitizer/lsan_interface.h>

#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/help.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

TEST(Application, AnErrorThatEscapesAHandlerIsShown) {
    struct Failing : QWidget {
        void keyPressEvent(QKeyEvent*) override { throw FileError("Out of paper"); }
    } widget;
    User user;
    user.ExpectMessage("Out of paper");
#ifdef __SANITIZE_ADDRESS__
    // Allocations made while this object lives are left out of the leak report, since the
    // exception unwinds through Qt's event delivery.
    const __lsan::ScopedDisabler qtDoesNotCleanUpAfterAnException;
#endif
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, {});
    // sendEvent delivers through the application object, which has to stop the exception before it
    // returns here.
    EXPECT_NO_THROW(Application::sendEvent(&widget, &key));
}

TEST(Application, AnErrorShortensAPathWiderThanTheScreenInItsMiddle) {
    const QString path = "/tmp/" + QString(300, 'd') + ".dat";
    const QString line = "Cannot write \"" + path + "\": File name too long";
    User user;
    user.Expect<QMessageBox>([&](QMessageBox& box) {
        EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()))
            << box.frameGeometry().width();
        EXPECT_THAT(box.text().toStdString(), ::testing::StartsWith("Cannot write \"/tmp/ddd"));
        EXPECT_THAT(box.text().toStdString(), ::testing::EndsWith("dd.dat\": File name too long"));
        // The shortened text keeps both ends of the path, and the details keep the whole line.
        EXPECT_EQ(box.detailedText(), line);
        box.accept();
    });
    ShowException(FileError(line));
}

TEST(Help, ShowsOneTopicAtATimeAndSaysWhatIsMissing) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("help");
    SetHelpFile(path);
    User user;
    // The help file does not exist yet, so the message names its path.
    user.ExpectMessage(path);
    ShowHelp(1);

    // The ids 1 and 10 begin alike, so a match on the first digit alone would confuse them.
    SaveFile(path, R"(<h1 id="1">One</h1><a href="#10">link</a><h1 id="10">Ten</h1>)");
    QWidget window;
    Activate(window);
    ShowHelp(1);
    auto& browser = Child<QTextBrowser>(window);
    EXPECT_EQ(browser.toPlainText(), "One\nlink");
    emit browser.anchorClicked(QUrl("#10"));
    EXPECT_EQ(browser.toPlainText(), "Ten");

    user.ExpectMessage("no topic 2");
    ShowHelp(2);
}

}  // namespace
}  // namespace tarvone::testing
