#pragma once

#include <cmath>

#include "fluids/composition.h"
#include "fluids/model/last_answer.h"
#include "fluids/model/refrigerant_table.h"
#include "fluids/numerics/damping.h"
#include "fluids/numerics/undefined.h"

namespace tarvone {

/// The two sides of the saturation dome. Above the critical point the gas is all there is.
enum class Side { Liquid, Gas };

struct GasState {
    double T = Undefined;
    double v = Undefined;
};

struct SaturatedVapour {
    double T = Undefined;
    double p = Undefined;
    double v = Undefined;
};

/// The outcome of a flash: the temperature or the pressure, whichever was not given, and the
/// quality.
struct FlashResult {
    double value = Undefined;
    double quality = Undefined;
};

/// The base of every fluid model. A model supplies ten correlations; all other properties, the
/// inversions and the flashes of a pure fluid are built on them here.
///
/// The operations mean what those of TRefrigerant mean, but give Undefined in place of NAValue.
class TKm {
public:
    virtual ~TKm() = default;

    const RefrigerantRow& Row() const { return row_; }
    double GetCritTemperature() const { return constants_.Tc; }
    double GetCritPressure() const { return constants_.pc; }
    double GetCritVolume() const { return constants_.vc; }
    double GetMolarMass() const { return constants_.M; }
    double GetTMin() const { return row_.limits.TMin; }
    double GetTMax() const { return row_.limits.TMax; }
    double GetPMin() { return GetSatPressure(GetTMin()); }
    double GetPMax() const { return row_.limits.PMax; }

    // The ten correlations.
    virtual double GetSatPressure(double T) = 0;
    virtual double GetSatPressureSlope(double T) const = 0;
    virtual double GetSatLiquidVolume(double T) = 0;
    virtual double GetPressure(double T, double v) const = 0;
    virtual double GetEnthalpy(double T, double v) const = 0;
    virtual double GetEntropy(double T, double v) const = 0;
    virtual double GetGasViscosity(double T, double p) const = 0;
    virtual double GetGasConductivity(double T, double p) const = 0;
    virtual double GetLiquidViscosity(double T) const = 0;
    virtual double GetLiquidConductivity(double T) const = 0;

    // Derived properties and flashes: fluid.cpp.
    virtual double GetBubblePressure(double T);
    virtual double GetBubbleTemperature(double p);
    virtual double GetHeatOfEvaporation(double T);
    /// The saturated vapour's volume: Undefined where the model has no vapour at the dew point.
    double GetSatVapourVolume(double T);
    virtual double GetSatLiquidEnthalpy(double T);
    virtual double GetSatLiquidEntropy(double T);
    virtual double GetLiquidCp(double T);
    double GetEnthalpyTP(double T, double p) const;
    double GetEntropyTP(double T, double p) const;
    double GetGasCp(double T, double p) const;
    double GetGasCv(double T, double v) const;
    virtual double GetSoundVelocity(double T, double v, double p) const;
    virtual FlashResult FlashPH(double p, double h);
    virtual FlashResult FlashPS(double p, double s);
    virtual FlashResult FlashTH(double T, double h);
    /// The molar vapour fraction at T and p, which only a blend has.
    virtual double GetTwoPhaseQuality(double T, double p);

    // Inversions: fluid_inversions.cpp.
    virtual double GetSatTemperature(double p);
    virtual double GetVolume(double T, double p) const;
    /// GetVolume where the gas at T and p does not condense: below Tc and pc, on the liquid side of
    /// the dew line, there is no gas.
    double GetGasVolume(double T, double p) const;
    virtual double GetLiquidVolume(double T, double p) const = 0;
    virtual GasState FindStatePS(double s, double p) const;
    virtual GasState FindStatePH(double h, double p) const;
    double GetTemperaturePV(double v, double p) const;
    double GetTemperatureVS(double s, double v) const;
    double GetTemperatureVH(double h, double v) const;
    double GetVolumeTS(double T, double s);
    /// The pressure of the state at T and v: a gas, or a compressed liquid below Tc that
    /// GetLiquidVolume gives at that pressure. Inside the dome, where the equation's loop gives no
    /// state's pressure, Undefined. Above Tc every volume is the fluid's.
    double GetStatePressure(double T, double v);
    SaturatedVapour GetSatStateFromEntropy(double s);

    CompositionArray Composition{1};       // overall
    CompositionArray VapourComposition{};  // left by the last bubble point or flash of a blend
    CompositionArray LiquidComposition{};  // left by the last dew point or flash of a blend

protected:
    /// GetPressure, GetEnthalpy or GetEntropy.
    using Property = double (TKm::*)(double T, double v) const;

