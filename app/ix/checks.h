#pragma once

#include <functional>

#include <QStringList>

#include "app/ix/settings.h"

namespace tarvone {

/// How the checks reach the user. Each is called with the correction already in the settings.
struct IxCorrections {
    /// Lists a correction of the temperatures; false refuses it.
    std::function<bool(const QStringList& lines)> Propose;

    /// Tells of a correction that cannot be refused.
    std::function<void(const QStringList& lines)> Announce;
};

/// Corrects the settings until they make a chart: T1 <= T2 <= T3, at least 1 K from first to last,
/// all below boiling, and isenthalps neither too steep nor too flat. False when a correction is
/// refused.
bool CheckIxSettings(IxSettings& settings, const IxCorrections& corrections);

}  // namespace tarvone
