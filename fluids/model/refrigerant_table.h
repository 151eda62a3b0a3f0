#pragma once

#include <span>
#include <string>
#include <string_view>

#include "fluids/logph_defaults.h"
#include "fluids/refrig_category.h"

namespace tarvone {

struct FluidConstants {
    double Tc = 0;  // critical temperature, K
    double pc = 0;  // critical pressure, Pa
    double vc = 0;  // critical volume, m³/kg
    double M = 0;   // molar mass, kg/kmol
};

/// Where the model of a fluid holds. The lowest pressure is the saturation pressure at TMin.
struct FluidLimits {
    double TMin;            // K
    double TMax = 1273.15;  // K
    double PMax;            // Pa
};

/// All that is known of a fluid apart from its equations.
struct RefrigerantRow {
    std::string_view RNumber;
    std::string_view Formula;
    std::string_view ChemicalName;
    RefrigCategory category;
    FluidConstants constants;  // empty for a blend that has them from its components or its fit
    FluidLimits limits;
    std::string_view reference;  // where the equations are published
    LogPhDefaults diagram;

    std::string FullName() const;
};

/// The built-in fluids. Plot files store a fluid's index, its place here counted from 1, so a new
/// fluid goes to the end.
std::span<const RefrigerantRow> RefrigerantTable();

}  // namespace tarvone
