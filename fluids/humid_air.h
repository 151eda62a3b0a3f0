#pragma once

// States of humid air as a real-gas mixture, after the 1983 ASHRAE formulation.
//
// T is in K and the total pressure P in Pa; the humidity ratio x is in kg of water per kg of dry
// air, the enthalpy I in kJ per kg of dry air, zero for dry air at 0 °C and 1 atm. Below 0 °C
// saturation is over ice. Saturation has a meaning only below the boiling temperature at P. A value
// that cannot be computed is NAValue, never NaN or infinity.

#include "fluids/not_available.h"

namespace tarvone {

// The water or, below 0 °C, the ice with which saturated air is in equilibrium.

/// The vapour pressure, in Pa.
void WaterSaturationPressure(double T, double& pws);

/// The isothermal compressibility, in 1/Pa.
void WaterCompressibility(double T, double& kappa);

/// The mole fraction of dissolved air per Pa of its partial pressure; 0 in ice.
void AirHenryConstant(double T, double& beta);

/// The reciprocal of the molar volume, in mol/cm³.
void CondensedWaterVolume(double T, double& rhoc);

// The mixture, by its mole fractions of water vapour, xw, and of dry air, xa.

void MoleFractionsFromHumidity(double x, double& xw, double& xa);
void HumidityRatioFromFractions(double xw, double xa, double& x);

/// The enthalpy as an ideal gas, in J/mol.
void MoistAirIdealEnthalpy(double T, double xa, double xw, double& h0);

// States.

/// Saturated air.
void SatStateAir(double T, double P, double& xs, double& Is);

void DryAirEnthalpy(double T, double P, double& I);

/// A humidity ratio above saturation is taken as all vapour, not as fog.
void MoistAirEnthalpy(double T, double P, double x, double& I);

/// The relative humidity phi is a fraction: 1 is saturation.
void StateAtRelHum(double T, double P, double phi, double& x, double& I);

/// The water or ice with which saturated air is in equilibrium, under the total pressure P: its
/// enthalpy hc in kJ/kg, on the scale of the vapour in I. Fog of the humidity ratio x holds the
/// enthalpy Is + (x - xs) hc per kg of dry air.
void CondensedWaterEnthalpy(double T, double P, double& hc);

}  // namespace tarvone
