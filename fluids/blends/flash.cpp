/*
 * Finds the state of a blend on an isobar or isotherm at which a caloric property reaches a
 * target, or its split at a given pressure. Find turns the target into a quality by interpolating
 * between the bubble and dew points, and that quality decides between a one-variable Newton search
 * for a single phase, a closed answer, and a joint Newton search over the sought variable and both
 * compositions. SplitAt solves the split at fixed conditions, both for CalcTwoPhaseQuality and for
 * a two-phase search stuck at a break of the equation. A search that fails returns the overall
 * composition with default conditions.
 */
#include "fluids/blends/flash.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "fluids/numerics/damping.h"

namespace tarvone {
namespace {

/// How a flash searches for a temperature, in K, or for a pressure, in Pa.
struct Method {
    Variable sought;
    double step;  // of a difference quotient
    double tolerance;
    double narrowGlide;     // below it the phases count as alike in composition
    FadingDamping damping;  // of the two-phase iteration
};

constexpr Method OnIsobar{
    .sought = Temperature, .step = 0.001, .tolerance = 0.01, .narrowGlide = 0.1};
constexpr Method OnIsotherm{
    .sought = Pressure, .step = 10, .tolerance = 100, .narrowGlide = 100, .damping = {0.9}};

// Only the places in use are tested. Fractions of 0.9999995 and 0.0000005 count as a pure fluid,
// for which the start of SplitAt would divide by a difference of compositions near zero.
bool IsMixture(const TwoPhaseRange& range) {
    constexpr double Trace = 1e-6;
    return std::any_of(range.z.begin(), range.z.begin() + range.equation.ComponentCount(),
                       [](double z) { return z > Trace && z < 1 - Trace; });
}

BlendState Unsplit(const TwoPhaseRange& range, const Conditions& at = {},
                   double quality = Undefined) {
    return {.at = at, .quality = quality, .liquid = range.z, .vapour = range.z};
}

/// The heaviest liquid and the lightest vapour of the range, from which a two-phase iteration
/// starts.
BlendState WidestSplit(const TwoPhaseRange& range, const Conditions& at) {
    // The incipient phase of the dew point is the first drop, so the liquid comes from there and
    // the vapour from the bubble point. The quality stays undefined until the caller sets it.
    return {.at = at, .liquid = range.dew.incipient, .vapour = range.bubble.incipient};
}

/// A liquid and a vapour at trial conditions.
struct Split {
    Split(const CubicEquation& equation, const BlendState& state,
          CaloricProperty property = nullptr)
        : state(state),
          liquid(EvaluatePhase(equation, Root::Liquid, state.at, state.liquid, property)),
          vapour(EvaluatePhase(equation, Root::Vapour, state.at, state.vapour, property)),
          equation(equation),
          property(property) {}

    /// Fills the 2 (n - 1) columns of the fractions of the liquid and then the vapour, from `first`
    /// on.
    void SetCompositionColumns(NewtonSystem& system, int first, double step,
                               const auto& residuals) const {
        // The last fraction of a phase is no unknown, since the fractions sum to 1. With n = 3 and
        // first = 1 the liquid takes columns 1 and 2, the vapour 3 and 4. Just the phase whose
        // composition moved is evaluated again; the copy keeps the other.
        const int n = equation.ComponentCount();
        for (int i = 0; i < n - 1; ++i) {
            Split richer = *this;
            richer.state.liquid = Shifted(state.liquid, n, i, step);
            richer.liquid =
                EvaluatePhase(equation, Root::Liquid, state.at, richer.state.liquid, property);
            system.SetColumn(first + i, residuals(richer), step);
        }
        for (int i = 0; i < n - 1; ++i) {
            Split richer = *this;
            richer.state.vapour = Shifted(state.vapour, n, i, step);
            richer.vapour =
                EvaluatePhase(equation, Root::Vapour, state.at, richer.state.vapour, property);
            system.SetColumn(first + n - 1 + i, residuals(richer), step);
        }
    }