    /// The property, besides the pressure, that an inversion in T and v is given.
    enum class Caloric { Enthalpy, Entropy };

    struct VolumeSearch {
        double start;      // m³/kg
        double scale;      // a volume typical of the phase, m³/kg
        double flatShift;  // relative move where the isotherm is flat, per m³/kg of scale
        Damping damping;
    };

    struct StateSearch {
        double startTemperature;
        Damping damping;
        double tolerance;  // of the enthalpy or the entropy
        bool restartsNegativeVolume = false;
        double startVolume = Undefined;  // m³/kg; the ideal gas's at the start where Undefined
    };

    static constexpr double TemperatureStep = 0.05;   // of a difference quotient, K
    static constexpr double EnthalpyTolerance = 100;  // of FindStatePH
    static constexpr double EntropyTolerance = 1;     // of FindStatePS
    /// The start of the searches of a saturation temperature, of FindStatePS and of the dew line.
    static constexpr Damping Cautious{.factor = 0.2, .passes = 5};

    TKm(const RefrigerantRow& row, const FluidConstants& constants)
        : row_(row), constants_(constants) {}

    /// J/(kg K).
    double GasConstant() const;

    /// The step of a difference quotient at T: `step`, or `-step` where the equations have a break
    /// just above T.
    virtual double SmoothStep(double T, double step) const;

    /// The speed of sound from the slope of the isotherm over the relative step given.
    double SoundVelocity(double T, double v, double p, double volumeStep) const;

    /// Newton's method in v on the equation of state, for a state of the side.
    double SolveVolume(double T, double p, const VolumeSearch& search, Side side) const;

    /// What a state is judged by, in SI units: the slopes that its search has at hand.
    struct StateSlopes {
        double p;
        double dpdv;            // (∂p/∂v)_T
        double dpdT;            // (∂p/∂T)_v
        double cv = Undefined;  // where the search has it; otherwise the test finds it
    };

    /// What an inversion sought: the volume at a given T and p, the volume at a given T (the
    /// pressure follows from it), or the temperature.
    enum class Sought { Volume, VolumeAndPressure, Temperature };

    /// Whether a root that an inversion found at (T, v) is a state of that side of the dome:
    /// stable, that is p > 0 and (∂p/∂v)_T < 0, with cv > 0 and, denser than the critical point,
    /// where the poles of an equation lie, also cp ≥ cv, a real speed of sound and an enthalpy
    /// within the fluid's range. A liquid is an IsLiquidRoot. A gas also has (∂p/∂T)_v > 0 and,
    /// below Tc and up to its GasPressureLimit, lies on the thin side of the critical volume, where
    /// a vapour is; above that pressure a dense one is a compressed liquid, an IsLiquidRoot. At
    /// a fitted dew pressure it condenses when cooled at constant volume, and lies on the vapour's
    /// branch of a loop of its isotherm, or well above the critical volume where there is none.
    /// Where the pressure or the temperature was sought, not given, the gas below Tc and pc does
    /// not condense, and is the root that GetVolume finds at its T and p: inside the dome there is
    /// no gas. A temperature that was sought lies no lower than the model reaches, within the
    /// rounding of the search. Every inversion to a single-phase state accepts its root through
    /// this test alone; those that seek T ask for the gas side.
    bool IsStateOf(Side side, double T, double v, const StateSlopes& slopes, Sought sought) const;

    /// The acceptance of every inversion to a single-phase state: the gas that IsStateOf accepts,
    /// or else, below Tc, the compressed liquid that GetLiquidVolume gives at the root's pressure.
    /// A state that one door gives, every other finds; where the model has no liquid, none does.
    bool IsInvertedState(double T, double v, const StateSlopes& slopes, Sought sought) const;

    /// Whether (T, v), below Tc, with the root's slopes, is the compressed liquid that
    /// GetLiquidVolume gives at its pressure, from the bubble pressure up. Below that the liquid is
    /// stretched: the state of a typed pair there is wet.
    bool IsCompressedLiquid(double T, double v, const StateSlopes& slopes) const;

    /// The pressure at which the liquid at T below Tc begins to boil: the dew pressure of a pure
    /// fluid.
    virtual double BubblePressureAt(double T) const { return DewPressure(T); }

    /// Clapeyron's heat of evaporation at T from the volumes of the saturated vapour and liquid.
    /// Close to the critical point the two fitted volumes can cross: there it is Undefined.
    double ClapeyronHeat(double T, double vapour, double liquid) const {
        return NonNegative(T * GetSatPressureSlope(T) * (vapour - liquid));
    }

