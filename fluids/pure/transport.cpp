#include "fluids/pure/transport.h"

#include <algorithm>

namespace tarvone {
namespace {

constexpr double DilutePressure = 100e3;  // Pa

/// Where the two fits hold at pressures closer than this, in Pa, the line through them is too steep
/// to be followed beyond them: it has a pole at the boiling point.
constexpr double PoleWidth = 50e3;

}  // namespace

double GasTransportFit::Interpolate(double T, double p, double psat) const {
    double weight = logarithmic ? std::log(p / DilutePressure) / std::log(psat / DilutePressure)
                                : (p - DilutePressure) / (psat - DilutePressure);
    if (std::abs(psat - DilutePressure) <= PoleWidth) weight = std::clamp(weight, 0.0, 1.0);
    return (1 - weight) * dilute(T) + weight * saturated(T);
}

}  // namespace tarvone
