#include "app/ix/cursor_state.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/common/units.h"
#include "app/ix/settings.h"
#include "fluids/humid_air.h"

namespace tarvone {
namespace {

constexpr double HighestIdealPressure = 1.1e5;  // Pa

// Ideal humid air.
constexpr double CpAir = 1.006;             // kJ/(kg K)
constexpr double CpVapour = 1.86;           // kJ/(kg K)
constexpr double HeatOfEvaporation = 2500;  // kJ/kg at 0 °C
constexpr double MolarMassRatio = 0.6222;   // water to air

double IdealTemperature(double I, double x) {
    return (I - HeatOfEvaporation * x) / (CpAir + CpVapour * x);
}

/// Air as an ideal gas; nothing when it holds more water than it can as vapour.
std::optional<IxState> IdealState(double x, double I, double P) {
    const double t = IdealTemperature(I, x);
    double pws = 0;
    WaterSaturationPressure(t + ZeroCelsius, pws);
    if (pws <= 0) return IxState{x, I};

    const double phi = x * P / (MolarMassRatio + x) / pws;
    if (phi > 1) return std::nullopt;
    return IxState{x, I, t, phi};
}

/// By the secant method, from the ideal gas's temperature; °C.
double SolveTFromEnthalpy(double I, double x, double P) {
    constexpr double Tolerance = 1e-6;  // kJ/kg
    constexpr int MostSteps = 20;
    const auto residual = [&](double t) {
        double enthalpy = 0;
        MoistAirEnthalpy(t + ZeroCelsius, P, x, enthalpy);
        return enthalpy < NAThreshold ? NAN : I - enthalpy;
    };

    double t1 = IdealTemperature(I, x);
    double t0 = t1 + 3;
    double r0 = residual(t0);
    double r1 = residual(t1);
    for (int step = 0; step < MostSteps && std::abs(r1) > Tolerance; ++step) {
        t0 = std::exchange(t1, (r1 * t0 - r0 * t1) / (r1 - r0));
        r0 = std::exchange(r1, residual(t1));
    }
    return std::abs(r1) <= Tolerance ? t1 : IxState::NoTemperature;
}

/// By bisection. Cold or compressed air holds so little water that its enthalpy hardly changes with
/// phi, so the bracket must close as well as the enthalpy.
double SolveRelHum(double T, double I, double P) {
    constexpr double EnthalpyTolerance = 0.001;  // kJ/kg
    constexpr double HumidityTolerance = 1e-5;
    constexpr int MostSteps = 60;

    double low = 0;
    double high = 1;
    for (int step = 0; step < MostSteps; ++step) {
        const double phi = (low + high) / 2;
        double x = 0;
        double enthalpy = 0;
        StateAtRelHum(T, P, phi, x, enthalpy);
        const bool exists = x >= 0;  // above boiling, a high humidity leaves no room for air
        if (exists && std::abs(I - enthalpy) < EnthalpyTolerance &&
            high - low < HumidityTolerance) {
            return phi;
        }
        (exists && I > enthalpy ? low : high) = phi;
    }
    return IxState::NoHumidity;
}

/// The vapour that saturated air at t, in °C, cannot hold is water, or ice below 0 °C. Its
/// enthalpy less I; NaN where there is no such state.
double FogResidual(double t, double I, double x, double P) {
    double xs = 0;
    double Is = 0;
    double hc = 0;
    SatStateAir(t + ZeroCelsius, P, xs, Is);
    CondensedWaterEnthalpy(t + ZeroCelsius, P, hc);
    if (!AllValuesValid({xs, Is, hc}) || xs < 0) return NAN;
    return Is + (x - xs) * hc - I;
}

/// The temperature of fog, by bisection upward from `tVapour`, at which the same enthalpy would
/// all be vapour: condensing gives off heat. The residual rises with t, and jumps at 0 °C, where
/// water and ice lie side by side; a root in that jump is 0 °C itself. °C.
double SolveFogTemperature(double I, double x, double P, double tVapour) {
    constexpr double Widening = 5;  // K
    constexpr int MostWidenings = 100;
    constexpr double Tolerance = 1e-6;  // K
    constexpr int MostSteps = 60;

    double low = tVapour;
    double high = tVapour;
    for (int i = 0;; ++i) {
        const double residual = FogResidual(high, I, x, P);
        if (residual >= 0) break;
        if (std::isnan(residual) || i == MostWidenings) return IxState::NoTemperature;
        low = high;
        high += Widening;
    }
    for (int step = 0; step < MostSteps && high - low > Tolerance; ++step) {
        const double t = (low + high) / 2;
        const double residual = FogResidual(t, I, x, P);
        if (std::isnan(residual)) return IxState::NoTemperature;
        (residual < 0 ? low : high) = t;
    }
    return high - low <= Tolerance ? (low + high) / 2 : IxState::NoTemperature;
}

}  // namespace

IxState IxStateAt(TCoordinate point, double H, double PB) {
    const double x = point.x;
    const double I = point.y + H * x;

    // A pressure that no chart has comes from the file of another kind of plot.
    if (!std::isfinite(I) || !IxPressures.Contains(PB)) return {x, NAValue};
    if (x < 0) return {x, I};
    if (PB < HighestIdealPressure) {
        if (const auto air = IdealState(x, I, PB)) return *air;
        // Fog: saturated air at PB, as the real gas, with its water or ice.
        return {x, I, SolveFogTemperature(I, x, PB, IdealTemperature(I, x)), IxState::NoHumidity};
    }

    const double t = SolveTFromEnthalpy(I, x, PB);
    if (t <= -ZeroCelsius) return {x, I};
    double xs = 0;
    double Is = 0;
    SatStateAir(t + ZeroCelsius, PB, xs, Is);
    if (IsAvailable(xs) && xs >= 0 && x > xs) {
        return {x, I, SolveFogTemperature(I, x, PB, t), IxState::NoHumidity};
    }
    return {x, I, t, SolveRelHum(t + ZeroCelsius, I, PB)};
}

}  // namespace tarvone
