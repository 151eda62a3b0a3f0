#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tarvone {
namespace {

int Saturate(double whole) {
    if (std::isnan(whole)) return 0;
    return static_cast<int>(std::clamp<double>(whole, -IntegerLimit, IntegerLimit));
}

}  // namespace

int Round(double x) {
    return Saturate(std::nearbyint(x));
}

int Trunc(double x) {
    return Saturate(std::trunc(x));
}

double Log10(double x) {
    return std::log10(x);
}

double Power10(double x) {
    // Up to 10^22 a power of ten is a double, and the quotient 1 / 10^n is rounded to the same
    // double as the literal 1e-n. The tables and axes ask for these many times.
    constexpr int ExactPowers = 22;
    if (x == std::trunc(x) && std::abs(x) <= ExactPowers) {
        double power = 1;
        for (int n = 0; n < std::abs(x); ++n) power *= 10;
        return x < 0 ? 1 / power : power;
    }
    // pow may miss the last bit (1e23); reading the literal does not.
    if (x == std::trunc(x) && std::abs(x) <= std::numeric_limits<double>::max_exponent10) {
        const std::string literal = "1e" + std::to_string(static_cast<int>(x));
        double power = 0;
        std::from_chars(literal.data(), literal.data() + literal.size(), power);
        if (power != 0) return power;
    }
    return std::pow(10.0, x);
}

Decade SplitDecade(double x) {
    if (x == 0 || !std::isfinite(x)) return {};

    // The shortest text that reads back as x holds both answers: "d.ddde±nn".
    std::array<char, 32> text{};
    std::to_chars(text.data(), &text.back(), std::abs(x), std::chars_format::scientific);
    const char* exponent = std::ranges::find(text, 'e') + 1;
    return {.c = text[0] - '0' + 1, .n = static_cast<int>(std::strtol(exponent, nullptr, 10))};
}

}  // namespace tarvone
