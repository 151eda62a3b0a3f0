#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fluids/composition.h"
#include "fluids/logph_defaults.h"
#include "fluids/not_available.h"
#include "fluids/refrig_category.h"

namespace tarvone {

class TKm;

/// The built-in fluids have the indices 1 to RefrigerantCount.
inline constexpr int RefrigerantCount = 24;

/// The names by which a fluid is looked up or listed.
enum RefrigNameKind { kindRNumber = 1, kindFormula, kindChemicalName, kindFullName };

/// One of the built-in fluids, or none, and all its properties.
///
/// Units are SI on a mass basis: T in K, p in Pa, v in m³/kg, h in J/kg, s, cp and cv in J/(kg K).
/// A value that cannot be computed is NAValue, and so is every value while there is no fluid. No
/// property throws or gives NaN or infinity, and none depends on earlier calls.
///
/// For a blend "Sat" means the dew point. The properties that are not const may find a dew point,
/// a bubble point or a two-phase state, which leaves its phase compositions behind. An object
/// serves one thread at a time.
class TRefrigerant {
public:
    TRefrigerant();
    TRefrigerant(TRefrigerant&&) noexcept;
    TRefrigerant& operator=(TRefrigerant&&) noexcept;
    ~TRefrigerant();

    // Selection. Each makes a fresh fluid; an unknown index or name changes nothing.
    void CreateFluid(int index);
    void SetInternalNumber(int index);
    void SetRNumber(std::string_view text);
    void SetFormula(std::string_view text);
    void SetChemicalName(std::string_view text);
    void SetFullName(std::string_view text);
    void AssignRefrigerant(const TRefrigerant& source);

    /// Looks a name of a RefrigNameKind up, ignoring case. Returns true when it is NOT found;
    /// `index` is then RefrigerantCount + 1.
    static bool FindRefrigerant(std::string_view text, int& index, int kind);

    // Listing: each appends to `strings`, in index order. A fluid matches when its category shares
    // a bit with `mask` or, with `subsetMode`, when one of the two sets contains the other.
    static void ListAllRefrigerants(std::vector<std::string>& strings);
    static void ListRefrigerantsByCategory(std::vector<std::string>& strings, RefrigCategory mask,
                                           bool subsetMode, int kind);
    static void ListFullNamesByCategory(std::vector<std::string>& strings, RefrigCategory mask,
                                        bool subsetMode);

    // Identity. Without a fluid: -32768, "N/A" (texts are UTF-8) and the empty category.
    int GetInternalNumber() const;
    std::string GetRNumber() const;
    std::string GetFormula() const;
    std::string GetChemicalName() const;
    std::string GetFullName() const;
    std::string GetReference() const;
    RefrigCategory GetCategory() const;

    // The critical point and the range of the model.
    double GetCritTemperature() const;
    double GetCritPressure() const;
    double GetCritVolume() const;
    double GetTMin() const;
    double GetTMax() const;
    double GetPMin();
    double GetPMax() const;

    // Without a fluid these five do nothing.
    void GetLogPhDefaults(LogPhDefaults& defaults) const;
    void GetVapourComposition(CompositionArray& y) const;
    void GetLiquidComposition(CompositionArray& x) const;
    void GetComposition(CompositionArray& z) const;
    /// Makes the properties those of another composition, such as one phase of a flash. The molar
    /// mass and the critical point stay those of the blend.
    void SetComposition(const CompositionArray& z);

    // Saturation.
    double GetSatPressure(double T);
    double GetSatPressureSlope(double T) const;  // Pa/K
    double GetSatTemperature(double p);
    double GetBubblePressure(double T);
    double GetBubbleTemperature(double p);
    double GetHeatOfEvaporation(double T);
    /// The volume of the saturated vapour at T: GetVolume at GetSatPressure.
    double GetSatVapourVolume(double T);
    /// The saturated vapour whose entropy is s.
    void GetSatStateFromEntropy(double s, double& T, double& p, double& v);

    // Liquid: saturated, unless a pressure is given.
    double GetSatLiquidVolume(double T);
    double GetSatLiquidEnthalpy(double T);
    double GetSatLiquidEntropy(double T);
    double GetLiquidCp(double T);
    double GetLiquidVolume(double T, double p) const;

    // Vapour and supercritical fluid.
    double GetPressure(double T, double v) const;
    double GetEnthalpy(double T, double v) const;
    double GetEntropy(double T, double v) const;
    double GetGasCv(double T, double v) const;
    double GetVolume(double T, double p) const;
    /// GetVolume, but NAValue where the gas at T and p would condense: below Tc and pc, where p
    /// lies above the dew pressure of T. For a blend whose dew pressure is a fit, its equation's
    /// own dew point decides.
    double GetGasVolume(double T, double p) const;
    double GetEnthalpyTP(double T, double p) const;
    double GetEntropyTP(double T, double p) const;
    double GetGasCp(double T, double p) const;
    double GetSoundVelocity(double T, double v, double p) const;  // m/s
    double GetTemperaturePV(double v, double p) const;
    double GetTemperatureVS(double s, double v) const;
    double GetTemperatureVH(double h, double v) const;
    double GetVolumeTS(double T, double s);
    /// The pressure of the state at T and v: the gas, or below Tc the compressed liquid that
    /// GetLiquidVolume gives at that pressure; NAValue inside the dome.
    double GetStatePressure(double T, double v);
    void FindStatePS(double s, double p, double& T, double& v) const;
    void FindStatePH(double h, double p, double& T, double& v) const;

    // Two-phase states. The quality x is below 0 or above 1 outside the two-phase region; for a
    // blend it is the molar vapour fraction.
    void FlashPH(double p, double h, double& T, double& x);
    void FlashPS(double p, double s, double& T, double& x);
    void FlashTH(double T, double h, double& p, double& x);

    // Transport: viscosity in kg/(m s), thermal conductivity in W/(m K).
    double GetGasViscosity(double T, double p) const;
    double GetGasConductivity(double T, double p) const;
    double GetLiquidViscosity(double T) const;
    double GetLiquidConductivity(double T) const;

private:
    std::unique_ptr<TKm> fluid_;
};

}  // namespace tarvone
