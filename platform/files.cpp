#include "platform/files.h"

#include <cerrno>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tarvone {
namespace {

constexpr auto NotARegularFile = "Not a regular file";

FileError Failure(const char* action, const QString& path, const QString& reason) {
    return FileError(
        QString("Cannot %1 \"%2\": %3").arg(action, QDir::toNativeSeparators(path), reason));
}

}  // namespace

QByteArray ReadFile(const QString& path) {
    // Reading a pipe or a device might never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) throw Failure("read", path, NotARegularFile);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Failure("read", path, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError) throw Failure("read", path, file.errorString());
    return content;
}

void RequireSaveTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) throw Failure("write", path, NotARegularFile);
}

void SaveFile(const QString& path, const QByteArray& content) {
    RequireSaveTarget(path);

    QSaveFile file(path);
    const auto failure = [&] {
        // A write that fails on a full disk, or a new name that cannot be given, leaves Qt with no
        // error of its own: "Unknown error".
        const int reason = errno;
        const bool unexplained = reason != 0 && (file.error() == QFileDevice::NoError ||
                                                 file.error() == QFileDevice::WriteError ||
                                                 file.error() == QFileDevice::UnspecifiedError ||
                                                 file.error() == QFileDevice::RenameError);
        return Failure("write", path,
                       unexplained ? QString::fromStdString(std::generic_category().message(reason))
                                   : file.errorString());
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) throw failure();
    // Flushed here because commit does not notice a failure of its own last write.
    if (file.write(content) != content.size() || !file.flush()) throw failure();
    if (!file.commit()) throw failure();
}

}  // namespace tarvone
