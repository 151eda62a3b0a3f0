#pragma once

namespace tarvone {

inline constexpr double UniversalGasConstant = 8314.3;  // J/(kmol K)
inline constexpr double ZeroCelsius = 273.15;           // K

}  // namespace tarvone
