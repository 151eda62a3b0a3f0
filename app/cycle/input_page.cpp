/*
 * Builds the input boxes for one type of cycle and turns their contents into a CycleRecord. Each
 * box is kept in boxes_ with a pointer to the record field it fills, so Inputs can copy them in
 * one loop. The controls for the intermediate pressure's rule and unit are read separately and
 * exist only on pages of two-stage types. The chosen unit also decides the range of the pressure
 * box.
 */
#include "app/cycle/input_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>

#include "app/common/units.h"
#include "app/cycle/calculation.h"
#include "plot/controls/numeric_edit.h"
#include "plot/controls/screen_fit.h"
#include "plot/model/plot_geometry.h"

namespace tarvone {
namespace {

using C = CycleRecord;

/// The widest of the values that are usually typed, which a narrow window must not cut off.
const QString UsualInput = QStringLiteral("-0000.00");

struct InputBox {
    CycleValue value;
    const char* name;
    Range allowed;
};

/// The intermediate pressure in bar, or the temperature whose dew pressure it is.
Range PIntRange(PIntUnit unit) {
    // In °C the lower limit is absolute zero.
    return unit == PIntUnit::Bar ? Range{0, 1000} : Range{-ZeroCelsius, 1000};
}

// The fluid states its temperatures in kelvin and the boxes take °C, hence the subtraction.
// Evaporating and condensing temperatures end at the critical temperature, above which there is no
// saturation.
InputBox BoxOf(CycleValue value, const TRefrigerant& fluid) {
    const Range saturated{fluid.GetTMin() - ZeroCelsius, fluid.GetCritTemperature() - ZeroCelsius};
    constexpr Range Difference{0, 100};
    constexpr Range Drop{0, 10};
    constexpr Range Efficiency{0.01, 1};
    constexpr Range Load{0, 1e15};
    const std::vector<InputBox> boxes{
        {&C::Te, "EditTe", saturated},
        {&C::DtSup, "EditDtSup", Difference},
        {&C::DpEvap, "EditDpEvap", Drop},
        {&C::DpSucLow, "EditDpSucLow", Drop},
        {&C::DpDiscLow, "EditDpDiscLow", Drop},
        {&C::NisLow, "EditNisLow", Efficiency},
        {&C::Tc, "EditTc", saturated},
        {&C::DtSub, "EditDtSub", Difference},
        {&C::DpCond, "EditDpCond", Drop},
        {&C::DpSucHigh, "EditDpSucHigh", Drop},
        {&C::DpDiscHigh, "EditDpDiscHigh", Drop},
        {&C::NisHigh, "EditNisHigh", Efficiency},
        {&C::PInt, "EditPInt", PIntRange(CycleRecord{}.PIntUnit)},
        {&C::NeffHXInt, "EditNeffHXInt", Efficiency},
        {&C::DtSupInt, "EditDtSupInt", Difference},
        {&C::DpEvapInt, "EditDpEvapInt", Drop},
        {&C::QInt, "EditQInt", Load},
        {&C::Qe, "EditQe", Load},
    };
    // A field without an entry in the list makes the index equal to the size, for which at()
    // throws std::out_of_range. A new input therefore needs an entry here before AddBox can take
    // it.
    return boxes.at(std::ranges::find(boxes, value, &InputBox::value) - boxes.begin());
}

}  // namespace

CycleInputPage::CycleInputPage(CycleType type, TRefrigerant& fluid)
    : type_(type), fluid_(fluid), grid_(new QGridLayout(this)) {
    groups_.push_back({InputGroup(LowStageHeading(type), LowStageInputs())});
    groups_.push_back({InputGroup(HighStageHeading(type), HighStageInputs(type))});
    if (type != CycleType::OneStage) groups_.push_back({IntermediatePressureGroup()});
    if (type == CycleType::ClosedIntercooler) {
        groups_.push_back(
            {InputGroup("Heat exchanger in intercooler:", {{"Efficiency [0-1]:", &C::NeffHXInt}})});
    }
    if (type == CycleType::IntermediateLoad) {
        std::vector<CycleRow> rows = IntermediateEvaporatorInputs();
        rows.push_back({"Intermediate load  [kW]:", &C::QInt});
        rows.push_back({"Load on low stage Qe [kW]:", &C::Qe});
        groups_.push_back({InputGroup("Specifications (open intercooler):", rows)});
    }
    Arrange(2);
}

void CycleInputPage::Arrange(int columns) {
    ArrangeInColumns(*grid_, groups_, columns);
}

CycleRecord CycleInputPage::Inputs() const {
    CycleRecord inputs{.CycleType = type_};
    for (const auto& [value, box] : boxes_) inputs.*value = box->Value();
    // On a one-stage page these controls were never built and their pointers are null. On the
    // others a ticked box overrides whatever rule is selected in the radio group.
    if (inputs.IsTwoStage()) {
        inputs.PIntRule = specify_->isChecked() ? PIntRule::Specified : rule_->Value();
        inputs.PIntUnit = unit_->Value();
    }
    return inputs;
}

// Does nothing unless a pressure is specified as a temperature. When the conversion gives a
// pressure outside the range in bar, the typed temperature and its unit stay as they are.
void CycleInputPage::ShowPIntInBar() {
    const CycleRecord inputs = Inputs();
    if (inputs.PIntRule != PIntRule::Specified || inputs.PIntUnit == PIntUnit::Bar) return;
    const double bar = SpecifiedPressure(inputs, fluid_);
    if (!PIntRange(PIntUnit::Bar).Contains(bar)) return;
    // Unit and number must change together: the old number read in the new unit would be a
    // different pressure.
    unit_->Select(PIntUnit::Bar);
    editPInt_->SetValue(bar);
}

// The box starts with the value that the field has in a default-constructed CycleRecord, so the
// defaults are not repeated here. Registering it in boxes_ is what makes Inputs read it.
TNumInp* CycleInputPage::AddBox(CycleValue value) {
    const InputBox box = BoxOf(value, fluid_);
    const TNumInp::Options options{.NumericType = ntFixed,
                                   .Min = box.allowed.min,
                                   .Max = box.allowed.max,
                                   .Value = CycleRecord{}.*value};
    auto* edit = Named<TNumInp>(box.name, options);
    edit->setMinimumWidth(EditWidthFor(*edit, UsualInput));
    return boxes_.emplace_back(value, edit).second;
}

QGroupBox* CycleInputPage::InputGroup(const QString& title, const std::vector<CycleRow>& rows) {
    auto* group = new QGroupBox(title);
    auto* form = new QFormLayout(group);
    for (const auto& [caption, value] : rows) form->addRow(caption, AddBox(value));
    return group;
}

QGroupBox* CycleInputPage::IntermediatePressureGroup() {
    rule_ = new RadioGroup<PIntRule>({
        {PIntRule::Sqrt, "RBSqrt", "Sqrt(Pc*Pe)"},
        {PIntRule::SqrtDp, "RBSqrtDp", "Sqrt(Pe*Pc) + 0.35 [bar]"},
        {PIntRule::SqrtTeTc, "RBSqrtTeTc", "Tc*Sqrt(Pc*Pe)/Te"},
    });
    specify_ = Named<QCheckBox>("CBSpecify", "Specify pressure:");
    editPInt_ = AddBox(&C::PInt);
    unit_ = new RadioGroup<PIntUnit>(
        {{PIntUnit::Bar, "RBBar", "[Bar]"}, {PIntUnit::Celsius, "RBC", "[°C]"}},
        QBoxLayout::LeftToRight);
    // Only the limits follow the unit here; the number is not converted. ShowPIntInBar does that,
    // and only towards bar.
    unit_->OnChange([this] {
        const Range allowed = PIntRange(unit_->Value());
        editPInt_->SetRange(allowed.min, allowed.max);
    });

    // With loads given, the intermediate pressure is that of an evaporator: it has no rule.
    const bool mustSpecify = type_ == CycleType::IntermediateLoad;
    specify_->setChecked(mustSpecify);
    specify_->setEnabled(!mustSpecify);
    // Called directly because the signal is not connected yet, and because setChecked emits
    // nothing when the state stays the same. All four controls must exist by now, since the slot
    // uses the rule, the edit and the unit.
    CBSpecifyClick(mustSpecify);
    connect(specify_, &QCheckBox::toggled, this, &CycleInputPage::CBSpecifyClick);

    auto* group = Named<QGroupBox>("GBIntermediate", "Calculate intermediate pressure as:");
    auto* grid = new QGridLayout(group);
    grid->addWidget(rule_, 0, 0, 1, 3);
    grid->addWidget(specify_, 1, 0);
    grid->addWidget(editPInt_, 1, 1);
    grid->addWidget(unit_, 1, 2);
    return group;
}

// Either the rules or the number with its unit can be used, never both. Removing the tick selects
// the Sqrt rule again, whatever was chosen before, but leaves the typed number in its box.
void CycleInputPage::CBSpecifyClick(bool specified) {
    if (!specified) rule_->Select(PIntRule::Sqrt);
    rule_->setEnabled(!specified);
    editPInt_->setEnabled(specified);
    unit_->setEnabled(specified);
}

}  // namespace tarvone
