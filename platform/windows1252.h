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

/// Lets the edit box accept only what a binary file can hold: 255 characters of this set.
void LimitToFileText(QLineEdit& edit);

}  // namespace tarvone
