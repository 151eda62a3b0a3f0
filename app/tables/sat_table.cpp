#include "app/tables/sat_table.h"

#include <algorithm>
#include <cmath>

#include "app/tables/cell.h"
#include "app/tables/steps.h"
#include "platform/number_text.h"
#include "platform/numbers.h"

namespace tarvone {
namespace {

/// K. A temperature this close to the critical one would read the same in the table.
constexpr double CriticalMargin = 0.005;

/// K. This far below the critical temperature every correlation holds.
constexpr double WellBelowCritical = 10;

/// °C. The correlation of R152a does not reach its critical point.
constexpr double HighestR152aTemperature = 98;

/// One for each of SatColumns, in its unit.
using SatValues = std::array<double, SatColumnCount>;

/// In SI units.
struct Saturation {
    double p;
    double vl;
    double vg;
    double hg;
    double sg;
    double r;  ///< heat of evaporation
};

SatValues RowValues(double t, const Saturation& state) {
    const auto [p, vl, vg, hg, sg, r] = state;
    const double hl = AllValuesValid({hg, r}) ? hg - r : NAValue;
    const double sl = AllValuesValid({sg, r}) ? sg - r / InCelsius.ToSI(t) : NAValue;
    return {t,
            InBar.FromSI(p),
            InMilli.FromSI(vl),
            vg,
            InKilo.FromSI(hl),
            InKilo.FromSI(hg),
            InKilo.FromSI(r),
            InKilo.FromSI(sl),
            InKilo.FromSI(sg)};
}

Saturation SaturatedState(TRefrigerant& fluid, double T) {
    const double p = fluid.GetSatPressure(T);
    const double vg = fluid.GetVolume(T, p);
    return {.p = p,
            .vl = fluid.GetSatLiquidVolume(T),
            .vg = vg,
            .hg = fluid.GetEnthalpy(T, vg),
            .sg = fluid.GetEntropy(T, vg),
            .r = IsAvailable(vg) ? fluid.GetHeatOfEvaporation(T) : NAValue};
}

Saturation CriticalState(TRefrigerant& fluid) {
    const double Tc = fluid.GetCritTemperature();
    const double vc = fluid.GetCritVolume();
    const double h = fluid.GetEnthalpy(Tc, vc);
    // An equation of state that does not reach the critical density (R410B's) gives less enthalpy
    // there than a cooler liquid has.
    const bool reached = h > fluid.GetSatLiquidEnthalpy(Tc - WellBelowCritical);
    return {.p = fluid.GetCritPressure(),
            .vl = vc,
            .vg = vc,
            .hg = reached ? h : NAValue,
            .sg = reached ? fluid.GetEntropy(Tc, vc) : NAValue,
            .r = 0};
}

/// The number formats of the columns, which grow as the table is written.
class ColumnFormats {
public:
    /// A column whose value would show fewer than two digits gains a decimal, and keeps it.
    void WidenFor(const SatValues& values) {
        for (int i = 1; i < SatColumnCount; ++i) {
            int& decimals = columns_[i].decimals;
            if (std::abs(values[i]) < Power10(1 - decimals)) ++decimals;
        }
    }

    SatRow Format(const SatValues& values) const {
        SatRow row;
        for (int i = 0; i < SatColumnCount; ++i) {
            row[i] = IsAvailable(values[i])
                         ? FormatFixed(values[i], columns_[i].precision, columns_[i].decimals)
                         : NotAvailableText;
        }
        return row;
    }

private:
    std::array<SatColumn, SatColumnCount> columns_ = SatColumns;
};

double AsShown(double T) {
    return std::round(InCelsius.FromSI(T) * 100) / 100;
}

}  // namespace

std::array<QString, 2> SatTable::Heading() const {
    return {"Refrigerant: " + fullName, "Reference: " + reference};
}

std::array<SatRow, 2> SatTable::HeaderRows() {
    std::array<SatRow, 2> header;
    for (int i = 0; i < SatColumnCount; ++i) {
        header[0][i] = SatColumns[i].name;
        header[1][i] = SatColumns[i].unit;
    }
    return header;
}

SatTable ComputeSatTable(const SatTableRange& range, TRefrigerant& fluid, Gauge& gauge) {
    SatTable table{QString::fromStdString(fluid.GetFullName()),
                   QString::fromStdString(fluid.GetReference()),
                   {}};
    const Steps t{range.TMin, range.TMax, range.TStep};
    const int count = Trunc(t.Count());
    const double tCritical = InCelsius.FromSI(fluid.GetCritTemperature());

    GaugeScope progress(gauge);
    ColumnFormats formats;
    int i = 0;
    for (; i < count && t[i] < tCritical - CriticalMargin - RoundingError; ++i) {
        const SatValues values = RowValues(t[i], SaturatedState(fluid, InCelsius.ToSI(t[i])));
        formats.WidenFor(values);
        table.rows.push_back(formats.Format(values));
        progress.SetProgress(100.0 * i / count);
    }
    if (i < count || t[i] > tCritical + RoundingError) {
        table.rows.push_back(formats.Format(RowValues(tCritical, CriticalState(fluid))));
    }
    return table;
}

SatTableLimits LimitsOfSatTable(const TRefrigerant& fluid) {
    const double lowest = AsShown(fluid.GetTMin());
    if (fluid.GetRNumber() == "R152a") return {lowest, HighestR152aTemperature, false};
    return {lowest, AsShown(fluid.GetCritTemperature()), true};
}

SatTableRange DefaultSatTableRange(TRefrigerant& fluid) {
    const SatTableLimits limits = LimitsOfSatTable(fluid);
    LogPhDefaults diagram;
    fluid.GetLogPhDefaults(diagram);
    const double coldest = InCelsius.FromSI(fluid.GetSatTemperature(InBar.ToSI(diagram.PMin)));
    return {.TMax = std::trunc(limits.highest),
            .TMin = std::max(std::trunc(coldest), std::ceil(limits.lowest)),
            .TStep = 1};
}

}  // namespace tarvone
