// Ammonia, after Klima+Kälte-Ingenieur, Ki-Extra 5, 1978. The equation of state is of the
// Benedict-Webb-Rubin type in θ = T / Tc and ω = vc / v, and describes the vapour only.

#include <cmath>

#include "fluids/model/heat_capacity.h"
#include "fluids/pure/models.h"
#include "fluids/pure/pure_fluid.h"

namespace tarvone {
namespace {

// The b coefficients enter GetPressure, GetEnthalpy and GetEntropy, and the latter two are
// integrals of the first. A term changed in one needs its counterpart in the others, or the three
// contradict each other.
constexpr double b1 = -5.0420969, b2 = -0.98753174, b3 = -1.1754653, b4 = 2.207015,
                 b5 = 0.013864372;
constexpr double b6 = 2.1518441, b7 = 1.2179486, b8 = -2.0263398, b9 = 1.9041669, b10 = -1.0331007;
constexpr double Gamma = 1.1;
// Also leads back from reduced energies: pc vc = R Tc / ReducedR, hence the divisions by it in
// GetEnthalpy and GetEntropy.
constexpr double ReducedR = 4.080162;  // R Tc / (pc vc)

constexpr HeatCapacity Cp0{.series = {1869.26, 0.115645, 0.00219428}};  // J/(kg K)
// The two offsets only move the zero points; differences between two states do not depend on them.
constexpr double EnthalpyOffset = 1271491;                              // J/kg
constexpr double EntropyOffset = -558.09;                               // J/(kg K)

// ln(p / pc) = series(θ) + (Inverse + Critical (1 - θ)^1.5) / θ
constexpr std::array<double, 4> VapourPressureSeries{19.667984, -15.54993, 9.114107, -2.152941};
// Cancels the series at θ = 1, where its four coefficients add up to 11.07922, so that the curve
// ends at pc.
constexpr double Inverse = -11.079219;
constexpr double Critical = 1.81269;

/// The integral of ω (1 + γ ω²) exp(-γ ω²) from 0 to omega.
double ExponentialIntegral(double omega) {
    // With x = γ ω² the integrand becomes (1 + x) exp(-x) / (2 γ), whose antiderivative is -(2 +
    // x) exp(-x) / (2 γ).
    const double x = Gamma * Square(omega);
    return (1 - std::exp(-x) * (1 + x / 2)) / Gamma;
}

double SaturatedVapourConductivity(double T) {
    const double B = 1.8 * T - 457.67;
    if (B <= 120) return BtuConductivity * Polynomial({0.0115774, 2.94643e-05, 3.42262e-07}, B);
    if (B <= 240) return BtuConductivity * Polynomial({0.0182143, -8.39286e-05, 8.03571e-07}, B);
    // The last coefficient makes this branch meet the one before.
    return BtuConductivity * Polynomial({2.3434, -0.01918, 4.00027279e-05}, B);
}

constexpr TransportFits Transport{
    .gasViscosity =
        {
            .dilute =
                [](double T) {
                    if (T > 500) return 1e-6 * DiluteGasForm({0.43106, 481.745, -31700}, T);
                    return 1e-6 * DiluteGasForm({0.41986, 492.273, -34532, 273559}, T);
                },
            .saturated =
                [](double T) {
                    // The cubics nearly meet at 350 K, with 0.01374 and 0.01377 before the factor
                    // 1e-3.
                    return 1e-3 *
                           (T <= 350
                                ? Polynomial({-0.00534835, 0.00011418, -3.35825e-07, 4.72675e-10},
                                             T)
                                : Polynomial({-0.8064, 0.00687245, -1.93571e-05, 1.83333e-08}, T));
                },
        },
    .gasConductivity =
        {
            .dilute =
                [](double T) {
                    return T < 600 ? DiluteGasForm({44.1058, 162117, 30639400, -5925790000}, T)
                                   : DiluteGasForm({140.701, -37150.1, 181028000, -45013500000}, T);
                },
            .saturated = SaturatedVapourConductivity,
        },
    .liquidViscosity =
        [](double T) {
            return LiquidViscosityForm({-7.9732, 2614.41, -243288}, T);
        },
    .liquidConductivity = [](double T) { return 1.1713 - 0.002315 * T; },
};

class TKmNH3 final : public PureFluid {
public:
    explicit TKmNH3(const RefrigerantRow& row) : PureFluid(row, Transport) {}

