#pragma once

#include <array>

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

struct DependentProperty {
    const char* name;
    const char* unit;
    DisplayUnit scale;
    double (*value)(TRefrigerant& fluid, double T, double p);  ///< in SI
};

extern const std::array<VariablePair, 8> VariablePairs;
extern const std::array<DependentProperty, 19> DependentProperties;

/// x1 and x2 are in the units of the pair's columns.
TVarObj StateFromInputs(TRefrigerant& fluid, const VariablePair& pair, double x1, double x2);

/// In the property's unit. NAValue, too, when the state is outside the fluid's range.
double ComputeDependentProperty(TRefrigerant& fluid, const DependentProperty& property,
                                const TVarObj& state);

}  // namespace tarvone
