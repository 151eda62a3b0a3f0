#pragma once

#include <algorithm>

#include "fluids/model/fluid.h"
#include "fluids/pure/transport.h"

namespace tarvone {

/// A fluid modelled as one substance: its saturation line is fitted, not found from its equation
/// of state, and it may have transport properties.
class PureFluid : public TKm {
public:
    double GetSatPressure(double T) final { return VapourPressure(T); }
    double GetSatLiquidVolume(double T) final { return Positive(LiquidVolume(T)); }
    double GetLiquidVolume(double T, double p) const final;
    double GetGasViscosity(double T, double p) const final;
    double GetGasConductivity(double T, double p) const final;
    double GetLiquidViscosity(double T) const final;
    double GetLiquidConductivity(double T) const final;

protected:
    double DewPressure(double T) const final { return VapourPressure(T); }
    bool IsLiquidRoot(double T, double p, double v) const final;
    double GasPressureLimit(double T) const final {
        return std::max(GetCritPressure(), VapourPressure(T));
    }

    /// Above this T / Tc a saturation fit gives its value at the critical point.
    static constexpr double NearlyCritical = 0.999999;

    explicit PureFluid(const RefrigerantRow& row, const TransportFits& transport = {})
        : TKm(row, row.constants), transport_(transport) {}

    // The two fits of the saturation line.
    virtual double VapourPressure(double T) const = 0;
    virtual double LiquidVolume(double T) const = 0;

    double Reduced(double T) const { return T / GetCritTemperature(); }

    /// (1 - T / Tc)^(1/3), the variable of most fits of the saturated liquid. Undefined from Tc on.
    double CriticalDistance(double T) const { return std::cbrt(Positive(1 - Reduced(T))); }

private:
    bool IsNearSaturatedLiquid(double T, double p, double v, bool compressed) const;
    double GasTransport(const GasTransportFit& fit, double T, double p) const;
    double LiquidTransport(TransportFit fit, double T) const;

    TransportFits transport_;
};

}  // namespace tarvone
