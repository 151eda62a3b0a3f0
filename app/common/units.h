#pragma once

// Between the SI units of the fluids and the units that the user reads and types.

namespace tarvone {

inline constexpr double ZeroCelsius = 273.15;  // K
inline constexpr double PaPerBar = 1e5;
inline constexpr double Kilo = 1000;  // J per kJ, Pa per kPa, dm³ per m³

}  // namespace tarvone
