#include "fluids/model/fluid.h"

#include <cmath>

#include "fluids/model/physical_constants.h"

namespace tarvone {
namespace {

constexpr double RelativeVolumeStep = 0.001;  // of a difference quotient
constexpr double LiquidCpStep = 0.1;          // K

/// T / Tc below which the vapour is thin, and the fits of the saturation line may disagree.
constexpr double ThinVapour = 0.4;

}  // namespace

double TKm::GasConstant() const {
    return UniversalGasConstant / GetMolarMass();
}

double TKm::SmoothStep(double, double step) const {
    return step;
}

double TKm::TemperatureSlope(Property property, double T, double v) const {
    const double dT = SmoothStep(T, TemperatureStep);
    return ((this->*property)(T + dT, v) - (this->*property)(T, v)) / dT;
}

TKm::Gradient TKm::GradientOf(Property property, double T, double v) const {
    const double dT = SmoothStep(T, TemperatureStep);
    const double dv = RelativeVolumeStep * v;
    const double value = (this->*property)(T, v);
    return {.value = value,
            .dT = ((this->*property)(T + dT, v) - value) / dT,
            .dv = ((this->*property)(T, v + dv) - value) / dv};
}

TKm::StateSlopes TKm::PressureSlopes(double T, double v) const {
    const Gradient pressure = GradientOf(&TKm::GetPressure, T, v);
    return {.p = pressure.value, .dpdv = pressure.dv, .dpdT = pressure.dT};
}

double TKm::GetBubblePressure(double T) {
    return GetSatPressure(T);
}

double TKm::GetBubbleTemperature(double p) {
    return GetSatTemperature(p);
}

// A saturated state asks for its vapour several times: for the volume itself, the heat of
// evaporation and the liquid's enthalpy and entropy. Each answer costs a search and a state test,
// so the last one is kept, for the temperature and the composition it was found at. A table asks
// for it on every row: the dew pressure is needed only for a new search, unless the dew point
// leaves the phases' compositions, which the caller may read next.
double TKm::GetSatVapourVolume(double T) {
    if (!DewPointSetsLiquidComposition()) {
        if (const double* kept = satVapour_.Find({T, Composition})) return *kept;
    }
    const double p = GetSatPressure(T);
    return satVapour_.Get({T, Composition}, [&] { return GetVolume(T, p); });
}

double TKm::ClapeyronHeat(double T) {
    return ClapeyronHeat(T, GetSatVapourVolume(T), GetSatLiquidVolume(T));
}

// Far below Tc, where the vapour is thin, the fits can disagree so much that the liquid's
// enthalpy, which is the vapour's less r, falls as T rises. There r is not the heat of
// evaporation of any fluid, nor h' and s' a liquid's. The test costs a second saturated state,
// and is made only that far down.
double TKm::GetHeatOfEvaporation(double T) {
    const double r = ClapeyronHeat(T);
    if (T >= ThinVapour * GetCritTemperature()) return r;

    const double warmer = T + LiquidCpStep;
    const double rise = GetEnthalpy(warmer, GetSatVapourVolume(warmer)) - ClapeyronHeat(warmer) -
                        (GetEnthalpy(T, GetSatVapourVolume(T)) - r);
    return rise > 0 ? r : Undefined;
}

double TKm::GetSatLiquidEnthalpy(double T) {
    return GetEnthalpy(T, GetSatVapourVolume(T)) - GetHeatOfEvaporation(T);
}

double TKm::GetSatLiquidEntropy(double T) {
    return GetEntropy(T, GetSatVapourVolume(T)) - GetHeatOfEvaporation(T) / T;
}

// Where the vapour is thin, a liquid takes more heat to warm than its vapour does, so that its heat
// of evaporation falls as it warms. Where the fits give a rising r, h' rises only as far as they
// drift apart, and that is no liquid's heat capacity.
double TKm::GetLiquidCp(double T) {
    const double warmer = T + LiquidCpStep;
    const bool thin = T < ThinVapour * GetCritTemperature();
    if (thin && !(GetHeatOfEvaporation(warmer) < GetHeatOfEvaporation(T))) return Undefined;
    const double rise = GetSatLiquidEnthalpy(warmer) - GetSatLiquidEnthalpy(T);
    return Positive(rise / LiquidCpStep);
}

double TKm::GetEnthalpyTP(double T, double p) const {
    return GetEnthalpy(T, GetVolume(T, p));
}

double TKm::GetEntropyTP(double T, double p) const {
    return GetEntropy(T, GetVolume(T, p));
}

double TKm::GetGasCp(double T, double p) const {
    const double dT = SmoothStep(T, TemperatureStep);
    return Positive((GetEnthalpyTP(T + dT, p) - GetEnthalpyTP(T, p)) / dT);
}

double TKm::GetGasCv(double T, double v) const {
    return Positive(TemperatureSlope(&TKm::GetEnthalpy, T, v) -
                    v * TemperatureSlope(&TKm::GetPressure, T, v));
}

double TKm::GetSoundVelocity(double T, double v, double p) const {
    return SoundVelocity(T, v, p, RelativeVolumeStep);
}

double TKm::SoundVelocity(double T, double v, double p, double volumeStep) const {
    const double dv = volumeStep * v;
    const double dpdv = (GetPressure(T, v + dv) - GetPressure(T, v)) / dv;
    return std::sqrt(-v * v * GetGasCp(T, p) / GetGasCv(T, v) * dpdv);
}

FlashResult TKm::FlashPH(double p, double h) {
    const double T = GetSatTemperature(p);
    return {T, (h - GetSatLiquidEnthalpy(T)) / GetHeatOfEvaporation(T)};
}

FlashResult TKm::FlashPS(double p, double s) {
    const double T = GetSatTemperature(p);
    return {T, (s - GetSatLiquidEntropy(T)) * T / GetHeatOfEvaporation(T)};
}

FlashResult TKm::FlashTH(double T, double h) {
    return {GetSatPressure(T), (h - GetSatLiquidEnthalpy(T)) / GetHeatOfEvaporation(T)};
}

double TKm::GetTwoPhaseQuality(double, double) {
    return Undefined;
}

}  // namespace tarvone
