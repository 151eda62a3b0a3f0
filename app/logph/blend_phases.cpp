/*
 * Averages a property over the two phases of a blend, taking each phase at its own composition and
 * volume and weighting by the vapour fraction x: 0.25 counts the vapour a quarter.
 */
#include "app/logph/blend_phases.h"

#include <cmath>

#include <QScopeGuard>

namespace tarvone {

double OfBothPhases(TRefrigerant& blend, CaloricGetter property, double T, double p, double x) {
    CompositionArray overall{};
    CompositionArray vapour{};
    CompositionArray liquid{};
    blend.GetComposition(overall);
    blend.GetVapourComposition(vapour);
    blend.GetLiquidComposition(liquid);
    // The blend is switched to each phase in turn; the guard restores its overall composition on
    // every way out, exceptions included.
    const auto restore = qScopeGuard([&] { blend.SetComposition(overall); });

    blend.SetComposition(vapour);
    const double ofVapour = (blend.*property)(T, blend.GetVolume(T, p));
    blend.SetComposition(liquid);
    const double ofLiquid = (blend.*property)(T, blend.GetLiquidVolume(T, p));
    return AllValuesValid({ofVapour, ofLiquid, x}) ? std::lerp(ofLiquid, ofVapour, x) : NAValue;
}

}  // namespace tarvone
