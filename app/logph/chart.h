#pragma once

#include <QSize>

#include "app/logph/drawing.h"
#include "platform/canvas.h"

namespace tarvone {

/// The whole log(p)-h diagram, with its marks and texts placed for a drawing of `size` pixels of
/// the given resolution. Throws DiagramFailure.
PlotModel LogPhChart(TRefrigerant& fluid, const LogPhSettings& settings,
                     const TwoPhaseChoices& choices, QSize size, Gauge& gauge,
                     double pixelsPerInch = ScreenPixelsPerInch());

}  // namespace tarvone
