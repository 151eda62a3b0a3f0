#pragma once

#include "fluids/refrigerant.h"

namespace tarvone {

/// The fluid at a point of a log(p)-h diagram, in SI units. Of the liquid nothing is known.
struct LogPhState {
    double T = NAValue;
    double XorV = NAValue;  ///< the quality in the two-phase region, else the specific volume
    double s = NAValue;
    bool IsQuality = false;
};

LogPhState CursorToState(TRefrigerant& fluid, double h, double p);

}  // namespace tarvone
