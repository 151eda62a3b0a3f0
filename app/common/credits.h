#pragma once

#include <QDate>
#include <QString>

// The lines that sign the about box, diagrams, printouts and exported tables.

namespace tarvone {

inline const QString MakerLine = QStringLiteral("The Tarvone project");
inline const QString AuthorsLine = QStringLiteral("Written by the Tarvone contributors");

/// The authors line followed by today's date.
inline QString DatedAuthorsLine() {
    return AuthorsLine + ", " + QDate::currentDate().toString("yy-MM-dd");
}

}  // namespace tarvone
