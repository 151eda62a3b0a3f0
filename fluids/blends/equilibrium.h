#pragma once

// What the searches for a saturation point and for a two-phase state have in common: they are
// Newton iterations, with a Jacobian of forward differences, that make two phases' fugacities
// equal.

#include "fluids/blends/cubic_equation.h"

namespace tarvone {

struct Conditions {
    double T = Undefined;
    double p = Undefined;
};

/// Which of the conditions is given, or sought.
using Variable = double Conditions::*;
inline constexpr Variable Temperature = &Conditions::T;
inline constexpr Variable Pressure = &Conditions::p;

constexpr Variable Other(Variable variable) {
    return variable == Temperature ? Pressure : Temperature;
}

/// Mixture::GetMolarEnthalpy or Mixture::GetMolarEntropy.
using CaloricProperty = double (Mixture::*)(double V) const;

/// One phase at trial conditions.
struct Phase {
    double V;
    ComponentValues fugacities;
    double caloric;  // if a property was asked for
};

Phase EvaluatePhase(const CubicEquation& equation, Root root, const Conditions& at,
                    const CompositionArray& z, CaloricProperty property = nullptr);

/// The residuals of equilibrium, one for each component; the places after them hold 0.
MixVector FugacityGaps(const Phase& a, const Phase& b);

/// The volumes of two true phases are closer only within 0.01 K of the critical point.
inline constexpr double LeastVolumeRatio = 1.04;

/// False when the two are one and the same phase, which satisfies the equations at any conditions.
bool AreDistinct(const Phase& liquid, const Phase& vapour, double volumeRatio = LeastVolumeRatio);

/// The step of a difference quotient in a variable: `step`, or `-step` to keep clear of a break.
double SmoothStep(const CubicEquation& equation, const Conditions& at, Variable variable,
                  double step);

Conditions Shifted(Conditions at, Variable variable, double step);

/// z with more of component i and as much less of the last of its n.
CompositionArray Shifted(CompositionArray z, int n, int i, double step);

/// z with the last of its n fractions set to what the others leave.
CompositionArray Completed(CompositionArray z, int n);

/// The linear equations of one Newton pass.
class NewtonSystem {
public:
    NewtonSystem(int size, const MixVector& residuals) : size_(size), residuals_(residuals) {}

    /// Fills a column of the Jacobian from the residuals after a step in its unknown.
    void SetColumn(int column, const MixVector& shiftedResiduals, double step);

    /// Finds the Newton step; false if there is none.
    [[nodiscard]] bool Solve();

    double Step(int column) const { return step_[column]; }

    /// Moves the n fractions of z by `share` of their step, whose n - 1 entries begin at `column`.
    /// Returns the largest of those entries, in magnitude.
    double Advance(CompositionArray& z, int n, int column, double share) const;

private:
    int size_;
    MixVector residuals_;
    MixMatrix jacobian_;
    MixVector step_;
};

}  // namespace tarvone
