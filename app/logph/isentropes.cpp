#include <optional>

#include "app/logph/families.h"
#include "app/logph/generators.h"
#include "app/logph/search.h"

namespace tarvone {
namespace {

/// Traces one isentrope in steps of temperature, from one of the places where a line can begin.
class Isentrope {
public:
    Isentrope(Drawing& drawing, double s)
        : d_(drawing), r_(drawing.ranges), s_(s), dT_(r_.TemperatureStep()) {}

    void UpFromCriticalIsotherm() {
        Start(AtT(d_.fluid.GetCritTemperature()));
        while (at_.p <= r_.PMax && Step(dT_)) {
        }
        Finish();
    }

    /// Down from the critical isotherm through the compressed liquid, to the saturated liquid.
    void DownIntoLiquid() {
        Start(AtT(d_.fluid.GetCritTemperature()));
        bool inLiquid = true;
        for (double bound = d_.fluid.GetCritPressure(); at_.p >= bound && inLiquid;) {
            inLiquid = Step(-dT_);
            if (inLiquid) bound = Valid(d_.fluid.GetSatPressure(at_.T));
        }
        // The step that crosses the saturated-liquid line finds no state: the line ends on it.
        if (!inLiquid) StepToDome(-dT_);
        d_.Finish(std::move(line_));
    }

    /// True when the line ends at the dew line, not at the bottom.
    bool DownFromTop() {
        // A fitted dome may reach a little above the critical pressure: a line that begins inside
        // it has no gas at the top.
        const GasPoint top = AtP(r_.PMax);
        if (!IsAvailable(top.T)) return true;
        Start(top);
        bool inGas = true;
        while (at_.T >= d_.fluid.GetCritTemperature() && at_.p > r_.PMin && inGas) {
            inGas = Step(-dT_);
        }
        // A line whose first step already enters the dome keeps its part above the dome.
        if (!inGas && line_.Count() == 1) StepToDome(-dT_);

        // Just below its critical temperature a blend may have no dew pressure. The step that
        // crosses the dew line finds no gas, or one that the line does not keep.
        for (double bound = d_.fluid.GetCritPressure(); at_.p > r_.PMin && inGas;
             inGas = Step(-dT_)) {
            const double dewPressure = d_.fluid.GetSatPressure(at_.T);
            if (IsAvailable(dewPressure)) bound = dewPressure;
            if (at_.p > bound || IsDenserThanDew(dewPressure)) {
                line_.DeletePoint(line_.Count());
                break;
            }
        }
        const bool isWet = !inGas || at_.p > r_.PMin;
        Finish();
        return isWet;
    }

    void UpFromDewLine() {
        Start(OnDewLine());
        while (at_.h <= r_.HAxisMax && Step(dT_)) {
        }
        Finish();
    }

    void UpFromBottom() {
        Start(AtP(r_.PMin));
        while (at_.p <= r_.PMax && at_.h <= r_.HAxisMax && Step(dT_)) {
        }
        Finish();
    }

    void UpFromBottomToDewLine() {
        Start(AtP(r_.PMin));
        bool inGas = true;
        while (at_.p < d_.fluid.GetSatPressure(at_.T) && at_.p <= r_.PMax && inGas) {
            inGas = Step(dT_);
        }
        if (!inGas) at_ = d_.Add(line_, OnDewLine());
        Finish();
    }

private:
    GasPoint AtT(double T) const { return d_.AtTV(T, d_.fluid.GetVolumeTS(T, s_)); }

    GasPoint AtP(double p) const {
        GasPoint gas{.p = p};
        d_.fluid.FindStatePS(s_, p, gas.T, gas.v);
        gas.h = d_.fluid.GetEnthalpy(gas.T, gas.v);
        return gas;
    }

    GasPoint OnDewLine() const {
        GasPoint dew{};
        d_.fluid.GetSatStateFromEntropy(s_, dew.T, dew.p, dew.v);
        if (!IsAvailable(dew.T)) {  // as on a nearly upright dew line
            return AtT(DewTemperatureOfEntropy(d_.fluid, s_, r_.TSatPMin, r_.TTop));
        }
        dew.h = d_.fluid.GetEnthalpy(dew.T, dew.v);
        return dew;
    }

