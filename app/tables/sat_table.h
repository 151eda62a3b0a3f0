#pragma once

#include <array>
#include <vector>

#include <QString>

#include "app/document/gauge.h"
#include "fluids/refrigerant.h"

namespace tarvone {

/// In °C.
struct SatTableRange {
    double TMax = 0;
    double TMin = 0;
    double TStep = 1;
};

struct SatColumn {
    const char* name;
    const char* unit;
    int precision;  ///< significant digits, and the column's width in characters
    int decimals;   ///< at the top of the table; small values add more
};

inline constexpr int SatColumnCount = 9;
inline constexpr std::array<SatColumn, SatColumnCount> SatColumns{{
    {"T", "°C", 10, 2},
    {"P", "Bar", 9, 3},
    {"VL", "dm^3/kg", 8, 4},
    {"Vg", "m^3/kg", 9, 5},
    {"Hl", "kJ/kg", 9, 2},
    {"Hg", "kJ/kg", 9, 2},
    {"R", "kJ/kg", 8, 2},
    {"Sl", "kJ/(kg K)", 8, 4},
    {"Sg", "kJ/(kg K)", 8, 4},
}};

using SatRow = std::array<QString, SatColumnCount>;

/// A saturation table as the texts that are shown, printed and saved.
struct SatTable {
    QString fullName;
    QString reference;
    std::vector<SatRow> rows;

    /// The lines that name the fluid and the source of its data.
    std::array<QString, 2> Heading() const;

    /// The columns' names, and their units.
    static std::array<SatRow, 2> HeaderRows();
};

/// The table ends with the critical state when one more step would pass it.
SatTable ComputeSatTable(const SatTableRange& range, TRefrigerant& fluid, Gauge& gauge);

/// The temperatures for which a fluid has a saturation table, in °C with the two decimals shown.
struct SatTableLimits {
    double lowest = 0;
    double highest = 0;
    bool endsAtCriticalPoint = true;
};

SatTableLimits LimitsOfSatTable(const TRefrigerant& fluid);
SatTableRange DefaultSatTableRange(TRefrigerant& fluid);

}  // namespace tarvone
