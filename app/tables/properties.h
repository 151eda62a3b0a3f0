#pragma once

#include <array>
#include <cstdint>

#include "app/tables/cell.h"
#include "fluids/refrigerant.h"

// The variables over which a property table runs, and the properties that it can show.

namespace tarvone {

/// A state of a fluid: T in K, p in Pa. Either may be NAValue.
struct TVarObj {
    double T = NAValue;
    double p = NAValue;
};

enum class Variable { Temperature, Pressure, Volume, Entropy, Enthalpy };

/// The column of an independent variable.
struct InputColumn {
    Variable variable;
    const char* name;
    const char* unit;
    DisplayUnit scale;
    int decimals;
};

struct VariablePair {
    const char* caption;
    std::array<InputColumn, 2> columns;
    TVarObj (*state)(TRefrigerant& fluid, double first, double second);  ///< from SI values
};

/// Which of a row's state a property depends on.
enum class StateUse : std::uint8_t { Temperature, Pressure, Both };

/// A property in SI, from a state's T and p, of which it may read only one.
struct PropertyValue {
    /// Not explicit: the table's rows are written as the functions, which read both.
    constexpr PropertyValue(double (*of)(TRefrigerant& fluid, double T, double p),
                            StateUse reads = StateUse::Both)
        : of(of), reads(reads) {}

    double (*of)(TRefrigerant& fluid, double T, double p);
    StateUse reads;
};

struct DependentProperty {
    const char* name;
    const char* unit;
    DisplayUnit scale;
    PropertyValue value;
};

extern const std::array<VariablePair, 8> VariablePairs;
extern const std::array<DependentProperty, 19> DependentProperties;

/// x1 and x2 are in the units of the pair's columns.
TVarObj StateFromInputs(TRefrigerant& fluid, const VariablePair& pair, double x1, double x2);

/// In the property's unit. NAValue, too, when what the property reads of the state is not available
/// or outside the fluid's range: a wet row, whose inversion gives no T or no p, still has those of
/// its properties that need only the other.
double ComputeDependentProperty(TRefrigerant& fluid, const DependentProperty& property,
                                const TVarObj& state);

}  // namespace tarvone
