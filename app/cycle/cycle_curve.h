#pragma once

#include "app/cycle/cycle_record.h"
#include "plot/model/curve.h"

namespace tarvone {

/// The line through the state points of a window's cycle number `number` (from 1), on a diagram
/// whose pressure unit is `unitFactor` Pa.
TCurve CycleCurve(const CycleRecord& cycle, int number, double unitFactor);

}  // namespace tarvone
