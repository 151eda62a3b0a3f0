/*
 * Turns a calculated cycle into a list of report lines, and puts such a list on the clipboard or
 * on paper. CycleReport passes one ReportBuilder through the Add functions, whose order is the
 * order of the sections; each omits what the type of cycle does not have. Both outputs work from
 * the same lines and take an empty value as the mark of a heading.
 */
#include "app/cycle/report.h"

#include <utility>

#include "app/cycle/cycle_fields.h"
#include "platform/number_text.h"
#include "platform/numbers.h"

namespace tarvone {
namespace {

using C = CycleRecord;

constexpr int RuleLength = 49;
// The longest label, "Dp discharge valve [Bar]", has exactly 24 characters. A longer one would not
// be cut, but would push its "=" out of line.
constexpr int PrintedLabelWidth = 24;

class ReportBuilder {
public:
    explicit ReportBuilder(const CycleRecord& cycle) : cycle_(cycle) {}

    void Heading(const QString& text) { report_.push_back({text}); }

    void Section(const QString& heading) {
        Heading(QString(RuleLength, '-'));
        Heading(heading);
    }

    void Value(const QString& label, CycleValue value, const QString& equals = " = ") {
        report_.push_back({label, ValueText(cycle_, value), equals});
    }

    void Test(const QString& label, double value, int decimals) {
        report_.push_back({label, FormatFixed(value, TestDigits, decimals)});
    }

