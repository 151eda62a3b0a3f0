/*
 * Finds the bubble or dew point of a blend at a given temperature or pressure by Newton's method
 * on equal fugacities. The two public functions pick one of four settings and hand it to a
 * SaturationSearch. That search first iterates from a rough start by Raoult's law; if this fails,
 * it solves an easier, cooler point and follows the saturation line from there, each solved point
 * supplying the guess for the next. When both ways fail, the result has undefined conditions and
 * the overall composition.
 */
#include "fluids/blends/saturation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "fluids/numerics/damping.h"

namespace tarvone {
namespace {

// Holds for each call of Iterate. A search makes at most 66 of them: the direct one, the cool
// point and 64 strides.
constexpr int MaxPasses = 25;

/// One of the four searches. Its unknowns are the variable sought and the incipient composition.
struct Method {
    // The phase that is just appearing: vapour at a bubble point, liquid at a dew point. The other
    // phase has the overall composition.
    Root incipient;
    Variable sought;
    double step;  // of the difference quotient in the variable sought, K or Pa
    double compositionStep;
    FadingDamping damping;
    double tolerance;  // K or Pa
    double compositionTolerance = 0.001;
    /// Phases that are more alike than this are too near the critical point for these steps and
    /// tolerances to tell them from one phase.
    double volumeRatio = 3;
};

/// The method for a start that is nearly right, and fit for the critical region.
constexpr Method Refined(const Method& method) {
    // For BubbleTemperature the step falls from 0.001 K to 0.00001 K and the tolerance from 0.1 K
    // to 0.0001 K. The damping is not carried over but takes its default.
    return {.incipient = method.incipient,
            .sought = method.sought,
            .step = method.step / 100,
            .compositionStep = 1e-7,
            .tolerance = method.tolerance / 1000,
            .compositionTolerance = 1e-6,
            .volumeRatio = LeastVolumeRatio};
}

// The values are positional, so a field inserted into Method would shift them. The last two fields
// keep their defaults, 0.001 and 3.
constexpr Method BubbleTemperature{Root::Vapour, Temperature, 0.001, 1e-5, {0.9}, 0.1};
constexpr Method DewTemperature{Root::Liquid, Temperature, 0.001, 1e-5, {0.8}, 0.1};
constexpr Method BubblePressure{Root::Vapour, Pressure, 100, 0.001, {0.9}, 1000};
constexpr Method DewPressure{Root::Liquid, Pressure, 10, 1e-5, {0.9}, 100};

/// -d(ln p) / d(1/T), in K, of the rough vapour pressure from which a search starts.
constexpr double RoughSlope = 2500;

// The curve passes through the critical point. For Tc = 350 K and T = 300 K the exponent is -1.19,
// which gives 0.30 of the critical pressure.
double RoughPressure(const FluidConstants& component, double T) {
    return component.pc * std::exp(RoughSlope * (1 / component.Tc - 1 / T));
}

// The inverse of RoughPressure. It stays positive while ln(p / pc) is below RoughSlope / Tc, about
// 7.1 for Tc = 350 K.
double RoughTemperature(const FluidConstants& component, double p) {
    return 1 / (1 / component.Tc - std::log(p / component.pc) / RoughSlope);
}

// A saturation line is nearly straight in the coordinates -1/T and ln p.
double ToCoordinate(Variable variable, double value) {
    return variable == Temperature ? -1 / value : std::log(value);
}

double FromCoordinate(Variable variable, double coordinate) {
    return variable == Temperature ? -1 / coordinate : std::exp(coordinate);
}

class SaturationSearch {
public:
    SaturationSearch(const CubicEquation& equation, const Method& method, const CompositionArray& z)
        : equation_(equation),
          method_(method),
          given_(Other(method.sought)),
          n_(equation.ComponentCount()),
          z_(Completed(z, n_)) {}

    SaturationPoint Find(double value) const {
        // Written as a negation so that a value that is not a number is turned away too.
        if (!(value > 0)) return None();
        if (const auto point = Iterate(RoughPoint(value), method_)) return *point;
        return Approach(value).value_or(None());
    }

private:
    SaturationPoint None() const { return {.incipient = z_}; }

    /// By Raoult's law on the rough vapour pressures.
    SaturationPoint RoughPoint(double value) const {
        const auto rough = method_.sought == Pressure ? RoughPressure : RoughTemperature;
        SaturationPoint point{.incipient = z_};
        point.at.*given_ = value;
        // The conditions start out undefined, and a sum needs a zero to begin from.
        point.at.*method_.sought = 0;
        for (int i = 0; i < n_; ++i)
            point.at.*method_.sought += z_[i] * rough(equation_.Constants(i), value);
        // The search for a dew pressure takes the overall composition as its first guess for the
        // drop.
        if (method_.incipient == Root::Liquid && method_.sought == Pressure) return point;

        for (int i = 0; i < n_ - 1; ++i) {
            // With z = 0.5 and 0.5 and rough pressures of 600 and 400 kPa the total is 500 kPa, so
            // K = 1.2 and the first bubble starts at 0.6. Completing it leaves 0.4 for the last
            // component. For a drop the factor is inverted.
            const double K = RoughPressure(equation_.Constants(i), point.at.T) / point.at.p;
            point.incipient[i] *= method_.incipient == Root::Vapour ? K : 1 / K;
        }
        point.incipient = Completed(point.incipient, n_);
        return point;
    }

