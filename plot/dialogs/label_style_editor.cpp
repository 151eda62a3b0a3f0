/*
 * Edits a curve label by laying the controls over a copy of it. Load keeps that copy in loaded_
 * and fills the controls from it; Label() starts from the copy and writes back the fields that may
 * be edited. The sample is drawn from Label(), so it needs no state of its own. EnableForLabelType
 * settles which controls apply to the chosen label type, while ApplyLabelRules keeps end, position
 * and orientation compatible.
 */
#include "plot/dialogs/label_style_editor.h"

#include <QLabel>

#include "platform/windows1252.h"
#include "plot/controls/numeric_edit.h"
#include "plot/controls/spin_edit.h"
#include "plot/dialogs/fields.h"
#include "plot/dialogs/layouts.h"
#include "plot/dialogs/sample_pane.h"
#include "plot/dialogs/samples.h"

namespace tarvone {
namespace {

constexpr QSize SampleSize{346, 46};

}  // namespace

LabelStyleEditor::LabelStyleEditor(QWidget* parent)
    : QWidget(parent),
      labelType_(new RadioGroup<TCurveLabelType>({
          {TCurveLabelType::None, "RBNoLabel", "No label"},
          {TCurveLabelType::OnlyText, "RBOnlyText", "Only text"},
          {TCurveLabelType::TextValue, "RBTextValue", "Text and value"},
      })),
      editLabelFront_(Named<QLineEdit>("EditLabelFront")),
      editLabelValue_(Named<TNumInp>("EditLabelValue")),
      editLabelBack_(Named<QLineEdit>("EditLabelBack")),
      labelFont_(Named<FontButton>("LabelFntBtn", "Label font >>")),
      labelEnd_(new RadioGroup<TLabelEnd>({
          {TLabelEnd::First, "RBFirst", "First"},
          {TLabelEnd::Middle, "RBMiddle", "Middle"},
          {TLabelEnd::Last, "RBLast", "Last"},
      })),
      labelPos_(new RadioGroup<TLabelPos>({
          {TLabelPos::Inside, "RBInside", "Inside"},
          {TLabelPos::Outside, "RBOutside", "Outside"},
      })),
      orientation_(new RadioGroup<TLabelOrientation>({
          {TLabelOrientation::Ang, "RBAng", "Angular"},
          {TLabelOrientation::Horz, "RBHorz", "Horizontal"},
          {TLabelOrientation::Vert, "RBVert", "Vertical"},
      })),
      spinLen_(BoundedSpin("SpinLen", SignificantDigitsBounds)),
      spinDeci_(BoundedSpin("SpinDeci", DecimalsBounds)),
      tickUnit_(new RadioGroup<TUnitType>(
          {{TUnitType::mm, "RBmm", "mm"}, {TUnitType::Pix, "RBPix", "Pixels"}},
          QBoxLayout::LeftToRight)),
      spinTickLength_(BoundedSpin("SpinTickLength", LengthBounds)),
      spinTickSpace_(BoundedSpin("SpinTickSpace", LengthBounds)),
      fontSample_(Named<SamplePane>("FontSample", SampleSize, [this](Canvas& canvas, QSize size) {
          DrawLabelSample(canvas, size, Label());
      })) {
    LimitToFileText(*editLabelFront_);
    LimitToFileText(*editLabelBack_);
    editLabelValue_->SetDatatype(dtDouble);
    // Sets the group box pointers, which EnableForLabelType dereferences, so it comes before the
    // handlers are connected.
    LayOut();

    const auto redraw = [this] { fontSample_->update(); };
    // The cast gives the list a single element type, without which the loop could not deduce it.
    for (QLineEdit* edit :
         {editLabelFront_, editLabelBack_, static_cast<QLineEdit*>(editLabelValue_)}) {
        connect(edit, &QLineEdit::textChanged, this, redraw);
    }
    for (QSpinBox* spin : {spinLen_, spinDeci_})
        connect(spin, &QSpinBox::valueChanged, this, redraw);
    connect(labelFont_, &FontButton::Changed, this, redraw);
    labelType_->OnChange([this] { EnableForLabelType(); });
    labelEnd_->OnChange([this] { ApplyLabelRules(); });
    labelPos_->OnChange([this] { ApplyLabelRules(); });
}

void LabelStyleEditor::LayOut() {
    groupBoxNumber_ = Group(
        "GroupBoxNumber",
        "Number format:", Form({{"String length:", spinLen_}, {"Number of decimals:", spinDeci_}}));
    groupBoxLabelEnd_ = Group("GroupBoxLabelEnd", "Label end:", labelEnd_);
    groupBoxLabelPos_ = Group("GroupBoxLabelPos", "Label position:", labelPos_);
    groupBoxOrientation_ = Group("GroupBoxOrientation", "Label orientation", orientation_);
    groupBoxTick_ = Group(
        "GroupBoxTick", "Tick:",
        Form({{{}, tickUnit_}, {"Tick length:", spinTickLength_}, {"Tickspace", spinTickSpace_}}));

    auto* column = new QVBoxLayout(this);
    column->addLayout(Row({Group("GroupLabelType", {}, labelType_),
                           Form({{"Front:", editLabelFront_},
                                 {"Value:", editLabelValue_},
                                 {"Back:", editLabelBack_},
                                 {{}, labelFont_}}),
                           groupBoxNumber_}));
    column->addLayout(
        Row({groupBoxLabelEnd_, groupBoxLabelPos_, groupBoxOrientation_, groupBoxTick_}));
    column->addWidget(new QLabel("Sample"));
    column->addWidget(fontSample_, 1);
}

// Pairs each control with its setting once, for loading and storing alike. The tick settings are
// absent because both share one choice of unit; Load and Label treat them separately.
template <class AnyLabel, class Visit>
void LabelStyleEditor::ForEachField(AnyLabel& label, Visit visit) const {
    visit(*editLabelFront_, label.FrontText);
    visit(*editLabelValue_, label.LabelValue);
    visit(*editLabelBack_, label.BackText);
    visit(*labelFont_, label.LabelFont);
    visit(*spinLen_, label.StringLength);
    visit(*spinDeci_, label.NumDecimals);
    visit(*labelEnd_, label.LabelEnd);
    visit(*labelPos_, label.LabelPos);
    visit(*orientation_, label.LabelOrientation);
    visit(*labelType_, label.CurveLabelType);
}

void LabelStyleEditor::SetCurveTypeMode(bool on) {
    curveTypeMode_ = on;
    EnableForLabelType();
}

void LabelStyleEditor::Load(const TCurveLabel& label) {
    loaded_ = label;
    // Applied before the controls are filled, so that Label later compares them with a baseline
    // they really showed.
    loaded_.ApplyMiddleRule();
    ForEachField(loaded_, LoadField);

    tickUnit_->Select(label.TickLength.UnitType);
    Offer(*spinTickLength_, label.TickLength);
    Offer(*spinTickSpace_, label.TickSpace);
    spinTickLength_->setValue(label.TickLength.UnitValue);
    spinTickSpace_->setValue(label.TickSpace.UnitValue);

    // May select Angular for an inside label that was loaded with another orientation; Label puts
    // the loaded one back if the position stays.
    ApplyLabelRules();
    // Has to follow LoadField, which enables the fields by their flags alone, without regard to
    // label type or curve-type mode.
    EnableForLabelType();
}

// Fields that are not editable keep their loaded value, because StoreField passes over them.
TCurveLabel LabelStyleEditor::Label() const {
    TCurveLabel label = loaded_;
    ForEachField(label, StoreField);
    if (label.TickLength.IsEditable()) label.TickLength.UnitValue = spinTickLength_->value();
    if (label.TickSpace.IsEditable()) label.TickSpace.UnitValue = spinTickSpace_->value();
    // The buttons show only the unit of the tick length. With a length in mm and a space in
    // pixels, leaving mm selected keeps both units as they were; choosing Pixels sets both to
    // pixels. The numbers are not converted.
    if (tickUnit_->Value() != loaded_.TickLength.UnitType) {
        label.TickLength.UnitType = label.TickSpace.UnitType = tickUnit_->Value();
    }
    // For an inside label ApplyLabelRules forces the buttons to Angular. A label loaded as Inside
    // and Horizontal would thus come back Angular without any edit, so its orientation is
    // restored. After a move from Outside to Inside, Angular stands.
    if (label.LabelPos == loaded_.LabelPos && label.LabelPos.Value == TLabelPos::Inside) {
        label.LabelOrientation = loaded_.LabelOrientation;  // there was no choice to make
    }
    label.ApplyMiddleRule();
    return label;
}

// Narrows the loaded flags by label type and mode, but never hides a control on their account.
// With "Only text", the value and the number format are disabled and the rest follows its flags.
// With "Text and value" in curve-type mode, the type and the value are locked while the number
// format stays available.
void LabelStyleEditor::EnableForLabelType() {
    const auto offer = [](QWidget* control, const TDialogValue& flags, bool applies) {
        Offer(*control, {.Enabled = flags.Enabled && applies, .Visible = flags.Visible});
    };
    const bool hasText = labelType_->Value() != TCurveLabelType::None;
    const bool hasValue = labelType_->Value() == TCurveLabelType::TextValue;

    offer(labelType_, loaded_.CurveLabelType, !curveTypeMode_);
    offer(editLabelFront_, loaded_.FrontText, hasText);
    offer(editLabelValue_, loaded_.LabelValue, hasValue && !curveTypeMode_);
    offer(editLabelBack_, loaded_.BackText, hasText);
    offer(labelFont_, loaded_.LabelFont, hasText);
    offer(groupBoxLabelEnd_, loaded_.LabelEnd, hasText);
    offer(groupBoxLabelPos_, loaded_.LabelPos, hasText);
    offer(groupBoxOrientation_, loaded_.LabelOrientation, hasText);
    // One usable setting is enough to enable the group. A spin that was disabled on loading stays
    // so inside it, since enabling a parent does not enable a child disabled in its own right.
    offer(groupBoxNumber_, AnyOf({loaded_.StringLength, loaded_.NumDecimals}), hasValue);
    offer(groupBoxTick_, AnyOf({loaded_.TickLength, loaded_.TickSpace}), hasText);
    fontSample_->update();
}

// A middle label has to lie inside, and an inside label has to be angular. Choosing Middle
// therefore selects Inside and Angular and disables Outside, Horizontal and Vertical. Choosing
// Outside disables Middle and frees all three orientations.
void LabelStyleEditor::ApplyLabelRules() {
    const bool isMiddle = labelEnd_->Value() == TLabelEnd::Middle;
    if (isMiddle) labelPos_->Select(TLabelPos::Inside);
    labelPos_->Button(TLabelPos::Outside).setEnabled(!isMiddle);

    // Read after the selection above, so that a middle label counts as inside here.
    const bool isInside = labelPos_->Value() == TLabelPos::Inside;
    labelEnd_->Button(TLabelEnd::Middle).setEnabled(isInside);
    if (isInside) orientation_->Select(TLabelOrientation::Ang);
    orientation_->Button(TLabelOrientation::Horz).setEnabled(!isInside);
    orientation_->Button(TLabelOrientation::Vert).setEnabled(!isInside);
}

}  // namespace tarvone
