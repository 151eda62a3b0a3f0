/*
 * Computes enthalpy, humidity ratio and saturation states of humid air from a virial equation of
 * state in which the gas mixture is described by mole fractions. The helpers in the unnamed
 * namespace work on plain numbers, where an unusable input travels through the arithmetic as
 * Undefined. The public functions turn arguments into that form on entry and results back into
 * NAValue on exit, or delegate to one that does. Saturated and dry air are special cases of the
 * general states. No state is kept between calls.
 */
#include "fluids/humid_air.h"

#include "fluids/air/condensed_water.h"
#include "fluids/air/enhancement_factor.h"
#include "fluids/air/virial_coefficients.h"
#include "fluids/guard.h"
#include "fluids/numerics/cubic_roots.h"
#include "fluids/numerics/polynomial.h"

namespace tarvone {
namespace {

constexpr double MolarMassRatio = 0.62198;   // of water to dry air
constexpr double DryAirMolarMass = 28.9645;  // g/mol
constexpr double WaterMolarMass = 18.01528;  // g/mol

double AdmitPositive(double argument) {
    return Positive(Admit(argument));
}

// Converts kg of water per kg of dry air to a mole fraction: x = 0.01 gives 0.01 / 0.63198 =
// 0.0158.
double VapourFraction(double x) {
    return x / (MolarMassRatio + x);
}

/// J/mol.
double MoistAirIdealEnthalpy(double T, double xa, double xw) {
    const double air = Polynomial(
        {6.3290874, 28.709015, 0.0026431805, -1.0405863e-05, 1.866041e-08, -9.7843331e-12}, T);
    const double water = Polynomial(
        {-0.005008, 32.491829, 0.0065576345, -2.6442147e-05, 5.1751789e-08, -3.1541624e-11}, T);
    // The constants shift the zero points. At 273.15 K the air term is still about +8 J/mol; the
    // real-gas departure added by the caller offsets that for dry air at 1 atm.
    return xa * (air - 7914.1982) + xw * (water + 35994.17);
}

/// The gas root of the virial equation, in cm³/mol.
double MoistAirMolarVolume(double T, double B, double C, double P) {
    const double ideal = AirGasConstant * T / P;
    // P v / (R T) = 1 + B/v + C/v², multiplied out, is the cubic v³ - ideal v² - ideal B v - ideal
    // C = 0, whose coefficients after the leading 1 are passed here.
    return Positive(LargestRealRoot(-ideal, -ideal * B, -ideal * C));
}

/// In kJ/kg, of air whose vapour has the mole fraction xw. Undefined where no dry air is left.
double MoistAirEnthalpyPerDryAir(double T, double P, double xw, const MoistAirVirials& virials) {
    const double xa = Positive(1 - xw);
    const double B = virials.value.B(xa, xw), dB = virials.slope.B(xa, xw);
    const double C = virials.value.C(xa, xw), dC = virials.slope.C(xa, xw);
    const double v = MoistAirMolarVolume(T, B, C, P);
    // R T is in cm³ Pa/mol, so 1e-6 makes it J/mol. The slopes are those of the virials with
    // respect to T.
    const double departure =
        1e-6 * AirGasConstant * T * ((B - T * dB) / v + (C - T / 2 * dC) / Square(v));
    return (MoistAirIdealEnthalpy(T, xa, xw) + departure) / (DryAirMolarMass * xa);
}

/// In kJ/kg: the saturated vapour's, less the heat of evaporation or sublimation that the
/// Clausius-Clapeyron equation gives with the vapour pressure, and then compressed from the vapour
/// pressure to P.
double CondensedWaterEnthalpy(double T, double P) {
    const double pws = WaterVapourPressure(T);
    const MoistAirVirials virials = MoistAirVirialCoefficients(T);
    const double B = virials.value.Bww, dB = virials.slope.Bww;
    const double C = virials.value.Cwww, dC = virials.slope.Cwww;
    const double vVapour = MoistAirMolarVolume(T, B, C, pws);
    // The one-argument CondensedWaterVolume returns mol/cm³, hence the reciprocal.
    const double vCondensed = 1 / CondensedWaterVolume(T);  // cm³/mol
    const double hVapour =
        MoistAirIdealEnthalpy(T, 0, 1) +
        1e-6 * AirGasConstant * T * ((B - T * dB) / vVapour + (C - T / 2 * dC) / Square(vVapour));
    const double heatOfEvaporation =
        1e-6 * T * (vVapour - vCondensed) * WaterVapourPressureSlope(T);
    // The condensed volume is taken as constant under pressure: 18 cm³/mol over 100000 Pa adds 1.8
    // J/mol.
    const double compression = 1e-6 * vCondensed * (P - pws);
    return (hVapour - heatOfEvaporation + compression) / WaterMolarMass;  // J/mol to kJ/kg
}

}  // namespace

void WaterSaturationPressure(double T, double& pws) {
    // The inner call has one argument and so picks the overload that returns the value, not this
    // function.
    pws = Publish(WaterVapourPressure(AdmitPositive(T)));
}

void WaterCompressibility(double T, double& kappa) {
    kappa = Publish(WaterCompressibility(AdmitPositive(T)));
}

void AirHenryConstant(double T, double& beta) {
    beta = Publish(AirHenryConstant(AdmitPositive(T)));
}

void CondensedWaterVolume(double T, double& rhoc) {
    rhoc = Publish(CondensedWaterVolume(AdmitPositive(T)));
}

void MoleFractionsFromHumidity(double x, double& xw, double& xa) {
    const double fraction = VapourFraction(Admit(x));
    xw = Publish(fraction);
    xa = Publish(1 - fraction);
}

void HumidityRatioFromFractions(double xw, double xa, double& x) {
    x = Publish(MolarMassRatio * Admit(xw) / AdmitPositive(xa));
}

void MoistAirIdealEnthalpy(double T, double xa, double xw, double& h0) {
    h0 = Publish(MoistAirIdealEnthalpy(AdmitPositive(T), Admit(xa), Admit(xw)));
}

void SatStateAir(double T, double P, double& xs, double& Is) {
    StateAtRelHum(T, P, 1, xs, Is);
}

void DryAirEnthalpy(double T, double P, double& I) {
    MoistAirEnthalpy(T, P, 0, I);
}

void MoistAirEnthalpy(double T, double P, double x, double& I) {
    T = AdmitPositive(T);
    const double xw = VapourFraction(Admit(x));
    I = Publish(MoistAirEnthalpyPerDryAir(T, AdmitPositive(P), xw, MoistAirVirialCoefficients(T)));
}

void CondensedWaterEnthalpy(double T, double P, double& hc) {
    hc = Publish(CondensedWaterEnthalpy(AdmitPositive(T), AdmitPositive(P)));
}

void StateAtRelHum(double T, double P, double phi, double& x, double& I) {
    T = AdmitPositive(T);
    P = AdmitPositive(P);
    const MoistAirVirials virials = MoistAirVirialCoefficients(T);
    // phi scales the mole fraction, not the humidity ratio: with xws = 0.02, phi = 0.5 gives xw =
    // 0.01 and x = 0.00628, slightly under half of xs = 0.01269.
    const double xw = Admit(phi) * EnhancementFactor(T, P, virials.value).xws;
    I = Publish(MoistAirEnthalpyPerDryAir(T, P, xw, virials));
    HumidityRatioFromFractions(IsAvailable(I) ? xw : NAValue, 1 - xw, x);
}

}  // namespace tarvone