    // Moves the lines out, so it must be the last call on the builder.
    Report Take() { return std::move(report_); }

private:
    // Held by reference: the cycle must outlive the builder.
    const CycleRecord& cycle_;
    Report report_;
};

void AddStages(ReportBuilder& add, const CycleRecord& cycle) {
    add.Heading("Data:");
    add.Value("Te [°C]", &C::Te);
    add.Value("Tc [°C]", &C::Tc);
    add.Value("DT subcooling [K]", &C::DtSub);
    add.Value("DT superheat [K]", &C::DtSup);
    add.Value("Dp condenser [Bar]", &C::DpCond);
    add.Value("Dp evaporator [Bar]", &C::DpEvap);

    // The separator applies to the two valves only and shows on the clipboard alone, since
    // printing writes its own "= ". With "= " there is no blank between label and sign.
    const auto compressor = [&](CycleValue suction, CycleValue discharge, CycleValue efficiency,
                                const QString& equals) {
        add.Value("Dp Suction valve [Bar]", suction, equals);
        add.Value("Dp discharge valve [Bar]", discharge, equals);
        add.Value("Isentropic efficiency", efficiency);
    };
    if (cycle.IsTwoStage()) add.Section("Low stage:");
    compressor(&C::DpSucLow, &C::DpDiscLow, &C::NisLow, "= ");
    // A one-stage cycle keeps its only compressor in the low stage fields, so it ends here and has
    // no stage heading.
    if (!cycle.IsTwoStage()) return;
    add.Section("High stage:");
    compressor(&C::DpSucHigh, &C::DpDiscHigh, &C::NisHigh, " = ");
}

void AddIntercooler(ReportBuilder& add, const CycleRecord& cycle) {
    add.Section("Intercooler & intermediate data:");
    add.Value("P [bar]", &C::PInt);
    if (cycle.CycleType == CycleType::ClosedIntercooler) add.Value("N eff HX", &C::NeffHXInt);
    if (cycle.HasLoads()) {
        add.Value("Dp evaporator [bar]", &C::DpEvapInt);
        add.Value("DT superheat [K]", &C::DtSupInt);
        add.Value("Load [kW]", &C::QInt);
    }
}

void AddResults(ReportBuilder& add, const CycleRecord& cycle) {
    const QString unit = cycle.HasLoads() ? " [kW]" : " [kJ/kg]";
    add.Section("Calculated:");
    add.Value("Qe" + unit, &C::Qe);
    add.Value("Qc" + unit, &C::Qc);
    add.Value((cycle.IsTwoStage() ? "W low" : "W") + unit, &C::WLow);
    if (cycle.IsTwoStage()) add.Value("W high" + unit, &C::WHigh);
    add.Value("COP [-]", &C::COP);
    if (cycle.IsTwoStage()) add.Value("(m high)/(m low)", &C::MHighMLow);
    if (cycle.HasLoads()) {
        add.Value("m high [kg/s]", &C::MHigh);
        add.Value("m low [kg/s]", &C::MLow);
    }
}

void AddTest(ReportBuilder& add, const CycleRecord& cycle, const TestValues& test) {
    add.Section("Test results:");
    add.Test("Qe [kW]", test.Qe, CapacityDecimals);
    add.Test("Qc [kW]", test.Qc, CapacityDecimals);
    add.Test(cycle.IsTwoStage() ? "m low [kg/s]" : "m [kg/s]", test.MLow, MassFlowDecimals);
    if (cycle.IsTwoStage()) add.Test("m high [kg/s]", test.MHigh, MassFlowDecimals);
}

}  // namespace

Report CycleReport(const QString& fluidName, const CycleRecord& cycle, const TestValues& test) {
    ReportBuilder add(cycle);
    add.Heading("Refrigerant: " + fluidName);
    AddStages(add, cycle);
    if (cycle.IsTwoStage()) AddIntercooler(add, cycle);
    AddResults(add, cycle);
    // A cycle with loads already states its capacities in kW and its mass flows, so it has no test
    // values to report.
    if (!cycle.HasLoads()) AddTest(add, cycle, test);
    return add.Take();
}

QString ClipboardText(const Report& report) {
    QString text;
    for (const auto& [label, value, equals] : report) {
        text += (value.isEmpty() ? label : label + equals + value) + '\n';
    }
    return text;
}

void PrintReport(const Report& report, const PrintPageLayout& page, Canvas& canvas,
                 const std::function<void()>& newPage) {
    // From the edges of the paper, in mm.
    constexpr double LeftMargin = 35;
    constexpr double TopMargin = 25;
    constexpr double BottomMargin = 20;
    // Margins count from the edge of the paper, but the canvas starts at the printable area, so
    // its offset is taken off. At 10 pixels per mm, a TopPx of 50 and a paper height of 2970, top
    // is 250 - 50 = 200 and lowest is 2970 - 200 - 50 = 2720.
    const int left = Round(LeftMargin * page.PixelsPerMmX) - page.LeftPx;
    const int top = Round(TopMargin * page.PixelsPerMmY) - page.TopPx;
    const int lowest = page.PhysHeightPx - Round(BottomMargin * page.PixelsPerMmY) - page.TopPx;

    canvas.SetFont({.Name = "Courier New"});
    // A report that a little more than fills a page, as the longest ones in landscape, draws its
    // lines closer, down to touching, rather than leave its last lines alone on a second page.
    constexpr double LineSpacing = 1.2;  // of the text height
    // Measured after the font is set, as the height depends on it.
    const int textHeight = canvas.TextHeight();
    int lineHeight = Round(LineSpacing * textHeight);
    const auto gaps = static_cast<int>(report.size()) - 1;
    // For 50 lines with a text height of 50 and 2520 pixels between top and lowest, 49 gaps of 60
    // need 2940, but 49 of 50 need only 2450. The line height becomes 2520 / 49 = 51, rounded down
    // so that the last line stays above the limit. Testing gaps first avoids a division by zero
    // for a single line.
    if (gaps > 0 && gaps * lineHeight > lowest - top && gaps * textHeight <= lowest - top) {
        lineHeight = (lowest - top) / gaps;
    }
    int y = top;
    for (const ReportLine& line : report) {
        if (y > lowest) {
            newPage();
            y = top;
        }
        const QString padded = line.label.leftJustified(PrintedLabelWidth) + "= " + line.value;
        canvas.TextOut({left, y}, line.value.isEmpty() ? line.label : padded, 0);
        y += lineHeight;
    }
}

}  // namespace tarvone
