/*
 * Prepares the process for the tests: GoogleTest takes its own flags out of the arguments first,
 * then one application object lives until every test has run.
 */
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/help.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    // The same surroundings on every machine: no display, no desktop, no printer.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CUPS_SERVER", "/nonexistent");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QStandardPaths::setTestModeEnabled(true);

    // Qt picks its platform plugin while this is constructed, so the variables must be set before
    // it.
    const tarvone::Application application(argc, argv);
    tarvone::Application::setQuitOnLastWindowClosed(false);
    tarvone::SetHelpFile(tarvone::Application::applicationDirPath() + "/TvnHelp.Hlp");
    return RUN_ALL_TESTS();
}
