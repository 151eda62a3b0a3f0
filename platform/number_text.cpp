#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/numbers.h"

namespace tarvone {
namespace {

constexpr int MinPrecision = 2;
constexpr int MaxPrecision = 18;
constexpr int MaxDecimals = 40;
constexpr int SmallestPlainExponent = -5;

std::string Print(double magnitude, std::chars_format format, int decimals) {
    std::array<char, MaxPrecision + MaxDecimals + 8> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), magnitude, format, decimals).ptr};
}

/// The fewest significant digits that read back as `magnitude`. A double holds no more: further
/// digits would show the error of its binary form, 1.69999999999999994E308 for 1.7E308.
int DigitsHeld(double magnitude) {
    std::array<char, 32> text{};
    const std::string_view shortest(
        text.data(),
        std::to_chars(text.begin(), text.end(), magnitude, std::chars_format::scientific).ptr);
    const std::string_view mantissa = shortest.substr(0, shortest.find('e'));
    return static_cast<int>(std::ranges::count_if(mantissa, [](char c) { return c != '.'; }));
}

/// A magnitude rounded to a number of significant digits, no more than it holds: d.ddd times
/// 10^exponent.
struct Significant {
    std::string digits;
    int exponent;

    Significant(double magnitude, int count)
        : digits(Print(magnitude, std::chars_format::scientific,
                       std::min(count, DigitsHeld(magnitude)) - 1)) {
        const std::size_t mark = digits.find('e');
        exponent = static_cast<int>(std::strtol(&digits[mark + 1], nullptr, 10));
        digits.erase(mark);
        std::erase(digits, '.');
    }

    void DropTrailingZeros() {
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    }

    std::string Scientific() const {
        std::string text = digits;
        if (text.size() > 1) text.insert(1, 1, '.');
        return text + 'E' + std::to_string(exponent);
    }

    std::string Plain(int decimals) const {
        std::string text;
        for (int place = std::max(exponent, 0); place >= -decimals; --place) {
            if (place == -1) text += '.';
            const int index = exponent - place;
            text += index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
        }
        return text;
    }
};

QString WithSignOf(double x, const std::string& magnitude) {
    const QString text = QString::fromStdString(magnitude);
    const bool isZero = magnitude.find_first_of("123456789") == std::string::npos;
    return x < 0 && !isZero ? '-' + text : text;
}

QString NotFinite(double x) {
    if (std::isnan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}

}  // namespace

QString FormatFixed(double x, int precision, int decimals) {
    if (!std::isfinite(x)) return NotFinite(x);
    precision = std::clamp(precision, MinPrecision, MaxPrecision);
    decimals = std::clamp(decimals, 0, MaxDecimals);

    // A fixed text of no more digits than the precision is already the value to show: rounding to
    // significant digits would round x at the same place or a finer one, and keep it below 10^k
    // for the text's k whole digits. Below 10^MaxPrecision the text fits.
    if (std::abs(x) < Power10(MaxPrecision)) {
        const std::string fixed = Print(std::abs(x), std::chars_format::fixed, decimals);
        const auto wholeDigits = static_cast<int>(std::min(fixed.find('.'), fixed.size()));
        if (wholeDigits + decimals <= precision) return WithSignOf(x, fixed);
    }
    const Significant rounded(std::abs(x), precision);
    if (rounded.exponent >= precision) return FormatGeneral(x, precision);
    // The value is rounded once, at whichever limit comes first.
    const bool precisionLimits = rounded.exponent + 1 + decimals > precision;
    return WithSignOf(x, precisionLimits ? rounded.Plain(decimals)
                                         : Print(std::abs(x), std::chars_format::fixed, decimals));
}

QString FormatGeneral(double x, int precision) {
    if (!std::isfinite(x)) return NotFinite(x);
    precision = std::clamp(precision, MinPrecision, MaxPrecision);

    Significant rounded(std::abs(x), precision);
    rounded.DropTrailingZeros();
    if (rounded.exponent >= precision || rounded.exponent < SmallestPlainExponent) {
        return WithSignOf(x, rounded.Scientific());
    }
    const int decimals = static_cast<int>(rounded.digits.size()) - 1 - rounded.exponent;
    return WithSignOf(x, rounded.Plain(std::max(decimals, 0)));
}

QString FormatExponential(double x, int decimals) {
    if (!std::isfinite(x)) return NotFinite(x);
    const int count = std::clamp(decimals, 0, MaxDecimals) + 1;

    Significant rounded(std::abs(x), std::min(count, MaxPrecision));
    rounded.digits.resize(count, '0');
    return WithSignOf(x, rounded.Scientific());
}

std::optional<double> ParseNumber(QStringView text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    return ParseNumber(std::string_view(bytes.data(), bytes.size()));
}

std::optional<double> ParseNumber(std::string_view text) {
    constexpr std::string_view Blanks =
        " \t\n\v\f\r\x85\xA0";  // the Latin-1 ones of QChar::isSpace
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(Blanks) + 1));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    double x = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(x)) {
        return std::nullopt;
    }
    return x;
}

QString RemoveBlanks(QString text) {
    return text.remove(' ');
}

}  // namespace tarvone
