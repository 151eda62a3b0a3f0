#pragma once

// The virial equation of humid air: P v / (R T) = 1 + B / v + C / v², with v and B in cm³/mol.

namespace tarvone {

inline constexpr double AirGasConstant = 8314410;  // Pa cm³/(mol K)

/// The coefficients between molecules of dry air (a) and of water (w), or their slopes per K.
struct Virials {
    double Baa, Baw, Bww;
    double Caaa, Caaw, Caww, Cwww;

    // Those of the mixture with the mole fractions xa and xw.
    double B(double xa, double xw) const;
    double C(double xa, double xw) const;
};

struct MoistAirVirials {
    Virials value;
    Virials slope;
};

MoistAirVirials MoistAirVirialCoefficients(double T);

}  // namespace tarvone
