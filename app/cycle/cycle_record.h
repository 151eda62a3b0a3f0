#pragma once

#include <array>
#include <cstdint>

namespace tarvone {

enum class CycleType : std::uint8_t {
    OneStage,
    OpenIntercooler,
    ClosedIntercooler,
    IntermediateLoad
};

/// How a two-stage cycle gets its intermediate pressure from pe and pc.
enum class PIntRule : std::uint8_t {
    Sqrt = 1,  ///< their geometric mean
    SqrtDp,    ///< that plus 0.35 bar
    SqrtTeTc,  ///< that times Tc / Te, in kelvin
    Specified,
};

enum class PIntUnit : std::uint8_t { Bar, Celsius };

/// One value for each of the state points 1 to 14:
///
///      1 compressor inlet        6 evaporator outlet        11 after the high-stage valve
///      2 end of compression      7 high-stage inlet         12 vapour from the intercooler
///      3 after discharge valve   8 end of high stage        13 intercooler liquid, or the
///      4 before expansion valve  9 condenser inlet             intermediate evaporator's inlet
///      5 evaporator inlet       10 condenser outlet         14 that evaporator's outlet
class StatePoints {
public:
    static constexpr int Count = 14;

    double& operator[](int point) { return values_.at(point - 1); }
    double operator[](int point) const { return values_.at(point - 1); }

private:
    std::array<double, Count> values_{};
};

/// A vapour-compression cycle. Temperatures are in °C, their differences in K, and the inputs'
/// pressures in bar. A one-stage cycle has the "low" stage only.
struct CycleRecord {
    tarvone::CycleType CycleType = CycleType::OneStage;

    double Tc = 0;  ///< dew temperature at the condensing pressure
    double DtSub = 0;
    double DpCond = 0;
    double DpSucHigh = 0;
    double DpDiscHigh = 0;
    double NisHigh = 1;  ///< isentropic efficiency

    double Te = 0;  ///< dew temperature at the evaporator's outlet
    double DtSup = 0;
    double DpEvap = 0;
    double DpSucLow = 0;
    double DpDiscLow = 0;
    double NisLow = 1;

    tarvone::PIntRule PIntRule = PIntRule::Sqrt;
    tarvone::PIntUnit PIntUnit = PIntUnit::Bar;
    double PInt = 0;  ///< as specified; once calculated, the pressure used, in bar

    StatePoints H;  ///< J/kg
    StatePoints P;  ///< Pa

    // In kJ per kg of the stage's own flow; in kW for the cycle with an intermediate load, of which
    // Qe is an input.
    double Qe = 0;
    double Qc = 0;
    double WLow = 0;
    double WHigh = 0;

    double COP = 0;
    double MHighMLow = 0;
    double MHigh = 0;  ///< kg/s, with an intermediate load only
    double MLow = 0;

    double NeffHXInt = 1;  ///< efficiency of the closed intercooler
    double DpEvapInt = 0;
    double DtSupInt = 0;
    double QInt = 0;  ///< kW

    bool IsTwoStage() const { return CycleType != CycleType::OneStage; }
    bool HasLoads() const { return CycleType == CycleType::IntermediateLoad; }
};

}  // namespace tarvone
