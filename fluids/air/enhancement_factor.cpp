#include "fluids/air/enhancement_factor.h"

#include <cmath>

#include "fluids/air/condensed_water.h"
#include "fluids/numerics/polynomial.h"

namespace tarvone {
namespace {

constexpr int MaxPasses = 100;
constexpr double Tolerance = 1e-10;

/// The share of ln f that is due to the gas not being ideal. The densities are those of an ideal
/// gas, in mol/cm³, at the total pressure and at the vapour pressure of water.
double RealGasTerms(const Virials& virials, double xa, double density, double vapourDensity) {
    const auto& [Baa, Baw, Bww, Caaa, Caaw, Caww, Cwww] = virials;
    const double xw = 1 - xa, xa2 = Square(xa), xa3 = Cube(xa);

    const double first = xa2 * (Baa - 2 * Baw) - (1 - xa2) * Bww;
    // clang-format off
    const double second = xa3 * Caaa
                        + 1.5 * xa2 * (1 - 2 * xa) * Caaw
                        - 3 * xa2 * xw * Caww
                        - 0.5 * (1 + 2 * xa) * Square(xw) * Cwww
                        - xa2 * (1 - 3 * xa) * xw * Baa * Bww
                        - 2 * xa3 * (2 - 3 * xa) * Baa * Baw
                        + 6 * xa2 * Square(xw) * Bww * Baw
                        - 1.5 * Square(xa2) * Square(Baa)
                        - 2 * xa2 * xw * (1 - 3 * xa) * Square(Baw)
                        + 0.5 * (1 + 3 * xa) * Cube(xw) * Square(Bww);
    // clang-format on
    return Polynomial({0, first, second}, density) +
           Polynomial({0, Bww, (Cwww - Square(Bww)) / 2}, vapourDensity);
}

}  // namespace

AirSaturation EnhancementFactor(double T, double P, const Virials& virials) {
    const double RT = AirGasConstant * T;
    const double pws = WaterVapourPressure(T);
    const double kappa = WaterCompressibility(T);
    const double beta = AirHenryConstant(T);
    const double compression =
        ((1 + kappa * pws) * (P - pws) - kappa * (Square(P) - Square(pws)) / 2) /
        (CondensedWaterVolume(T) * RT);

    // f rises from 1 towards its limit, so a pass that fails to raise it is the last.
    double f = 1;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const double xws = f * pws / P, xas = 1 - xws;
        const double next = std::exp(compression + std::log(1 + beta * xas * P) +
                                     RealGasTerms(virials, xas, P / RT, pws / RT));
        if (next - f < Tolerance) return {next, xws};
        f = next;
    }
    return {};
}

}  // namespace tarvone
