// Carbon dioxide, after "Thermophysical Properties of Refrigerants", ASHRAE 1976.

#include <cmath>

#include "fluids/model/physical_constants.h"
#include "fluids/pure/models.h"
#include "fluids/pure/series_fluid.h"

namespace tarvone {
namespace {

/// p = ρ R T + f2 ρ² + f3 ρ³ + f4 ρ⁴ + f5 ρ⁵ + f6 ρ⁶ + (e3 ρ³ + e5 ρ⁵) exp(-γ ρ²), in SI units.
struct CarbonDioxideEquation {
    /// A coefficient: T times a power series in 1 / T.
    using Coefficient = std::array<double, 6>;

    // The entries are the factors of T, 1, 1/T, 1/T² and so on once the leading T is multiplied
    // in, and entries left out are zero. At 300 K f2 is 67.47 - 137.18 - 48.10 - 32.92 - 7.63,
    // about -158.4.
    static constexpr Coefficient f2{0.22488558, -137.17965, -14430.214, -2963049.1, -206060390};
    static constexpr Coefficient f3{4.5554393e-05, 0.07704284, 40.602371};
    static constexpr Coefficient f4{4.0029509e-07, -0.00039436077};
    static constexpr Coefficient f5{1.2115286e-10, 1.0783386e-07};
    static constexpr Coefficient f6{0, 4.3962336e-11};
    static constexpr Coefficient e3{0, 0, 0, -36505.545, 19490511, -2918671800};
    static constexpr Coefficient e5{0, 0, 0, 0.024358627, -37.54653, 11898.141};
    static constexpr double gamma = 5e-06;

    double R;

    double Pressure(double T, double rho) const {
        const auto at = [&](const Coefficient& f) { return T * Polynomial(f, 1 / T); };
        // The place in each list is the power of ρ, so the zeros hold places: e3 must stay at
        // index 3 and e5 at index 5.
        return Polynomial({0, R * T, at(f2), at(f3), at(f4), at(f5), at(f6)}, rho) +
               Polynomial({0, 0, 0, at(e3), 0, at(e5)}, rho) * std::exp(-gamma * Square(rho));
    }

    // With f = T P(x) and x = 1 / T, f - T df/dT reduces to the slope P'(x), so the part of f
    // proportional to T adds no energy. A coefficient of another form would need its own
    // derivative here and in ResidualEntropy.
    static double ResidualEnergy(double T, double rho) {
        // f - T df/dT
        return DensityIntegral([&](const Coefficient& f) { return PolynomialSlope(f, 1 / T); },
                               rho);
    }

    static double ResidualEntropy(double T, double rho) {
        // -df/dT
        return DensityIntegral(
            [&](const Coefficient& f) {
                // A part of f that does not vary with T cancels here. For f6 both terms are
                // 4.3962336e-11 / T, so it adds energy but no entropy.
                return PolynomialSlope(f, 1 / T) / T - Polynomial(f, 1 / T);
            },
            rho);
    }

    /// The integral of (p - ρ R T) / ρ² from 0 to rho, with `of(f)` in the place of each
    /// coefficient f.
    static double DensityIntegral(const auto& of, double rho) {
        const double x = gamma * Square(rho);
        const double E = std::exp(-x);
        // The exponential part integrates in closed form: e3 ρ gives (1 - E) / (2γ) and e5 ρ³
        // gives (1 - E (1 + x)) / (2γ²). At 400 kg/m³ x is 0.8 and E is 0.449, so the two brackets
        // are 0.551 and 0.191. Both vanish at zero density.
        return PolynomialIntegral(std::array{of(f2), of(f3), of(f4), of(f5), of(f6)}, rho) +
               (of(e3) * (1 - E) + of(e5) * (1 - E * (1 + x)) / gamma) / (2 * gamma);
    }
};

constexpr SeriesFit Fit{
    .Tp = 250,
    .vapourPressure = {-6.541261, -0.27914636, -3.4716202, -3.4989637, -19.770948, 139.22839,
                       -276.70389, -7051.0251},
    .liquidDensity = {464.00009, 679.38129, 1477.6836, -3126.7676, 3639.7656, -1343.7098},
    .cv0 = {.inverse = 8726.361,
            .series = {184.004, 1.914025, -0.001667825, 7.30595e-07, -1.25529e-10}},
    .T0 = 216.54,
    .u0 = 321741.05,
    .s0 = 2139.6056,
};

// The limits are tested upwards in B, so the second fit gets only values from 100 to just below
// 500, and 500 itself goes to the third.
double DiluteConductivity(double T) {
    const double B = 1.8 * T - 457.67;
    constexpr double Unit = 1e-3 * BtuConductivity;
    if (B < 100) return Unit * DiluteGasForm({-0.12812, 1559.05, -99028.2}, 1.8 * T - 0.0005);
    if (B < 500) return Unit * DiluteGasForm({0.97627, 105.739, -19793.2, 936092}, B);
    return Unit * DiluteGasForm({1.03025, -369.806, 405666, -100877000}, B);
}

constexpr TransportFits Transport{
    .gasViscosity =
        {
            .dilute =
                [](double T) {
                    if (T > 500) return 1e-6 * DiluteGasForm({0.63901, 158.228, -848.31}, T);
                    return 1e-6 * DiluteGasForm({0.64883, 144.833, 5559.13, -1029337}, T);
                },
            .saturated =
                [](double T) {
                    // Large terms nearly cancel: at 280 K -0.558 + 1.935 - 2.203 + 0.842 leaves
                    // about 0.017. Rounding a coefficient would spoil the result.
                    return 1e-3 * Polynomial({-0.5576, 0.00691154, -2.81036e-05, 3.83723e-08}, T);
                },
        },
    .gasConductivity =
        {
            .dilute = DiluteConductivity,
            .saturated =
                [](double T) {
                    // The denominator reaches zero near 310.8 K. PureFluid::GasTransport leaves
                    // the saturated fit at the critical temperature, about 304 K for carbon
                    // dioxide, before that pole.
                    return 1e-3 * Polynomial({3.162260317, -0.001882066, -2.52625e-05}, T) /
                           Polynomial({1, -0.005756698, 8.17013e-06}, T);
                },
        },
    .liquidViscosity =
        [](double T) {
            return 1e-3 * Polynomial({15.332896, -0.1642056, 0.00059350117, -7.1950272e-07}, T);
        },
    .liquidConductivity =
        [](double T) {
            return Polynomial({0.77501, -0.00542169, 1.77897e-05, -2.50323e-08}, T);
        },
};

}  // namespace

std::unique_ptr<TKm> CreateCarbonDioxide(const RefrigerantRow& row) {
    const CarbonDioxideEquation equation{.R = UniversalGasConstant / row.constants.M};
    return std::make_unique<SeriesFluid<CarbonDioxideEquation>>(row, Fit, equation, Transport);
}

}  // namespace tarvone
