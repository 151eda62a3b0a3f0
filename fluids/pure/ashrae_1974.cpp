// R11, R12, R22, R23 and R502, after ASHRAE Transactions 1974, papers 2313 and 2314.

#include <cmath>
#include <numbers>

#include "fluids/model/physical_constants.h"
#include "fluids/pure/martin_hou.h"
#include "fluids/pure/models.h"

namespace tarvone {
namespace {

/// °R, ft³/lb, psia and Btu/lb. The fits disagree on how many °R there are at 0 °F.
constexpr FitUnits EnglishUnits(double zeroFahrenheit) {
    // Fahrenheit(0) is -459.67, so degreesAtZeroKelvin is 0 for a fit made with 459.67, 0.02 for
    // 459.69 and 0.03 for 459.7. The same degrees go into the vapour pressure and the liquid
    // density, so changing the argument shifts those curves too.
    return {.degreesPerKelvin = 1.8,
            .degreesAtZeroKelvin = Fahrenheit(0) + zeroFahrenheit,
            .volume = 0.062427961,
            .pressure = 6894.76,
            .energy = 2326,
            .work = 0.185053,
            .enthalpyZero = 1e6,
            .entropyZero = 1000};
}

constexpr double PoundPerCubicFoot = 16.01891;  // kg/m³

/// log p = series(T) + inverse / T + logarithmic log T + critical (limit - T) / T log(limit - T),
/// with decimal logarithms, in psia and °R.
struct VapourPressureFit {
    std::array<double, 4> series;
    double inverse;
    double logarithmic;
    // Zero means that the fit has no such term; limit is then not read.
    double critical = 0;
    // In °R, and above the fit's Tc, so that the logarithm stays finite up to the critical point:
    // 862.07 against 848.07 for R11.
    double limit = 0;

    double Log(double T) const {
        const double sum = Polynomial(series, T) + inverse / T + logarithmic * std::log10(T);
        // The test is more than a shortcut: with limit = 0 the logarithm would be that of a
        // negative number, and 0 times NaN is still NaN.
        return critical == 0 ? sum : sum + critical * (limit - T) / T * std::log10(limit - T);
    }

    double LogSlope(double T) const {
        const double log10Slope = 1 / (T * std::numbers::ln10);
        const double sum =
            PolynomialSlope(series, T) - inverse / Square(T) + logarithmic * log10Slope;
        // The product rule on (limit - T) / T log(limit - T): the first factor has the slope
        // -limit / T². The slope of the logarithm, -1 / ((limit - T) ln 10), cancels the factor
        // limit - T and leaves -1 / (T ln 10), which is -log10Slope.
        return critical == 0
                   ? sum
                   : sum - critical * (limit * std::log10(limit - T) / Square(T) + log10Slope);
    }
};

/// The saturated liquid's density in lb/ft³, from t = 1 - T / Tc.
struct LiquidDensityFit {
    std::array<double, 5> series;  // in t^(1/3)
    double squareRoot = 0;
    double square = 0;

    // A negative t makes the square root a NaN even where squareRoot is 0. For R11 at t = 0.125
    // the cube root is 0.5, and the sum is 34.57 + 28.819 + 10.908 - 5.353 + 2.294 = 71.24 lb/ft³.
    double operator()(double t) const {
        return Polynomial(series, std::cbrt(t)) + squareRoot * std::sqrt(t) + square * Square(t);
    }
};

// The constants of one refrigerant. The units inside equation hold for the other two fits as well,
// which carry none of their own.
struct Ashrae1974Fit {
    MartinHouEquation equation;
    VapourPressureFit vapourPressure;
    LiquidDensityFit liquidDensity;
};

// Adds the saturation line to the vapour equation of the base class. Temperatures come in as K and
// are turned into the fit's degrees before a curve is evaluated; the results go back to SI units.
class Ashrae1974Fluid final : public MartinHouFluid {
public:
    Ashrae1974Fluid(const RefrigerantRow& row, const Ashrae1974Fit& fit,
                    const TransportFits& transport = {})
        : MartinHouFluid(row, fit.equation, transport), fit_(fit) {}

    double GetSatPressureSlope(double T) const override {
        // Since p = 10^Log, its slope is p ln 10 LogSlope. That is per °R, and degreesPerKelvin
        // makes it per K.
        return Units().degreesPerKelvin * std::numbers::ln10 * VapourPressure(T) *
               fit_.vapourPressure.LogSlope(Units().Degrees(T));
    }

private:
    const FitUnits& Units() const { return fit_.equation.units; }

