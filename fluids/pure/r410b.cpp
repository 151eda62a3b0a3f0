// R410B. Its glide is so small that it is modelled as one substance, which boils at its dew
// pressure.

#include <cmath>

#include "fluids/pure/martin_hou.h"
#include "fluids/pure/models.h"

namespace tarvone {
namespace {

constexpr double IdealGasR = 0.110023;  // kJ/(kg K); not quite that of the pressure

constexpr MartinHouEquation Equation{
    .R = 0.110022,
    .b = 0.0004482622,
    .k = 4.4,
    .Tc = 344.18,
    .terms = {{{-0.1349489, 9.647504e-05, -2.268511},
               {0.000273075, -1.407458e-07, 0.004745174},
               {-4.026524e-07, 0, 0},
               {-1.056043e-10, 2.654888e-12, -4.534062e-08}}},
    .cv0 = {.series = {0.2552746 - IdealGasR, 0.002182053, -1.119279e-06, 1.313189e-10}},
    .entropyR = IdealGasR,
    .h0 = 288.4621,
    .s0 = 0.8235,
};

using PressureSeries = std::array<double, 6>;
constexpr PressureSeries Dew{-1.446592, -6.884918, -0.5839844, -3.773438, -3.532227, -9.652};
// NOLINTNEXTLINE(modernize-use-std-numbers): the first coefficient is near log2(e) by chance
constexpr PressureSeries Bubble{-1.443437, -6.890285, -0.5182417, -3.914321, -6.066162, -1.497563};

class TKmR410b final : public MartinHouFluid {
public:
    explicit TKmR410b(const RefrigerantRow& row) : MartinHouFluid(row, Equation) {}

    double GetSatPressureSlope(double) const override { return Undefined; }

    double GetBubblePressure(double T) override { return Pressure(Bubble, T); }

    double GetSatLiquidEnthalpy(double T) override {
        return 1000 * Polynomial({215.6073, -512.9453, -624.1875, -196.3125, 1017, 1330},
                                 CriticalDistance(T) - 0.5615892);
    }

    double GetHeatOfEvaporation(double T) override {
        return NonNegative(GetEnthalpyTP(T, VapourPressure(T)) - GetSatLiquidEnthalpy(T));
    }

private:
    double Pressure(const PressureSeries& series, double T) const {
        const double Tr = Reduced(T);
        return GetCritPressure() * std::exp(Polynomial(series, 1 - Tr - 0.2091543) / Tr);
    }

    double VapourPressure(double T) const override { return Pressure(Dew, T); }

    double LiquidVolume(double T) const override {
        if (Reduced(T) > NearlyCritical) return GetCritVolume();
        return GetCritVolume() /
               Polynomial({1, 1.600138, 2.164267, -2.587872, 1.920352}, CriticalDistance(T));
    }
};

}  // namespace

std::unique_ptr<TKm> CreateR410b(const RefrigerantRow& row) {
    return std::make_unique<TKmR410b>(row);
}

}  // namespace tarvone