    // The point is taken by value, so the iteration works on its own copy and a failed one leaves
    // the caller's point intact. There are n unknowns, the sought variable and n - 1 fractions,
    // for n fugacity gaps.
    std::optional<SaturationPoint> Iterate(SaturationPoint point, const Method& method) const {
        auto& [at, w] = point;
        const bool bubble = method.incipient == Root::Vapour;
        const auto bulkAt = [&](const Conditions& conditions) {
            return EvaluatePhase(equation_, bubble ? Root::Liquid : Root::Vapour, conditions, z_);
        };
        const auto incipientAt = [&](const Conditions& conditions,
                                     const CompositionArray& fractions) {
            return EvaluatePhase(equation_, method.incipient, conditions, fractions);
        };

        for (int pass = 1; pass <= MaxPasses; ++pass) {
            const Phase bulk = bulkAt(at), incipient = incipientAt(at, w);
            NewtonSystem system(n_, FugacityGaps(bulk, incipient));

            const Conditions raised = Shifted(at, method.sought, method.step);
            // The sought variable acts on both phases. In the columns after it only the incipient
            // phase changes, so the bulk phase is reused.
            system.SetColumn(0, FugacityGaps(bulkAt(raised), incipientAt(raised, w)), method.step);
            for (int i = 0; i < n_ - 1; ++i) {
                const Phase richer = incipientAt(at, Shifted(w, n_, i, method.compositionStep));
                system.SetColumn(1 + i, FugacityGaps(bulk, richer), method.compositionStep);
            }
            if (!system.Solve()) break;

            at.*method.sought += method.damping(pass) * system.Step(0);
            const double compositionChange = system.Advance(w, n_, 1, method.damping(pass));
            if (std::abs(system.Step(0)) <= method.tolerance &&
                compositionChange <= method.compositionTolerance) {
                // AreDistinct takes the liquid first. Two identical phases have equal fugacities
                // at any conditions, so without this test the iteration could end in that trivial
                // solution.
                const bool twoPhases = AreDistinct(bubble ? bulk : incipient,
                                                   bubble ? incipient : bulk, method.volumeRatio);
                // A step may also carry the temperature or pressure below zero, where the solution
                // has no meaning.
                if (twoPhases && at.*method.sought > 0) return point;
                break;
            }
        }
        return std::nullopt;
    }

    /// Walks along the saturation line from a cool point. Near the critical point the two phases
    /// exist side by side only in a narrow band, which a rough start misses.
    std::optional<SaturationPoint> Approach(double value) const {
        // Ten halvings lead from the first stride to the shortest, and a stride is never
        // lengthened again, so the eleventh failure ends the walk. All strides are powers of two,
        // so their sum reaches 1 without rounding.
        constexpr double FirstStride = 1.0 / 4, ShortestStride = 1.0 / 4096;  // of the whole way
        constexpr int MaxStrides = 64;

        const FluidConstants mean = equation_.PseudoCriticalData(z_);
        const Conditions cool{.T = 0.8 * mean.Tc, .p = 0.15 * mean.pc};
        auto point = Iterate(RoughPoint(cool.*given_), method_);
        if (!point) return std::nullopt;

        const double from = ToCoordinate(given_, cool.*given_);
        const double way = ToCoordinate(given_, value) - from;
        // Change of the sought coordinate over the whole way. From 280 K to 350 K the way is
        // 0.000714, so ln p should rise by 1.79, and by 0.45 in the first quarter. A target below
        // the cool point makes the way negative, and the walk goes downwards.
        double slope = way * (method_.sought == Pressure ? RoughSlope : 1 / RoughSlope);
        double done = 0, stride = FirstStride;
        for (int count = 0; count < MaxStrides && stride >= ShortestStride; ++count) {
            const bool last = done + stride >= 1;
            const double sought = ToCoordinate(method_.sought, point->at.*method_.sought);
            SaturationPoint guess = *point;
            // The final stride takes the value itself, so no rounding from the change of
            // coordinates enters the result. The incipient composition is that of the last solved
            // point.
            guess.at.*given_ = last ? value : FromCoordinate(given_, from + (done + stride) * way);
            guess.at.*method_.sought = FromCoordinate(method_.sought, sought + stride * slope);

            const auto next = Iterate(guess, Refined(method_));
            if (!next) {
                // The last solved point and its slope are kept; only the distance to the next
                // guess shrinks.
                stride /= 2;
                continue;
            }
            if (last) return next;
            // Division by the stride refers the slope to the whole way again, so it still fits
            // after the stride has been halved.
            slope = (ToCoordinate(method_.sought, next->at.*method_.sought) - sought) / stride;
            done += stride;
            point = next;
        }
        return std::nullopt;
    }

    const CubicEquation& equation_;
    const Method& method_;
    Variable given_;
    // Must be declared before z_, whose initialiser uses it, since members are initialised in the
    // order of their declaration.
    int n_;
    CompositionArray z_;
};

}  // namespace

SaturationPoint CalcBubblePoint(const CubicEquation& equation, Variable given, double value,
                                const CompositionArray& z) {
    // The method seeks the variable that is not given.
    return SaturationSearch(equation, given == Pressure ? BubbleTemperature : BubblePressure, z)
        .Find(value);
}

SaturationPoint CalcDewPoint(const CubicEquation& equation, Variable given, double value,
                             const CompositionArray& z) {
    return SaturationSearch(equation, given == Pressure ? DewTemperature : DewPressure, z)
        .Find(value);
}

}  // namespace tarvone
