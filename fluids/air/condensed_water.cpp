/*
 * Correlations for the ice or water in contact with humid air, which EnhancementFactor combines
 * into its equilibrium. Each function chooses its branch by IsIce, so results may jump slightly at
 * 0 °C. The vapour pressure is kept as a logarithm, from which both the value and the slope are
 * derived.
 */
#include "fluids/air/condensed_water.h"

#include <array>
#include <cmath>
#include <numbers>

#include "fluids/model/physical_constants.h"
#include "fluids/numerics/polynomial.h"

namespace tarvone {
namespace {

constexpr double WaterMolarVolume = 18015.28;  // cm³/mol at 1 m³/kg

// Exactly 0 °C counts as water.
bool IsIce(double T) {
    return T < ZeroCelsius;
}

/// Henry's constant of a gas in 10⁴ atm, from the larger root c of -curvature c² + a c + b = 0.
double HenryConstant(double curvature, double a, double b) {
    const double c = (a + std::sqrt(Square(a) + 4 * curvature * b)) / (2 * curvature);
    return std::exp(c) * std::numbers::ln10;
}

/// ln pws = a / T + b ln T + c0 + c1 T + ...
struct VapourPressureEquation {
    double a, b;
    std::array<double, 5> c;

    double Log(double T) const { return a / T + b * std::log(T) + Polynomial(c, T); }
    // The derivative of Log term by term; a change to one must be made in both.
    double LogSlope(double T) const { return -a / Square(T) + b / T + PolynomialSlope(c, T); }
};

constexpr VapourPressureEquation OverIce{
    -5674.5359, 4.1635019, {6.3925247, -0.009677843, 6.2215701e-07, 2.0747825e-09, -9.484024e-13}};
// The last coefficient is 0 because this equation has one term fewer than that over ice.
constexpr VapourPressureEquation OverWater{
    -5800.2206, 6.5459673, {1.3914993, -0.048640239, 4.1764768e-05, -1.4452093e-08, 0}};

const VapourPressureEquation& VapourPressureOver(double T) {
    return IsIce(T) ? OverIce : OverWater;
}

}  // namespace

double WaterVapourPressure(double T) {
    return std::exp(VapourPressureOver(T).Log(T));
}

double WaterVapourPressureSlope(double T) {
    // By the chain rule, p' = p (ln p)'.
    return WaterVapourPressure(T) * VapourPressureOver(T).LogSlope(T);
}

double WaterCompressibility(double T) {
    // These fits take °C, whereas the others here take K.
    const double t = T - ZeroCelsius;
    if (IsIce(T)) return 1e-11 * (8.875 + 0.0165 * t);
    return 1e-11 *
           Polynomial({50.88496, 0.6163813, 0.001459187, 2.008438e-05, -5.847727e-08, 4.10411e-10},
                      t) /
           (1 + 0.01967348 * t);
}

double AirHenryConstant(double T) {
    // Ice dissolves no air, and 0 makes the logarithm of the dissolved air in EnhancementFactor
    // vanish.
    if (IsIce(T)) return 0;
    const double tau = 1000 / T;
    const double oxygen =
        HenryConstant(0.0005943, -0.0512 * tau - 0.1076, Polynomial({-1, 0.8447, -0.147}, tau));
    const double nitrogen =
        HenryConstant(0.1021, -0.019 * tau - 0.03741, Polynomial({-1, 0.851, -0.1482}, tau));
    // The gases are weighted as 22 % oxygen and 78 % nitrogen; the divisor turns 1/(10⁴ atm) into
    // 1/Pa.
    return (0.22 / oxygen + 0.78 / nitrogen) / (1e4 * 101325);
}

double CondensedWaterVolume(double T) {
    // The ice fit is a specific volume in m³/kg and is inverted, while the water fit is a density
    // in kg/m³: 1000 gives about 0.0555 mol/cm³.
    if (IsIce(T)) return 1 / (WaterMolarVolume * (0.0010699780064 + 3.71611e-10 * Square(T)));
    const double density = Polynomial({-2403.360201, -1.40758895, 0.1068287657, -0.0002914492351,
                                       3.73497936e-07, -2.1203787e-10},
                                      T) /
                           (-3.424442728 + 0.01619785 * T);
    return density / WaterMolarVolume;
}

}  // namespace tarvone
