#include <algorithm>
#include <cmath>
#include <utility>

#include "app/logph/families.h"
#include "app/logph/generators.h"

namespace tarvone {
namespace {

constexpr int MostPasses = 50;

/// An isochore that leaves through the top after no more points than this is left out.
constexpr int ShortestAtTop = 5;

/// The temperature at which the isochore meets the saturation line, by Newton's method from just
/// below the critical point: for the dense isochores, the liquid's among them.
double TVStart(double v, TRefrigerant& fluid) {
    constexpr double Step = 0.05;       // K
    constexpr double Tolerance = 0.01;  // K
    constexpr double PressureTolerance = 0.001;
    const auto residual = [&](double T) {
        return Valid(fluid.GetSatPressure(T)) - Valid(fluid.GetPressure(T, v));
    };

    double T = 0.98 * fluid.GetCritTemperature();
    const double reference = fluid.GetSatPressure(T);
    for (int pass = 0; pass < MostPasses; ++pass) {
        const double r = residual(T);
        const double dT = -r * Step / (residual(T + Step) - r);
        T += dT;
        if (std::abs(dT) <= Tolerance || std::abs(r) <= PressureTolerance * reference) return T;
    }
    throw DiagramFailure{"To many iterations in TVStart - try other values"};
}

/// The dew point of the isochore, by fixed-point iteration: the dew temperature changes much less
/// with the pressure than the isochore's does.
GasPoint TPVStart(double v, double TGuess, TRefrigerant& fluid) {
    constexpr double Tolerance = 0.1;  // K
    double T = TGuess - 2;
    for (int pass = 0; pass < MostPasses; ++pass) {
        const double p = fluid.GetPressure(T, v);
        const double before = std::exchange(T, fluid.GetSatTemperature(p));
        if (!IsAvailable(T)) break;
        if (std::abs(T - before) <= Tolerance) return {T, v, p, fluid.GetEnthalpy(T, v)};
    }
    throw DiagramFailure{"To many iterations in TPVStart - try other values"};
}

/// Finds where the isochores begin, from the densest on; each start is the guess for the next.
class IsochoreStarts {
public:
    explicit IsochoreStarts(Drawing& drawing)
        : d_(drawing), Tc_(d_.fluid.GetCritTemperature()), vc_(d_.fluid.GetCritVolume()) {}

    GasPoint OfOneThatReachesTop(double v) {
        guess_ = Tc_;
        if (v > 2 * vc_) return Of(v);
        const bool meetsDome =
            d_.settings.CO2Liquid &&
            v > Valid(d_.fluid.GetSatLiquidVolume(d_.settings.TLiq + ZeroCelsius));
        if (meetsDome) guess_ = TVStart(v, d_.fluid);
        return d_.AtTV(guess_, v);
    }

    GasPoint Of(double v) {
        if (v <= vc_) return d_.AtTV(Tc_, v);
        const GasPoint start =
            v <= d_.ranges.VSatPMin ? TPVStart(v, guess_, d_.fluid) : OnBottom(v);
        guess_ = start.T;
        return start;
    }

private:
    GasPoint OnBottom(double v) const {
        const double T = d_.fluid.GetTemperaturePV(v, d_.ranges.PMin);
        return {T, v, d_.ranges.PMin, d_.fluid.GetEnthalpy(T, v)};
    }

    Drawing& d_;
    double Tc_;
    double vc_;
    double guess_ = 0.9 * Tc_;
};

}  // namespace

void DrawIsochores(Drawing& drawing) {
    Drawing& d = drawing;
    const LogPhRanges& r = d.ranges;
    // A top right corner inside the dome has no gas, and no isochore reaches the top.
    const double vCorner = d.GasAtPH(r.PMax, r.HAxisMax).v;
    const double vLast = std::max(vCorner, d.AtTP(r.TMax, r.PMin).v);
    const auto next = [&](double v) { return NextIsochoreValue(v, d.settings.IsochoreSeries); };

    IsochoreStarts starts(d);
    for (double v = next(r.VTop); v <= vLast; v = next(1.1 * v)) {
        const bool reachesTop = v <= vCorner;
        TCurve line = IsochoreStyle();
        GasPoint at = d.Add(line, reachesTop ? starts.OfOneThatReachesTop(v) : starts.Of(v));
        while (reachesTop ? at.p < r.PMax : at.h <= r.HAxisMax) {
            at = d.Add(line, d.AtTV(at.T + r.TemperatureStep(), v));
        }

        constexpr double SmallVolume = 0.002;  // m³/kg
        if (v < SmallVolume) line.CurveLabel.NumDecimals.IntValue = 4;
        if (IsLabelledIsochore(v)) Label(line, v);
        if (!reachesTop || line.Count() > ShortestAtTop) d.Finish(std::move(line));
        d.ShowProgress(std::log(v), std::log(r.VTop), std::log(vLast));
    }
}

}  // namespace tarvone
