/*
 * Evaluates the second and third virial coefficients of humid air at one temperature, together
 * with their temperature slopes. Coefficients given as series in 1 / T get analytic slopes, while
 * those with an exponential get theirs from a central difference. A mixture's B and C then follow
 * from the mole fractions; because that mixing is linear in the coefficients, the same two methods
 * serve values and slopes alike.
 */
#include "fluids/air/virial_coefficients.h"

#include <array>
#include <cmath>

#include "fluids/numerics/polynomial.h"

namespace tarvone {
namespace {

// Power series in 1 / T.
constexpr std::array<double, 4> BaaSeries{34.9568, -6687.72, -2101410, 92474600};
constexpr std::array<double, 5> BawSeries{32.366097, -14113.8, -1244535, 0, -2348789000};
constexpr std::array<double, 3> CaaaSeries{1259.75, -190905, 63246700};
constexpr std::array<double, 5> CaawSeries{482.737, 105678, -65639400, 29444200000, -3193170000000};

double Bww(double T) {
    return AirGasConstant * T * (7e-09 - 1.47184e-09 * std::exp(1734.29 / T));
}

double Caww(double T) {
    return -1e6 * std::exp(Polynomial({-10.728876, 3478.02, -383383, 33406000}, 1 / T));
}

/// Cwww - Bww². The formulation takes the slope of Cwww from this part alone.
double CwwwExcess(double T) {
    return Square(AirGasConstant * T) * (1.04e-15 - 3.35297e-18 * std::exp(3645.09 / T));
}

double CentralSlope(double (*f)(double), double T) {
    // The quotient spans 0.2 K centred on T, so its error shrinks with the square of the step.
    constexpr double Step = 0.1;  // K
    return (f(T + Step) - f(T - Step)) / (2 * Step);
}

}  // namespace

double Virials::B(double xa, double xw) const {
    return xa * xa * Baa + 2 * xa * xw * Baw + xw * xw * Bww;
}

double Virials::C(double xa, double xw) const {
    // The weights expand (xa + xw)³: at xa = xw = 0.5 they are 0.125, 0.375, 0.375 and 0.125,
    // which add up to 1.
    return Cube(xa) * Caaa + 3 * xa * xw * (xa * Caaw + xw * Caww) + Cube(xw) * Cwww;
}

MoistAirVirials MoistAirVirialCoefficients(double T) {
    const double y = 1 / T;
    // By the chain rule, since the series run in y = 1 / T and dy/dT = -y².
    const auto slopeOf = [y](const auto& series) { return -y * y * PolynomialSlope(series, y); };
    const double water = Bww(T);
    return {.value = {.Baa = Polynomial(BaaSeries, y),
                      .Baw = Polynomial(BawSeries, y),
                      .Bww = water,
                      .Caaa = Polynomial(CaaaSeries, y),
                      .Caaw = Polynomial(CaawSeries, y),
                      .Caww = Caww(T),
                      .Cwww = CwwwExcess(T) + Square(water)},
            .slope = {.Baa = slopeOf(BaaSeries),
                      .Baw = slopeOf(BawSeries),
                      .Bww = CentralSlope(Bww, T),
                      .Caaa = slopeOf(CaaaSeries),
                      .Caaw = slopeOf(CaawSeries),
                      .Caww = CentralSlope(Caww, T),
                      .Cwww = CentralSlope(CwwwExcess, T)}};
}

}  // namespace tarvone
