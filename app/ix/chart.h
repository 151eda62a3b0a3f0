#pragma once

#include "app/ix/settings.h"
#include "plot/model/plot_model.h"

namespace tarvone {

/// The whole I-x diagram of settings that CheckIxSettings has passed.
PlotModel IxChart(const IxSettings& settings);

}  // namespace tarvone
