#include "app/cycle/calculation.h"

#include <cmath>
#include <optional>

#include "app/common/units.h"

namespace tarvone {
namespace {

constexpr double SmallestLoad = 1e-5;         // kW
constexpr double SqrtRuleAllowance = 0.35e5;  // Pa

/// The fluid as a cycle asks it. What the fluid cannot compute becomes NaN, which then spreads to
/// every result that depends on it.
class States {
public:
    explicit States(TRefrigerant& fluid) : fluid_(fluid) {}

    double DewPressure(double t) { return Known(fluid_.GetSatPressure(t + ZeroCelsius)); }

    double VapourEnthalpy(double p, double superheat = 0) {
        return Known(fluid_.GetEnthalpyTP(fluid_.GetSatTemperature(p) + superheat, p));
    }

    double DewTemperature(double p) { return Known(fluid_.GetSatTemperature(p)); }
    double BubbleTemperature(double p) { return Known(fluid_.GetBubbleTemperature(p)); }

    double LiquidEnthalpy(double p, double subcooling = 0) {
        return Known(fluid_.GetSatLiquidEnthalpy(fluid_.GetBubbleTemperature(p) - subcooling));
    }

    double CompressedEnthalpy(double h, double pIn, double pOut, double efficiency) {
        double T = 0;
        double v = 0;
        fluid_.FindStatePH(h, pIn, T, v);
        return h + (IsentropicEnthalpy(fluid_.GetEntropy(T, v), pOut) - h) / efficiency;
    }

private:
    static double Known(double value) { return value < NAThreshold ? NAN : value; }

    /// The isentrope of some fluids, butane and isobutane among them, that starts at a saturated
    /// vapour ends inside the dome. Where the dome is isothermal at p, as that of a pure fluid, its
    /// state there is the saturated liquid's with T (s - s') more enthalpy. A zeotrope's is not
    /// available.
    double IsentropicEnthalpy(double s, double p) {
        double T = 0;
        double v = 0;
        fluid_.FindStatePS(s, p, T, v);
        if (IsAvailable(T)) return Known(fluid_.GetEnthalpy(T, v));

        const double TDew = fluid_.GetSatTemperature(p);
        if (!IsAvailable(TDew) || fluid_.GetBubbleTemperature(p) != TDew) return NAN;
        const double sDew = fluid_.GetEntropyTP(TDew, p);
        const double hLiquid = fluid_.GetSatLiquidEnthalpy(TDew);
        const double sLiquid = fluid_.GetSatLiquidEntropy(TDew);
        if (!AllValuesValid({sDew, hLiquid, sLiquid}) || s < sLiquid || s > sDew) return NAN;
        return hLiquid + TDew * (s - sLiquid);
    }

