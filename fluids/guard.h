#pragma once

// The border between NAValue, outside the doors, and Undefined, inside them.

#include <cmath>

#include "fluids/not_available.h"
#include "fluids/numerics/undefined.h"

namespace tarvone {

inline bool IsNumber(double value) {
    return IsAvailable(value) && std::isfinite(value);
}

inline double Admit(double argument) {
    return IsNumber(argument) ? argument : Undefined;
}

inline double Publish(double result) {
    return IsNumber(result) ? result : NAValue;
}

}  // namespace tarvone
