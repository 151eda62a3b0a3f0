/*
 * Runs a program to its end, blocking for at most two minutes, and reports a failure to
 * GoogleTest.
 */
#include "tests/support/tools.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace tarvone::testing {

QByteArray RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false if the program never started. EXPECT does not return, so the
    // caller still gets whatever was written.
    EXPECT_TRUE(process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit &&
                process.exitCode() == 0)
        << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

}  // namespace tarvone::testing
