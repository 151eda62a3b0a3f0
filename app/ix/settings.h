#pragma once

#include <optional>

#include <QByteArray>

#include "plot/model/plot_geometry.h"

namespace tarvone {

/// What the user chooses of an I-x diagram. The defaults are those of the set-up dialog.
struct IxSettings {
    double PB = 101325;  ///< total pressure, Pa
    double T1 = 0;       ///< lowest temperature on the saturation curve, °C
    double T2 = 20;      ///< highest temperature on the saturation curve, °C
    double T3 = 25;      ///< the isotherm through the upper right corner, °C
    double H = 2500;     ///< the chart plots I - H x, so isenthalps have the slope -H; kJ/kg
    double NH = 40;      ///< most isenthalps on the I axis
    double NT = 50;      ///< most isotherms from T1 to T3
    double NX = 20;      ///< most grid lines of x
    double DRH = 0.1;    ///< between curves of relative humidity, as a fraction

    bool operator==(const IxSettings&) const = default;
};

// What the settings may be, in the units of IxSettings.
inline constexpr Range IxPressures{101325, 50e5};
inline constexpr Range IxTemperatures{-100, 263};
inline constexpr Range IxInclinations{-1.7e308, 1.7e308};
inline constexpr Range IxLineCounts{1, 100};
inline constexpr Range IxGridCounts{1, 200};
inline constexpr Range IxHumiditySteps{0.01, 0.5};

/// The content of an .ixd file.
QByteArray WriteIxdFile(const IxSettings& settings);

/// Nothing when the bytes are not a whole .ixd file with every value in its range.
std::optional<IxSettings> ReadIxdFile(const QByteArray& bytes);

}  // namespace tarvone
