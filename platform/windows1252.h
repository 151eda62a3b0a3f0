#pragma once

#include <QByteArray>
#include <QString>

class QLineEdit;

// The character set of the binary files.

namespace tarvone {

/// A character that the set lacks becomes '?'.
QByteArray ToWindows1252(const QString& text);

/// Every byte has a character, so that what was read is written back unchanged.
QString FromWindows1252(QByteArrayView bytes);

/// What an edit box says of a character that it refuses.
inline const QString FileTextRefusal = QStringLiteral(
    "A plot file holds up to 255 characters of the Windows-1252 set:\n"
    "no subscripts, Greek letters or other signs beyond it.");

/// Lets the edit box accept only what a binary file can hold: 255 characters of this set. What
/// it refuses, typed or pasted, it explains in a note below it, which the pointer leaves alone.
void LimitToFileText(QLineEdit& edit);

}  // namespace tarvone
