/*
 * Describes a cycle's values as rows of a caption and a pointer to a member of CycleRecord, chosen
 * by the type of cycle. The rows hold no numbers: whoever shows them passes a record and the row's
 * pointer to ValueText, which finds the digits for that member in one table. A value therefore
 * looks the same wherever it is shown.
 */
#include "app/cycle/cycle_fields.h"

#include <algorithm>
#include <array>

#include "platform/number_text.h"

namespace tarvone {
namespace {

using C = CycleRecord;

struct Field {
    CycleValue value;
    int precision;
    int decimals;
};

// Searched by member pointer, so the order is free, but a member used in a row needs an entry
// here.
constexpr auto Fields = std::to_array<Field>({
    {&C::Te, 7, 2},        {&C::DtSup, 6, 2},     {&C::DpEvap, 5, 2},     {&C::DpSucLow, 5, 2},
    {&C::DpDiscLow, 5, 2}, {&C::NisLow, 4, 2},    {&C::Tc, 7, 2},         {&C::DtSub, 6, 2},
    {&C::DpCond, 5, 2},    {&C::DpSucHigh, 5, 2}, {&C::DpDiscHigh, 5, 2}, {&C::NisHigh, 4, 2},
    {&C::DtSupInt, 6, 2},  {&C::DpEvapInt, 5, 2}, {&C::PInt, 6, 2},       {&C::NeffHXInt, 4, 2},
    {&C::QInt, 10, 3},     {&C::Qe, 10, 3},       {&C::Qc, 10, 3},        {&C::WLow, 10, 3},
    {&C::WHigh, 10, 3},    {&C::COP, 5, 2},       {&C::MHighMLow, 10, 4}, {&C::MHigh, 11, 8},
    {&C::MLow, 11, 8},
});

// Both stages share these captions; only the members behind them differ.
void AddCompressor(std::vector<CycleRow>& rows, CycleValue suctionDrop, CycleValue dischargeDrop,
                   CycleValue efficiency) {
    rows.push_back({"Dp suction valve [bar]:", suctionDrop});
    rows.push_back({"Dp discharge valve [bar]:", dischargeDrop});
    rows.push_back({"Isentropic efficiency [0-1]:", efficiency});
}

}  // namespace

QString ValueText(const CycleRecord& cycle, CycleValue value) {
    // For a member without an entry, find returns the end, and at() then throws instead of reading
    // past the table.
    const Field& field =
        Fields.at(std::ranges::find(Fields, value, &Field::value) - Fields.begin());
    return FormatFixed(cycle.*value, field.precision, field.decimals);
}

std::vector<CycleRow> LowStageInputs() {
    std::vector<CycleRow> rows{{"Evaporating temperature [°C]:", &C::Te},
                               {"Superheat [K]:", &C::DtSup},
                               {"Dp evaporator [bar]:", &C::DpEvap}};
    AddCompressor(rows, &C::DpSucLow, &C::DpDiscLow, &C::NisLow);
    return rows;
}

std::vector<CycleRow> HighStageInputs(CycleType type) {
    std::vector<CycleRow> rows{{"Condensing temperature [°C]:", &C::Tc},
                               {"Subcooling [K]:", &C::DtSub},
                               {"Dp condenser [bar]:", &C::DpCond}};
    // A one-stage cycle has its only compressor among the low-stage inputs, so this group has
    // three rows for it and six for the others.
    if (type != CycleType::OneStage)
        AddCompressor(rows, &C::DpSucHigh, &C::DpDiscHigh, &C::NisHigh);
    return rows;
}

std::vector<CycleRow> IntermediateEvaporatorInputs() {
    return {{"Superheat interm. evap. [K]:", &C::DtSupInt},
            {"Dp interm. evaporator [bar]:", &C::DpEvapInt}};
}

QString LowStageHeading(CycleType type) {
    return type == CycleType::OneStage ? "Values:" : "Low stage:";
}

QString HighStageHeading(CycleType type) {
    return type == CycleType::OneStage ? " " : "High stage:";  // a blank keeps the groups level
}

std::vector<CycleRow> CycleResults(CycleType type, const ResultCaptions& captions) {
    // The rows build up with the type: four for one stage, six for either intercooler without a
    // load, and eight with an intermediate load.
    std::vector<CycleRow> results{
        {captions.Qe, &C::Qe}, {captions.Qc, &C::Qc}, {"COP:", &C::COP}, {captions.WLow, &C::WLow}};
    if (type != CycleType::OneStage) {
        results.push_back({captions.WHigh, &C::WHigh});
        results.push_back({"(m high)/(m low):", &C::MHighMLow});
    }
    // The calculation fills in the flows in kg/s only for this type, where the loads in kW fix the
    // plant's size. The others know just the ratio of the flows.
    if (type == CycleType::IntermediateLoad) {
        results.push_back({"m low [kg/s]:", &C::MLow});
        results.push_back({"m high [kg/s]:", &C::MHigh});
    }
    return results;
}

}  // namespace tarvone
