#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "app/cycle/calculation.h"
#include "platform/printer.h"

namespace tarvone {

/// The digits of the test values, in the dialog and in the report.
inline constexpr int TestDigits = 12;
inline constexpr int CapacityDecimals = 3;
inline constexpr int MassFlowDecimals = 8;

/// A heading, or a label with its value.
struct ReportLine {
    QString label;
    QString value{};
    QString equals = " = ";  ///< between the two on the clipboard
};
using Report = std::vector<ReportLine>;

Report CycleReport(const QString& fluidName, const CycleRecord& cycle, const TestValues& test);

QString ClipboardText(const Report& report);

/// In a fixed-pitch font with the "=" signs aligned.
void PrintReport(const Report& report, const PrintPageLayout& page, Canvas& canvas,
                 const std::function<void()>& newPage);

}  // namespace tarvone
