#pragma once

// The water or, below 0 °C, the ice with which saturated air is in equilibrium. T is in K.

namespace tarvone {

/// The vapour pressure, in Pa.
double WaterVapourPressure(double T);

/// Its slope, in Pa/K.
double WaterVapourPressureSlope(double T);

/// The isothermal compressibility, in 1/Pa.
double WaterCompressibility(double T);

/// The mole fraction of dissolved air per Pa of its partial pressure, by Henry's law.
double AirHenryConstant(double T);

/// The reciprocal of the molar volume, in mol/cm³.
double CondensedWaterVolume(double T);

}  // namespace tarvone
