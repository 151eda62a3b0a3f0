/*
 * Keeps four boxes in agreement, so that together they describe one plant running the current
 * cycle. ConvertFrom takes one box as the source, has TestFrom calculate the whole set and writes
 * the other three. It runs when the user edits a box, and from the evaporator's capacity when
 * SetCycle brings another cycle.
 */
#include "app/cycle/test_group.h"

#include <QFormLayout>
#include <QLabel>

#include "app/cycle/report.h"
#include "plot/controls/named.h"
#include "plot/controls/numeric_edit.h"
#include "plot/controls/screen_fit.h"

namespace tarvone {

// AddBox adds a row to form_, so form_ must be declared, and thus initialized, before the boxes.
// The order of the boxes is that of the rows.
TestInputGroup::TestInputGroup()
    : QGroupBox("Test input:"),
      form_(new QFormLayout(this)),
      qe_(AddBox(&TestValues::Qe, "EditQe", "Qe [kW] :", CapacityDecimals)),
      qc_(AddBox(&TestValues::Qc, "EditQc", "Qc [kW] :", CapacityDecimals)),
      mLow_(AddBox(&TestValues::MLow, "EditMlow", "m [kg/s]", MassFlowDecimals)),
      mHigh_(AddBox(&TestValues::MHigh, "EditMHigh", "m high [kg/s]:", MassFlowDecimals)) {}

void TestInputGroup::SetCycle(const CycleRecord& cycle) {
    setVisible(!cycle.HasLoads());
    // The boxes and cycle_ stay untouched while hidden, so the capacity is still there for the
    // next cycle without loads.
    if (cycle.HasLoads()) return;

    cycle_ = cycle;
    static_cast<QLabel*>(form_->labelForField(mLow_.edit))
        ->setText(cycle.IsTwoStage() ? "m low [kg/s] :" : "m [kg/s]");
    form_->setRowVisible(mHigh_.edit, cycle.IsTwoStage());
    if (!qe_.edit->TypedValue()) qe_.edit->FormatText();
    ConvertFrom(qe_);
}

TestValues TestInputGroup::Values() const {
    return {qe_.edit->Value(), qc_.edit->Value(), mLow_.edit->Value(), mHigh_.edit->Value()};
}

TestInputGroup::Box TestInputGroup::AddBox(double TestValues::*value, const char* name,
                                           const QString& caption, int decimals) {
    const TNumInp::Options options{
        .NumericType = ntFixed, .Digits = TestDigits, .Decimals = decimals};
    const Box box{value, Named<TNumInp>(name, options)};
    // Room for a capacity of thousands of kW, and for a mass flow with all its decimals.
    box.edit->setMinimumWidth(EditWidthFor(*box.edit, "0000." + QString(decimals, '0')));
    form_->addRow(caption, box.edit);
    // textEdited reports typing but not changes made by the program, so filling the other boxes
    // does not start further conversions.
    connect(box.edit, &QLineEdit::textEdited, this, [this, box] { ConvertFrom(box); });
    return box;
}

void TestInputGroup::ConvertFrom(const Box& source) {
    const std::optional<double> typed = source.edit->TypedValue();
    const TestValues plant = TestFrom(source.value, typed.value_or(source.edit->Value()), cycle_);
    for (const Box& box : {qe_, qc_, mLow_, mHigh_}) {
        // Rewriting the source would disturb the text that the user is still typing.
        if (box.edit != source.edit) box.edit->SetValue(plant.*box.value);
    }
}

}  // namespace tarvone
