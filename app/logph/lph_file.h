#pragma once

#include <string>

#include <QByteArray>

#include "app/logph/settings.h"

namespace tarvone {

/// The content of an .lph file.
struct LphFile {
    LogPhSettings settings;
    int listPosition = 0;  ///< of the fluid in the dialog's list; the name is what counts
    std::string fullName;
};

QByteArray WriteLphFile(const LphFile& file);

/// Throws FileError unless the bytes are a whole file with sound values and a known fluid.
LphFile ReadLphFile(const QByteArray& bytes);

}  // namespace tarvone
