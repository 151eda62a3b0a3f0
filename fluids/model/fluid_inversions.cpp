// The inverse functions of a fluid: damped Newton iterations with difference quotients.

#include <cmath>
#include <numeric>

#include "fluids/model/fluid.h"

namespace tarvone {
namespace {

constexpr int MaxPasses = 51;
constexpr int MaxVolumePasses = 101;

constexpr double TemperatureTolerance = 0.01;  // K
constexpr double RelativeTolerance = 1e-4;     // of a pressure or a volume

// Below these slopes, in SI units, a Newton step would be wild and a small move is made instead.
constexpr double FlatPressureSlope = 1e-6;
constexpr double FlatCaloricSlope = 1e-8;
constexpr double FlatTemperatureMove = 0.02;  // K

constexpr Damping VeryCautious{.factor = 0.1, .passes = 5};

}  // namespace

double TKm::GetSatTemperature(double p) {
    constexpr double PressureTolerance = 0.001;
    const double Tc = GetCritTemperature();

    double T = 0.7 * Tc;
    double f = GetSatPressure(T) - p;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        // Within a step of Tc, where some correlations end, the slope is taken below T.
        const double step = T + TemperatureStep > Tc ? -TemperatureStep : TemperatureStep;
        const double slope = (GetSatPressure(T + step) - p - f) / step;
        const double change = slope == 0 ? FlatTemperatureMove : -f / slope;
        const double before = T;
        if (slope == 0) {  // some correlations stay at pc above Tc
            T = T + change > Tc ? Tc - TemperatureTolerance : T + change;
        } else {
            T += Cautious(pass) * change;
        }
        f = GetSatPressure(T) - p;
        if (std::isnan(f) && T > Tc) {  // others end there
            T = (before + Tc) / 2;
            f = GetSatPressure(T) - p;
        }
        if (std::abs(change) < TemperatureTolerance && std::abs(f / p) < PressureTolerance) {
            return Positive(T);
        }
    }
    return Undefined;
}

// Where the first start leads to a root that is no state, the other may lead to one that is.
double TKm::GetVolume(double T, double p) const {
    const double vc = GetCritVolume();
    const VolumeSearch thin{
        .start = GasConstant() * T / p, .scale = vc, .flatShift = 0.0005, .damping = {0.2, 11}};
    const VolumeSearch dense{
        .start = 0.5 * vc, .scale = vc, .flatShift = 0.0005, .damping = {0.1, 21}};
    const bool isDense = p > 1.05 * GetCritPressure() && T < 1.1 * GetCritTemperature();

    const double v = SolveVolume(T, p, isDense ? dense : thin, Side::Gas);
    if (!std::isnan(v)) return v;
    const double other = SolveVolume(T, p, isDense ? thin : dense, Side::Gas);
    // Below Tc and above the highest pressure of a vapour the state is a compressed liquid, which
    // may lie far from either start, beyond a stretch where the isotherm's pressure is below zero.
    // The liquid's search from the saturated liquid finds it.
    const bool compressedLiquid = T < GetCritTemperature() && p > GasPressureLimit(T);
    return std::isnan(other) && compressedLiquid ? GetLiquidVolume(T, p) : other;
}

double TKm::GetGasVolume(double T, double p) const {
    const bool dome = T < GetCritTemperature() && p < GetCritPressure();
    return dome && Condenses(T, p) ? Undefined : GetVolume(T, p);
}

