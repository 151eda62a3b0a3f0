#include "app/tables/properties.h"

namespace tarvone {
namespace {

using Fluid = TRefrigerant;

constexpr InputColumn TColumn{Variable::Temperature, "T", "[Deg. C]", InCelsius, 3};
constexpr InputColumn PColumn{Variable::Pressure, "p", "[Bar]", InBar, 3};
constexpr InputColumn VColumn{Variable::Volume, "v", "[m^3/kg]", InSI, 8};
constexpr InputColumn ShortVColumn{Variable::Volume, "v", "[m^3/kg]", InSI, 3};
constexpr InputColumn SColumn{Variable::Entropy, "s", "[J/(kg K)]", InSI, 3};
constexpr InputColumn HColumn{Variable::Enthalpy, "h", "[kJ/kg]", InKilo, 3};

TVarObj FromTP(Fluid&, double T, double p) {
    return {T, p};
}

/// The state at a temperature and a volume that an inversion found.
TVarObj AtTV(Fluid& fluid, double T, double v) {
    return {T, AllValuesValid({T, v}) ? fluid.GetPressure(T, v) : NAValue};
}

// The fluid library decides the state of a typed volume: the gas, a compressed liquid that its
// liquid door gives, or, inside the dome, none.
TVarObj FromTV(Fluid& fluid, double T, double v) {
    return {T, fluid.GetStatePressure(T, v)};
}

TVarObj FromTS(Fluid& fluid, double T, double s) {
    return AtTV(fluid, T, fluid.GetVolumeTS(T, s));
}

TVarObj FromPV(Fluid& fluid, double p, double v) {
    return {fluid.GetTemperaturePV(v, p), p};
}

TVarObj FromPS(Fluid& fluid, double p, double s) {
    double T = NAValue;
    double v = NAValue;
    fluid.FindStatePS(s, p, T, v);
    return {T, p};
}

TVarObj FromPH(Fluid& fluid, double p, double h) {
    double T = NAValue;
    double v = NAValue;
    fluid.FindStatePH(h, p, T, v);
    return {T, p};
}

TVarObj FromVS(Fluid& fluid, double v, double s) {
    return AtTV(fluid, fluid.GetTemperatureVS(s, v), v);
}

TVarObj FromVH(Fluid& fluid, double v, double h) {
    return AtTV(fluid, fluid.GetTemperatureVH(h, v), v);
}

// These give the fluid's methods the signature of DependentProperty::value, and say which of the
// state they read. There is no saturation beyond the critical point, whatever the correlations
// extrapolate to, nor below the fluid's lowest temperature.

template <auto Method>
constexpr PropertyValue SaturatedAtT{
    [](Fluid& fluid, double T, double) {
        return T <= fluid.GetCritTemperature() + RoundingError ? (fluid.*Method)(T) : NAValue;
    },
    StateUse::Temperature};

/// Method gives a saturation temperature at p.
template <auto Method>
constexpr PropertyValue SaturatedAtP{
    [](Fluid& fluid, double, double p) {
        const double T = p <= fluid.GetCritPressure() ? (fluid.*Method)(p) : NAValue;
        return T >= fluid.GetTMin() - RoundingError ? T : NAValue;
    },
    StateUse::Pressure};

// A (T, p) on the liquid side of the dew line has no gas, although the equation of state may have
// a root on its vapour branch there.
template <auto Method>
constexpr PropertyValue OfGas{[](Fluid& fluid, double T, double p) {
    return IsAvailable(fluid.GetGasVolume(T, p)) ? (fluid.*Method)(T, p) : NAValue;
}};

constexpr PropertyValue GasCv{[](Fluid& fluid, double T, double p) {
    const double v = fluid.GetGasVolume(T, p);
    return IsAvailable(v) ? fluid.GetGasCv(T, v) : NAValue;
}};

double SoundVelocity(Fluid& fluid, double T, double p) {
    const double v = fluid.GetGasVolume(T, p);
    return IsAvailable(v) ? fluid.GetSoundVelocity(T, v, p) : NAValue;
}

/// The fits of the heat capacities turn negative where they are stretched too far.
template <const PropertyValue& Property>
constexpr PropertyValue Positive{[](Fluid& fluid, double T, double p) {
                                     const double value = Property.of(fluid, T, p);
                                     return value > 0 ? value : NAValue;
                                 },
                                 Property.reads};

}  // namespace

const std::array<VariablePair, 8> VariablePairs{{
    {"T [°C] , p [bar]", {TColumn, PColumn}, FromTP},
    {"T [°C] , v [m^3/kg]", {TColumn, ShortVColumn}, FromTV},
    {"T [°C] , s [J/(kg K)]", {TColumn, SColumn}, FromTS},
    {"p [Bar] , v [m^3/kg]", {PColumn, VColumn}, FromPV},
    {"p [Bar] , s [J/(kg K)]", {PColumn, SColumn}, FromPS},
    {"p [Bar] , h [kJ/kg]", {PColumn, HColumn}, FromPH},
    {"v [m^3/kg] , s [J/(kg K)]", {VColumn, SColumn}, FromVS},
    {"v [m^3/kg] , h [kJ/kg]", {VColumn, HColumn}, FromVH},
}};

const std::array<DependentProperty, 19> DependentProperties{{
    {"P saturated vapour", "[Bar]", InBar, SaturatedAtT<&Fluid::GetSatPressure>},
    {"P saturated liquid", "[Bar]", InBar, SaturatedAtT<&Fluid::GetBubblePressure>},
    {"T saturated vapour", "[Deg. C]", InCelsius, SaturatedAtP<&Fluid::GetSatTemperature>},
    {"T saturated liquid", "[Deg. C]", InCelsius, SaturatedAtP<&Fluid::GetBubbleTemperature>},
    {"H gas", "[kJ/kg]", InKilo, OfGas<&Fluid::GetEnthalpyTP>},
    {"H saturated liquid", "[kJ/kg]", InKilo, SaturatedAtT<&Fluid::GetSatLiquidEnthalpy>},
    {"S gas", "[kJ/(kg K)]", InKilo, OfGas<&Fluid::GetEntropyTP>},
    {"S saturated liquid", "[kJ/(kg K)]", InKilo, SaturatedAtT<&Fluid::GetSatLiquidEntropy>},
    {"v liquid", "[dm^3/kg]", InMilli, SaturatedAtT<&Fluid::GetSatLiquidVolume>},
    {"v gas", "[m^3/kg]", InSI, OfGas<&Fluid::GetGasVolume>},
    {"Cp liquid", "[kJ/(kg K)]", InKilo, Positive<SaturatedAtT<&Fluid::GetLiquidCp>>},
    {"Cp gas", "[kJ/(kg K)]", InKilo, Positive<OfGas<&Fluid::GetGasCp>>},
    {"Cv gas", "[kJ/(kg K)]", InKilo, Positive<GasCv>},
    {"Sound velocity", "[m/s]", InSI, SoundVelocity},
    {"Viscosity liquid", "[kg/(m s)]", InSI, SaturatedAtT<&Fluid::GetLiquidViscosity>},
    {"Viscosity gas", "[kg/(m s)]", InSI, OfGas<&Fluid::GetGasViscosity>},
    {"Conductivity liquid", "[W/(m K)]", InSI, SaturatedAtT<&Fluid::GetLiquidConductivity>},
    {"Conductivity gas", "[W/(m K)]", InSI, OfGas<&Fluid::GetGasConductivity>},
    {"Heat of evap.", "[kJ/kg]", InKilo, SaturatedAtT<&Fluid::GetHeatOfEvaporation>},
}};

TVarObj StateFromInputs(TRefrigerant& fluid, const VariablePair& pair, double x1, double x2) {
    return pair.state(fluid, pair.columns[0].scale.ToSI(x1), pair.columns[1].scale.ToSI(x2));
}

double ComputeDependentProperty(TRefrigerant& fluid, const DependentProperty& property,
                                const TVarObj& state) {
    // The inversions give only states, but a typed temperature may lie outside the correlations.
    const bool hasT =
        state.T >= fluid.GetTMin() - RoundingError && state.T <= fluid.GetTMax() + RoundingError;
    const bool hasP = state.p > 0;
    const auto [of, reads] = property.value;
    const bool known =
        (hasT || reads == StateUse::Pressure) && (hasP || reads == StateUse::Temperature);
    return known ? property.scale.FromSI(of(fluid, state.T, state.p)) : NAValue;
}

}  // namespace tarvone
