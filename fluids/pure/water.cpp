// Water, after "Thermodynamic Properties in SI": a fundamental equation that holds in both phases.

#include <algorithm>
#include <cmath>

#include "fluids/model/heat_capacity.h"
#include "fluids/pure/models.h"
#include "fluids/pure/pure_fluid.h"
#include "fluids/pure/vapour_pressure_series.h"

namespace tarvone {
namespace {

constexpr VapourPressureSeries VapourPressureFit{
    .centre = 338.15,
    .scale = -100,
    .coefficients = {-7.419242, -0.29721, -0.1155286, -0.008685635, 0.001094098, 0.00439993,
                     0.002520658, 0.0005218684}};

/// The saturated liquid's vc / v, as a series in (1 - T/Tc)^(1/3).
constexpr std::array<double, 9> LiquidDensity{
    1, 3.6711257, -28.512396, 222.6524, -882.43852, 2000.2765, -2612.2557, 1829.7674, -533.5052};

constexpr HeatCapacity Cv0{.inverse = 46000,
                           .series = {1011.249, 0.83893, -0.000219989, 2.46619e-07, -9.7047e-11}};

/// One column of the function Q: series(ρ - centre) + damped(ρ) exp(-DensityDecay ρ).
struct Column {
    double centre;  // kg/m³
    std::array<double, 8> series;
    std::array<double, 2> damped;
};

constexpr double DensityDecay = 0.0048;  // m³/kg

constexpr std::array<Column, 7> Columns{{
    {.centre = 634,
     .series = {0.029492937, -0.00013213917, 2.7464632e-07, -3.6093828e-10, 3.4218431e-13,
                -2.4450042e-16, 1.5518535e-19, 5.9728487e-24},
     .damped = {-0.41030848, -0.0004160586}},
    {.centre = 1000,
     .series = {-0.005198586, 7.7779182e-06, -3.3301902e-08, -1.6254622e-11, -1.7731074e-13,
                1.2748742e-16, 1.3746153e-19, 1.5597836e-22},
     .damped = {0.3373118, -0.00020988866}},
    {.centre = 1000,
     .series = {0.0068335354, -2.6149751e-05, 6.5326396e-08, -2.6181978e-11},
     .damped = {-0.13746618, -0.00073396848}},
    {.centre = 1000,
     .series = {-0.0001564104, -7.2546108e-07, -9.2734289e-09, 4.312584e-12},
     .damped = {0.0067874983, 1.0401717e-05}},
    {.centre = 1000,
     .series = {-0.0063972405, 2.6409282e-05, -4.7740374e-08, 5.632313e-11},
     .damped = {0.13687317, 0.0006458188}},
    {.centre = 1000,
     .series = {-0.0039661401, 1.5453061e-05, -2.914247e-08, 2.9568796e-11},
     .damped = {0.07984797, 0.0003991757}},
    {.centre = 1000,
     .series = {-0.00069048554, 2.7407416e-06, -5.102807e-09, 3.9636085e-12},
     .damped = {0.013041253, 7.1531353e-05}},
}};

/// The residual Helmholtz energy is R T ρ Q.
struct WaterQ {
    double value;
    double dRho;
    double dT;
};

/// Q = first column + (τ - τc) × (the other columns as a series in τ - 2.5), with τ = 1000 K / T.
WaterQ EvaluateQ(double T, double rho, double Tc) {
    const double E = std::exp(-DensityDecay * rho);
    const auto value = [&](const Column& column) {
        return Polynomial(column.series, rho - column.centre) + E * Polynomial(column.damped, rho);
    };
    const auto slope = [&](const Column& column) {
        return PolynomialSlope(column.series, rho - column.centre) +
               E * (column.damped[1] - DensityDecay * Polynomial(column.damped, rho));
    };

    std::array<double, Columns.size() - 1> values, slopes;
    std::transform(Columns.begin() + 1, Columns.end(), values.begin(), value);
    std::transform(Columns.begin() + 1, Columns.end(), slopes.begin(), slope);

    const double tau = 1000 / T;
    const double fromCritical = tau - 1000 / Tc;
    const double x = tau - 2.5;
    return {.value = value(Columns[0]) + fromCritical * Polynomial(values, x),
            .dRho = slope(Columns[0]) + fromCritical * Polynomial(slopes, x),
            .dT = -tau / T * (Polynomial(values, x) + fromCritical * PolynomialSlope(values, x))};
}

class TKmH2O final : public PureFluid {
public:
    explicit TKmH2O(const RefrigerantRow& row) : PureFluid(row) {}

    double GetSatPressureSlope(double T) const override {
        return VapourPressureFit.Slope(Row().constants, T);
    }

    double GetPressure(double T, double v) const override {
        const double rho = 1 / Positive(v);
        const WaterQ Q = EvaluateQ(T, rho, GetCritTemperature());
        return rho * GasConstant() * T * (1 + rho * (Q.value + rho * Q.dRho));
    }

    double GetEnthalpy(double T, double v) const override {
        const double rho = 1 / Positive(v);
        const WaterQ Q = EvaluateQ(T, rho, GetCritTemperature());
        return idealGas_.Energy(T) - GasConstant() * rho * Square(T) * Q.dT + GetPressure(T, v) * v;
    }

    double GetEntropy(double T, double v) const override {
        const double rho = 1 / Positive(v);
        const WaterQ Q = EvaluateQ(T, rho, GetCritTemperature());
        return idealGas_.Entropy(T) - GasConstant() * (std::log(rho) + rho * (Q.value + T * Q.dT));
    }

private:
    double VapourPressure(double T) const override {
        return VapourPressureFit.Pressure(Row().constants, T);
    }

    double LiquidVolume(double T) const override {
        constexpr double CriticalBand = 0.01;  // K
        if (std::abs(T - GetCritTemperature()) < CriticalBand) return GetCritVolume();
        return GetCritVolume() / Polynomial(LiquidDensity, CriticalDistance(T));
    }

    /// Makes h and s of the liquid zero at the triple point.
    IdealGas idealGas_{Cv0, 273.16, 2375020.87, 6696.5776};
};

}  // namespace

std::unique_ptr<TKm> CreateWater(const RefrigerantRow& row) {
    return std::make_unique<TKmH2O>(row);
}

}  // namespace tarvone