    BlendState state;
    Phase liquid;
    Phase vapour;
    // A reference, so the equation must outlive the split.
    const CubicEquation& equation;
    CaloricProperty property;
};

/// Moves both compositions, whose columns begin at 1; returns the largest entry of their step.
double AdvanceCompositions(const NewtonSystem& system, BlendState& state, int n, double share) {
    // The liquid fills n - 1 columns from 1 on, so those of the vapour begin at n. Both calls run
    // whatever they return, so both phases move in each pass.
    return std::max(system.Advance(state.liquid, n, 1, share),
                    system.Advance(state.vapour, n, n, share));
}

/// Newton's method in the quality and both compositions, at fixed conditions.
BlendState SplitAt(const TwoPhaseRange& range, const Conditions& at) {
    constexpr int MaxPasses = 99;
    constexpr double Step = 1e-7, Tolerance = 1e-4;
    constexpr FadingDamping damping{0.9};
    const int n = range.equation.ComponentCount();

    // Equal fugacities, then the lever rule. The rule is linear in each unknown, so its difference
    // quotients are its derivatives.
    const auto residuals = [&](const Split& split) {
        // The names bind to the members of BlendState in their order of declaration, so reordering
        // that struct would change the meaning here.
        const auto& [conditions, q, x, y] = split.state;
        MixVector rows = FugacityGaps(split.liquid, split.vapour);
        // The n gaps fill rows 0 to n - 1 and the lever rule n - 1 more, which matches the 2 n - 1
        // unknowns.
        for (int i = 0; i < n - 1; ++i) rows[n + i] = (1 - q) * x[i] + q * y[i] - range.z[i];
        return rows;
    };

    BlendState state = WidestSplit(range, at);
    // The lever rule on the first component alone: z = 0.4 between a liquid of 0.3 and a vapour of
    // 0.5 starts at 0.5.
    state.quality = (range.z[0] - state.liquid[0]) / (state.vapour[0] - state.liquid[0]);
    for (int pass = 1; pass <= MaxPasses; ++pass) {
        const Split split(range.equation, state);
        NewtonSystem system(2 * n - 1, residuals(split));

        // No phase depends on the quality, so both are reused, and a step as large as 1 is exact
        // because the rows are linear in it.
        Split drier = split;
        drier.state.quality += 1;
        system.SetColumn(0, residuals(drier), 1);
        split.SetCompositionColumns(system, 1, Step, residuals);
        if (!system.Solve()) break;

        state.quality += damping(pass) * system.Step(0);
        // The compositions move inside this condition. The call has to stay the first operand, or
        // a large step in the quality would skip it.
        if (AdvanceCompositions(system, state, n, damping(pass)) <= Tolerance &&
            std::abs(system.Step(0)) <= Tolerance) {
            // Two equal phases also have equal fugacities, so a converged pass may have found a
            // single phase, which is no split.
            if (AreDistinct(split.liquid, split.vapour)) return state;
            break;
        }
    }
    return Unsplit(range);
}

// One search for one target. It keeps references to the range and its equation, so it must not
// outlive them.
class Flash {
public:
    Flash(const TwoPhaseRange& range, CaloricProperty property, double target)
        : range_(range),
          equation_(range.equation),
          method_(range.given == Pressure ? OnIsobar : OnIsotherm),
          property_(property),
          target_(target) {}

    BlendState Find() const {
        const Conditions &bubble = range_.bubble.at, &dew = range_.dew.at;
        const double atBubble = Caloric(Root::Liquid, bubble), atDew = Caloric(Root::Vapour, dew);
        // With 200 at the bubble point and 400 at the dew point, a target of 300 gives 0.5 and one
        // of 450 gives 1.25, which means superheated vapour.
        const double quality = (target_ - atBubble) / Positive(atDew - atBubble);
        if (std::isnan(quality)) return Unsplit(range_);

        const bool mixture = IsMixture(range_);
        // The search starts at the near end of the range. For a quality of exactly 0 or 1 that end
        // is already the answer.
        if (quality <= 0) return OnePhase(Root::Liquid, bubble, quality, {0.2, mixture ? 2 : 3});
        if (quality >= 1) return OnePhase(Root::Vapour, dew, quality, {0.2, 3});
        // A pure fluid boils at constant temperature and pressure, so the bubble point and the
        // interpolated quality are the whole answer.
        if (!mixture) return Unsplit(range_, bubble, quality);

        const Conditions middle{(bubble.T + dew.T) / 2, (bubble.p + dew.p) / 2};
        // The order of the subtraction keeps the glide positive: on an isobar the dew point is the
        // warmer end, on an isotherm the bubble point has the higher pressure.
        const double glide = method_.sought == Temperature ? dew.T - bubble.T : bubble.p - dew.p;
        // Ends at 300.00 K and 300.06 K are closer than 0.1 K, so the state is put at 300.03 K
        // with the interpolated quality.
        return glide < method_.narrowGlide ? Unsplit(range_, middle, quality) : TwoPhase(middle);
    }

private:
    double Caloric(Root root, const Conditions& at) const {
        const Mixture mixture(equation_, at.T, range_.z);
        return (mixture.*property_)(mixture.GetMolarVolume(root, at.p));
    }

    /// Enthalpy and entropy jump at a break of the equation. An iteration whose target lies in such
    /// a gap hops across it until its passes are spent; the state is then the one at the break.
    std::optional<Conditions> GapBetween(const Conditions& a, const Conditions& b) const {
        constexpr double WidestGap = 2;  // K
        const auto T = equation_.BreakBetween(a.T, b.T);
        // Passes at 299.5 K and 300.4 K around a break at 300 K yield 300 K. Passes 2 K or more
        // apart do not count as hopping. On an isobar a and b share their pressure, so either
        // would serve.
        if (T && std::abs(a.T - b.T) < WidestGap) return Conditions{*T, a.p};
        return std::nullopt;
    }

