/*
 * Turns a calculated cycle into a curve of pressure against enthalpy by visiting its state points
 * in an order fixed by the cycle's type.
 */
#include "app/cycle/cycle_curve.h"

#include <vector>

#include "app/common/units.h"

namespace tarvone {
namespace {

constexpr int CurveTypeBeforeFirstCycle = 10;

/// One stroke that passes every pipe, some of them twice.
std::vector<int> PointOrder(CycleType type) {
    switch (type) {
        case CycleType::OneStage: return {1, 2, 3, 4, 5, 6, 1};
        case CycleType::OpenIntercooler: return {3, 4, 5, 6, 1, 2, 3, 12, 7, 8, 9, 10, 11};
        case CycleType::ClosedIntercooler:
            // Goes out to 13 and back through 11, then up to 10 and along to 4.
            return {3, 11, 13, 11, 10, 4, 5, 6, 1, 2, 3, 12, 7, 8, 9, 10};
        case CycleType::IntermediateLoad: break;
    }
    return {3, 4, 5, 6, 1, 2, 3, 12, 7, 8, 9, 10, 11, 14, 13};
}

}  // namespace

TCurve CycleCurve(const CycleRecord& cycle, int number, double unitFactor) {
    TCurve curve;
    curve.CurveType = CurveTypeBeforeFirstCycle + number;
    curve.CurveName = QString("Cycle nr. %1").arg(number);
    for (const int point : PointOrder(cycle.CycleType)) {
        // With a unitFactor of 1e5, 250000 J/kg and 300000 Pa become 250 and 3.
        curve.AddPoint(cycle.H[point] / Kilo, cycle.P[point] / unitFactor);
    }
    return curve;
}

}  // namespace tarvone
