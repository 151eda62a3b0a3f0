#pragma once

#include <array>

#include "fluids/model/physical_constants.h"
#include "fluids/model/refrigerant_table.h"
#include "fluids/numerics/polynomial.h"

namespace tarvone {

/// The attraction of a component is a(T) = ac α(T), where √α = 1 + κ (1 - √Tr) and, below Tr = 0.7,
/// κ = κ0 + κ1 (1 + √Tr) (0.7 - Tr); above it κ = κ0.
struct CubicParameters {
    double ac;  // Pa m⁶/kmol²
    double b;   // m³/kmol
    double c;   // m³/kmol
    double kappa0;
    double kappa1 = 0;
};

/// One substance in a blend.
struct Component {
    FluidConstants constants;
    CubicParameters cubic;
    std::array<double, 6> cp0;  // of the ideal gas: a power series in T, kJ/(kmol K)
    double hRef = 0;            // energy of the ideal gas at 0 °C, kJ/kmol
    double sRef = 0;            // its entropy at 0 °C and 1 Pa, kJ/(kmol K)
};

/// A component for the Peng-Robinson equation with the α of Stryjek and Vera, from its acentric
/// factor, its κ1 and its cp0 in cal/(mol K).
constexpr Component PengRobinson(const FluidConstants& constants, double omega, double kappa1,
                                 std::array<double, 6> cp0) {
    constexpr double JoulesPerCalorie = 4.184;
    for (double& coefficient : cp0) coefficient *= JoulesPerCalorie;

    const double RTc = UniversalGasConstant * constants.Tc;
    const double b = 0.077796 * RTc / constants.pc;
    return {.constants = constants,
            .cubic = {.ac = 0.457235 * Square(RTc) / constants.pc,
                      .b = b,
                      .c = b,
                      .kappa0 = Polynomial({0.378893, 1.4897153, -0.17131848, 0.0196554}, omega),
                      .kappa1 = kappa1},
            .cp0 = cp0};
}

}  // namespace tarvone