double TKm::SolveVolume(double T, double p, const VolumeSearch& search, Side side) const {
    const double relativeStep = 0.001 * search.scale;
    double v = search.start;
    for (int pass = 0; pass < MaxVolumePasses; ++pass) {
        const double f = GetPressure(T, v) - p;
        const double dv = relativeStep * v;
        const double slope = (GetPressure(T, v + dv) - p - f) / dv;
        const bool pressureMet = std::abs(f / p) < RelativeTolerance;
        // The slopes at v are those of the root, within the tolerance. The root is judged at the
        // pressure asked for, which decides the side of the critical pressure.
        const auto accept = [&](double root) {
            const double dT = SmoothStep(T, TemperatureStep);
            const double dpdT = (GetPressure(T + dT, v) - p - f) / dT;
            const StateSlopes slopes{.p = p, .dpdv = slope, .dpdT = dpdT};
            return IsStateOf(side, T, root, slopes, Sought::Volume) ? root : Undefined;
        };

        // Below 1 Pa the whole isotherm is that shallow, without being flat.
        if (std::abs(slope) < FlatPressureSlope && std::abs(slope) < 0.1 * p / v) {
            if (pressureMet) return accept(v);
            v *= 1 + std::copysign(search.flatShift * search.scale, slope);
        } else {
            const double fullStep = -f / slope;
            const double step = search.damping(pass) * fullStep;
            // Ending with a full step makes the result smooth in T and p, whichever pass it is
            // reached in. The heat capacities, which are difference quotients, depend on that.
            if (pressureMet && std::abs(step) < RelativeTolerance * search.start) {
                return accept(v + fullStep);
            }
            v += step;
        }
        if (v < 0.1 * search.scale) v = 0.2 * search.scale;
    }
    return Undefined;
}

GasState TKm::FindStatePS(double s, double p) const {
    return SolveState(Caloric::Entropy, s, p,
                      {.startTemperature = GetCritTemperature(),
                       .damping = Cautious,
                       .tolerance = EntropyTolerance});
}

GasState TKm::FindStatePH(double h, double p) const {
    return SolveState(Caloric::Enthalpy, h, p,
                      {.startTemperature = GetCritTemperature(),
                       .tolerance = EnthalpyTolerance,
                       .restartsNegativeVolume = true});
}

GasState TKm::SolveState(Caloric caloric, double target, double p, StateSearch search) const {
    GasState state = IterateState(caloric, target, p, search);
    if (!std::isnan(state.T)) return state;

    // Long steps can go astray in the dense gas above the critical point.
    search.startTemperature = GetCritTemperature();
    search.damping = {0.1, 31};
    state = IterateState(caloric, target, p, search);
    if (!std::isnan(state.T)) return state;

    // A compressed liquid lies far from any gas: the search begins in the liquid, on the isobar.
    // Above pc it begins halfway between the lowest temperature of the model and Tc. Below pc it
    // begins at the saturated liquid, for an equation may hold the liquid only near its bubble
    // line.
    if (p > GetCritPressure()) {
        search.startTemperature = std::midpoint(GetTMin(), GetCritTemperature());
        search.startVolume = GetVolume(search.startTemperature, p);
    } else {
        search.startTemperature = BubbleTemperatureAt(p);
        search.startVolume = std::isnan(search.startTemperature)
                                 ? Undefined
                                 : GetLiquidVolume(search.startTemperature, p);
    }
    if (std::isnan(search.startVolume)) return state;
    return IterateState(caloric, target, p, search);
}

double TKm::BubbleTemperatureAt(double p) const {
    constexpr double Tolerance = 0.01;  // K
    double cold = GetTMin(), warm = GetCritTemperature();
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): written so that a NaN fails
    if (!(p >= BubblePressureAt(cold) && p < GetCritPressure())) return Undefined;
    while (warm - cold > Tolerance) {
        const double middle = std::midpoint(cold, warm);
        (BubblePressureAt(middle) > p ? warm : cold) = middle;
    }
    return cold;
}

