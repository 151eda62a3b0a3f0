#pragma once

#include <QString>

#include "app/common/units.h"
#include "fluids/refrigerant.h"
#include "plot/model/plot_geometry.h"

namespace tarvone {

/// What the user chooses of a log(p)-h diagram.
struct LogPhSettings {
    double UnitFactor = PaPerBar;  ///< Pa per unit of the diagram's pressures
    double PMin = 0;               ///< in that unit
    double PMax = 0;
    double TMax = 0;         ///< the highest labelled isotherm, °C
    double TStep = 0;        ///< K
    double TNumInt = 0;      ///< between labelled isotherms, K
    bool CO2Liquid = false;  ///< isotherms and isentropes go on into the liquid
    double TLiq = 0;         ///< the lowest of those isotherms, °C
    double SStep = 0;        ///< J/(kg K)
    double HStep = 0;        ///< kJ/kg
    double HNumInt = 0;      ///< only carried from file to file
    double HZeroFac = 0;     ///< steps of HStep added at the left edge
    int IsochoreSeries = 1;  ///< 1 to 3, from the densest
    int QualitySeries = 1;   ///< likewise
    bool SupHeatOnly = false;

    bool operator==(const LogPhSettings&) const = default;
};

/// The two-phase families to draw for a zeotropic blend.
struct TwoPhaseChoices {
    bool WantIsentropes = false;
    bool WantIsotherms = false;
    bool WantQuality = false;
};

// What the settings may be, whatever the fluid.
inline constexpr Range TemperatureSteps{2, 100};
inline constexpr Range CaloricSteps{10, 10000};
inline constexpr Range ZeroFactors{-1.7e308, 10000};
inline constexpr Range SeriesNumbers{1, 3};

LogPhSettings DefaultSettings(const TRefrigerant& fluid);

/// Whether it is the factor of bar or of kPa.
bool IsPressureUnit(double unitFactor);
bool IsInBar(double unitFactor);

/// "Bar" or "kPa".
QString UnitText(double unitFactor);

/// Whether the fluid's two-phase states come from flashes: it is a zeotrope, and modelled as one.
bool HasFlashModel(const TRefrigerant& fluid);

}  // namespace tarvone
