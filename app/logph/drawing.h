#pragma once

#include <vector>

#include "app/document/gauge.h"
#include "app/logph/settings.h"
#include "plot/model/plot_model.h"

// What the curve generators of a log(p)-h diagram share. They compute in SI units.

namespace tarvone {

/// Ends the build of a diagram whose settings lead to a state that cannot be computed.
struct DiagramFailure {
    QString message{};  ///< beyond the general one; mostly empty
};

/// `value`, unless it is not available: then throws DiagramFailure.
double Valid(double value);

/// The frame of a diagram.
struct LogPhRanges {
    double PMin;  ///< Pa
    double PMax;
    double TMax;            ///< K
    bool HasCriticalPoint;  ///< the dome ends below PMax, and is drawn to its top
    double TSatPMin;        ///< the dew temperature at PMin
    double TTop;            ///< that at PMax, or else the critical temperature
    double VSatPMin;        ///< of the vapour at TSatPMin and PMin
    double VTop;            ///< at TTop and PMax
    double HAxisMin;        ///< J/kg
    double HAxisMax;

    /// Between the points of an isentrope or an isochore.
    double TemperatureStep() const { return (TMax - TSatPMin) / 100; }
};

/// Throws DiagramFailure, also for settings that leave no room for a diagram.
LogPhRanges PreparePlotRanges(const LogPhSettings& settings, TRefrigerant& fluid);

/// The values of TCurve::CurveType.
enum LogPhCurveType {
    Isentropes = 2,
    Isotherms,
    Isochores,
    QualityLines,
    TwoPhaseIsentropes,
    TwoPhaseIsochores,
    SaturationCurve,
    TwoPhaseIsotherms,
};

/// A point of a line in the gas region.
struct GasPoint {
    double T;
    double v;
    double p;
    double h;
};

/// A diagram in the making.
class Drawing {
public:
    /// `plot` has its axes and is laid out.
    Drawing(PlotModel& plot, TRefrigerant& fluid, const LogPhSettings& settings,
            const LogPhRanges& ranges, Gauge& gauge);

    TRefrigerant& fluid;
    const LogPhSettings& settings;
    const LogPhRanges& ranges;

    // States of the gas. Each throws DiagramFailure when there is none.
    GasPoint AtTV(double T, double v) const;
    GasPoint AtTP(double T, double p) const;
    GasPoint AtPH(double p, double h) const;
    /// The same, with T and v NAValue where there is no gas, as inside the dome.
    GasPoint GasAtPH(double p, double h) const;
    double Entropy(const GasPoint& gas) const { return Valid(fluid.GetEntropy(gas.T, gas.v)); }

    /// Throws DiagramFailure when a value is not available, or the diagram has far too many points.
    void AddPoint(TCurve& line, double h, double p);

    /// Adds the point and gives it back, for a trace to go on from.
    GasPoint Add(TCurve& line, const GasPoint& gas);

    /// Adds the point that lies `pixels` from (h, p) on the screen.
    void AddPointBeside(TCurve& line, double h, double p, QPoint pixels);

    /// Puts a line on the plot, if it is one.
    void Finish(TCurve line);

    /// Shows how far `value` has come from `first` to `last`.
    void ShowProgress(double value, double first, double last);

    /// The temperatures, in °C, of the isotherms from the first one above `low` up to `high` (K).
    std::vector<double> IsothermsBetween(double low, double high) const;

private:
    PlotModel& plot_;
    GaugeScope gauge_;
    int points_ = 0;
};

/// `value` rounded toward zero to a multiple of `step`.
double TruncTo(double value, double step);

}  // namespace tarvone
