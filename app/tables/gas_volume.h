#pragma once

#include "fluids/refrigerant.h"

namespace tarvone {

/// The specific volume of the gas at (T, p), in SI units; NAValue where there is no gas. Below the
/// critical temperature an equation of state may give a denser root, which is liquid or nothing.
inline double GasVolume(const TRefrigerant& fluid, double T, double p) {
    const double v = fluid.GetVolume(T, p);
    return T < fluid.GetCritTemperature() && v < fluid.GetCritVolume() ? NAValue : v;
}

}  // namespace tarvone