    double GetSatPressureSlope(double T) const override {
        const double theta = Reduced(T);
        // The derivative of (1 - θ)^1.5 / θ is -sqrt(1 - θ) (1 + θ / 2) / θ². From Tc upwards
        // VapourPressure is Undefined, and so is the slope.
        const double critical = Critical * std::sqrt(1 - theta) * (1 + theta / 2);
        return VapourPressure(T) / GetCritTemperature() *
               (PolynomialSlope(VapourPressureSeries, theta) -
                (Inverse + critical) / Square(theta));
    }

    double GetPressure(double T, double v) const override {
        const double theta = Reduced(T), y = 1 / Square(theta), omega = ReducedDensity(v);
        const double x = Gamma * Square(omega);
        const double second = b6 * theta + Polynomial({b1, b8, b10}, y);
        const double third =
            b7 * theta + b2 + b9 * y + Polynomial({0, b3, b4}, y) * (1 + x) * std::exp(-x);
        // The place in the list is the power of ω: b5 belongs to ω⁶, so the two zeros before it
        // must stay.
        return GetCritPressure() *
               Polynomial({0, ReducedR * theta, second, third, 0, 0, b5}, omega);
    }

    double GetEnthalpy(double T, double v) const override {
        const double y = 1 / Square(Reduced(T)), omega = ReducedDensity(v);
        // The residual energy integrates (p - θ ∂p/∂θ) / ω² over ω. A term in θ^-n thereby gains
        // the factor 1 + n, which is 3 for y and 5 for y², while b6 and b7, linear in θ, drop out.
        const double second = Polynomial({b1, 3 * b8, 5 * b10}, y);
        const double residual =
            PolynomialIntegral(std::array{second, b2 + 3 * b9 * y, 0.0, 0.0, b5}, omega) +
            Polynomial({0, 3 * b3, 5 * b4}, y) * ExponentialIntegral(omega);
        const double flowWork = GetPressure(T, v) / (GetCritPressure() * omega);
        const double R = GasConstant();
        // Cp0.Energy(T) - R T is the internal energy of the ideal gas. flowWork is p v / (pc vc),
        // and adding it turns the sum into an enthalpy.
        return Cp0.Energy(T) - R * T + R * GetCritTemperature() * (flowWork + residual) / ReducedR +
               EnthalpyOffset;
    }

    double GetEntropy(double T, double v) const override {
        const double theta = Reduced(T), y = 1 / Square(theta), omega = ReducedDensity(v);
        // Here the integrand is -∂p/∂θ / ω² without the ideal gas term: θ^-2 gives 2 y / θ, θ^-4
        // gives 4 y² / θ, and b6 and b7 count with a minus sign.
        const double second = Polynomial({0, 2 * b8, 4 * b10}, y) / theta - b6;
        const double third = 2 * b9 * y / theta - b7;
        const double residual =
            PolynomialIntegral(std::array{second, third}, omega) +
            Polynomial({0, 2 * b3, 4 * b4}, y) / theta * ExponentialIntegral(omega);
        // log(v / T) stands for -ln p of the ideal gas; the constant ln R is left to the offset.
        return Cp0.Entropy(T) + GasConstant() * (std::log(v / T) + residual / ReducedR) +
               EntropyOffset;
    }

private:
    // A volume of zero or less becomes a NaN here, which spoils pressure, enthalpy and entropy
    // alike.
    double ReducedDensity(double v) const { return GetCritVolume() / Positive(v); }

    double VapourPressure(double T) const override {
        const double theta = Reduced(T);
        const double tau = Positive(1 - theta);
        return GetCritPressure() * std::exp(Polynomial(VapourPressureSeries, theta) +
                                            (Inverse + Critical * tau * std::sqrt(tau)) / theta);
    }

    double LiquidVolume(double T) const override {
        // The series ends a little below Tc, and a straight line leads from there to vc.
        constexpr double SeriesEnd = 0.35, CriticalBand = 0.02;  // K below Tc
        constexpr double VolumeAtSeriesEnd = 3.6555e-3;

        const double vc = GetCritVolume();
        const double below = GetCritTemperature() - T;
        // This also catches T above Tc, where below is negative. A NaN fails both tests and goes
        // on through the series.
        if (below < CriticalBand) return vc;
        // Halfway, at 0.175 K below Tc, this gives the mean of the two volumes.
        if (below < SeriesEnd) return std::lerp(vc, VolumeAtSeriesEnd, below / SeriesEnd);
        return vc / Polynomial({1, 1.615217, 1.807593, -1.401165, 0.991976, -0.03569048},
                               CriticalDistance(T));
    }
};

}  // namespace

std::unique_ptr<TKm> CreateAmmonia(const RefrigerantRow& row) {
    return std::make_unique<TKmNH3>(row);
}

}  // namespace tarvone
