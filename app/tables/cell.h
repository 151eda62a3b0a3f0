#pragma once

#include <QString>

#include "app/common/units.h"
#include "fluids/not_available.h"

// What the cells of both tables have in common.

namespace tarvone {

inline const QString NotAvailableText = QStringLiteral("N/A");

/// K. Less than this between two temperatures is rounding error.
inline constexpr double RoundingError = 1e-9;

/// The unit in which a table shows an SI value.
struct DisplayUnit {
    double size = 1;  ///< in SI units
    double zero = 0;  ///< in SI units

    /// NAValue stays NAValue.
    constexpr double FromSI(double value) const {
        return IsAvailable(value) ? (value - zero) / size : NAValue;
    }
    constexpr double ToSI(double value) const { return value * size + zero; }
};

inline constexpr DisplayUnit InSI;
inline constexpr DisplayUnit InCelsius{.zero = ZeroCelsius};
inline constexpr DisplayUnit InBar{.size = PaPerBar};
inline constexpr DisplayUnit InKilo{.size = Kilo};
inline constexpr DisplayUnit InMilli{.size = 1 / Kilo};

}  // namespace tarvone
