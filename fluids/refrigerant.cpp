#include "fluids/refrigerant.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

#include "fluids/fluid_factory.h"
#include "fluids/guard.h"

namespace tarvone {
namespace {

using Fluid = std::unique_ptr<TKm>;

constexpr int NoFluidIndex = std::numeric_limits<std::int16_t>::min();
constexpr char NoText[] = "N/A";

std::string NameOf(const RefrigerantRow& row, int kind) {
    switch (kind) {
        case kindRNumber: return std::string(row.RNumber);
        case kindFormula: return std::string(row.Formula);
        case kindChemicalName: return std::string(row.ChemicalName);
        default: return row.FullName();
    }
}

std::string NameOf(const Fluid& fluid, int kind) {
    return fluid ? NameOf(fluid->Row(), kind) : NoText;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    return std::ranges::equal(a, b, {}, upper, upper);
}

void SelectByName(TRefrigerant& refrigerant, std::string_view text, int kind) {
    int index = 0;
    if (!TRefrigerant::FindRefrigerant(text, index, kind)) refrigerant.CreateFluid(index);
}

bool Matches(RefrigCategory category, RefrigCategory mask, bool subsetMode) {
    const RefrigCategory shared = category & mask;
    return subsetMode ? shared == category || shared == mask : shared != 0;
}

/// Runs an operation, unless there is no fluid or an argument is not a number: then nothing in the
/// result is a number. Callers wrap a temperature or a pressure in Positive; the models check a
/// volume themselves.
template <class Operation, class... Arguments>
auto GuardedFluidCall(const Fluid& fluid, Operation operation, Arguments... arguments) {
    using Result = std::invoke_result_t<Operation, TKm&, Arguments...>;
    const bool possible = fluid && (IsNumber(arguments) && ...);
    if constexpr (std::is_same_v<Result, double>) {
        return possible ? Publish(std::invoke(operation, *fluid, arguments...)) : NAValue;
    } else {
        return possible ? std::invoke(operation, *fluid, arguments...) : Result{};
    }
}

void Deliver(const GasState& state, double& T, double& v) {
    T = Publish(state.T);
    v = Publish(state.v);
}

/// A pure fluid may have a saturation state and yet no quality, but never the other way round.
void Deliver(const FlashResult& flash, double& value, double& quality) {
    value = Publish(flash.value);
    quality = IsAvailable(value) ? Publish(flash.quality) : NAValue;
}

void Deliver(const CompositionArray& fractions, CompositionArray& out) {
    std::ranges::transform(fractions, out.begin(), Publish);
}

}  // namespace

TRefrigerant::TRefrigerant() = default;
TRefrigerant::TRefrigerant(TRefrigerant&&) noexcept = default;
TRefrigerant& TRefrigerant::operator=(TRefrigerant&&) noexcept = default;
TRefrigerant::~TRefrigerant() = default;

void TRefrigerant::CreateFluid(int index) {
    if (index >= 1 && index <= RefrigerantCount) fluid_ = MakeFluid(index);
}

void TRefrigerant::SetInternalNumber(int index) {
    CreateFluid(index);
}

void TRefrigerant::SetRNumber(std::string_view text) {
    SelectByName(*this, text, kindRNumber);
}

void TRefrigerant::SetFormula(std::string_view text) {
    SelectByName(*this, text, kindFormula);
}

void TRefrigerant::SetChemicalName(std::string_view text) {
    SelectByName(*this, text, kindChemicalName);
}

void TRefrigerant::SetFullName(std::string_view text) {
    SelectByName(*this, text, kindFullName);
}

void TRefrigerant::AssignRefrigerant(const TRefrigerant& source) {
    CreateFluid(source.GetInternalNumber());
}

bool TRefrigerant::FindRefrigerant(std::string_view text, int& index, int kind) {
    index = 1;
    for (const RefrigerantRow& row : RefrigerantTable()) {
        if (EqualIgnoringCase(NameOf(row, kind), text)) return false;
        ++index;
    }
    return true;
}

void TRefrigerant::ListAllRefrigerants(std::vector<std::string>& strings) {
    for (const RefrigerantRow& row : RefrigerantTable()) strings.push_back(row.FullName());
}

void TRefrigerant::ListRefrigerantsByCategory(std::vector<std::string>& strings,
                                              RefrigCategory mask, bool subsetMode, int kind) {
    for (const RefrigerantRow& row : RefrigerantTable()) {
        if (Matches(row.category, mask, subsetMode)) strings.push_back(NameOf(row, kind));
    }
}

void TRefrigerant::ListFullNamesByCategory(std::vector<std::string>& strings, RefrigCategory mask,
                                           bool subsetMode) {
    ListRefrigerantsByCategory(strings, mask, subsetMode, kindFullName);
}

int TRefrigerant::GetInternalNumber() const {
    return fluid_ ? static_cast<int>(&fluid_->Row() - RefrigerantTable().data()) + 1 : NoFluidIndex;
}

std::string TRefrigerant::GetRNumber() const {
    return NameOf(fluid_, kindRNumber);
}

std::string TRefrigerant::GetFormula() const {
    return NameOf(fluid_, kindFormula);
}

std::string TRefrigerant::GetChemicalName() const {
    return NameOf(fluid_, kindChemicalName);
}

std::string TRefrigerant::GetFullName() const {
    return NameOf(fluid_, kindFullName);
}

std::string TRefrigerant::GetReference() const {
    return std::string(fluid_ ? fluid_->Row().reference : NoText);
}

RefrigCategory TRefrigerant::GetCategory() const {
    return fluid_ ? fluid_->Row().category : 0;
}

void TRefrigerant::GetLogPhDefaults(LogPhDefaults& defaults) const {
    if (fluid_) defaults = fluid_->Row().diagram;
}

void TRefrigerant::GetVapourComposition(CompositionArray& y) const {
    if (fluid_) Deliver(fluid_->VapourComposition, y);
}

void TRefrigerant::GetLiquidComposition(CompositionArray& x) const {
    if (fluid_) Deliver(fluid_->LiquidComposition, x);
}

void TRefrigerant::GetComposition(CompositionArray& z) const {
    if (fluid_) Deliver(fluid_->Composition, z);
}

void TRefrigerant::SetComposition(const CompositionArray& z) {
    if (fluid_) std::ranges::transform(z, fluid_->Composition.begin(), Admit);
}

double TRefrigerant::GetCritTemperature() const {
    return GuardedFluidCall(fluid_, &TKm::GetCritTemperature);
}

double TRefrigerant::GetCritPressure() const {
    return GuardedFluidCall(fluid_, &TKm::GetCritPressure);
}

double TRefrigerant::GetCritVolume() const {
    return GuardedFluidCall(fluid_, &TKm::GetCritVolume);
}

double TRefrigerant::GetTMin() const {
    return GuardedFluidCall(fluid_, &TKm::GetTMin);
}

double TRefrigerant::GetTMax() const {
    return GuardedFluidCall(fluid_, &TKm::GetTMax);
}

double TRefrigerant::GetPMin() {
    return GuardedFluidCall(fluid_, &TKm::GetPMin);
}

double TRefrigerant::GetPMax() const {
    return GuardedFluidCall(fluid_, &TKm::GetPMax);
}

double TRefrigerant::GetSatPressure(double T) {
    return GuardedFluidCall(fluid_, &TKm::GetSatPressure, Positive(T));
}

double TRefrigerant::GetSatPressureSlope(double T) const {
    return GuardedFluidCall(fluid_, &TKm::GetSatPressureSlope, Positive(T));
}

double TRefrigerant::GetSatTemperature(double p) {
    return GuardedFluidCall(fluid_, &TKm::GetSatTemperature, Positive(p));
}

double TRefrigerant::GetBubblePressure(double T) {
    return GuardedFluidCall(fluid_, &TKm::GetBubblePressure, Positive(T));
}

double TRefrigerant::GetBubbleTemperature(double p) {
    return GuardedFluidCall(fluid_, &TKm::GetBubbleTemperature, Positive(p));
}

double TRefrigerant::GetHeatOfEvaporation(double T) {
    return GuardedFluidCall(fluid_, &TKm::GetHeatOfEvaporation, Positive(T));
}

double TRefrigerant::GetSatVapourVolume(double T) {
    return GuardedFluidCall(fluid_, &TKm::GetSatVapourVolume, Positive(T));
}

void TRefrigerant::GetSatStateFromEntropy(double s, double& T, double& p, double& v) {
    const SaturatedVapour state = GuardedFluidCall(fluid_, &TKm::GetSatStateFromEntropy, s);
    T = Publish(state.T);
    p = Publish(state.p);
    v = Publish(state.v);
}

double TRefrigerant::GetSatLiquidVolume(double T) {
    return GuardedFluidCall(fluid_, &TKm::GetSatLiquidVolume, Positive(T));
}

double TRefrigerant::GetSatLiquidEnthalpy(double T) {
    return GuardedFluidCall(fluid_, &TKm::GetSatLiquidEnthalpy, Positive(T));
}

double TRefrigerant::GetSatLiquidEntropy(double T) {
    return GuardedFluidCall(fluid_, &TKm::GetSatLiquidEntropy, Positive(T));
}

double TRefrigerant::GetLiquidCp(double T) {
    return GuardedFluidCall(fluid_, &TKm::GetLiquidCp, Positive(T));
}

double TRefrigerant::GetLiquidVolume(double T, double p) const {
    return GuardedFluidCall(fluid_, &TKm::GetLiquidVolume, Positive(T), Positive(p));
}

double TRefrigerant::GetPressure(double T, double v) const {
    return GuardedFluidCall(fluid_, &TKm::GetPressure, Positive(T), v);
}

double TRefrigerant::GetEnthalpy(double T, double v) const {
    return GuardedFluidCall(fluid_, &TKm::GetEnthalpy, Positive(T), v);
}

double TRefrigerant::GetEntropy(double T, double v) const {
    return GuardedFluidCall(fluid_, &TKm::GetEntropy, Positive(T), v);
}

double TRefrigerant::GetGasCv(double T, double v) const {
    return GuardedFluidCall(fluid_, &TKm::GetGasCv, Positive(T), v);
}

double TRefrigerant::GetVolume(double T, double p) const {
    return GuardedFluidCall(fluid_, &TKm::GetVolume, Positive(T), Positive(p));
}

double TRefrigerant::GetGasVolume(double T, double p) const {
    return GuardedFluidCall(fluid_, &TKm::GetGasVolume, Positive(T), Positive(p));
}

double TRefrigerant::GetEnthalpyTP(double T, double p) const {
    return GuardedFluidCall(fluid_, &TKm::GetEnthalpyTP, Positive(T), Positive(p));
}

double TRefrigerant::GetEntropyTP(double T, double p) const {
    return GuardedFluidCall(fluid_, &TKm::GetEntropyTP, Positive(T), Positive(p));
}

double TRefrigerant::GetGasCp(double T, double p) const {
    return GuardedFluidCall(fluid_, &TKm::GetGasCp, Positive(T), Positive(p));
}

double TRefrigerant::GetSoundVelocity(double T, double v, double p) const {
    return GuardedFluidCall(fluid_, &TKm::GetSoundVelocity, Positive(T), v, Positive(p));
}

double TRefrigerant::GetTemperaturePV(double v, double p) const {
    return GuardedFluidCall(fluid_, &TKm::GetTemperaturePV, v, Positive(p));
}

double TRefrigerant::GetTemperatureVS(double s, double v) const {
    return GuardedFluidCall(fluid_, &TKm::GetTemperatureVS, s, v);
}

double TRefrigerant::GetTemperatureVH(double h, double v) const {
    return GuardedFluidCall(fluid_, &TKm::GetTemperatureVH, h, v);
}

double TRefrigerant::GetVolumeTS(double T, double s) {
    return GuardedFluidCall(fluid_, &TKm::GetVolumeTS, Positive(T), s);
}

double TRefrigerant::GetStatePressure(double T, double v) {
    return GuardedFluidCall(fluid_, &TKm::GetStatePressure, Positive(T), Positive(v));
}

void TRefrigerant::FindStatePS(double s, double p, double& T, double& v) const {
    Deliver(GuardedFluidCall(fluid_, &TKm::FindStatePS, s, Positive(p)), T, v);
}

void TRefrigerant::FindStatePH(double h, double p, double& T, double& v) const {
    Deliver(GuardedFluidCall(fluid_, &TKm::FindStatePH, h, Positive(p)), T, v);
}

void TRefrigerant::FlashPH(double p, double h, double& T, double& x) {
    Deliver(GuardedFluidCall(fluid_, &TKm::FlashPH, Positive(p), h), T, x);
}

void TRefrigerant::FlashPS(double p, double s, double& T, double& x) {
    Deliver(GuardedFluidCall(fluid_, &TKm::FlashPS, Positive(p), s), T, x);
}

void TRefrigerant::FlashTH(double T, double h, double& p, double& x) {
    Deliver(GuardedFluidCall(fluid_, &TKm::FlashTH, Positive(T), h), p, x);
}

double TRefrigerant::GetGasViscosity(double T, double p) const {
    return GuardedFluidCall(fluid_, &TKm::GetGasViscosity, Positive(T), NonNegative(p));
}

double TRefrigerant::GetGasConductivity(double T, double p) const {
    return GuardedFluidCall(fluid_, &TKm::GetGasConductivity, Positive(T), NonNegative(p));
}

double TRefrigerant::GetLiquidViscosity(double T) const {
    return GuardedFluidCall(fluid_, &TKm::GetLiquidViscosity, Positive(T));
}

double TRefrigerant::GetLiquidConductivity(double T) const {
    return GuardedFluidCall(fluid_, &TKm::GetLiquidConductivity, Positive(T));
}

}  // namespace tarvone