    /// In the top of the dome the equation of the gas can give less than the dew pressure.
    bool IsDenserThanDew(double dewPressure) const {
        const bool isNearCritical = at_.v < 3 * d_.fluid.GetCritVolume();
        return isNearCritical && at_.v < d_.fluid.GetVolume(at_.T, dewPressure);
    }

    void Start(const GasPoint& gas) { at_ = d_.Add(line_, gas); }

    /// Where a step of dT finds no gas or liquid: to the last temperature of that step at which the
    /// line still has one. Negated, the temperatures that have gas lie below those that have none.
    void StepToDome(double dT) {
        const auto hasState = [&](double minusT) {
            return IsAvailable(d_.fluid.GetVolumeTS(-minusT, s_));
        };
        const double minusT = HighestWhere(-at_.T, -(at_.T + dT), hasState);
        if (IsAvailable(minusT) && -minusT < at_.T) Step(-minusT - at_.T);
    }
    /// False, adding nothing, where the isentrope has no gas at the next temperature: it has
    /// entered the dome.
    bool Step(double dT) {
        const double T = at_.T + dT, v = d_.fluid.GetVolumeTS(T, s_);
        if (!IsAvailable(v)) return false;
        at_ = d_.Add(line_, d_.AtTV(T, v));
        return true;
    }

    void Finish() {
        if (line_.Count() > PointsForEntropyLabel) Label(line_, s_ / Kilo);
        d_.Finish(std::move(line_));
    }

    Drawing& d_;
    const LogPhRanges& r_;
    double s_;
    double dT_;
    TCurve line_ = IsentropeStyle();
    GasPoint at_{};
};

}  // namespace

void DrawIsentropes(Drawing& drawing) {
    Drawing& d = drawing;
    const LogPhRanges& r = d.ranges;
    const double step = d.settings.SStep;
    const double sTop = d.Entropy({r.TTop, r.VTop});
    const double sDew = d.Entropy({r.TSatPMin, r.VSatPMin});
    const double sCritical = d.Entropy({d.fluid.GetCritTemperature(), d.fluid.GetCritVolume()});
    // A top right corner inside the dome has no gas, and no isentrope comes down from the top.
    const GasPoint topRight = d.GasAtPH(r.PMax, r.HAxisMax);
    const double sTopRight = IsAvailable(topRight.T) ? d.Entropy(topRight) : sTop;
    const double sBottomRight = d.Entropy(d.AtPH(r.PMin, r.HAxisMax));

    // From left to right, each kind of line takes over where the one before has stopped.
    const double first = TruncTo(sTop, step) + step;
    double s = first;
    const auto next = [&] {
        d.ShowProgress(s, first, sBottomRight);
        return s + step;
    };
    std::optional<double> lastWet;  // the highest isentrope that meets the dew line

    for (; r.HasCriticalPoint && s <= sCritical; s = next()) {
        Isentrope(d, s).UpFromCriticalIsotherm();
        if (d.settings.CO2Liquid) Isentrope(d, s).DownIntoLiquid();
    }
    for (; s < sTopRight; s = next()) {
        if (Isentrope(d, s).DownFromTop()) lastWet = s;
    }
    for (; sTopRight < sDew && s <= sDew; s = next()) {
        Isentrope(d, s).UpFromDewLine();
        lastWet = s;
    }
    for (; s <= sBottomRight; s = next()) Isentrope(d, s).UpFromBottom();

    // Where the dew line leans to the right, wet isentropes come out of the dome again below.
    // They are drawn only when the highest lies above the first entropy above the dew point at the
    // bottom; both are whole steps, so half a step tells them apart.
    if (!r.HasCriticalPoint && sTop > sDew) lastWet = TruncTo(sTop, step);
    const double firstAboveDew = TruncTo(sDew, step) + step;
    if (!lastWet || *lastWet < firstAboveDew + step / 2) return;
    for (s = firstAboveDew; s < *lastWet + step / 2; s += step) {
        Isentrope(d, s).UpFromBottomToDewLine();
        d.ShowProgress(s, sDew, *lastWet);
    }
}

}  // namespace tarvone
