// Propane, butane and isobutane, after "Thermodynamic Properties in SI".

#include <cmath>

#include "fluids/pure/models.h"
#include "fluids/pure/series_fluid.h"

namespace tarvone {
namespace {

/// Starling's form of the Benedict-Webb-Rubin equation of state, in SI units.
struct StarlingEquation {
    // R is also folded into B0R and bR, so it cannot be changed alone. For propane 0.25798 /
    // 188.7326 gives back a B0 of about 0.0013669.
    double R;
    double B0R;  // B0 R
    double A0, C0, D0, E0;
    double bR;  // b R
    double a, d, alpha, c, gamma;

    // Gathers the equation by powers of ρ, with the exponential part inside the factor of ρ³. At
    // 300 K and 10 kg/m³ propane gives 566198 - 52270 + 1134, about 515062 Pa; the ρ⁶ term adds
    // less than 0.01 Pa. A change here must be carried into both residuals, or energy and entropy
    // no longer agree with the pressure.
    double Pressure(double T, double rho) const {
        const double second = B0R * T + Polynomial({-A0, 0, -C0, D0, -E0}, 1 / T);
        const double attraction = a + d / T;
        const double x = gamma * Square(rho);
        const double third = bR * T - attraction + c / Square(T) * (1 + x) * std::exp(-x);
        return Polynomial({0, R * T, second, third, 0, 0, alpha * attraction}, rho);
    }

    // Integrates (p - T ∂p/∂T) / ρ² from zero density at constant T. A term in 1 / Tⁿ gains the
    // factor 1 + n: 3, 4 and 5 for C0, D0 and E0, 2 for d and 3 for c. The terms proportional to
    // T, with B0R and bR, drop out.
    double ResidualEnergy(double T, double rho) const {
        const double second = Polynomial({-A0, 0, -3 * C0, 4 * D0, -5 * E0}, 1 / T);
        const double attraction = a + 2 * d / T;
        // Division by ρ² moves the ρ⁶ term to index 4, and the zeros keep it there. They are
        // written 0.0 because std::array deduces its element type only from entries of one type.
        return PolynomialIntegral(std::array{second, -attraction, 0.0, 0.0, alpha * attraction},
                                  rho) +
               3 * c / Square(T) * ExponentialIntegral(rho);
    }

    // Integrates (ρ R - ∂p/∂T) / ρ² from zero density. A term in 1 / Tⁿ gains the factor n and one
    // more power of 1 / T, as C0 / T² becomes 2 C0 / T³; A0 and a, which do not vary with T, drop
    // out. The attraction here is d / T², not the sum used in Pressure.
    double ResidualEntropy(double T, double rho) const {
        const double second = Polynomial({B0R, 0, 0, 2 * C0, -3 * D0, 4 * E0}, 1 / T);
        const double attraction = d / Square(T);
        return PolynomialIntegral(
                   std::array{-second, -bR - attraction, 0.0, 0.0, alpha * attraction}, rho) +
               2 * c / Cube(T) * ExponentialIntegral(rho);
    }

