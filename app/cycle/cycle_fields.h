#pragma once

#include <vector>

#include <QString>

#include "app/cycle/cycle_record.h"

// The values of a cycle as the dialogs and the report name and write them.

namespace tarvone {

using CycleValue = double CycleRecord::*;

/// The value with the digits that it is shown with everywhere.
QString ValueText(const CycleRecord& cycle, CycleValue value);

struct CycleRow {
    QString caption;
    CycleValue value;
};

/// The inputs that a type of cycle has on the evaporator's side, on the condenser's side and at its
/// intermediate evaporator.
std::vector<CycleRow> LowStageInputs();
std::vector<CycleRow> HighStageInputs(CycleType type);
std::vector<CycleRow> IntermediateEvaporatorInputs();
QString LowStageHeading(CycleType type);
QString HighStageHeading(CycleType type);

/// The captions in which the two dialogs differ.
struct ResultCaptions {
    QString Qe;
    QString Qc;
    QString WLow;
    QString WHigh;
};

/// The results that a type of cycle has.
std::vector<CycleRow> CycleResults(CycleType type, const ResultCaptions& captions);

}  // namespace tarvone
