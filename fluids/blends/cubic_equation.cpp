/*
 * Implements the cubic equation of state for a blend. CubicEquation stores what does not depend on
 * temperature, such as the roots of ac and the pair affinities. A Mixture then fixes temperature
 * and composition, and its constructor sums up a, da/dT, b, c and d once. The usual path is to
 * obtain a molar volume from a pressure and pass it to the methods for slopes, enthalpy, entropy
 * or fugacities, which all work from those sums.
 */
#include "fluids/blends/cubic_equation.h"

#include <cassert>
#include <cmath>

#include "fluids/numerics/cubic_roots.h"

namespace tarvone {
namespace {

constexpr double R = UniversalGasConstant;

/// The reduced temperature below which κ1 acts.
constexpr double KappaSwitch = 0.7;

/// A mole fraction up to this adds no entropy of mixing.
constexpr double Trace = 1e-5;

bool HasKappa1Term(double T, double Tc) {
    return T < KappaSwitch * Tc;
}

struct ValueAndSlope {
    double value;
    double slope;  // per K
};

/// √α of a component, at T with √(T / Tc) = rootTr.
ValueAndSlope RootAlpha(const CubicParameters& cubic, double T, double Tc, double rootTr) {
    const double rootTrSlope = rootTr * (0.5 / T);
    double kappa = cubic.kappa0;
    double kappaSlope = 0;
    if (HasKappa1Term(T, Tc)) {
        // The added term vanishes at Tr = 0.7, so κ is continuous there although its slope is not.
        // At Tr = 0.49, rootTr is 0.7 and the term is κ1 · 1.7 · 0.21 = 0.357 κ1.
        const double belowSwitch = KappaSwitch - Square(rootTr);
        kappa += cubic.kappa1 * (1 + rootTr) * belowSwitch;
        // Product rule on (1 + r)(0.7 - r²) with r = rootTr, times dr/dT.
        kappaSlope = cubic.kappa1 * (belowSwitch - 2 * rootTr * (1 + rootTr)) * rootTrSlope;
    }
    const double value = 1 + kappa * (1 - rootTr);
    const double slope = (1 - rootTr) * kappaSlope - kappa * rootTrSlope;
    // √α means the positive root. Far above Tc the linear expression can drop below zero, and
    // value and slope must then flip together to stay consistent.
    return {std::abs(value), value < 0 ? -slope : slope};
}

}  // namespace

CubicEquation::CubicEquation(std::span<const Component> components,
                             std::span<const double> interactions) {
    const std::size_t n = components.size();
    // One parameter for each pair: three components need k12, k13 and k23.
    assert(n <= MaxBlendComponents && interactions.size() == n * (n - 1) / 2);

    for (const Component& component : components) {
        members_.push_back(
            {.constants = component.constants,
             .cubic = component.cubic,
             .idealGas = {{.series = component.cp0}, ZeroCelsius, component.hRef, component.sRef},
             .rootAc = std::sqrt(component.cubic.ac),
             .inverseRootTc = 1 / std::sqrt(component.constants.Tc)});
    }
    auto kij = interactions.begin();
    for (std::size_t i = 0; i < n; ++i) {
        members_[i].affinity[i] = 1;
        for (std::size_t j = i + 1; j < n; ++j) {
            // The iterator advances once per pair, so the loop order must match the order of the
            // parameters. Both halves are filled because the mixing sum reads whole rows.
            members_[i].affinity[j] = members_[j].affinity[i] = 1 - *kij++;
        }
    }
}

FluidConstants CubicEquation::PseudoCriticalData(const CompositionArray& z) const {
    FluidConstants mean;
    for (int i = 0; i < ComponentCount(); ++i) {
        const FluidConstants& component = Constants(i);
        mean.Tc += z[i] * component.Tc;
        mean.pc += z[i] * component.pc;
        mean.vc += z[i] * component.vc;
        mean.M += z[i] * component.M;
    }
    return mean;
}

std::optional<double> CubicEquation::BreakBetween(double T1, double T2) const {
    for (const Member& member : members_) {
        const double Tc = member.constants.Tc;
        // A component without κ1 has no break. For one with Tc = 400 K, 279 K and 281 K lie on
        // opposite sides and the result is 280 K.
        if (member.cubic.kappa1 != 0 && HasKappa1Term(T1, Tc) != HasKappa1Term(T2, Tc))
            return KappaSwitch * Tc;
    }
    return std::nullopt;
}

// members_ is a span and z_ a reference, so the equation and the composition must outlive the
// Mixture and stay unchanged while it is used.
Mixture::Mixture(const CubicEquation& equation, double T, const CompositionArray& z)
    : members_(equation.members_), z_(z), T_(T) {
    const std::size_t n = members_.size();
    const double rootT = std::sqrt(Positive(T));

    // aij = √ai √aj (1 - kij)
    std::array<ValueAndSlope, MaxBlendComponents> rootA;
    for (std::size_t i = 0; i < n; ++i) {
        const CubicEquation::Member& member = members_[i];
        const auto [value, slope] =
            RootAlpha(member.cubic, T, member.constants.Tc, rootT * member.inverseRootTc);
        rootA[i] = {member.rootAc * value, member.rootAc * slope};
        b_ += z[i] * member.cubic.b;
        c_ += z[i] * member.cubic.c;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The sum over j leaves out √ai, so that it serves both a and its slope.
        double partners = 0;
        for (std::size_t j = 0; j < n; ++j)
            partners += z[j] * rootA[j].value * members_[i].affinity[j];
        attraction_[i] = rootA[i].value * partners;
        a_ += z[i] * attraction_[i];
        // Either root in √ai √aj can be differentiated; as aij is symmetric, the two halves are
        // equal, hence the factor 2.
        aSlope_ += 2 * z[i] * rootA[i].slope * partners;
    }
    // Where c = b this is √2 b.
    d_ = std::sqrt(b_ * c_ + Square(b_ + c_) / 4);
}

double Mixture::GetMolarVolume(Root root, double p) const {
    // Z³ + c1 Z² + c2 Z + c3 = 0 in the compressibility Z = p V / (R T).
    const double idealDensity = Positive(p) / (R * T_);
    const double A = a_ * (idealDensity / (R * T_)), B = b_ * idealDensity, C = c_ * idealDensity;
    const double c1 = C - 1, c2 = A - B * (B + 2 * C) - B - C, c3 = B * (B * C + C - A);
    // The liquid needs the smallest of the real roots, the vapour just the largest.
    const double Z =
        root == Root::Liquid ? CubicRealRoots(c1, c2, c3).smallest : LargestRealRoot(c1, c2, c3);
    const double V = Z * (R * T_ / p);
    // A root at or below the co-volume is no physical state. The comparison is also false for NaN,
    // which gives Undefined as well.
    return V > b_ ? V : Undefined;
}

double Mixture::GetMolarPressure(double V) const {
    return R * T_ / FreeVolume(V) - a_ / AttractionDenominator(V);
}

double Mixture::GetMolarPressureSlope(double V) const {
    return -R * T_ / Square(FreeVolume(V)) +
           a_ * (2 * V + b_ + c_) / Square(AttractionDenominator(V));
}

double Mixture::GetMolarPressureTemperatureSlope(double V) const {
    return R / FreeVolume(V) - aSlope_ / AttractionDenominator(V);
}

double Mixture::AttractionIntegral(double V) const {
    // Completing the square turns the integrand into 1 / (Q² - d²), whose integral is this
    // logarithm.
    const double Q = V + (b_ + c_) / 2;
    return std::log((Q + d_) / (Q - d_)) / (2 * d_);
}

double Mixture::GetMolarEnthalpy(double V) const {
    double ideal = 0;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        // Subtracting R (T - T0) turns the integral of cp0 into an internal energy in J/kmol. The
        // p V term in the result then makes it an enthalpy again, with the real pressure.
        ideal += z_[i] * (1000 * members_[i].idealGas.Energy(T_) - R * (T_ - ZeroCelsius));
    }
    return ideal - (a_ - T_ * aSlope_) * AttractionIntegral(V) + GetMolarPressure(V) * V;
}

