// R152a, after "Thermodynamic Properties of Refrigerants", ASHRAE 1986.

#include <cmath>
#include <numbers>

#include "fluids/model/physical_constants.h"
#include "fluids/pure/martin_hou.h"
#include "fluids/pure/models.h"

namespace tarvone {
namespace {

constexpr double M = 66.05;  // kg/kmol

/// In m³/kmol, MPa and kJ/kmol; without co-volume and exponential it is a virial equation.
constexpr MartinHouEquation Equation{
    .units = {.volume = 1 / M, .pressure = 1e6, .energy = 1000 / M, .work = 1000},
    .R = 0.00831412155,
    .terms = {{{-2.492595, 0.0044688403331}, {0.350458857, -0.0007874096667}}},
    .cv0 = {.series = {0, 0.3616072883, -0.001114680668, 2.606119688e-06, -2.235961702e-09}},
    .h0 = 22685.59,
    .s0 = 51.36177,
};

// ln(p / MPa) = Intercept - Decline / T
constexpr double Intercept = 3.6034174691 * std::numbers::ln10;
constexpr double Decline = 1140.95 * std::numbers::ln10;

/// The saturated liquid's reduced density is the sum of factor × (1 - T/Tc)^(power / 3).
struct DensityTerm {
    int power;
    double factor;
};
constexpr DensityTerm LiquidDensity[] = {
    {-10, 1.666665442e-05}, {-9, -0.0001603503399}, {-8, 0.0004507340845}, {-6, -0.001246643944},
    {-1, 0.216819303},      {1, 3.464116238},       {12, 1.880454859},     {13, -1.80065728},
};
constexpr double CriticalMolarVolume = 0.18096;  // m³/kmol
constexpr double LiquidDensityLimit = 371.15;    // K; the negative powers run away above it

constexpr TransportFits Transport{
    .liquidViscosity =
        [](double T) {
            return LiquidViscosityForm({-4.28224, 753.013}, T);
        },
    .liquidConductivity = [](double T) { return 0.1165 - 0.000497 * (T - ZeroCelsius); },
};

class TKmR152a final : public MartinHouFluid {
public:
    explicit TKmR152a(const RefrigerantRow& row) : MartinHouFluid(row, Equation, Transport) {}

    double GetSatPressureSlope(double T) const override {
        return VapourPressure(T) * Decline / Square(T);
    }

private:
    double VapourPressure(double T) const override {
        return 1e6 * std::exp(Intercept - Decline / T);
    }

    double LiquidVolume(double T) const override {
        if (T > LiquidDensityLimit) return Undefined;
        const double distance = CriticalDistance(T);
        double density = 0;
        for (const auto& [power, factor] : LiquidDensity)
            density += factor * std::pow(distance, power);
        return CriticalMolarVolume / M / density;
    }
};

}  // namespace

std::unique_ptr<TKm> CreateR152a(const RefrigerantRow& row) {
    return std::make_unique<TKmR152a>(row);
}

}  // namespace tarvone
