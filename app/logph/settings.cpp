/*
 * Turns a fluid's own defaults into diagram settings and tells pressure units and flash modelling
 * apart; a unit is known by its factor in Pa alone.
 */
#include "app/logph/settings.h"

namespace tarvone {

LogPhSettings DefaultSettings(const TRefrigerant& fluid) {
    LogPhDefaults d;
    fluid.GetLogPhDefaults(d);
    return {.UnitFactor = d.UnitKpa == 0 ? PaPerBar : Kilo,
            .PMin = d.PMin,
            .PMax = d.PMax,
            .TMax = d.TMax,
            .TStep = d.TStep,
            .TNumInt = d.TNumInt,
            .SStep = d.SStep,
            .HStep = d.HStep,
            .HNumInt = d.HNumInt,
            .HZeroFac = d.HZeroFac,
            .IsochoreSeries = d.IsochoreSeries,
            .QualitySeries = d.QualitySeries,
            .SupHeatOnly = d.SupHeatOnly != 0};
}

bool IsPressureUnit(double unitFactor) {
    return IsInBar(unitFactor) || unitFactor == Kilo;
}

bool IsInBar(double unitFactor) {
    // The comparison is exact, so a factor has to be the constant itself and not a computed value
    // near it.
    return unitFactor == PaPerBar;
}

QString UnitText(double unitFactor) {
    return IsInBar(unitFactor) ? "Bar" : "kPa";
}

bool HasFlashModel(const TRefrigerant& fluid) {
    // A zeotrope that is also marked pseudo-pure fails, because both marks are left after the
    // mask.
    return (fluid.GetCategory() & (catZeotrope | catPseudoPure)) == catZeotrope;
}

}  // namespace tarvone
