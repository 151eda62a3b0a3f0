#pragma once

// The cubic equation of state of the blends, with one-fluid mixing:
//
//     p = R T / (V - b) - a / (V (V + b) + c (V - b))
//
// It is the equation of Patel and Teja, and that of Peng and Robinson where c = b. All is molar
// here: V in m³/kmol, enthalpy in J/kmol, entropy in J/(kmol K).

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "fluids/blends/component.h"
#include "fluids/composition.h"
#include "fluids/model/heat_capacity.h"
#include "fluids/numerics/lu.h"
#include "fluids/numerics/undefined.h"

namespace tarvone {

/// A flash of n components has 2n - 1 unknowns.
inline constexpr int MaxBlendComponents = (MaxUnknowns + 1) / 2;

/// One value for each component of a blend.
using ComponentValues = std::array<double, MaxBlendComponents>;

/// Which root of the cubic a phase takes. Where there is only one, both take it.
enum class Root { Liquid, Vapour };

/// The equation for a set of components, in any proportion.
class CubicEquation {
public:
    /// `interactions` holds the binary parameters k12, k13, ..., k23, ...
    CubicEquation(std::span<const Component> components, std::span<const double> interactions);

    int ComponentCount() const { return static_cast<int>(members_.size()); }
    const FluidConstants& Constants(int i) const { return members_[i].constants; }

    /// The means of the components' constants, by mole fraction.
    FluidConstants PseudoCriticalData(const CompositionArray& z) const;

    /// The break between two temperatures, if there is one. At 0.7 Tc of a component the slope of
    /// its α jumps, and with it enthalpy and entropy.
    std::optional<double> BreakBetween(double T1, double T2) const;

    /// The step of a difference quotient at T: `step`, or `-step` if that would span a break.
    double SmoothStep(double T, double step) const {
        return BreakBetween(T, T + step) ? -step : step;
    }

private:
    friend class Mixture;

    struct Member {
        FluidConstants constants;
        CubicParameters cubic;
        IdealGas idealGas;  // its Energy is the integral of cp0, in kJ/kmol
        double rootAc;
        double inverseRootTc;
        ComponentValues affinity;  // 1 - kij
    };

    std::vector<Member> members_;
};

/// The equation at one temperature and composition. It refers to `equation` and `z`.
class Mixture {
public:
    Mixture(const CubicEquation& equation, double T, const CompositionArray& z);

    double GetMolarVolume(Root root, double p) const;

    // Undefined where V is not above the co-volume.
    double GetMolarPressure(double V) const;
    double GetMolarPressureSlope(double V) const;             // (∂p/∂V)_T, Pa kmol/m³
    double GetMolarPressureTemperatureSlope(double V) const;  // (∂p/∂T)_V, Pa/K
    double GetMolarEnthalpy(double V) const;
    double GetMolarEntropy(double V) const;
    ComponentValues GetFugacities(double V) const;  // Pa

private:
    double FreeVolume(double V) const { return Positive(V - b_); }
    double AttractionDenominator(double V) const { return V * (V + b_) + c_ * (V - b_); }
    /// The integral of 1 / (V (V + b) + c (V - b)) from V to infinity.
    double AttractionIntegral(double V) const;

    std::span<const CubicEquation::Member> members_;
    const CompositionArray& z_;
    double T_;
    double a_ = 0;
    double aSlope_ = 0;  // da/dT
    double b_ = 0;
    double c_ = 0;
    double d_;                      // V (V + b) + c (V - b) = (V + (b + c) / 2)² - d²
    ComponentValues attraction_{};  // of component i: Σj zj aij
};

}  // namespace tarvone
