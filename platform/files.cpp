#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tarvone {
namespace {

FileError Failure(const char* action, const QString& path, const QString& reason) {
    return FileError(
        QString("Cannot %1 \"%2\": %3").arg(action, QDir::toNativeSeparators(path), reason));
}

}  // namespace

QByteArray ReadFile(const QString& path) {
    // Reading a pipe or a device might never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) throw Failure("read", path, "Not a regular file");

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Failure("read", path, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError) throw Failure("read", path, file.errorString());
    return content;
}

void SaveFile(const QString& path, const QByteArray& content) {
    // Flushed here because commit does not notice a failure of its own last write.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.flush() || !file.commit()) {
        throw Failure("write", path, file.errorString());
    }
}

}  // namespace tarvone
