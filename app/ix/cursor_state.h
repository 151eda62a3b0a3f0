#pragma once

#include "plot/model/plot_geometry.h"

namespace tarvone {

/// The air at a point of an I-x diagram.
struct IxState {
    static constexpr double NoTemperature = -300;
    static constexpr double NoHumidity = 2;  ///< also in the fog region

    double x;                  ///< kg/kg
    double I;                  ///< kJ/kg of dry air
    double t = NoTemperature;  ///< °C
    double phi = NoHumidity;   ///< fraction
};

/// For a chart of the inclination H and the total pressure PB in Pa. Near atmospheric pressure the
/// air is taken as an ideal gas. At every pressure the temperature of fog is that of saturated air
/// at PB, as the real gas, with its water or, below 0 °C, its ice.
IxState IxStateAt(TCoordinate point, double H, double PB);

}  // namespace tarvone