    /// The temperature at which the liquid at p below pc begins to boil, to a hundredth of a
    /// kelvin: where the compressed liquids of the isobar begin. Undefined outside the model's
    /// range of temperatures.
    virtual double BubbleTemperatureAt(double p) const;

    /// Whether the root v at T and p is a liquid: where the liquid is stretched below the dew
    /// pressure, only one denser than the critical point; the equation's own liquid root otherwise.
    /// A fluid whose liquid is fitted also holds the root to that liquid.
    virtual bool IsLiquidRoot(double T, double p, double v) const {
        return v <= GetCritVolume() || p >= DewPressure(T);
    }

    /// The highest pressure of a vapour at T below Tc: pc, or a fitted vapour pressure that exceeds
    /// it just below Tc.
    virtual double GasPressureLimit(double) const { return GetCritPressure(); }

    /// Whether GetSatPressure is a fit, not a dew point of the equation of state.
    virtual bool HasFittedDewPressure() const { return true; }

    /// Whether GetSatPressure sets LiquidComposition to that of the incipient liquid, as a blend's
    /// dew point does: a kept saturated vapour does not set it.
    virtual bool DewPointSetsLiquidComposition() const { return false; }

    /// The pressure at which the gas at T below Tc begins to condense.
    virtual double DewPressure(double T) const = 0;

    /// Relative; more than a root's pressure may miss that asked for.
    static constexpr double PressureMargin = 1e-3;

    /// Whether the gas at T below Tc would condense at p, which lies then inside the dome.
    virtual bool Condenses(double T, double p) const {
        return p > (1 + PressureMargin) * DewPressure(T);
    }

    /// Whether the isotherm's pressure rises with the volume somewhere between `from` and `to`.
    bool IsothermRises(double T, double from, double to) const;

    /// Newton's method in T and v on the pressure and one more property.
    GasState SolveState(Caloric caloric, double target, double p, StateSearch search) const;

private:
    /// A property with its partial derivatives, by forward differences.
    struct Gradient {
        double value;
        double dT;
        double dv;
    };

    /// The enthalpies that the model reaches from TMin to TMax, widely: what lies beyond is a
    /// pole of the equation, not a state.
    struct EnthalpyRange {
        double low;
        double high;
    };

    static Property Of(Caloric caloric) {
        return caloric == Caloric::Entropy ? &TKm::GetEntropy : &TKm::GetEnthalpy;
    }
    Gradient GradientOf(Property property, double T, double v) const;
    /// The pressure at (T, v) and its slopes, by forward differences.
    StateSlopes PressureSlopes(double T, double v) const;
    double TemperatureSlope(Property property, double T, double v) const;
    GasState IterateState(Caloric caloric, double target, double p,
                          const StateSearch& search) const;
    double SolveTemperature(Caloric caloric, double target, double v) const;
    double AcceptTemperature(Caloric caloric, double T, double v, double slope) const;
    double AcceptVolume(double T, double v, double dsdv, Side from) const;
    /// Where Newton's method along an isochore converged, and the state there, if it is one.
    struct IsochoreRoot {
        double root;
        double T;
    };
    IsochoreRoot SolveIsochore(double v, double p, double start) const;
    double ClapeyronHeat(double T);
    bool IsVapourAtFittedDew(double T, double v, double dpdT) const;

    /// The saturated vapour at T, and its entropy.
    struct DewEntropy {
        SaturatedVapour vapour;
        double s;
    };
    DewEntropy DewEntropyAt(double T);
    SaturatedVapour SolveDewEntropy(double s);
    SaturatedVapour ScanDewEntropy(double s);
    DewEntropy WarmestDewState(DewEntropy vapour, DewEntropy none);
    SaturatedVapour BisectDewEntropy(double s, DewEntropy colder, DewEntropy warmer);
    SaturatedVapour AcceptedVapour(const SaturatedVapour& vapour) const;
    bool OnVapourBranch(double T, double v) const;
    bool HasStateQuantities(Side side, double T, double v, const StateSlopes& slopes) const;
    const EnthalpyRange& Enthalpies() const;

    EnthalpyRange FindEnthalpies() const;

    const RefrigerantRow& row_;
    FluidConstants constants_;
    // The saturated vapour's volume at a temperature. Its pressure follows from both keys.
    LastAnswer<GivenAndComposition, double> satVapour_;
    // A const query's: the enthalpies depend on the composition alone.
    mutable LastAnswer<CompositionArray, EnthalpyRange> enthalpies_;
};

}  // namespace tarvone