GasState TKm::IterateState(Caloric caloric, double target, double p,
                           const StateSearch& search) const {
    const Property property = Of(caloric);
    double T = search.startTemperature;
    double v = std::isnan(search.startVolume) ? GasConstant() * T / p : search.startVolume;
    const double volumeTolerance = RelativeTolerance * v;

    for (int pass = 0; pass < MaxPasses; ++pass) {
        const Gradient given = GradientOf(property, T, v);
        const Gradient pressure = GradientOf(&TKm::GetPressure, T, v);
        const double miss = given.value - target;
        const double dp = pressure.value - p;

        const double scale =
            search.damping(pass) / (given.dT * pressure.dv - given.dv * pressure.dT);
        const double dT = -scale * (miss * pressure.dv - dp * given.dv);
        const double dv = -scale * (dp * given.dT - miss * pressure.dT);
        if (std::abs(dT) < TemperatureTolerance && std::abs(dv) < volumeTolerance &&
            std::abs(dp) < RelativeTolerance * p && std::abs(miss) < search.tolerance) {
            // The slopes of the last pass are those of the state, within the tolerances.
            // cv = T (∂s/∂T)_v = (∂h/∂T)_v - v (∂p/∂T)_v
            const double cv =
                caloric == Caloric::Entropy ? T * given.dT : given.dT - v * pressure.dT;
            const StateSlopes slopes{
                .p = pressure.value, .dpdv = pressure.dv, .dpdT = pressure.dT, .cv = cv};
            T = Positive(T + dT);
            v += dv;
            return IsInvertedState(T, v, slopes, Sought::Temperature) ? GasState{T, v} : GasState{};
        }
        T = Positive(T + dT);
        v += dv;
        if (std::isnan(T)) break;
        if (search.restartsNegativeVolume && v < 0) v = 0.5 * GetCritVolume();
    }
    return {};
}

// An ideal gas is far too cold a start for a dense one, and may lead into the dome: there the
// search starts again from Tc. A root above Tc is the one that a start from Tc would lead to as
// well.
double TKm::GetTemperaturePV(double v, double p) const {
    const double Tc = GetCritTemperature(), vc = GetCritVolume();
    if (v < 1.5 * vc) {
        // A compressed liquid's isochore bends over as it warms: from Tc Newton's steps overshoot
        // its root towards the cold, from the model's lowest temperature they climb to it.
        const IsochoreRoot fromTc = SolveIsochore(v, p, Tc);
        const bool denserThanCritical = v < vc;
        return std::isnan(fromTc.T) && denserThanCritical ? SolveIsochore(v, p, GetTMin()).T
                                                          : fromTc.T;
    }
    const IsochoreRoot ideal = SolveIsochore(v, p, p * v / GasConstant());
    return std::isnan(ideal.T) && !(ideal.root >= Tc) ? SolveIsochore(v, p, Tc).T : ideal.T;
}

TKm::IsochoreRoot TKm::SolveIsochore(double v, double p, double start) const {
    constexpr double Step = 0.1;  // K; also the tolerance

    double T = start;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const double f = GetPressure(T, v) - p;
        const double slope = (GetPressure(T + Step, v) - p - f) / Step;
        const double dT =
            std::abs(slope) < FlatPressureSlope ? std::copysign(Step, slope) : -f / slope;
        T += dT;
        if (std::abs(f / p) < RelativeTolerance && std::abs(dT) < Step) {
            // Where the pressure falls with the temperature the equation is far out of its range.
            const double dv = 0.001 * v;
            const StateSlopes slopes{
                .p = p + f, .dpdv = (GetPressure(T - dT, v + dv) - p - f) / dv, .dpdT = slope};
            // The temperature was sought: inside the dome, where the gas at T and p would condense,
            // the isochore meets the equation's loop, and there is neither gas nor liquid.
            const bool isState = IsInvertedState(T, v, slopes, Sought::Temperature);
            return {.root = T, .T = isState ? Positive(T) : Undefined};
        }
    }
    return {.root = Undefined, .T = Undefined};
}

double TKm::GetTemperatureVS(double s, double v) const {
    return SolveTemperature(Caloric::Entropy, s, v);
}

double TKm::GetTemperatureVH(double h, double v) const {
    return SolveTemperature(Caloric::Enthalpy, h, v);
}

double TKm::SolveTemperature(Caloric caloric, double target, double v) const {
    constexpr int PassLimit = 50;
    constexpr double Step = 0.001;  // K
    const Property property = Of(caloric);

    double T = 0.95 * GetCritTemperature();
    for (int pass = 0; pass < PassLimit; ++pass) {
        const double step = SmoothStep(T, Step);
        const double value = (this->*property)(T, v);
        const double slope = ((this->*property)(T + step, v) - value) / step;
        const double dT =
            std::abs(slope) <= FlatCaloricSlope ? FlatTemperatureMove : (target - value) / slope;
        T += VeryCautious(pass) * dT;
        if (std::abs(dT) <= TemperatureTolerance) return AcceptTemperature(caloric, T, v, slope);
    }
    return Undefined;
}