double Mixture::GetMolarEntropy(double V) const {
    double ideal = 0;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        // At a fraction of 0 the logarithm would be infinite, and its product with z would be NaN
        // and spoil the whole sum.
        const double mixing = z_[i] > Trace ? -R * std::log(z_[i]) : 0;
        ideal += z_[i] * (1000 * members_[i].idealGas.Entropy(T_) + mixing);
    }
    // R T / V is the pressure of an ideal gas in Pa, which matches the reference entropy at 1 Pa;
    // the free volume brings in the repulsion.
    return ideal + R * std::log(FreeVolume(V) / (R * T_)) + aSlope_ * AttractionIntegral(V);
}

ComponentValues Mixture::GetFugacities(double V) const {
    const double RT = R * T_;
    const double Q = V + (b_ + c_) / 2;
    // Equals AttractionDenominator(V), written with the completed square.
    const double D = Square(Q) - Square(d_);
    const double integral = AttractionIntegral(V);

    // ln(fi (V - b) / (zi R T)) is linear in the component's b, c and attraction.
    const double shared = a_ / (2 * D * RT);
    const double shape = a_ / (4 * Square(d_) * RT) * (integral - Q / D);
    const double perB = 1 / FreeVolume(V) + shared + shape * (3 * c_ + b_);
    const double perC = shared + shape * (3 * b_ + c_);
    const double perAttraction = -2 * integral / RT;
    const double repulsion = RT / FreeVolume(V);

    // Zeroed, so places past the last component stay 0, as FugacityGaps expects.
    ComponentValues fugacities{};
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const CubicParameters& cubic = members_[i].cubic;
        // The fraction stands outside the exponential, so an absent component gets a fugacity of 0
        // without a logarithm of zero.
        fugacities[i] = z_[i] * repulsion *
                        std::exp(perB * cubic.b + perC * cubic.c + perAttraction * attraction_[i]);
    }
    return fugacities;
}

}  // namespace tarvone
