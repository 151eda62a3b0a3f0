#pragma once

#include <cstdint>

namespace tarvone {

/// The log(p)-h diagram that suits a fluid.
struct LogPhDefaults {
    std::uint8_t UnitKpa = 0;         // 0: the two pressures are in bar, otherwise in kPa
    double PMin = 0;                  // lowest pressure
    double PMax = 0;                  // highest pressure
    double TMax = 0;                  // highest isotherm, °C
    double TStep = 0;                 // between isotherms, K
    double TNumInt = 0;               // between numbered isotherms, K
    double SStep = 0;                 // between isentropes, J/(kg K)
    double HStep = 0;                 // between enthalpy grid lines, kJ/kg
    double HNumInt = 0;               // between numbered grid lines, kJ/kg
    double HZeroFac = 0;              // enthalpy zero factor
    std::uint8_t IsochoreSeries = 1;  // which series of isochores is drawn
    std::uint8_t QualitySeries = 1;   // which series of quality lines is drawn
    std::uint8_t SupHeatOnly = 0;     // nonzero: only the superheated area is shown

    bool operator==(const LogPhDefaults&) const = default;
};

}  // namespace tarvone