    TRefrigerant& fluid_;
};

/// Where the first compression ends, in Pa.
double DischargePressure(const CycleRecord& c, double pe, double pc, TRefrigerant& fluid) {
    if (!c.IsTwoStage()) return pc;
    const double mean = std::sqrt(pe * pc);
    switch (c.PIntRule) {
        case PIntRule::Sqrt: return mean;
        case PIntRule::SqrtDp: return mean + SqrtRuleAllowance;
        case PIntRule::SqrtTeTc: return mean * (c.Tc + ZeroCelsius) / (c.Te + ZeroCelsius);
        case PIntRule::Specified: break;
    }
    return SpecifiedPressure(c, fluid) * PaPerBar;
}

void FindPressures(CycleRecord& c, double pe, double pint, double pc) {
    StatePoints& P = c.P;
    const double condenserOutlet = pc - c.DpCond * PaPerBar;
    const bool liquidIsFlashed = c.CycleType == CycleType::OpenIntercooler || c.HasLoads();
    P[1] = pe - c.DpSucLow * PaPerBar;
    P[2] = pint + c.DpDiscLow * PaPerBar;
    P[3] = pint;
    P[4] = liquidIsFlashed ? pint : condenserOutlet;
    P[5] = pe + c.DpEvap * PaPerBar;
    P[6] = pe;
    if (!c.IsTwoStage()) return;

    P[7] = pint - c.DpSucHigh * PaPerBar;
    P[8] = pc + c.DpDiscHigh * PaPerBar;
    P[9] = pc;
    P[10] = condenserOutlet;
    P[11] = P[12] = pint;
    if (c.CycleType == CycleType::ClosedIntercooler) P[13] = pint;
    if (c.HasLoads()) {
        P[13] = pint + c.DpEvapInt * PaPerBar;
        P[14] = pint;
    }
}

std::optional<CycleFault> CheckPressures(const CycleRecord& c) {
    const StatePoints& P = c.P;
    const bool twoStage = c.IsTwoStage();
    if (twoStage && (P[3] <= P[6] || P[3] >= P[9])) return CycleFault::PIntOutside;
    if (P[1] <= 0 || (twoStage && P[7] <= 0)) return CycleFault::SuctionDropTooLarge;
    if (P[4] <= P[5] || (twoStage && P[10] <= P[11])) return CycleFault::NoExpansion;
    return std::nullopt;
}

/// The condenser's outlet, whose liquid is subcooled by DtSub, and the point after the valve that
/// this liquid passes next, where it evaporates at the dew temperature of the point's pressure.
struct SubcooledLiquid {
    int point;
    int evaporating;
};

SubcooledLiquid CondenserLiquid(const CycleRecord& c) {
    return c.IsTwoStage() ? SubcooledLiquid{10, 11} : SubcooledLiquid{4, 6};
}

// The condenser gives off its heat to something warmer than the coldest evaporator, or the plant
// would need no refrigeration: its liquid cannot be subcooled to the temperature at which it next
// evaporates. Such a liquid would take up more heat than a Carnot cycle could.
std::optional<CycleFault> CheckSubcooling(const CycleRecord& c, States& states) {
    if (c.DtSub <= 0) return std::nullopt;
    const auto [point, evaporating] = CondenserLiquid(c);
    const double liquid = states.BubbleTemperature(c.P[point]) - c.DtSub;
    const double boiling = states.DewTemperature(c.P[evaporating]);
    if (liquid > boiling) return std::nullopt;
    if (std::isnan(liquid) || std::isnan(boiling)) return CycleFault::StateNotAvailable;
    return c.IsTwoStage() ? CycleFault::SubcooledToIntermediate
                          : CycleFault::SubcooledToEvaporation;
}

void FindEnthalpies(CycleRecord& c, States& states) {
    StatePoints& H = c.H;
    const StatePoints& P = c.P;
    const int condenserOutlet = CondenserLiquid(c).point;
    H[1] = H[6] = states.VapourEnthalpy(P[6], c.DtSup);
    H[2] = H[3] = states.CompressedEnthalpy(H[1], P[1], P[2], c.NisLow);
    H[condenserOutlet] = states.LiquidEnthalpy(P[condenserOutlet], c.DtSub);
    if (c.IsTwoStage()) {
        H[7] = H[12] = states.VapourEnthalpy(P[12]);
        H[8] = H[9] = states.CompressedEnthalpy(H[7], P[7], P[8], c.NisHigh);
        H[11] = H[10];
    }
    // The low stage's liquid comes from the intercooler: saturated in the open one, cooled by the
    // closed one's coil toward that.
    if (c.CycleType == CycleType::ClosedIntercooler) {
        H[13] = states.LiquidEnthalpy(P[13]);
        H[4] = H[10] - (H[11] - H[13]) * c.NeffHXInt;
    } else if (c.IsTwoStage()) {
        H[4] = states.LiquidEnthalpy(P[4]);
    }
    H[5] = H[4];
    if (c.HasLoads()) {
        H[13] = H[10];
        H[14] = states.VapourEnthalpy(P[14], c.DtSupInt);
    }
}

std::optional<CycleFault> CheckEnthalpies(const CycleRecord& c) {
    const StatePoints& H = c.H;
    for (int point = 1; point <= StatePoints::Count; ++point) {
        if (std::isnan(H[point])) return CycleFault::StateNotAvailable;
    }
    // The states are found to about 0.1 kJ/kg, so a very small lift can come out as no work.
    if (H[2] <= H[1] || (c.IsTwoStage() && H[8] <= H[7])) return CycleFault::StateNotAvailable;
    if (H[6] <= H[5] || (c.IsTwoStage() && H[12] <= H[11])) return CycleFault::NoCapacity;
    return std::nullopt;
}

void FindResults(CycleRecord& c) {
    const auto rise = [&](int from, int to) { return (c.H[to] - c.H[from]) / Kilo; };  // kJ/kg
    c.PInt = c.P[3] / PaPerBar;
    c.PIntUnit = PIntUnit::Bar;
    c.WLow = rise(1, 2);
    if (!c.IsTwoStage()) {
        c.Qe = rise(5, 6);
        c.Qc = rise(4, 3);
        c.COP = c.Qe / c.WLow;
        return;
    }

    // The intercooler's balance: the high stage takes up all that the low stage gives off there.
    c.WHigh = rise(7, 8);
    c.Qc = rise(10, 9);
    if (!c.HasLoads()) {
        c.Qe = rise(5, 6);
        c.MHighMLow = rise(4, 3) / rise(11, 12);
        c.COP = c.Qe / (c.WLow + c.MHighMLow * c.WHigh);
        return;
    }

    c.MLow = c.Qe / rise(5, 6);
    c.MHigh = (rise(4, 3) * c.MLow + c.QInt) / rise(11, 12);
    c.MHighMLow = c.MHigh / c.MLow;
    c.WLow *= c.MLow;
    c.WHigh *= c.MHigh;
    c.Qc *= c.MHigh;
    c.COP = (c.Qe + c.QInt) / (c.WLow + c.WHigh);
}

}  // namespace

double SpecifiedPressure(const CycleRecord& inputs, TRefrigerant& fluid) {
    if (inputs.PIntUnit == PIntUnit::Bar) return inputs.PInt;
    const double T = inputs.PInt + ZeroCelsius;
    const double p = T <= fluid.GetCritTemperature() ? fluid.GetSatPressure(T) : NAValue;
    return p < NAThreshold ? NAValue : p / PaPerBar;
}

std::variant<CycleRecord, CycleFault> CalculateCycle(CycleRecord inputs, TRefrigerant& fluid) {
    CycleRecord& c = inputs;
    if (c.HasLoads() && (c.Qe < SmallestLoad || c.QInt < SmallestLoad)) {
        return CycleFault::LoadsMissing;
    }
    if (c.Te >= c.Tc) return CycleFault::NoTemperatureLift;

    States states(fluid);
    const double pe = states.DewPressure(c.Te);
    const double pc = states.DewPressure(c.Tc);
    if (std::isnan(pe) || std::isnan(pc)) return CycleFault::StateNotAvailable;

    FindPressures(c, pe, DischargePressure(c, pe, pc, fluid), pc);
    if (const auto fault = CheckPressures(c)) return *fault;
    if (const auto fault = CheckSubcooling(c, states)) return *fault;
    FindEnthalpies(c, states);
    if (const auto fault = CheckEnthalpies(c)) return *fault;
    FindResults(c);
    return c;
}

TestValues TestFrom(double TestValues::*given, double value, const CycleRecord& cycle) {
    const double ratio = cycle.IsTwoStage() ? cycle.MHighMLow : 1;
    const TestValues unit{.Qe = cycle.Qe, .Qc = ratio * cycle.Qc, .MLow = 1, .MHigh = ratio};
    const double m = value / unit.*given;
    const TestValues plant{m * unit.Qe, m * unit.Qc, m, m * unit.MHigh};
    return std::isfinite(plant.Qe + plant.Qc + plant.MLow + plant.MHigh) ? plant : TestValues{};
}

}  // namespace tarvone
