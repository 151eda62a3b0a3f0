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

/// Throws FileError unless `path` names a regular file or nothing yet: a new content would replace
/// a pipe, a device or a folder instead of going into it, and opening a pipe to write waits for a
/// reader.
void RequireSaveTarget(const QString& path);

/// Writes all of `content` to a regular file or a new name or, throwing FileError, leaves an
/// existing file as it was. A pipe, a device or a folder is refused, and left as it is.
void SaveFile(const QString& path, const QByteArray& content);

}  // namespace tarvone
