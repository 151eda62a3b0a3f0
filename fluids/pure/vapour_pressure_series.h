#pragma once

#include <array>
#include <cmath>

#include "fluids/model/refrigerant_table.h"
#include "fluids/numerics/polynomial.h"

namespace tarvone {

/// ln(p / pc) = (Tc / T - 1) × a power series in (T - centre) / scale.
struct VapourPressureSeries {
    double centre;  // K
    double scale;   // K
    std::array<double, 8> coefficients;

    double Pressure(const FluidConstants& fluid, double T) const {
        return fluid.pc *
               std::exp((fluid.Tc / T - 1) * Polynomial(coefficients, (T - centre) / scale));
    }

    double Slope(const FluidConstants& fluid, double T) const {
        const double x = (T - centre) / scale;
        return Pressure(fluid, T) * ((fluid.Tc / T - 1) * PolynomialSlope(coefficients, x) / scale -
                                     fluid.Tc / Square(T) * Polynomial(coefficients, x));
    }
};

}  // namespace tarvone
