#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QString>

namespace tarvone {

/// A file that cannot be read or written, or whose content is not what it should be.
/// The message (UTF-8) is fit to show to the user.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The whole content of a regular file. Throws FileError.
QByteArray ReadFile(const QString& path);

/// Writes all of `content` to a regular file or a new name or, throwing FileError, leaves an
/// existing file as it was. A pipe, a device or a folder is refused, and left as it is.
void SaveFile(const QString& path, const QByteArray& content);

}  // namespace tarvone
