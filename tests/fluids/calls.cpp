/*
 * Adapts the methods of a refrigerant and the free functions for humid air to one call shape: a
 * fluid and a vector of doubles in, one double out. Two templates do the wrapping, one for
 * operations that return their value and one for those that write results through reference
 * parameters. The two tables store the wrapped calls by name, so a test can loop over them without
 * knowing a signature. The remaining functions supply the fluids and the names to run them on.
 */
#include "tests/fluids/calls.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <type_traits>

#include "fluids/humid_air.h"

namespace tarvone {
namespace {

using R = TRefrigerant;

// Inputs must count every parameter of the method, since a member pointer carries no default
// arguments; a wrong count does not compile.
template <int Inputs>
Call Result(auto method) {
    return {Inputs, [method](R& fluid, const std::vector<double>& arguments) {
                // The length is fixed at compile time because std::apply needs it to unpack the
                // values into separate arguments. With Inputs of 0 nothing is copied and the
                // method is called without arguments.
                std::array<double, Inputs> values;
                // The size of the vector is not checked here: the caller must pass at least
                // argumentCount values, and further ones are ignored.
                std::copy_n(arguments.begin(), Inputs, values.begin());
                return std::apply([&](auto... each) { return (fluid.*method)(each...); }, values);
            }};
}

// Expects an operation that takes its inputs first and then its outputs by reference. The output
// index counts from 0 among the outputs alone and must stay below Outputs. For "FlashPH.x",
// Output<2, 2> with index 1 lays out four values, two inputs and two outputs, and returns values[2
// + 1], the last.
template <int Inputs, int Outputs, class Operation>
Call Output(Operation operation, int output) {
    return {Inputs, [=]([[maybe_unused]] R& fluid, const std::vector<double>& arguments) {
                // The braces set the output slots to zero, so none is indeterminate before the
                // operation runs.
                std::array<double, Inputs + Outputs> values{};
                std::copy_n(arguments.begin(), Inputs, values.begin());
                if constexpr (std::is_member_pointer_v<Operation>) {
                    // The elements are taken by reference so that the operation writes its outputs
                    // straight into the array.
                    std::apply([&](auto&... each) { (fluid.*operation)(each...); }, values);
                } else {
                    // A free function needs no lambda: std::apply on an lvalue array already
                    // passes references to its elements.
                    std::apply(operation, values);
                }
                return values[Inputs + output];
            }};
}

}  // namespace

const std::map<std::string, Call>& FluidCalls() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::map<std::string, Call> calls{
        {"GetCritTemperature", Result<0>(&R::GetCritTemperature)},
        {"GetCritPressure", Result<0>(&R::GetCritPressure)},
        {"GetCritVolume", Result<0>(&R::GetCritVolume)},
        {"GetTMin", Result<0>(&R::GetTMin)},
        {"GetTMax", Result<0>(&R::GetTMax)},
        {"GetPMin", Result<0>(&R::GetPMin)},
        {"GetPMax", Result<0>(&R::GetPMax)},
        {"GetSatPressure", Result<1>(&R::GetSatPressure)},
        {"GetSatPressureSlope", Result<1>(&R::GetSatPressureSlope)},
        {"GetSatTemperature", Result<1>(&R::GetSatTemperature)},
        {"GetBubblePressure", Result<1>(&R::GetBubblePressure)},
        {"GetBubbleTemperature", Result<1>(&R::GetBubbleTemperature)},
        {"GetHeatOfEvaporation", Result<1>(&R::GetHeatOfEvaporation)},
        {"GetSatVapourVolume", Result<1>(&R::GetSatVapourVolume)},
        {"GetSatStateFromEntropy.T", Output<1, 3>(&R::GetSatStateFromEntropy, 0)},
        {"GetSatStateFromEntropy.p", Output<1, 3>(&R::GetSatStateFromEntropy, 1)},
        {"GetSatStateFromEntropy.v", Output<1, 3>(&R::GetSatStateFromEntropy, 2)},
        {"GetSatLiquidVolume", Result<1>(&R::GetSatLiquidVolume)},
        {"GetSatLiquidEnthalpy", Result<1>(&R::GetSatLiquidEnthalpy)},
        {"GetSatLiquidEntropy", Result<1>(&R::GetSatLiquidEntropy)},
        {"GetLiquidCp", Result<1>(&R::GetLiquidCp)},
        {"GetLiquidVolume", Result<2>(&R::GetLiquidVolume)},
        {"GetPressure", Result<2>(&R::GetPressure)},
        {"GetEnthalpy", Result<2>(&R::GetEnthalpy)},
        {"GetEntropy", Result<2>(&R::GetEntropy)},
        {"GetGasCv", Result<2>(&R::GetGasCv)},
        {"GetVolume", Result<2>(&R::GetVolume)},
        {"GetGasVolume", Result<2>(&R::GetGasVolume)},
        {"GetEnthalpyTP", Result<2>(&R::GetEnthalpyTP)},
        {"GetEntropyTP", Result<2>(&R::GetEntropyTP)},
        {"GetGasCp", Result<2>(&R::GetGasCp)},
        {"GetSoundVelocity", Result<3>(&R::GetSoundVelocity)},
        {"GetTemperaturePV", Result<2>(&R::GetTemperaturePV)},
        {"GetTemperatureVS", Result<2>(&R::GetTemperatureVS)},
        {"GetTemperatureVH", Result<2>(&R::GetTemperatureVH)},
        {"GetVolumeTS", Result<2>(&R::GetVolumeTS)},
        {"GetStatePressure", Result<2>(&R::GetStatePressure)},
        {"FindStatePS.T", Output<2, 2>(&R::FindStatePS, 0)},
        {"FindStatePS.v", Output<2, 2>(&R::FindStatePS, 1)},
        {"FindStatePH.T", Output<2, 2>(&R::FindStatePH, 0)},
        {"FindStatePH.v", Output<2, 2>(&R::FindStatePH, 1)},
        {"FlashPH.T", Output<2, 2>(&R::FlashPH, 0)},
        {"FlashPH.x", Output<2, 2>(&R::FlashPH, 1)},
        {"FlashPS.T", Output<2, 2>(&R::FlashPS, 0)},
        {"FlashPS.x", Output<2, 2>(&R::FlashPS, 1)},
        {"FlashTH.p", Output<2, 2>(&R::FlashTH, 0)},
        {"FlashTH.x", Output<2, 2>(&R::FlashTH, 1)},
        {"GetGasViscosity", Result<2>(&R::GetGasViscosity)},
        {"GetGasConductivity", Result<2>(&R::GetGasConductivity)},
        {"GetLiquidViscosity", Result<1>(&R::GetLiquidViscosity)},
        {"GetLiquidConductivity", Result<1>(&R::GetLiquidConductivity)},
    };
    return calls;
}

