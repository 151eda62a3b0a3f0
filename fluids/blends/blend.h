#pragma once

#include <array>
#include <optional>

#include "fluids/blends/flash.h"
#include "fluids/model/fluid.h"

namespace tarvone {

/// Measured data of a blend, which take the place of what its equation of state would give. Its
/// saturation temperatures and its flashes stay with the equation.
struct BlendFit {
    /// ln(p / kPa) = c[0] + c[1] / T + c[2] ln T + c[3] T²
    using PressureFit = std::array<double, 4>;

    FluidConstants constants;
    PressureFit bubble;
    PressureFit dew;
};

/// A zeotropic blend, computed from a cubic equation of state. It has no transport properties.
class TKmMixture final : public TKm {
public:
    TKmMixture(const RefrigerantRow& row, CubicEquation equation, const CompositionArray& z,
               const std::optional<BlendFit>& fit);

    double GetSatPressureSlope(double) const override { return Undefined; }
    double GetGasViscosity(double, double) const override { return Undefined; }
    double GetGasConductivity(double, double) const override { return Undefined; }
    double GetLiquidViscosity(double) const override { return Undefined; }
    double GetLiquidConductivity(double) const override { return Undefined; }

    double GetPressure(double T, double v) const override;
    double GetEnthalpy(double T, double v) const override;
    double GetEntropy(double T, double v) const override;
    double GetVolume(double T, double p) const override;
    double GetLiquidVolume(double T, double p) const override;
    double GetSoundVelocity(double T, double v, double p) const override;
    GasState FindStatePS(double s, double p) const override;
    GasState FindStatePH(double h, double p) const override;

    double GetSatPressure(double T) override;
    double GetSatTemperature(double p) override;
    double GetBubblePressure(double T) override;
    double GetBubbleTemperature(double p) override;
    double GetHeatOfEvaporation(double T) override;
    double GetSatLiquidVolume(double T) override;
    double GetSatLiquidEnthalpy(double T) override;
    double GetSatLiquidEntropy(double T) override;
    double GetLiquidCp(double T) override;

    FlashResult FlashPH(double p, double h) override;
    FlashResult FlashPS(double p, double s) override;
    FlashResult FlashTH(double T, double h) override;
    double GetTwoPhaseQuality(double T, double p) override;

private:
    /// CalcBubblePoint or CalcDewPoint, remembering its last answer for a pressure and for a
    /// temperature: a diagram flashes many states on one isobar or isotherm.
    class SaturationLine {
    public:
        using Search = SaturationPoint (*)(const CubicEquation&, Variable, double,
                                           const CompositionArray&);

        explicit SaturationLine(Search search) : search_(search) {}

        const SaturationPoint& At(const TKmMixture& blend, Variable given, double value);
        /// The last answer, if it was for this value and composition.
        const SaturationPoint* Kept(Variable given, double value, const CompositionArray& z) const;

    private:
        Search search_;
        LastAnswer<GivenAndComposition, SaturationPoint> atPressure_;
        LastAnswer<GivenAndComposition, SaturationPoint> atTemperature_;
    };

    double DewPressure(double T) const override;
    double BubblePressureAt(double T) const override;
    double BubbleTemperatureAt(double p) const override;
    bool Condenses(double T, double p) const override;
    bool HasFittedDewPressure() const override { return fit_.has_value(); }
    bool DewPointSetsLiquidComposition() const override { return true; }
    double SmoothStep(double T, double step) const override {
        return equation_.SmoothStep(T, step);
    }
    Mixture At(double T) const { return {equation_, T, Composition}; }
    /// The volume of the root, where it is a state of its side.
    double RootOf(Root root, double T, double p) const;
    TwoPhaseRange RangeAt(Variable given, double value);

    // These keep the phase compositions that they find.
    Conditions BubblePoint(Variable given, double value);
    Conditions DewPoint(Variable given, double value);
    FlashResult Flash(Variable given, double value, CaloricProperty property, double perKilogram);
    void KeepPhases(const BlendState& state);

    CubicEquation equation_;
    std::optional<BlendFit> fit_;
    SaturationLine bubbleLine_{CalcBubblePoint};
    SaturationLine dewLine_{CalcDewPoint};
};

}  // namespace tarvone
