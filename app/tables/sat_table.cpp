#include "app/tables/sat_table.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "app/tables/cell.h"
#include "app/tables/steps.h"
#include "platform/number_text.h"
#include "platform/numbers.h"

namespace tarvone {
namespace {

/// K. A temperature this close to the critical one would read the same in the table.
constexpr double CriticalMargin = 0.005;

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

/// The two sides of the dome at T, without the pressure and the liquid's volume.
Saturation DomeSides(TRefrigerant& fluid, double T) {
    const double vg = fluid.GetSatVapourVolume(T);
    return {.p = NAValue,
            .vl = NAValue,
            .vg = vg,
            .hg = fluid.GetEnthalpy(T, vg),
            .sg = fluid.GetEntropy(T, vg),
            .r = IsAvailable(vg) ? fluid.GetHeatOfEvaporation(T) : NAValue};
}

Saturation SaturatedState(TRefrigerant& fluid, double T) {
    Saturation state = DomeSides(fluid, T);
    state.p = fluid.GetSatPressure(T);
    state.vl = fluid.GetSatLiquidVolume(T);
    return state;
}

/// Hl, Hg, Sl and Sg.
bool HasBothPhases(const SatValues& values) {
    return AllValuesValid({values[4], values[5], values[7], values[8]});
}

Saturation CriticalState(TRefrigerant& fluid) {
    const double Tc = fluid.GetCritTemperature();
    const double vc = fluid.GetCritVolume();
    return {.p = fluid.GetCritPressure(),
            .vl = vc,
            .vg = vc,
            .hg = fluid.GetEnthalpy(Tc, vc),
            .sg = fluid.GetEntropy(Tc, vc),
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

    /// Whether a value lies between the two in a column, or at one of them, as the column shows
    /// them.
    bool ShowsBetween(int column, double value, double a, double b) const {
        const double unit = Power10(-columns_[column].decimals);
        const auto shown = [&](double x) { return std::round(x / unit); };
        return AllValuesValid({value, a, b}) && std::min(shown(a), shown(b)) <= shown(value) &&
               shown(value) <= std::max(shown(a), shown(b));
    }

private:
    std::array<SatColumn, SatColumnCount> columns_ = SatColumns;
};

// The model's state at (Tc, vc) need not lie on the top of its dome: R410B's equation gives less
// enthalpy there than a cooler liquid has. The critical row keeps an enthalpy or an entropy only
// where it lies between the liquid's and the vapour's of the rows below.
void KeepOnTopOfDome(SatValues& critical, std::span<const SatValues> below,
                     const ColumnFormats& formats) {
    for (const auto& [liquid, vapour] : {std::pair(4, 5), std::pair(7, 8)}) {
        const bool onTop = !below.empty() && std::ranges::all_of(below, [&](const SatValues& row) {
            return formats.ShowsBetween(liquid, critical[liquid], row[liquid], row[vapour]);
        });
        if (!onTop) critical[liquid] = critical[vapour] = NAValue;
    }
}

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
    std::optional<SatValues> warmest;  // the warmest row with both phases
    int i = 0;
    for (; i < count && t[i] < tCritical - CriticalMargin - RoundingError; ++i) {
        const SatValues values = RowValues(t[i], SaturatedState(fluid, InCelsius.ToSI(t[i])));
        if (HasBothPhases(values)) warmest = values;
        formats.WidenFor(values);
        table.rows.push_back(formats.Format(values));
        progress.SetProgress(100.0 * i / count);
    }
    if (i < count || t[i] > tCritical + RoundingError) {
        // The dome below the critical row: its last row, and the closest one that it could have,
        // of which only the two sides count.
        std::vector<SatValues> below;
        if (warmest) below.push_back(*warmest);
        const double tClosest = tCritical - CriticalMargin;
        const SatValues closest = RowValues(tClosest, DomeSides(fluid, InCelsius.ToSI(tClosest)));
        if (HasBothPhases(closest)) below.push_back(closest);
        SatValues critical = RowValues(tCritical, CriticalState(fluid));
        KeepOnTopOfDome(critical, below, formats);
        table.rows.push_back(formats.Format(critical));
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
