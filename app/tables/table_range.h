#pragma once

#include "app/tables/properties.h"
#include "app/tables/steps.h"

namespace tarvone {

inline constexpr int MaxTableRows = 1'000'000;

/// The grid of a property table, in the units of its pair's columns.
struct TableRange {
    Steps first;
    Steps second;
    int pair = 1;  ///< counts VariablePairs from 1

    const VariablePair& Variables() const { return VariablePairs.at(pair - 1); }
    double RowCount() const { return first.Count() * second.Count(); }
};

struct Limits {
    double lowest = 0;
    double highest = 0;
};

/// What may be entered for an independent variable, and what is proposed.
struct VariableRange {
    Limits values;
    Limits step;
    Steps proposed;  ///< within the limits
};

VariableRange DefaultVariableRange(TRefrigerant& fluid, Variable variable);

}  // namespace tarvone
