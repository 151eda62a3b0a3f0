#include "app/tables/table_range.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/numbers.h"

namespace tarvone {
namespace {

/// Of the proposed state, in K.
constexpr double Superheat = 10;

/// The state around which the ranges are proposed: a vapour at the lowest whole number of bar.
TVarObj LowState(TRefrigerant& fluid) {
    const double p = InBar.ToSI(std::trunc(InBar.FromSI(fluid.GetPMin())) + 1);
    return {fluid.GetSatTemperature(p) + Superheat, p};
}

double RoundTo(double x, double unit) {
    return Round(x / unit) * unit;
}

/// Without the error of the conversion, which would refuse a limit typed as it is shown.
double CelsiusLimit(double T) {
    return std::round(InCelsius.FromSI(T) * 1e5) / 1e5;
}

VariableRange Range(Limits values, double smallestStep, double min, double span, double step) {
    const auto admitted = [&](double x) { return std::clamp(x, values.lowest, values.highest); };
    return {values,
            {smallestStep, values.highest - values.lowest},
            {admitted(min), admitted(admitted(min) + span), step}};
}

VariableRange VolumeRange(double v) {
    constexpr Limits Volumes{1e-10, 1e5};
    const auto [c, n] = SplitDecade(v);
    return {Volumes, Volumes, {(c - 1) * Power10(n), c * Power10(n), Power10(n - 1)}};
}

/// Enthalpy and entropy are counted from a state that differs from fluid to fluid, so the usual
/// limits are widened to the hundreds beyond the fluid's `extremes` and the proposal.
VariableRange CaloricRange(double low, double span, std::initializer_list<double> extremes) {
    const double min = RoundTo(low, 100);
    Limits limits{std::min(10.0, min), std::max(10000.0, min + span)};
    for (const double x : extremes) {
        if (!IsAvailable(x)) continue;
        if (x < limits.lowest) limits.lowest = std::floor(x / 100) * 100;
        if (x > limits.highest) limits.highest = std::ceil(x / 100) * 100;
    }
    return Range(limits, 0.1, min, span, span / 10);
}

}  // namespace

VariableRange DefaultVariableRange(TRefrigerant& fluid, Variable variable) {
    const auto [T, p] = LowState(fluid);
    const double TMin = fluid.GetTMin();
    const double TMax = fluid.GetTMax();
    const double pMin = fluid.GetPMin();

    switch (variable) {
        case Variable::Temperature:
            return Range({CelsiusLimit(TMin), CelsiusLimit(TMax)}, 0.01,
                         RoundTo(InCelsius.FromSI(T), 10), 10, 1);
        case Variable::Pressure:
            return Range({InBar.FromSI(pMin), InBar.FromSI(fluid.GetPMax())}, 1e-7, InBar.FromSI(p),
                         10, 1);
        case Variable::Volume: return VolumeRange(fluid.GetVolume(T, p));
        case Variable::Entropy:
            return CaloricRange(fluid.GetEntropyTP(T, p), 100,
                                {fluid.GetSatLiquidEntropy(TMin), fluid.GetEntropyTP(TMax, pMin)});
        case Variable::Enthalpy: break;
    }
    return CaloricRange(InKilo.FromSI(fluid.GetEnthalpyTP(T, p)), 200,
                        {InKilo.FromSI(fluid.GetSatLiquidEnthalpy(TMin)),
                         InKilo.FromSI(fluid.GetEnthalpyTP(TMax, pMin))});
}

}  // namespace tarvone
