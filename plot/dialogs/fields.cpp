/*
 * Carries values between settings and the controls that edit them. Offer sets whether a control
 * can be used and seen, ShowValue fills it and TakeValue reads it back. The font and colour
 * buttons hold their value themselves and emit Changed after a click. LengthEdit remembers what it
 * showed on loading, so its unit must be selected before Load, and Load must come before Store.
 */
#include "plot/dialogs/fields.h"

#include <algorithm>

#include <QCheckBox>
#include <QLabel>

#include "plot/controls/named.h"
#include "plot/controls/numeric_edit.h"

namespace tarvone {

// Labels are searched from the control's topmost ancestor down, so the control must already be
// laid out beside them; a label outside that tree keeps its state.
void Offer(QWidget& control, const TDialogValue& flags) {
    const auto apply = [&](QWidget& widget) {
        widget.setEnabled(flags.Enabled);
        widget.setVisible(flags.Visible);
    };
    apply(control);
    for (QLabel* label : control.window()->findChildren<QLabel*>()) {
        if (label->buddy() == &control) apply(*label);
    }
}

TDialogValue AnyOf(std::initializer_list<TDialogValue> flags) {
    return {.Enabled = std::ranges::any_of(flags, &TDialogValue::Enabled),
            .Visible = std::ranges::any_of(flags, &TDialogValue::Visible)};
}

SpinEdit* BoundedSpin(const char* name, Bounds bounds) {
    return Named<SpinEdit>(name, bounds.min, bounds.max);
}

FontButton::FontButton(const QString& caption, FontChoice choice) : QPushButton(caption) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this, choice] {
        // An empty answer keeps the present font. The clamp and the signal follow in either case.
        Value = AskFont(this, Value, choice).value_or(Value);
        Value.Size = std::clamp(Value.Size, FontSizeBounds.min, FontSizeBounds.max);
        emit Changed();
    });
}

ColorButton::ColorButton(const QString& caption) : QPushButton(caption) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        Value = AskColor(this, Value).value_or(Value);
        emit Changed();
    });
}

void ShowValue(QCheckBox& box, const TBoolean& setting) {
    box.setChecked(setting.Value);
}

void ShowValue(QLineEdit& edit, const TString& setting) {
    edit.setText(setting.Value);
}

void ShowValue(TNumInp& edit, const TDouble& setting) {
    // A number outside the edit's range is shown as the nearest limit.
    edit.SetValue(std::clamp(setting.Value, edit.Min(), edit.Max()));
}

void ShowValue(QSpinBox& spin, const TInteger& setting) {
    spin.setValue(setting.IntValue);
}

void ShowValue(FontButton& button, const TDFont& setting) {
    button.Value = setting.Value;
}

void TakeValue(const QCheckBox& box, TBoolean& setting) {
    setting.Value = box.isChecked();
}

void TakeValue(const QLineEdit& edit, TString& setting) {
    setting.Value = edit.text();
}

void TakeValue(const TNumInp& edit, TDouble& setting) {
    setting.Value = edit.TypedValue().value_or(edit.Value());
}

void TakeValue(const QSpinBox& spin, TInteger& setting) {
    setting.IntValue = spin.value();
}

void TakeValue(const FontButton& button, TDFont& setting) {
    setting.Value = button.Value;
}

void LengthEdit::Load(const TDialogValue& flags, const TUnitValue& length, double pixelsPerMm) {
    Offer(*this, flags);
    // Rebuilt from number and unit alone, so that no zoom held in `length` enters the conversion.
    const TUnitValue unzoomed(length.UnitValue, length.UnitType);
    const bool inMm = unit_->Value() == TUnitType::mm;
    setValue(inMm ? unzoomed.AsMm(pixelsPerMm) : unzoomed.Pixels(pixelsPerMm));
    editable_ = flags.IsEditable();
    // Read back from the spin, so it includes the rounding to a whole number. Store compares with
    // this and leaves the exact length alone while the two agree.
    firstShown_ = Shown();
}

void LengthEdit::Store(int& length, TUnitType& unit) const {
    if (!editable_ || Shown() == firstShown_) return;
    length = value();
    unit = unit_->Value();
}

}  // namespace tarvone
