// The saturated vapour of a given entropy: a search along the dew line.

#include <cmath>

#include "fluids/model/fluid.h"

namespace tarvone {
namespace {

constexpr double DewEntropyStep = 0.1;            // K, of the slope of the dew line's entropy
constexpr double DewTemperatureTolerance = 0.05;  // K

}  // namespace

// The three outputs belong to one saturated vapour: each search returns a state that it has
// evaluated, not one that a last step would have led to.
SaturatedVapour TKm::GetSatStateFromEntropy(double s) {
    const SaturatedVapour found = SolveDewEntropy(s);
    return std::isnan(found.T) ? ScanDewEntropy(s) : found;
}

TKm::DewEntropy TKm::DewEntropyAt(double T) {
    const double p = GetSatPressure(T);
    const double v = GetVolume(T, p);
    return {.vapour = {T, p, v}, .s = GetEntropy(T, v)};
}

// Newton's method along the dew line, from 0.8 Tc.
SaturatedVapour TKm::SolveDewEntropy(double s) {
    constexpr int PassLimit = 50;

    const double Tc = GetCritTemperature();
    double T = 0.8 * Tc;
    for (int pass = 0; pass < PassLimit; ++pass) {
        const DewEntropy at = DewEntropyAt(T);
        const double step = SmoothStep(T, DewEntropyStep);
        const double slope = (DewEntropyAt(T + step).s - at.s) / step;
        const double dT = (s - at.s) / slope;
        if (!std::isfinite(dT)) break;
        if (std::abs(dT) <= DewTemperatureTolerance && std::abs(s - at.s) <= EntropyTolerance) {
            // The last step is short, and takes T to the entropy's accuracy: the vapour that it
            // leads to is evaluated too, and kept where it meets s better.
            const DewEntropy last = DewEntropyAt(T + dT);
            return AcceptedVapour(std::abs(s - last.s) <= std::abs(s - at.s) ? last.vapour
                                                                             : at.vapour);
        }
        // No vapour is saturated above Tc: where the entropy asks for more, the search goes only
        // halfway there.
        const double next = T + Cautious(pass) * dT;
        T = next < Tc ? next : (T + Tc) / 2;
    }
    return {};
}

// Where Newton's method strays, as on a dew line whose entropy has a maximum or whose vapour ends
// short of Tc, the dew line is searched from Tc down for the first temperature at which its
// entropy passes s.
SaturatedVapour TKm::ScanDewEntropy(double s) {
    constexpr int ScanPoints = 48;
    constexpr double BelowCritical = 0.01;  // K

    const double top = GetCritTemperature() - BelowCritical;
    DewEntropy warmer = DewEntropyAt(top);
    for (int i = 1; i <= ScanPoints; ++i) {
        const DewEntropy colder = DewEntropyAt(std::lerp(top, GetTMin(), 1.0 * i / ScanPoints));
        if (std::isnan(warmer.s) && !std::isnan(colder.s)) warmer = WarmestDewState(colder, warmer);
        if ((warmer.s - s) * (colder.s - s) <= 0) {
            const SaturatedVapour found = BisectDewEntropy(s, colder, warmer);
            if (!std::isnan(found.T)) return found;
        }
        warmer = colder;
    }
    return {};
}

// Where the model's vapour ends below Tc, the end of the dew line lies between a vapour and a
// temperature without one.
TKm::DewEntropy TKm::WarmestDewState(DewEntropy vapour, DewEntropy none) {
    constexpr int Halvings = 16;
    for (int pass = 0; pass < Halvings; ++pass) {
        const DewEntropy middle = DewEntropyAt((vapour.vapour.T + none.vapour.T) / 2);
        (std::isnan(middle.s) ? none : vapour) = middle;
    }
    return vapour;
}

SaturatedVapour TKm::BisectDewEntropy(double s, DewEntropy colder, DewEntropy warmer) {
    constexpr int Halvings = 40;
    // Where the dew line's entropy is nearly level, a small miss of s is a large one of T: the
    // interval is narrowed in T.
    constexpr double Narrow = 1e-4;  // K

    const bool risesWithT = warmer.s > colder.s;
    for (int pass = 0; pass < Halvings; ++pass) {
        const DewEntropy middle = DewEntropyAt((colder.vapour.T + warmer.vapour.T) / 2);
        if (std::isnan(middle.s)) break;
        const double miss = s - middle.s;
        if (miss == 0 || warmer.vapour.T - colder.vapour.T <= Narrow) {
            return std::abs(miss) <= EntropyTolerance ? AcceptedVapour(middle.vapour)
                                                      : SaturatedVapour{};
        }
        ((miss > 0) == risesWithT ? colder : warmer) = middle;
    }
    return {};
}

// A temperature that was sought: the vapour must also lie within the model's range.
SaturatedVapour TKm::AcceptedVapour(const SaturatedVapour& vapour) const {
    const auto [T, p, v] = vapour;
    StateSlopes slopes = PressureSlopes(T, v);
    slopes.cv = T * TemperatureSlope(&TKm::GetEntropy, T, v);
    return IsStateOf(Side::Gas, T, v, slopes, Sought::Temperature) ? vapour : SaturatedVapour{};
}

}  // namespace tarvone
