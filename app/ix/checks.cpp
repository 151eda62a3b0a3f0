/*
 * Brings entered settings into a state from which a chart can be drawn, reporting corrections
 * through two callbacks. CheckIxSettings orders the temperatures and widens their range, fits the
 * inclination H, lowers temperatures that would boil, and then repeats the first steps because
 * lowering can upset them. A refused proposal ends the run with false and leaves the corrections
 * made so far in the settings; a change of H cannot be refused.
 */
#include "app/ix/checks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/ix/geometry.h"
#include "platform/number_text.h"

namespace tarvone {
namespace {

constexpr double NarrowestRange = 1;    // K
constexpr double RoundingError = 1e-9;  // K; 1.1 - 0.1 must count as 1
constexpr double LoweringStep = 100;    // of H
constexpr double RaisingStep = 10;      // of H

// H over the frame's own slope, (YMax - YMin) / XMax.
constexpr double SteepestIsenthalps = 2;
constexpr double FlattestIsenthalps = 1e-5;

QString Changed(const char* temperature, double t) {
    return QString("Temperature %1 changed to %2 °C").arg(temperature, FormatGeneral(t));
}

/// The first whole k from 0 up for which `reached` holds, given that it then goes on holding. It
/// answers as counting up would, in a hundred tries where that might take billions.
double FirstStep(const std::function<bool(double)>& reached) {
    // Doubling finds a bracket and halving narrows it. For a first k of 5 it tries 0, 1, 3 and 7,
    // then 5 and 4. The limit keeps the numbers exact in a double and ends the search if `reached`
    // never holds.
    constexpr double MostSteps = 0x1p50;
    double below = -1;
    double at = 0;
    while (at < MostSteps && !reached(at)) {
        below = at;
        at = 2 * at + 1;
    }
    while (at - below > 1) {
        const double middle = std::floor((below + at) / 2);
        (reached(middle) ? at : below) = middle;
    }
    return at;
}

bool CheckTRange(IxSettings& s, const IxCorrections& corrections) {
    if (s.T3 - s.T1 >= NarrowestRange - RoundingError) return true;

    QStringList lines{"Input Error: T3 - T1 was smaller than 1 °C"};
    const double top = s.T1 + NarrowestRange;
    if (!IxTemperatures.Contains(top) || !IsBelowBoiling(top, s.PB)) {
        // With 20, 20.2 and 20.5 and no room at 21, T1 becomes 19.5, T2 20 and T3 20.5.
        s.T1 = std::max({s.T1, s.T2, s.T3}) - NarrowestRange;  // no room above
        lines << Changed("T1", s.T1);
    }
    s.T2 = s.T1 + NarrowestRange / 2;
    s.T3 = s.T1 + NarrowestRange;
    return corrections.Propose(lines << Changed("T2", s.T2) << Changed("T3 ", s.T3));
}

bool CheckTOrder(IxSettings& s, const IxCorrections& corrections) {
    const auto rising = [](double a, double b, double c) { return a < b && b < c; };
    std::array t{s.T1, s.T2, s.T3};
    std::ranges::sort(t);
    const QStringList allThree{Changed("T1", t[0]), Changed("T2", t[1]), Changed("T3", t[2])};

    QStringList lines;
    // The comparisons are strict, so at most one of the five wrong orders matches, and ties match
    // none. T1, T2 and T3 of 10, 5 and 20 match the first and become 5, 10 and 20.
    if (rising(s.T2, s.T1, s.T3)) {
        lines << "Input Error: T1 > T2" << Changed("T1", t[0]) << Changed("T2 ", t[1]);
    } else if (rising(s.T1, s.T3, s.T2)) {
        lines << "Input Error: T2 > T3" << Changed("T2", t[1]) << Changed("T3 ", t[2]);
    } else if (rising(s.T3, s.T2, s.T1)) {
        lines << "Input Error: (T1 > T2) and (T2 > T3)" << Changed("T1", t[0])
              << Changed("T3 ", t[2]);
    } else if (rising(s.T2, s.T3, s.T1)) {
        lines << "Input Error: (T1 > T3) and (T1 > T2)" << allThree;
    } else if (rising(s.T3, s.T1, s.T2)) {
        lines << "Input Error: (T2 > T3) and (T2 > T1)" << allThree;
    }
    if (!lines.isEmpty()) {
        s.T1 = t[0];
        s.T2 = t[1];
        s.T3 = t[2];
        if (!corrections.Propose(lines)) return false;
    }
    // Temperatures that tie out of order have T3 <= T1, and are put right with the range.
    return CheckTRange(s, corrections);
}

void CheckInclination(IxSettings& s, const IxCorrections& corrections) {
    const auto steepness = [&](double H) {
        // The frame depends on H as well, so each trial gets its own geometry; the settings stay
        // untouched.
        IxSettings trial = s;
        trial.H = H;
        const IxGeometry g = CalcIxGeometry(trial);
        const double frameSlope = (g.YMax - g.YMin) / g.XMax;
        return frameSlope > 0 ? H / frameSlope : HUGE_VAL;  // an overflow is too steep too
    };
    const auto tooSteep = [&](double H) { return steepness(H) >= SteepestIsenthalps; };
    const auto tooFlat = [&](double H) { return steepness(H) < FlattestIsenthalps; };

    if (s.H <= 0) s.H = 1;
    const double entered = s.H;
    if (tooSteep(s.H)) {
        // The candidates are H less whole hundreds. For 2530 they start at 30; if 2130 is the
        // first too steep, k is 21 and H becomes 2030, the step below it.
        const double lowest = std::fmod(s.H, LoweringStep);
        const double k = FirstStep([&](double i) { return tooSteep(lowest + i * LoweringStep); });
        s.H = lowest + (k - 1) * LoweringStep;
    }
    // The search reads s.H, which changes only when the result is added. A result of 0 leaves H
    // exactly as it was, so the comparison below can be exact.
    s.H += RaisingStep * FirstStep([&](double i) { return !tooFlat(s.H + i * RaisingStep); });
    if (s.H != entered) {
        corrections.Announce(
            {"Inclination was too small or to large - changed to: ", FormatGeneral(-s.H)});
    }
}

bool CheckVaporPressure(double& t, const char* name, double PB, const IxCorrections& corrections) {
    if (IsBelowBoiling(t, PB)) return true;
    t = LoweredBelowBoiling(t, PB);
    return corrections.Propose(
        {"Input Error: Vapor pressure was greater than total pressure", " " + Changed(name, t)});
}

}  // namespace

bool CheckIxSettings(IxSettings& settings, const IxCorrections& corrections) {
    if (!CheckTOrder(settings, corrections)) return false;
    // A trial only: if T2 would have to sink below T1 to stay under boiling, the inclination waits
    // until the temperatures are settled.
    const bool hasFrame = LoweredBelowBoiling(settings.T2, settings.PB) >= settings.T1;
    if (hasFrame) CheckInclination(settings, corrections);

    // Lowering the temperatures one by one may undo both their order and the inclination's fit.
    if (!CheckVaporPressure(settings.T1, "T1", settings.PB, corrections) ||
        !CheckVaporPressure(settings.T2, "T2", settings.PB, corrections) ||
        !CheckVaporPressure(settings.T3, "T3", settings.PB, corrections) ||
        !CheckTOrder(settings, corrections)) {
        return false;
    }
    // Comes last, because it depends on the temperatures and changes only H.
    CheckInclination(settings, corrections);
    return true;
}

}  // namespace tarvone
