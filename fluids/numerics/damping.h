#pragma once

namespace tarvone {

/// The cautious start of a Newton iteration: the first `passes` take only `factor` of their step.
struct Damping {
    double factor = 1;
    int passes = 0;

    /// The share of the step taken in a pass, counted from 0.
    constexpr double operator()(int pass) const { return pass < passes ? factor : 1; }
};

/// Damping that fades away: pass k, counted from 1, takes 1 - strength / k of its step.
struct FadingDamping {
    double strength = 0;

    constexpr double operator()(int k) const { return 1 - strength / k; }
};

}  // namespace tarvone
