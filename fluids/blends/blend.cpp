/*
 * Gives a blend's properties per kilogram by wrapping a molar cubic equation of state. Gas and
 * liquid states build a Mixture at the temperature and the present Composition, and convert
 * volumes and results with the molar mass. Saturation queries go through two caches, one for
 * bubble points and one for dew points, or through fitted pressure curves where the blend has
 * them. Flashes take both ends of the two-phase range from these caches. The bubble, dew and flash
 * searches store the phase compositions they find, so LiquidComposition and VapourComposition each
 * reflect the latest search that wrote them.
 */
#include "fluids/blends/blend.h"

#include <cmath>
#include <utility>

namespace tarvone {
namespace {

// The fit yields kPa; the factor 1000 turns it into Pa.
double FittedPressure(const BlendFit::PressureFit& c, double T) {
    return 1000 * std::exp(c[0] + c[1] / T + c[2] * std::log(T) + c[3] * Square(T));
}

}  // namespace

// The base is initialised before equation_, so PseudoCriticalData still reads the parameter before
// it is moved from. Keep it out of any initialiser that runs after the move.
TKmMixture::TKmMixture(const RefrigerantRow& row, CubicEquation equation, const CompositionArray& z,
                       const std::optional<BlendFit>& fit)
    : TKm(row, fit ? fit->constants : equation.PseudoCriticalData(z)),
      equation_(std::move(equation)),
      fit_(fit) {
    Composition = VapourComposition = LiquidComposition = z;
}

// v is in m³/kg and the equation wants m³/kmol, hence the factor M. Enthalpy and entropy below
// also divide by M to come back from per kmol to per kg.
double TKmMixture::GetPressure(double T, double v) const {
    return At(T).GetMolarPressure(GetMolarMass() * v);
}

double TKmMixture::GetEnthalpy(double T, double v) const {
    return At(T).GetMolarEnthalpy(GetMolarMass() * v) / GetMolarMass();
}

double TKmMixture::GetEntropy(double T, double v) const {
    return At(T).GetMolarEntropy(GetMolarMass() * v) / GetMolarMass();
}

double TKmMixture::GetVolume(double T, double p) const {
    return RootOf(Root::Vapour, T, p);
}

double TKmMixture::GetLiquidVolume(double T, double p) const {
    return RootOf(Root::Liquid, T, p);
}

// Where the cubic has a single real root, both values of Root yield the same volume, so the root
// alone does not tell which phase it is. IsStateOf decides that, and a volume that fails on its
// side becomes Undefined.
double TKmMixture::RootOf(Root root, double T, double p) const {
    const Mixture mixture = At(T);
    const double M = GetMolarMass();
    const double V = mixture.GetMolarVolume(root, p);
    // With V = M v, the slope in specific volume is M times the molar one; the slope in T at fixed
    // volume needs no factor.
    const StateSlopes slopes{.p = p,
                             .dpdv = M * mixture.GetMolarPressureSlope(V),
                             .dpdT = mixture.GetMolarPressureTemperatureSlope(V)};
    const Side side = root == Root::Vapour ? Side::Gas : Side::Liquid;
    return IsStateOf(side, T, V / M, slopes, Sought::Volume) ? V / M : Undefined;
}

// Sound knows the true molar mass of the present composition, not the blend's fixed one.
double TKmMixture::GetSoundVelocity(double T, double, double p) const {
    constexpr double RelativeVolumeStep = 0.01;
    // The square of the velocity goes as 1 / M, so the correction is a root: with a fixed mass of
    // 100 and a present one of 81, the factor is 10 / 9.
    const double massRatio = GetMolarMass() / equation_.PseudoCriticalData(Composition).M;
    return std::sqrt(massRatio) * SoundVelocity(T, GetVolume(T, p), p, RelativeVolumeStep);
}

// Both searches hold their tolerance per kmol.
GasState TKmMixture::FindStatePS(double s, double p) const {
    return SolveState(Caloric::Entropy, s, p,
                      {.startTemperature = equation_.PseudoCriticalData(Composition).Tc,
                       .damping = {0.2, 11},
                       .tolerance = EntropyTolerance / GetMolarMass()});
}

GasState TKmMixture::FindStatePH(double h, double p) const {
    // Starts a fifth below the mean critical temperature, such as at 280 K for 350 K, whereas the
    // entropy search starts at that temperature itself.
    return SolveState(Caloric::Enthalpy, h, p,
                      {.startTemperature = 0.8 * equation_.PseudoCriticalData(Composition).Tc,
                       .damping = {0.2, 10},
                       .tolerance = EnthalpyTolerance / GetMolarMass()});
}

const SaturationPoint& TKmMixture::SaturationLine::At(const TKmMixture& blend, Variable given,
                                                      double value) {
    const CompositionArray& z = blend.Composition;
    // Each given variable has its own slot, so a query by temperature does not displace the answer
    // for a pressure. The composition is part of the key, which keeps an answer for another
    // mixture from being reused.
    return (given == Pressure ? atPressure_ : atTemperature_).Get({value, z}, [&] {
        return search_(blend.equation_, given, value, z);
    });
}

Conditions TKmMixture::BubblePoint(Variable given, double value) {
    const SaturationPoint& point = bubbleLine_.At(*this, given, value);
    // Written on a cached answer too, because a flash may have overwritten the field since that
    // point was found.
    VapourComposition = point.incipient;
    return point.at;
}

Conditions TKmMixture::DewPoint(Variable given, double value) {
    const SaturationPoint& point = dewLine_.At(*this, given, value);
    LiquidComposition = point.incipient;
    return point.at;
}

double TKmMixture::GetSatPressure(double T) {
    // Only the path without a fit runs the dew search, and with it updates LiquidComposition.
    return fit_ ? FittedPressure(fit_->dew, T) : DewPoint(Temperature, T).p;
}

const SaturationPoint* TKmMixture::SaturationLine::Kept(Variable given, double value,
                                                        const CompositionArray& z) const {
    // Looks up without searching; callers must handle null.
    return (given == Pressure ? atPressure_ : atTemperature_).Find({value, z});
}

// Without a fit, as GetSatPressure finds it, but keeping no phase. The searches mostly ask it at
// the temperature whose dew point GetSatPressure has just found.
double TKmMixture::DewPressure(double T) const {
    if (fit_) return FittedPressure(fit_->dew, T);
    const SaturationPoint* kept = dewLine_.Kept(Temperature, T, Composition);
    return kept ? kept->at.p : CalcDewPoint(equation_, Temperature, T, Composition).at.p;
}

// As GetBubblePressure finds it, keeping no phase.
double TKmMixture::BubblePressureAt(double T) const {
    if (fit_) return FittedPressure(fit_->bubble, T);
    const SaturationPoint* kept = bubbleLine_.Kept(Temperature, T, Composition);
    // On a miss the point is computed but not stored, as this method is const and the cache is
    // filled only through At.
    return kept ? kept->at.p : CalcBubblePoint(equation_, Temperature, T, Composition).at.p;
}

double TKmMixture::BubbleTemperatureAt(double p) const {
    if (fit_) return TKm::BubbleTemperatureAt(p);
    const SaturationPoint* kept = bubbleLine_.Kept(Pressure, p, Composition);
    return kept ? kept->at.T : CalcBubblePoint(equation_, Pressure, p, Composition).at.T;
}

// A fitted dew pressure lies a little off the equation's own dew point, which GetSatTemperature
// gives, and the equation's vapour reaches down to that: where the fit says that the gas condenses,
// the equation has the last word. Asking it only then keeps the test cheap.
bool TKmMixture::Condenses(double T, double p) const {
    if (!TKm::Condenses(T, p)) return false;
    return !fit_ ||
           p > (1 + PressureMargin) * CalcDewPoint(equation_, Temperature, T, Composition).at.p;
}

double TKmMixture::GetBubblePressure(double T) {
    return fit_ ? FittedPressure(fit_->bubble, T) : BubblePoint(Temperature, T).p;
}

double TKmMixture::GetSatTemperature(double p) {
    return DewPoint(Pressure, p).T;
}

double TKmMixture::GetBubbleTemperature(double p) {
    return BubblePoint(Pressure, p).T;
}

// Along the isobar that ends at the dew point of T.
double TKmMixture::GetHeatOfEvaporation(double T) {
    // At constant pressure a zeotropic blend boils over a range of temperatures. The vapour is
    // therefore taken at T, but the liquid at the bubble temperature of the same p, not at T.
    const double p = GetSatPressure(T);
    return NonNegative(GetEnthalpy(T, GetSatVapourVolume(T)) -
                       GetSatLiquidEnthalpy(GetBubbleTemperature(p)));
}

double TKmMixture::GetSatLiquidVolume(double T) {
    // Uses the bubble pressure, at which the liquid is saturated; the dew pressure of the same T
    // belongs to the vapour.
    return GetLiquidVolume(T, GetBubblePressure(T));
}

double TKmMixture::GetSatLiquidEnthalpy(double T) {
    return GetEnthalpy(T, GetSatLiquidVolume(T));
}

double TKmMixture::GetSatLiquidEntropy(double T) {
    return GetEntropy(T, GetSatLiquidVolume(T));
}

double TKmMixture::GetLiquidCp(double T) {
    // Held fixed for both enthalpies, which makes the quotient a heat capacity at constant
    // pressure. It is the equation's own bubble pressure even for a fitted blend, and asking the
    // cache directly leaves VapourComposition alone.
    const double p = bubbleLine_.At(*this, Temperature, T).at.p;
    const auto enthalpy = [&](double at) { return GetEnthalpy(at, GetLiquidVolume(at, p)); };
    // May be negative: with a component of Tc = 400 K, a step that would cross 280 K goes
    // downwards instead. The difference and dT then both change sign, so the quotient holds.
    const double dT = SmoothStep(T, TemperatureStep);
    return Positive((enthalpy(T + dT) - enthalpy(T)) / dT);
}

// Reads both caches without touching the phase compositions, so further flashes at the same value
// and composition repeat neither search.
TwoPhaseRange TKmMixture::RangeAt(Variable given, double value) {
    return {.equation = equation_,
            .z = Composition,
            .given = given,
            .bubble = bubbleLine_.At(*this, given, value),
            .dew = dewLine_.At(*this, given, value)};
}

void TKmMixture::KeepPhases(const BlendState& state) {
    LiquidComposition = state.liquid;
    VapourComposition = state.vapour;
}

FlashResult TKmMixture::Flash(Variable given, double value, CaloricProperty property,
                              double perKilogram) {
    const BlendState state =
        CalcFlash(RangeAt(given, value), property, GetMolarMass() * perKilogram);
    KeepPhases(state);
    // The call binds before .*, so this picks the condition that was not given: T for a flash at
    // given pressure, p for one at given temperature.
    return {state.at.*Other(given), state.quality};
}

FlashResult TKmMixture::FlashPH(double p, double h) {
    return Flash(Pressure, p, &Mixture::GetMolarEnthalpy, h);
}

FlashResult TKmMixture::FlashPS(double p, double s) {
    return Flash(Pressure, p, &Mixture::GetMolarEntropy, s);
}

FlashResult TKmMixture::FlashTH(double T, double h) {
    return Flash(Temperature, T, &Mixture::GetMolarEnthalpy, h);
}

double TKmMixture::GetTwoPhaseQuality(double T, double p) {
    // T and p are both known here, so no caloric property takes part.
    const BlendState state = CalcTwoPhaseQuality(RangeAt(Temperature, T), p);
    KeepPhases(state);
    return state.quality;
}

}  // namespace tarvone
