#pragma once

#include <array>

#include "fluids/model/heat_capacity.h"
#include "fluids/pure/pure_fluid.h"

namespace tarvone {

/// The units in which an equation was fitted. The defaults are K, m³/kg, kPa and kJ/kg.
struct FitUnits {
    double degreesPerKelvin = 1;
    double degreesAtZeroKelvin = 0;
    double volume = 1;        // m³/kg in one unit
    double pressure = 1000;   // Pa in one unit
    double energy = 1000;     // J/kg in one unit
    double work = 1;          // energy units in one pressure unit times one volume unit
    double enthalpyZero = 0;  // J/kg where the fit has 0
    double entropyZero = 0;   // J/(kg K) where the fit has 0

    constexpr double Degrees(double T) const { return degreesPerKelvin * T + degreesAtZeroKelvin; }
};

/// The Martin-Hou equation of state, with E = exp(-k T / Tc) and W = exp(a v):
///
///     p = R T / (v - b) + Σ (Ai + Bi T + Ci E) / (v - b)^i + (A6 + B6 T + C6 E) / (W (1 + c W))
struct MartinHouEquation {
    struct Term {
        double A = 0;
        double B = 0;
        double C = 0;
    };

    FitUnits units;
    double R;
    double b = 0;
    double k = 0;
    double Tc = 1;
    std::array<Term, 4> terms;  // i = 2 to 5
    Term denseTerm;             // i = 6; absent where a is 0
    double a = 0;
    double c = 0;
    HeatCapacity cv0;
    double entropyR = R;  // the factor of ln(v - b), where the fit rounds it in another way
    double h0;            // constants of integration
    double s0;
};

class MartinHouFluid : public PureFluid {
public:
    double GetPressure(double T, double v) const final;
    double GetEnthalpy(double T, double v) const final;
    double GetEntropy(double T, double v) const final;

protected:
    MartinHouFluid(const RefrigerantRow& row, const MartinHouEquation& equation,
                   const TransportFits& transport = {})
        : PureFluid(row, transport), equation_(equation) {}

private:
    const MartinHouEquation& equation_;
};

}  // namespace tarvone