    BlendState OnePhase(Root root, Conditions at, double quality, Damping damping) const {
        constexpr int MaxPasses = 50;

        Conditions previous;
        for (int pass = 0; pass < MaxPasses; ++pass) {
            // The quotient below must divide by the step returned here, not by method_.step.
            const double step = SmoothStep(equation_, at, method_.sought, method_.step);
            const double value = Caloric(root, at);
            const double slope = (Caloric(root, Shifted(at, method_.sought, step)) - value) / step;
            // A target 20 above the value with a slope of 2 per K asks for 10 K. The undamped
            // change is what is compared with the tolerance, so heavy damping cannot pass for
            // convergence.
            const double change = (target_ - value) / slope;
            previous = at;
            at.*method_.sought = Positive(at.*method_.sought + damping(pass) * change);
            if (std::isnan(at.*method_.sought)) return Unsplit(range_);
            if (std::abs(change) <= method_.tolerance) return Unsplit(range_, at, quality);
        }
        // The passes are spent; the last two iterates show whether they lie on either side of a
        // break.
        const auto gap = GapBetween(previous, at);
        return gap ? Unsplit(range_, *gap, quality) : Unsplit(range_);
    }

    /// Equal fugacities, then the lever rule joined with the balance of the caloric property.
    MixVector Residuals(const Split& split) const {
        const int n = equation_.ComponentCount();
        const CompositionArray &x = split.state.liquid, &y = split.state.vapour;
        const double liquid = split.liquid.caloric, vapour = split.vapour.caloric;
        MixVector residuals = FugacityGaps(split.liquid, split.vapour);
        for (int i = 0; i < n - 1; ++i) {
            // The quality (target - liquid) / (vapour - liquid) is put into the lever rule and its
            // denominator multiplied out, so the quality is no unknown and nothing is divided. For
            // 200, 400 and a target of 250, with x = 0.3, y = 0.7 and z = 0.4, both products are
            // 20.
            residuals[n + i] =
                (target_ - liquid) * (y[i] - x[i]) - (vapour - liquid) * (range_.z[i] - x[i]);
        }
        return residuals;
    }

    BlendState TwoPhase(const Conditions& start) const {
        constexpr int MaxPasses = 49;
        constexpr double CompositionStep = 1e-8, CompositionTolerance = 1e-5;
        const int n = equation_.ComponentCount();
        const auto residuals = [this](const Split& split) { return Residuals(split); };

        BlendState state = WidestSplit(range_, start);
        Conditions previous;
        for (int pass = 1; pass <= MaxPasses; ++pass) {
            const Split split(equation_, state, property_);
            NewtonSystem system(2 * n - 1, residuals(split));

            const double step = SmoothStep(equation_, state.at, method_.sought, method_.step);
            // Both phases depend on the sought variable, so this column needs a complete new
            // split.
            BlendState raised = state;
            raised.at.*method_.sought += step;
            system.SetColumn(0, residuals(Split(equation_, raised, property_)), step);
            split.SetCompositionColumns(system, 1, CompositionStep, residuals);
            if (!system.Solve()) return Unsplit(range_);

            const double share = method_.damping(pass);
            previous = state.at;
            state.at.*method_.sought += share * system.Step(0);
            // This quality belongs to the split evaluated before the step; at convergence the two
            // differ by no more than the tolerances allow.
            state.quality =
                (target_ - split.liquid.caloric) / (split.vapour.caloric - split.liquid.caloric);
            // As in SplitAt, the first operand also moves the compositions and must be evaluated
            // in each pass.
            if (AdvanceCompositions(system, state, n, share) <= CompositionTolerance &&
                std::abs(system.Step(0)) <= method_.tolerance) {
                return AreDistinct(split.liquid, split.vapour) ? state : Unsplit(range_);
            }
        }
        const auto gap = GapBetween(previous, state.at);
        // At the break the target lies inside the jump, so the balance of the caloric property is
        // dropped and the quality follows from the lever rule alone.
        return gap ? SplitAt(range_, *gap) : Unsplit(range_);
    }

    const TwoPhaseRange& range_;
    const CubicEquation& equation_;
    const Method& method_;
    CaloricProperty property_;
    double target_;
};

}  // namespace

BlendState CalcFlash(const TwoPhaseRange& range, CaloricProperty property, double target) {
    return Flash(range, property, target).Find();
}

BlendState CalcTwoPhaseQuality(const TwoPhaseRange& isotherm, double p) {
    const Conditions &bubble = isotherm.bubble.at, &dew = isotherm.dew.at;
    const Conditions at{bubble.T, p};
    // Both ends are excluded: a pressure equal to that of the bubble or dew point gives no
    // two-phase state.
    const bool twoPhase = dew.p < p && p < bubble.p;
    if (!twoPhase) return Unsplit(isotherm);
    // For a pure fluid, temperature and pressure do not determine the quality, so the middle value
    // is returned.
    if (!IsMixture(isotherm)) return Unsplit(isotherm, at, 0.5);
    if (bubble.p - dew.p < OnIsotherm.narrowGlide) return Unsplit(isotherm);
    return SplitAt(isotherm, at);
}

}  // namespace tarvone
