#pragma once

#include <cstdint>
#include <variant>

#include "app/cycle/cycle_record.h"
#include "fluids/refrigerant.h"

namespace tarvone {

/// Why inputs make no cycle.
enum class CycleFault : std::uint8_t {
    LoadsMissing,
    NoTemperatureLift,
    PIntOutside,
    SuctionDropTooLarge,
    NoExpansion,
    SubcooledToEvaporation,
    SubcooledToIntermediate,
    StateNotAvailable,
    NoCapacity,
};

/// The inputs with their state points and results filled in.
std::variant<CycleRecord, CycleFault> CalculateCycle(CycleRecord inputs, TRefrigerant& fluid);

/// PInt in bar: a temperature stands for its dew pressure, and may have none (NAValue).
double SpecifiedPressure(const CycleRecord& inputs, TRefrigerant& fluid);

/// The size of a plant that runs a calculated cycle.
struct TestValues {
    double Qe = 0;    ///< kW
    double Qc = 0;    ///< kW
    double MLow = 0;  ///< kg/s
    double MHigh = 0;
};

/// The plant of which one value is `given`; all zero when there is no such plant.
TestValues TestFrom(double TestValues::*given, double value, const CycleRecord& cycle);

}  // namespace tarvone