const std::map<std::string, Call>& AirCalls() {
    static const std::map<std::string, Call> calls{
        {"WaterSaturationPressure.pws", Output<1, 1>(WaterSaturationPressure, 0)},
        {"SatStateAir.xs", Output<2, 2>(SatStateAir, 0)},
        {"SatStateAir.Is", Output<2, 2>(SatStateAir, 1)},
        {"DryAirEnthalpy.I", Output<2, 1>(DryAirEnthalpy, 0)},
        {"MoistAirEnthalpy.I", Output<3, 1>(MoistAirEnthalpy, 0)},
        {"StateAtRelHum.x", Output<3, 2>(StateAtRelHum, 0)},
        {"StateAtRelHum.I", Output<3, 2>(StateAtRelHum, 1)},
    };
    return calls;
}

// Each call makes a new fluid that the caller owns and may alter, as the flash test does with
// SetComposition.
TRefrigerant Fluid(std::string_view rNumber) {
    TRefrigerant fluid;
    fluid.SetRNumber(rNumber);
    return fluid;
}

std::vector<std::string> RNumbers(RefrigCategory anyOf) {
    std::vector<std::string> names;
    // Asks for R numbers because Fluid selects by them; the parameterised tests also use them as
    // test names.
    TRefrigerant::ListRefrigerantsByCategory(names, anyOf, false, kindRNumber);
    return names;
}

}  // namespace tarvone