    double VapourPressure(double T) const override {
        // For R11 at 300 K, which is 540 °R, Log gives 1.2131, so the pressure is 16.34 psia or
        // about 112600 Pa.
        return Units().pressure * std::pow(10, fit_.vapourPressure.Log(Units().Degrees(T)));
    }

    double LiquidVolume(double T) const override {
        // Divides by the Tc of the fit, in °R, so that t is the one its coefficients belong to.
        const double reduced = Units().Degrees(T) / fit_.equation.Tc;
        // Close to Tc and above it t is held at 0, which keeps negative values out of the square
        // root. The volume is then that of the first coefficient alone: for R11, 1 / (16.01891 ·
        // 34.57) = 0.001806 m³/kg.
        return 1 /
               (PoundPerCubicFoot * fit_.liquidDensity(reduced > NearlyCritical ? 0 : 1 - reduced));
    }

    // A reference, so the fit must outlive the fluid. The constexpr fits below last as long as the
    // program.
    const Ashrae1974Fit& fit_;
};

// Temperatures in the fit are in °R: Tc = 848.07 is 471.15 K.
constexpr Ashrae1974Fit R11{
    .equation = {.units = EnglishUnits(459.67),
                 .R = 0.078117,
                 .b = 0.0019,
                 .k = 4.5,
                 .Tc = 848.07,
                 .terms = {{{-3.126759, 0.001318523, -35.76999},
                            {-0.025341, 4.875121e-05, 1.220367},
                            {0.001687277, -1.805062e-06, 0},
                            {-2.35893e-05, 2.448303e-08, -0.00014783791}}},
                 .denseTerm = {105750400, -94721.03, 0},
                 .a = 580,
                 .cv0 = {.inverseSquare = -336.80703,
                         .series = {0.023815, 0.0002798823, -2.123734e-07, 5.999018e-11}},
                 .h0 = -61.795578,
                 .s0 = -0.264332},
    .vapourPressure = {.series = {42.14702865, 0.0040083725},
                       .inverse = -4344.343807,
                       .logarithmic = -12.84596753,
                       .critical = 0.0313605356,
                       .limit = 862.07},
    .liquidDensity = {.series = {34.57, 57.63811, 43.6322, -42.82356, 36.70663}},
};

// The functions receive T in K. Where a curve was fitted in °F or °R, the conversion stands inside
// the function, so coefficients cannot be moved from one to another without looking at the
// argument.
constexpr TransportFits R11Transport{
    .gasViscosity =
        {
            .dilute =
                [](double T) {
                    return 1e-6 * DiluteGasForm({0.43547, 511.161, -50128}, T);
                },
            .saturated =
                [](double T) {
                    // Large terms nearly cancel, so the coefficients need all their digits: at 300
                    // K the sum is -0.30672 + 0.798744 - 0.669425 + 0.188348 = 0.010947.
                    return 1e-3 * Polynomial({-0.30672, 0.00266248, -7.43805e-06, 6.97587e-09}, T);
                },
        },
    .gasConductivity =
        {
            .dilute = [](double T) { return 0.00597101 + 2.28456e-05 * Fahrenheit(T); },
            .saturated =
                [](double T) {
                    // The argument changes with the branch, from K to °F. At the border, 425 K or
                    // 305.33 °F, the line gives 0.0138 and the cubic 0.0139.
                    if (T < 425) return -0.00649 + 4.771e-05 * T;
                    return Polynomial({-0.631543, 0.00585935, -1.7771e-05, 1.80285e-08},
                                      Fahrenheit(T));
                },
        },
    .liquidViscosity =
        [](double T) {
            if (T >= 440) return LiquidViscosityForm({-21.6083, 14409, -2560800}, T);
            return LiquidViscosityForm({-3.6859, 840.172}, T);
        },
    .liquidConductivity = [](double T) { return 0.0945 - 0.000281 * (T - ZeroCelsius); },
};

// No critical term is given, so Log and LogSlope take their short form. In liquidDensity the zero
// holds the place of t^(2/3); without it 18.69137 would multiply that power instead of t. The
// square root and the square of t are terms that only this fit uses.
constexpr Ashrae1974Fit R12{
    .equation = {.units = EnglishUnits(459.7),
                 .R = 0.088734,
                 .b = 0.0065093886,
                 .k = 5.475,
                 .Tc = 693.3,
                 .terms = {{{-3.40972713, 0.00159434848, -56.7627671},
                            {0.0602394465, -1.87961843e-05, 1.31139908},
                            {-0.00054873701, 0, 0},
                            {0, 3.468834e-09, -2.54390678e-05}}},
                 .cv0 = {.series = {0.0080945, 0.000332662, -2.413896e-07, 6.72363e-11}},
                 .h0 = 24.0565,
                 .s0 = -0.0504274},
    .vapourPressure = {.series = {39.88381727, 0.0047304424},
                       .inverse = -3436.632228,
                       .logarithmic = -12.47152228},
    .liquidDensity = {.series = {34.84, 53.341187, 0, 18.69137},
                      .squareRoot = 21.98396,
                      .square = -3.150994},
};

constexpr TransportFits R12Transport{
    .gasViscosity =
        {
            .dilute =
                [](double T) {
                    return 1e-6 * DiluteGasForm({0.75309, 188.969, -803.786}, T);
                },
            .saturated =
                [](double T) {
                    return 1e-3 * Polynomial({-0.16244, 0.0017545, -5.99112e-06, 6.96937e-09}, T);
                },
        },
    .gasConductivity =
        {
            .dilute =
                [](double T) {
                    // This curve takes °R, so 300 K enters as 540.
                    return DiluteGasForm({420.391, 716749.2, 188680200}, 1.8 * T);
                },
            .saturated =
                [](double T) {
                    return Polynomial({0.00744906, 2.67941e-05, 2.7736e-08}, Fahrenheit(T));
                },
        },
    .liquidViscosity =
        [](double T) {
            // The parabola peaks near 318 K and falls beyond, as a liquid's viscosity should when
            // it warms. It must not be used much below the border at 340 K, where it would turn
            // round.
            if (T > 340) return 1e-3 * Polynomial({-2.3601, 0.01591, -2.5e-05}, T);
            return LiquidViscosityForm({-3.81728, 681.713}, T);
        },
    .liquidConductivity = [](double T) { return 0.0783 - 0.000366 * (T - ZeroCelsius); },
};

// The limit of the critical term lies 21.6 °R above Tc.
constexpr Ashrae1974Fit R22{
    .equation = {.units = EnglishUnits(459.69),
                 .R = 0.124098,
                 .b = 0.002,
                 .k = 4.2,
                 .Tc = 664.5,
                 .terms = {{{-4.353547, 0.002407252, -44.066868},
                            {-0.017464, 7.62789e-05, 1.483763},
                            {0.002310142, -3.605723e-06, 0},
                            {-3.724044e-05, 5.355465e-08, -0.0001845051}}},
                 .denseTerm = {136338700, -167261.2, 0},
                 .a = 548.2,
                 .cv0 = {.inverseSquare = 257.341,
                         .series = {0.02812836, 0.0002255408, -6.509607e-08}},
                 .h0 = 43.23508,
                 .s0 = -0.08714353},
    .vapourPressure = {.series = {29.35754453, 0.002190939},
                       .inverse = -3845.193152,
                       .logarithmic = -7.86103122,
                       .critical = 0.445746703,
                       .limit = 686.1},
    .liquidDensity = {.series = {32.76, 54.634409, 36.74892, -22.2925657, 20.4732886}},
};

constexpr TransportFits R22Transport{
    .gasViscosity =
        {
            .dilute =
                [](double T) {
                    return 1e-6 * DiluteGasForm({0.61943, 239.551, -7605.74}, T);
                },
            .saturated =
                [](double T) {
                    return 1e-3 * Polynomial({-0.031501, 0.000420115, -1.5084e-06, 2.02506e-09}, T);
                },
            .logarithmic = true,
        },
    .gasConductivity =
        {
            .dilute = [](double T) { return -0.007 + 6e-05 * T; },
            .saturated = [](double T) { return -0.007605 + 6.2306e-05 * T; },
        },
    .liquidViscosity =
        [](double T) {
            // As for R12, the border keeps the parabola on its falling side: its peak is near 297
            // K.
            if (T > 310) return 1e-3 * Polynomial({-1.65108, 0.0124147, -2.09286e-05}, T);
            return LiquidViscosityForm({-3.39554, 532.855}, T);
        },
    .liquidConductivity = [](double T) { return 0.1001 - 0.000495 * (T - ZeroCelsius); },
};

// Without a critical term, but with a full cubic in the vapour-pressure series. Its terms are huge
// beside their sum: at 400 °R, 377.862 from the series and inverse together, less 376.035 from the
// logarithmic term, leaves 1.827, or 67 psia. Rounding a coefficient therefore shows up strongly
// in the pressure.
constexpr Ashrae1974Fit R23{
    .equation = {.units = EnglishUnits(459.69),
                 .R = 0.153266,
                 .b = 0.0057911251,
                 .k = 5.475,
                 .Tc = 538.33,
                 .terms = {{{-5.016053028, 0.00310516248, -130.8703305},
                            {0.09781899057, -3.80613864e-05, 3.53359637},
                            {-0.001094517281, 0, 0},
                            {0, 1.112366387e-08, -0.000182469146}}},
                 .cv0 = {.series = {0.07628087, -7.561805e-06, 3.9065696e-07, -2.454904e-10}},
                 .h0 = -19.1899,
                 .s0 = -0.37576},
    .vapourPressure = {.series = {328.90853, 0.24211502, -0.00021280665, 9.434955e-08},
                       .inverse = -7952.76913,
                       .logarithmic = -144.5142304},
    .liquidDensity = {.series = {32.7758, 63.37784, -25.30533, 144.16182, -106.1328}},
};

// The only fit here that sets c and has a third coefficient other than zero in denseTerm. At Tc
// the critical term still adds 0.8161139 · 14.44 / 639.56 · log 14.44 = 0.0214 to the logarithm,
// about 5 % of the pressure.
constexpr Ashrae1974Fit R502{
    .equation = {.units = EnglishUnits(459.67),
                 .R = 0.096125,
                 .b = 0.00167,
                 .k = 4.2,
                 .Tc = 639.56,
                 .terms = {{{-3.2613344, 0.0020576287, -24.24879},
                            {0.034866748, -8.6791313e-06, 0.33274779},
                            {-0.00085765677, 7.0240549e-07, 0.022412368},
                            {8.8368967e-06, -7.9168095e-09, -0.00037167231}}},
                 .denseTerm = {-38257766, 55816.094, 1537837700},
                 .a = 609,
                 .c = 7e-07,
                 .cv0 = {.series = {0.020419, 0.0002996802, -1.409043e-07, 2.210861e-11}},
                 .h0 = 17.15733,
                 .s0 = -0.1138109},
    .vapourPressure = {.series = {10.644955, -0.001746352},
                       .inverse = -3671.153813,
                       .logarithmic = -0.369835,
                       .critical = 0.8161139,
                       .limit = 654},
    .liquidDensity = {.series = {35, 53.48437, 63.86417, -70.08066, 48.47901}},
};

constexpr TransportFits R502Transport{
    .gasViscosity =
        {
            .dilute =
                [](double T) {
                    return 1e-6 * DiluteGasForm({0.6997, 192.77, 20.394}, T);
                },
            .saturated =
                [](double T) {
                    return 1e-3 * Polynomial({-0.085173, 0.00102897, -3.80282e-06, 4.89888e-09}, T);
                },
        },
    .gasConductivity =
        {
            .dilute =
                [](double T) {
                    return Polynomial({-0.01118, 0.000125755, -2.68221e-07, 3.44533e-10}, T);
                },
            .saturated =
                [](double T) {
                    const double tF = Fahrenheit(T);
                    // Both branches carry the same factor, so the brackets can be compared: at 120
                    // °F, about 322 K, the line gives 0.00748 and the cubic 0.00750.
                    if (tF < 120) return 1.73073 * (0.00532444 + 1.8e-05 * tF);
                    return 1.73073 *
                           Polynomial({-0.17636, 0.00391717, -2.7775e-05, 6.58333e-08}, tF);
                },
        },
    .liquidViscosity =
        [](double T) {
            // 270 K itself belongs to the fit with three coefficients.
            if (T >= 270) return LiquidViscosityForm({-13.586, 6104.13, -763533}, T);
            return LiquidViscosityForm({-3.88835, 666.021}, T);
        },
    .liquidConductivity = [](double T) { return 0.0742 - 0.000391 * (T - ZeroCelsius); },
};

}  // namespace

std::unique_ptr<TKm> CreateR11(const RefrigerantRow& row) {
    return std::make_unique<Ashrae1974Fluid>(row, R11, R11Transport);
}

std::unique_ptr<TKm> CreateR12(const RefrigerantRow& row) {
    return std::make_unique<Ashrae1974Fluid>(row, R12, R12Transport);
}

std::unique_ptr<TKm> CreateR22(const RefrigerantRow& row) {
    return std::make_unique<Ashrae1974Fluid>(row, R22, R22Transport);
}

// R23 has no transport fits here, so the constructor's empty default goes to the base class.
std::unique_ptr<TKm> CreateR23(const RefrigerantRow& row) {
    return std::make_unique<Ashrae1974Fluid>(row, R23);
}

std::unique_ptr<TKm> CreateR502(const RefrigerantRow& row) {
    return std::make_unique<Ashrae1974Fluid>(row, R502, R502Transport);
}

}  // namespace tarvone