// The slope of the property that was met, at the temperature before the last step, gives cv.
double TKm::AcceptTemperature(Caloric caloric, double T, double v, double slope) const {
    StateSlopes slopes = PressureSlopes(T, v);
    slopes.cv = caloric == Caloric::Entropy ? T * slope : slope - v * slopes.dpdT;
    return IsInvertedState(T, v, slopes, Sought::Temperature) ? Positive(T) : Undefined;
}

double TKm::GetVolumeTS(double T, double s) {
    constexpr int PassLimit = 50;
    constexpr double Tolerance = 0.1;    // J/(kg K)
    constexpr double LiquidStep = 1e-5;  // relative; a liquid is stiff
    // Relative. A liquid is so stiff that a volume 1e-4 off misses its pressure by bars, more than
    // a compressed state may lie above its vapour pressure: its search ends on the volume alone.
    constexpr double LiquidTolerance = 1e-9;
    const double vc = GetCritVolume(), Tc = GetCritTemperature();

    // The step of the difference quotient is also the tolerance of the volume of the gas.
    const auto search = [&](double v, double step, Side side) {
        const bool liquid = side == Side::Liquid;
        for (int pass = 0; pass < PassLimit; ++pass) {
            const double value = GetEntropy(T, v);
            const bool entropyMet = !liquid && std::abs(s - value) <= Tolerance;
            if (entropyMet && pass == 0) return AcceptVolume(T, v, Undefined, side);

            const double slope = (GetEntropy(T, v + step) - value) / step;
            const double dv = std::abs(slope) <= FlatCaloricSlope ? 5 * step : (s - value) / slope;
            v += VeryCautious(pass) * dv;
            const double volumeTolerance = liquid ? LiquidTolerance * v : step;
            if (entropyMet || std::abs(dv) <= volumeTolerance) {
                return AcceptVolume(T, v, slope, side);
            }
        }
        return Undefined;
    };
    // From the vapour the search may cross the loop into a dense root that no liquid has: far out
    // of an equation's range its entropy need not rise with the volume. It takes the gas alone.
    const double vg = T < Tc ? GetSatVapourVolume(T) : Undefined;
    const double v = search(T < 0.95 * Tc ? vg : vc, 0.001 * vc, Side::Gas);
    // Below the saturated vapour's entropy lie the wet states and the compressed liquids, which
    // the search finds from the saturated liquid.
    if (!std::isnan(v) || !(s < GetEntropy(T, vg))) return v;
    const double vl = GetSatLiquidVolume(T);
    return search(vl, LiquidStep * vl, Side::Liquid);
}

// The root of an isotherm whose pressure follows from it, found from the side given. By Maxwell's
// relation the entropy's slope in v, where the search has it, is (∂p/∂T)_v.
double TKm::AcceptVolume(double T, double v, double dsdv, Side from) const {
    StateSlopes slopes = PressureSlopes(T, v);
    if (!std::isnan(dsdv)) slopes.dpdT = dsdv;
    const bool isState = from == Side::Gas
                             ? IsStateOf(Side::Gas, T, v, slopes, Sought::VolumeAndPressure)
                             : IsInvertedState(T, v, slopes, Sought::VolumeAndPressure);
    return isState ? Positive(v) : Undefined;
}

// From the saturated vapour's volume on, the state is the gas without a test: that is most rows of
// a table. Above Tc the volume is taken as typed, whatever the fits give for a saturated vapour
// there.
double TKm::GetStatePressure(double T, double v) {
    if (!(T < GetCritTemperature())) return Positive(GetPressure(T, v));
    const double vapour = GetSatVapourVolume(T);
    if (v >= vapour) return Positive(GetPressure(T, v));
    const StateSlopes slopes = PressureSlopes(T, v);
    return IsInvertedState(T, v, slopes, Sought::VolumeAndPressure) ? Positive(slopes.p)
                                                                    : Undefined;
}

}  // namespace tarvone
