#pragma once

#include <optional>
#include <string_view>

#include <QString>

// Numbers as text. The decimal separator is the point, whatever the locale. Halves round to the
// even digit, a precision is limited to 2..18 significant digits, and no zero has a minus sign.

namespace tarvone {

/// At most `precision` significant digits and exactly `decimals` decimals: 7.30. An integer part
/// of more than `precision` digits switches to scientific notation: 3.4E2.
QString FormatFixed(double x, int precision, int decimals);

/// At most `precision` significant digits without trailing zeros. Scientific notation is used when
/// the integer part needs more digits than that, and below 0.00001.
QString FormatGeneral(double x, int precision = 15);

/// Scientific notation with `decimals` decimals in the mantissa: 1.23E4, 1.23E-3, 0.00E0.
QString FormatExponential(double x, int decimals);

/// The finite number that the whole text spells, blanks around it aside.
std::optional<double> ParseNumber(QStringView text);

/// The same for Latin-1 text, without a copy, for files of millions of numbers.
std::optional<double> ParseNumber(std::string_view text);

QString RemoveBlanks(QString text);

}  // namespace tarvone