    /// The integral of ρ (1 + γ ρ²) exp(-γ ρ²) from 0 to rho.
    double ExponentialIntegral(double rho) const {
        const double x = gamma * Square(rho);
        // Joins the integrals of ρ exp(-x) and γ ρ³ exp(-x), which share the factor 1 / (2γ). The
        // result is zero at zero density, 0.448 / γ at x = 1, and approaches 1 / γ in a dense
        // fluid.
        return (1 - std::exp(-x) * (1 + x / 2)) / gamma;
    }
};

// R is a constant of the fit here, not worked out from the row as for carbon dioxide, so that it
// stays in step with B0R and bR.
constexpr StarlingEquation R290Equation{.R = 188.7326,
                                        .B0R = 0.2579770810792,
                                        .A0 = 257.9108,
                                        .C0 = 34010440,
                                        .D0 = 1076728000,
                                        .E0 = 33758790000,
                                        .bR = 0.002069496367498,
                                        .a = 0.7856721,
                                        .d = 163.9769,
                                        .alpha = 5.728034e-09,
                                        .c = 166110.3,
                                        .gamma = 9.15727e-06};

constexpr SeriesFit R290{
    .Tp = 300,
    .vapourPressure = {-6.2309993, -0.4422686, -1.8839624, 0.36383362, 15.177354, 112.16551,
                       276.3584, 235.85357},
    .liquidDensity = {197.38193, -21.307184, 3352.2024, -7704.0243, 7522.4059, -2566.3363},
    .cv0 = {.inverse = 205821.7,
            .series = {-1910.9547, 11.622054, -0.009795151, 4.5167026e-06, -8.6345035e-10}},
    .T0 = 200,
    .u0 = 420272.16,
    .s0 = 2167.3997,
};

// PureFluid::GasTransport uses the saturated gas fits only below the critical temperature and
// takes the dilute fit alone from there on, so the saturated polynomials need not hold above it.
constexpr TransportFits R290Transport{
    .gasViscosity =
        {
            .dilute =
                [](double T) {
                    return 1e-6 * DiluteGasForm({1.05077, 276.643, 31205, -5972160}, T);
                },
            .saturated =
                [](double T) {
                    return 1e-3 * Polynomial({-0.8086, 0.00794972, -2.58451e-05, 2.80976e-08}, T);
                },
        },
    .gasConductivity =
        {
            .dilute =
                [](double T) {
                    return DiluteGasForm({166.094, 127296, 24384600, -2508930000}, T);
                },
            .saturated =
                [](double T) {
                    // At 350 K the two fits give 0.0291 and 0.0302, close but not equal, so moving
                    // the limit changes results on either side of it.
                    if (T <= 350) {
                        return Polynomial({-0.089257, 0.000951424, -3.16824e-06, 4.04528e-09}, T);
                    }
                    // Terms in the hundreds cancel to a few hundredths: at 360 K -88.430 + 270.785
                    // - 276.486 + 94.168 leaves about 0.036. A change of 1e-8 in the quadratic
                    // coefficient alone shifts that by 0.0013, so each digit counts.
                    return Polynomial({-88.43036, 0.7521807, -0.00213338, 2.01834e-06}, T);
                },
        },
    .liquidViscosity =
        [](double T) {
            return LiquidViscosityForm({-4.83768, 915.183, -37930.9}, T);
        },
    .liquidConductivity =
        [](double T) {
            if (T < 350) return 0.23979 - 0.00047857 * T;
            // Takes over where the straight line ends: at 350 K the line gives 0.0723 and this
            // cubic 0.0721. It is not evaluated above the critical temperature, since
            // liquidEndsAtCriticalPoint makes LiquidTransport return Undefined there.
            return Polynomial({103.574026, -0.874717, 0.00246525634, -2.31708252e-06}, T);
        },
    .liquidEndsAtCriticalPoint = true,
};

constexpr StarlingEquation R600Equation{.R = 143.0797,
                                        .B0R = 0.2406476074661,
                                        .A0 = 258.8747,
                                        .C0 = 33741530,
                                        .D0 = 454405300,
                                        .E0 = 1749633000,
                                        .bR = 0.001508848407147,
                                        .a = 0.6081677,
                                        .d = 172.8889,
                                        .alpha = 4.968935e-09,
                                        .c = 184601.3,
                                        .gamma = 8.700251e-06};

constexpr SeriesFit R600{
    .Tp = 300,
    .vapourPressure = {-6.477378, -0.030579064, -2.0756011, 0.93845364, -5.7943269, -5.2770385,
                       26.036457, 62.752788},
    .liquidDensity = {203.99757, 509.03116, 709.25596, -1995.9517, 1783.8737, -361.26335},
    .cv0 = {.inverse = 9481.7634,
            .series = {396.3341, 2.8576075, 0.0048802965, -6.4100047e-06, 2.0651236e-09}},
    .T0 = 200,
    .u0 = 427607.53,
    .s0 = 1891.654,
};

constexpr TransportFits R600Transport{
    .gasViscosity =
        {
            .dilute =
                [](double T) {
                    return 1e-6 * DiluteGasForm({0.92242, 509.379, -29982.9}, T);
                },
            .saturated =
                [](double T) {
                    return 1e-3 * Polynomial({-0.184254, 0.00177391, -5.50648e-06, 5.76271e-09}, T);
                },
        },
    .gasConductivity =
        {
            .dilute =
                [](double T) {
                    return DiluteGasForm({591.8723, -383027, 242217000, -25000800000}, T);
                },
            .saturated =
                [](double T) {
                    // The two fits meet closely at 400 K, with 0.03643 from this one and 0.03640
                    // from the next.
                    if (T <= 400) {
                        return Polynomial({-0.0961581, 0.00102766, -3.47063e-06, 4.32544e-09}, T);
                    }
                    return Polynomial({-52.83254, 0.3884574, -0.000952245, 7.78831e-07}, T);
                },
        },
    .liquidViscosity =
        [](double T) {
            if (T < 280) return LiquidViscosityForm({-3.99009, 667.788, -3083.53}, T);
            return LiquidViscosityForm({-11.3668, 4961.5, -629503}, T);
        },
    .liquidConductivity = [](double T) { return 0.234 - 0.00039167 * T; },
};

// R equals that of R600 because butane and isobutane are isomers with the same molar mass; the
// other constants are isobutane's own.
constexpr StarlingEquation R600aEquation{.R = 143.0797,
                                         .B0R = 0.2887531488016,
                                         .A0 = 296.414,
                                         .C0 = 24897630,
                                         .D0 = 1163672000,
                                         .E0 = 63715190000,
                                         .bR = 0.0014173951537401,
                                         .a = 0.4100261,
                                         .d = 102.936,
                                         .alpha = 5.253972e-09,
                                         .c = 107263.2,
                                         .gamma = 8.208362e-06};

constexpr SeriesFit R600a{
    .Tp = 300,
    .vapourPressure = {-6.3016457, 0.21880736, -1.1288158, 2.2391095, 1.0653363, 9.332272,
                       24.836848, 37.187854},
    .liquidDensity = {194.50561, -91.725345, 2444.6128, -2721.9989, 193.24597, 870.37158},
    .cv0 = {.inverse = 175639.02,
            .series = {-1752.43, 11.642389, -0.01019717, 4.9006615e-06, -9.8234416e-10}},
    .T0 = 200,
    .u0 = 393420.75,
    .s0 = 1818.939,
};

constexpr TransportFits R600aTransport{
    .gasViscosity =
        {
            .dilute =
                [](double T) {
                    return 1e-6 * DiluteGasForm({0.942511, 490.637, -26977}, T);
                },
            .saturated =
                [](double T) {
                    return 1e-3 * Polynomial({-0.13451, 0.00135278, -4.35798e-06, 4.76981e-09}, T);
                },
        },
    .gasConductivity =
        {
            .dilute =
                [](double T) {
                    return DiluteGasForm({783.601, -575705, 298347000, -30283800000}, T);
                },
            .saturated =
                [](double T) {
                    // This fit was made in degrees Fahrenheit, so the limit of 215 is about 374.8
                    // K. There the upper fit gives 0.0188 and the lower 0.0183, both before
                    // BtuConductivity converts them.
                    const double tF = Fahrenheit(T);
                    if (tF > 215) {
                        return BtuConductivity * Polynomial({0.129, -0.00105, 2.5e-06}, tF);
                    }
                    return BtuConductivity *
                           Polynomial({0.00695455, 3.47492e-05, -4.37063e-09, 4.07925e-10}, tF);
                },
        },
    .liquidViscosity =
        [](double T) {
            if (T < 320) return LiquidViscosityForm({-4.50689, 801.1}, T);
            // The cubic gives thousandths and needs the factor, while LiquidViscosityForm is
            // returned unscaled. At 320 K the cubic gives 0.135, hence 1.35e-4.
            return 1e-3 * Polynomial({1.45668, -0.00984075, 2.59535e-05, -2.53367e-08}, T);
        },
    .liquidConductivity =
        [](double T) {
            // At 350 K this fit gives 0.0875 and the one above it 0.0876.
            if (T <= 350) {
                return Polynomial({0.21544, -0.000401145, 2.32906e-07, -3.74087e-10}, T);
            }
            return Polynomial({9.55429, -0.076224, 0.00020526, -1.85018e-07}, T);
        },
};

using Hydrocarbon = SeriesFluid<StarlingEquation>;

}  // namespace

// The three fluids share one model type and differ only in their tables. The compiler cannot tell
// one substance's tables from another's, so the fit, equation and transport passed here must be
// matched by hand.
std::unique_ptr<TKm> CreateR290(const RefrigerantRow& row) {
    return std::make_unique<Hydrocarbon>(row, R290, R290Equation, R290Transport);
}

std::unique_ptr<TKm> CreateR600(const RefrigerantRow& row) {
    return std::make_unique<Hydrocarbon>(row, R600, R600Equation, R600Transport);
}

std::unique_ptr<TKm> CreateR600a(const RefrigerantRow& row) {
    return std::make_unique<Hydrocarbon>(row, R600a, R600aEquation, R600aTransport);
}

}  // namespace tarvone
