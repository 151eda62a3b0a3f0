#pragma once

// States of humid air as a real-gas mixture, after the 1983 ASHRAE formulation.
//
// T is in K and the total pressure P in Pa; the humidity ratio x is in kg of water per kg of dry
// air, the enthalpy I in kJ per kg of dry air, zero for dry air at 0 °C. Below 0 °C saturation is
// over ice. Saturation has a meaning only below the boiling temperature at P. A value that cannot
// be computed is NAValue, never NaN or infinity.

#include "fluids/not_available.h"

namespace tarvone {

/// The vapour pressure of water or ice, in Pa.
void WaterSaturationPressure(double T, double& pws);

/// Saturated air.
void SatStateAir(double T, double P, double& xs, double& Is);

void DryAirEnthalpy(double T, double P, double& I);

/// A humidity ratio above saturation is taken as all vapour, not as fog.
void MoistAirEnthalpy(double T, double P, double x, double& I);

/// The relative humidity phi is a fraction: 1 is saturation.
void StateAtRelHum(double T, double P, double phi, double& x, double& I);

}  // namespace tarvone
