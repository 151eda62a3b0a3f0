/*
 * Drives a progress gauge through nested scopes: counting them lets only the outermost show and
 * hide it, while each new scope restarts it at 0.
 */
#include "app/document/gauge.h"

#include <algorithm>

#include "platform/numbers.h"

namespace tarvone {

GaugeScope::GaugeScope(Gauge& gauge) : gauge_(gauge) {
    gauge_.SetProgress(0);
    if (gauge_.openScopes_++ == 0) gauge_.SetVisible(true);
}

GaugeScope::~GaugeScope() {
    if (--gauge_.openScopes_ == 0) gauge_.SetVisible(false);
}

void GaugeScope::SetProgress(double percent) {
    gauge_.SetProgress(std::clamp(Round(percent), 0, 100));
}

}  // namespace tarvone
