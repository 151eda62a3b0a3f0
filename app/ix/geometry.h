#pragma once

#include <optional>

#include "app/ix/settings.h"

// The frame and the line spacings of an I-x diagram. A point of the chart is (x, y) with the
// humidity ratio x in kg/kg and y = I - H x in kJ per kg of dry air.

namespace tarvone {

struct IxGeometry {
    double TLow;          ///< T1, °C
    double TSatHigh;      ///< T2, lowered below the boiling point, °C
    double TCorner;       ///< T3, likewise
    double IsothermStep;  ///< K
    double TLowK;         ///< T1, K
    double XMin;          ///< dry air
    double XMax;          ///< saturation at TSatHigh
    double ICorner;       ///< the enthalpy in the upper right corner
    double YMax;
    double YMin;
    double IsenthalpStep;   ///< kJ/kg
    double IsenthalpStart;  ///< YMin, rounded on that step
    double XTickStep;
};

IxGeometry CalcIxGeometry(const IxSettings& settings);

struct NiceScale {
    double Step;
    double Rounded;
};

/// The smallest Step of the 1-2-5 series, from 5e-6 up, that covers `range` in `n` steps, and `v`
/// on that grid: a negative one rounded toward zero, a positive one to below the mark under it.
NiceScale NiceStep(double range, double n, double v);

/// Whether there is saturated air at t °C and the total pressure P: water does not boil.
bool IsBelowBoiling(double t, double P);

/// t °C, lowered by whole kelvins until it is below boiling.
double LoweredBelowBoiling(double t, double P);

/// Air of t °C and the relative humidity phi on the chart, where there is such air.
std::optional<TCoordinate> ChartPoint(const IxSettings& settings, double t, double phi);

}  // namespace tarvone
