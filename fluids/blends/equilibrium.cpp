/*
 * Supplies the building blocks of Newton searches for phase equilibrium. A search evaluates both
 * phases at trial conditions, takes their fugacity gaps as residuals, and repeats this with
 * shifted unknowns to fill the Jacobian column by column. Solve then finds the step and Advance
 * applies it to a composition, keeping the fractions' sum at 1.
 */
#include "fluids/blends/equilibrium.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarvone {

Phase EvaluatePhase(const CubicEquation& equation, Root root, const Conditions& at,
                    const CompositionArray& z, CaloricProperty property) {
    const Mixture mixture(equation, at.T, z);
    const double V = mixture.GetMolarVolume(root, at.p);
    return {.V = V,
            .fugacities = mixture.GetFugacities(V),
            .caloric = property ? (mixture.*property)(V) : Undefined};
}

MixVector FugacityGaps(const Phase& a, const Phase& b) {
    MixVector gaps{};
    // Unused places are 0 in both phases, so their gaps are 0.
    for (int i = 0; i < MaxBlendComponents; ++i) gaps[i] = a.fugacities[i] - b.fugacities[i];
    return gaps;
}

bool AreDistinct(const Phase& liquid, const Phase& vapour, double volumeRatio) {
    return vapour.V > volumeRatio * liquid.V;
}

double SmoothStep(const CubicEquation& equation, const Conditions& at, Variable variable,
                  double step) {
    return variable == Temperature ? equation.SmoothStep(at.T, step) : step;
}

Conditions Shifted(Conditions at, Variable variable, double step) {
    at.*variable += step;
    return at;
}

CompositionArray Shifted(CompositionArray z, int n, int i, double step) {
    z[i] += step;
    z[n - 1] -= step;
    return z;
}

CompositionArray Completed(CompositionArray z, int n) {
    z[n - 1] = 1 - std::accumulate(z.begin(), z.begin() + n - 1, 0.0);
    return z;
}

void NewtonSystem::SetColumn(int column, const MixVector& shiftedResiduals, double step) {
    for (int row = 0; row < size_; ++row) {
        // The step keeps its sign, so a backward difference works as well.
        jacobian_[row][column] = (shiftedResiduals[row] - residuals_[row]) / step;
    }
}

bool NewtonSystem::Solve() {
    PivotVector pivots;
    // The factors replace the Jacobian in place, so the columns must be filled again before
    // another call.
    if (!LUDecompose(jacobian_, size_, pivots)) return false;
    for (int row = 0; row < size_; ++row) step_[row] = -residuals_[row];
    LUBackSubstitute(jacobian_, size_, pivots, step_);
    // A nearly singular matrix can pass the decomposition and still give infinities or NaN.
    return std::all_of(step_.begin(), step_.begin() + size_,
                       [](double x) { return std::isfinite(x); });
}

double NewtonSystem::Advance(CompositionArray& z, int n, int column, double share) const {
    double largest = 0;
    for (int i = 0; i < n - 1; ++i) {
        z[i] += share * step_[column + i];
        // Measures the full step, not the share taken: an entry of 0.02 with a share of 0.5 moves
        // z by 0.01 but counts as 0.02.
        largest = std::max(largest, std::abs(step_[column + i]));
    }
    z = Completed(z, n);
    return largest;
}

}  // namespace tarvone
