// R134a, after ASHRAE Transactions 1988, volume 94, part 2.

#include <cmath>

#include "fluids/pure/martin_hou.h"
#include "fluids/pure/models.h"

namespace tarvone {
namespace {

constexpr double R = 0.0814881629;  // kJ/(kg K)
constexpr double Tc = 374.25;       // K

/// ln(101.325 kPa / R): the fit counts the entropy of the ideal gas from one atmosphere.
constexpr double LogAtmosphere = 7.125630682288911;

constexpr MartinHouEquation Equation{
    .R = R,
    .b = 0.0003455467,
    .k = 5.475,
    .Tc = Tc,
    .terms = {{{-0.1195051, 0.000113759, -3.531592},
               {0.0001447797, -8.942552e-08, 0.006469248},
               {-1.049005e-07, 0, 0},
               {-6.953904e-12, 1.269806e-13, -2.051369e-09}}},
    .cv0 = {.inverse = 15.8217, .series = {-0.005257455 - R, 0.00329657, -2.017321e-06}},
    .h0 = 209.1,
    .s0 = 1.0944 + R * LogAtmosphere,
};

// ln(p / kPa) = series(T) + Inverse / T + Critical (Limit - T) / T ln(Limit - T)
constexpr std::array<double, 3> VapourPressureSeries{24.8033988, -0.02405332, 2.245211e-05};
constexpr double Inverse = -3980.408;
constexpr double Critical = 0.1995548;
constexpr double Limit = 374.8473;

constexpr TransportFits Transport{
    .gasViscosity = {.dilute =
                         [](double T) {
                             return 1e-3 * Polynomial({-0.0498811323, 0.0006239809, -2.21507e-06,
                                                       2.82253899e-09},
                                                      T);
                         }},
    .gasConductivity =
        {.dilute =
             [](double T) {
                 return Polynomial({-0.012605, 0.000109279, -1.604876e-07, 3.036155e-10}, T);
             }},
    .liquidViscosity =
        [](double T) {
            return LiquidViscosityForm({-6.78686, 2329.766, -294565, 19252702}, T);
        },
    .liquidConductivity =
        [](double T) {
            return Polynomial({0.046016, 0.053395, -0.12047, 0.242431},
                              std::cbrt(Positive(1 - T / Tc)));
        },
};

class TKmR134a final : public MartinHouFluid {
public:
    explicit TKmR134a(const RefrigerantRow& row) : MartinHouFluid(row, Equation, Transport) {}

    double GetSatPressureSlope(double T) const override {
        return VapourPressure(T) * (PolynomialSlope(VapourPressureSeries, T) - Inverse / Square(T) -
                                    Critical / T * (1 + Limit / T * std::log(Limit - T)));
    }

private:
    double VapourPressure(double T) const override {
        return 1000 * std::exp(Polynomial(VapourPressureSeries, T) +
                               (Inverse + Critical * (Limit - T) * std::log(Limit - T)) / T);
    }

    double LiquidVolume(double T) const override {
        const double vc = GetCritVolume();
        if (Reduced(T) > NearlyCritical) return vc;
        return 1 /
               Polynomial({1 / vc, 819.6183, 1023.582, -1156.757, 789.7191}, CriticalDistance(T));
    }
};

}  // namespace

std::unique_ptr<TKm> CreateR134a(const RefrigerantRow& row) {
    return std::make_unique<TKmR134a>(row);
}

}  // namespace tarvone
