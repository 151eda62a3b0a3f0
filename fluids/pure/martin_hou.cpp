/*
 * Evaluates the Martin-Hou equation for pressure, enthalpy and entropy at a given temperature and
 * volume. Each call of MartinHouFluid builds a Point, which converts the state to the units of the
 * fit and works out the shared quantities once; the fluid then scales the result back to SI units
 * and adds the fit's zero. Enthalpy and entropy are integrals of the same terms as the pressure,
 * so the three must change together. The fluid keeps only a reference to its equation, which must
 * outlive it.
 */
#include "fluids/pure/martin_hou.h"

#include <cmath>

namespace tarvone {
namespace {

using Term = MartinHouEquation::Term;

/// Beyond this a v the dense term is lost in rounding.
constexpr double DenseTermRange = 40;

/// The equation at one state, in the units of its fit.
class Point {
public:
    Point(const MartinHouEquation& equation, double kelvin, double specificVolume)
        : eq_(equation),
          T_(eq_.units.Degrees(kelvin)),
          v_(specificVolume / eq_.units.volume),
          density_(1 / Positive(v_ - eq_.b)),
          decay_(eq_.k / eq_.Tc),
          E_(std::exp(-decay_ * T_)) {}

    double Pressure() const {
        const auto at = [&](const Term& term) { return term.A + term.B * T_ + term.C * E_; };
        const auto& [t2, t3, t4, t5] = eq_.terms;
        const double p = Polynomial({0, eq_.R * T_, at(t2), at(t3), at(t4), at(t5)}, density_);
        if (!IsDense()) return p;
        const double W = std::exp(eq_.a * v_);
        return p + at(eq_.denseTerm) / (W * (1 + eq_.c * W));
    }

    double Enthalpy() const {
        // The numerator is that of p - T ∂p/∂T: B T cancels, and the derivative of E adds the
        // factor 1 + k T / Tc.
        const double departure = IntegralFromInfinity(
            [&](const Term& term) { return term.A + term.C * (1 + decay_ * T_) * E_; });
        return eq_.cv0.Energy(T_) + eq_.units.work * (Pressure() * v_ + departure) + eq_.h0;
    }

    double Entropy() const {
        const double departure =
            IntegralFromInfinity([&](const Term& term) { return decay_ * term.C * E_ - term.B; });
        return eq_.cv0.Entropy(T_) +
               eq_.units.work * (departure - eq_.entropyR * std::log(density_)) + eq_.s0;
    }

private:
    // Without the first test an a of zero would pass the second, and IntegralFromInfinity would
    // divide by it.
    bool IsDense() const { return eq_.a != 0 && eq_.a * v_ <= DenseTermRange; }

    /// The terms 2 to 6, each with the numerator given, integrated over the volumes above this one.
    double IntegralFromInfinity(const auto& numerator) const {
        const auto& [t2, t3, t4, t5] = eq_.terms;
        // Integrating 1 / (v - b)^i over the volume gives density^(i-1) / (i-1), so term 2 stands
        // at index 0.
        const double sum = PolynomialIntegral(
            std::array{numerator(t2), numerator(t3), numerator(t4), numerator(t5)}, density_);
        if (!IsDense()) return sum;
        const double W = std::exp(eq_.a * v_);
        // As c goes to zero this part vanishes, but the formula itself would divide by zero.
        const double logarithmic = eq_.c == 0 ? 0 : eq_.c * std::log1p(1 / (eq_.c * W));
        return sum + numerator(eq_.denseTerm) * (1 / W - logarithmic) / eq_.a;
    }

    // Members are initialised in this order, and density_ needs v_ while E_ needs decay_ and T_.
    const MartinHouEquation& eq_;
    double T_;
    double v_;
    double density_;  // 1 / (v - b)
    double decay_;    // k / Tc
    double E_;
};

}  // namespace

double MartinHouFluid::GetPressure(double T, double v) const {
    return equation_.units.pressure * Point(equation_, T, v).Pressure();
}

double MartinHouFluid::GetEnthalpy(double T, double v) const {
    const FitUnits& units = equation_.units;
    return units.energy * Point(equation_, T, v).Enthalpy() + units.enthalpyZero;
}

double MartinHouFluid::GetEntropy(double T, double v) const {
    const FitUnits& units = equation_.units;
    // The fit's entropy is per degree of its own scale; with 1.8 degrees to the kelvin, a value
    // per kelvin is 1.8 times as large.
    return units.energy * units.degreesPerKelvin * Point(equation_, T, v).Entropy() +
           units.entropyZero;
}

}  // namespace tarvone
