/*
 * Words the state under the pointer as captions with number texts, putting NA where a value lies
 * outside the range in which it exists.
 */
#include "app/shell/readout.h"

#include "app/common/units.h"
#include "fluids/not_available.h"
#include "platform/number_text.h"

namespace tarvone {
namespace {

constexpr double LowestEnthalpy = -1e9;     // kJ/kg
constexpr double HighestHumidity = 100.01;  // %, saturation with room for an iteration's error

QString FixedOrNA(bool exists, double value, int precision, int decimals) {
    return exists ? FormatFixed(value, precision, decimals) : QStringLiteral("NA");
}

// Smaller pressures get more decimals: 0.05 has three, 0.1 to 10 have two, and 12 has one.
QString PressureText(double p) {
    if (p > 10) return FormatFixed(p, 8, 1);
    return FormatFixed(p, 5, p >= 0.1 ? 2 : 3);
}

}  // namespace

Readout LogPhReadout(double T, double p, double h, double XorV, double s, bool isQuality) {
    return {
        {"T=", FixedOrNA(T > -ZeroCelsius, T, 7, 3)},
        {"p=", PressureText(p)},
        {"h=", FormatFixed(h, 8, 2)},
        {isQuality ? "x=" : "v=", FixedOrNA(XorV > 0, XorV, 7, 5)},
        {"s=", FixedOrNA(IsAvailable(s), s, 7, 3)},
    };
}

// The tests are put so that a NaN fails them and reads NA. A phi of 100.005 still shows as a
// number, while 100.02 does not.
Readout IxReadout(double x, double I, double T, double phi) {
    return {
        {"x=", FormatFixed(x, 6, 5)},
        {"I=", FixedOrNA(I > LowestEnthalpy, I, 8, 2)},
        {"T=", FixedOrNA(T > -ZeroCelsius, T, 7, 2)},
        {"φ=", FixedOrNA(phi <= HighestHumidity, phi, 6, 2)},
    };
}

}  // namespace tarvone
