#pragma once

#include <vector>

#include "app/ix/geometry.h"
#include "plot/model/curve.h"

// The three families of an I-x diagram, each clipped to the frame.

namespace tarvone {

/// The values of TCurve::CurveType.
enum IxCurveType { IxIsenthalps = 2, IxIsotherms = 3, IxRelHumCurves = 4 };

std::vector<TCurve> DrawIsenthalps(const IxSettings& settings, const IxGeometry& geometry);

/// Straight lines from dry to saturated air.
std::vector<TCurve> DrawIxIsotherms(const IxSettings& settings, const IxGeometry& geometry);

/// From saturation downward.
std::vector<TCurve> DrawRelHumCurves(const IxSettings& settings, const IxGeometry& geometry);

}  // namespace tarvone
