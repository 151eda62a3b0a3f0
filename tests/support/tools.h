#pragma once

#include <QByteArray>
#include <QStringList>

namespace tarvone::testing {

/// Runs an outside program and gives its standard output. The test fails unless it succeeds.
QByteArray RunTool(const QString& program, const QStringList& arguments);

}  // namespace tarvone::testing
