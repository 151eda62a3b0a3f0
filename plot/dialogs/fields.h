#pragma once

#include <initializer_list>

#include <QPushButton>

#include "platform/common_dialogs.h"
#include "plot/controls/radio_group.h"
#include "plot/controls/spin_edit.h"
#include "plot/model/dialog_limits.h"
#include "plot/model/setting_values.h"

class QCheckBox;
class QLineEdit;

// What joins a setting to the control that edits it. Sizes are shown as they are stored, whatever
// the zoom, so that loading and storing a setting leaves it as it was.

namespace tarvone {

class TNumInp;

/// Enables and shows a control, and the labels whose buddy it is, as the flags say.
void Offer(QWidget& control, const TDialogValue& flags);

/// The flags for a control that serves several settings.
TDialogValue AnyOf(std::initializer_list<TDialogValue> flags);

/// A spin edit for the numbers within `bounds`.
SpinEdit* BoundedSpin(const char* name, Bounds bounds);

/// Keeps a font, which a click lets the user change.
class FontButton : public QPushButton {
    Q_OBJECT

public:
    explicit FontButton(const QString& caption, FontChoice choice = FontChoice::All);

    Font Value;

signals:
    void Changed();
};

/// Keeps a colour, which a click lets the user change.
class ColorButton : public QPushButton {
    Q_OBJECT

public:
    explicit ColorButton(const QString& caption);

    TColor Value = clBlack;

signals:
    void Changed();
};

void ShowValue(QCheckBox& box, const TBoolean& setting);
void ShowValue(QLineEdit& edit, const TString& setting);
void ShowValue(TNumInp& edit, const TDouble& setting);
void ShowValue(QSpinBox& spin, const TInteger& setting);
void ShowValue(FontButton& button, const TDFont& setting);

void TakeValue(const QCheckBox& box, TBoolean& setting);
void TakeValue(const QLineEdit& edit, TString& setting);
void TakeValue(const TNumInp& edit, TDouble& setting);
void TakeValue(const QSpinBox& spin, TInteger& setting);
void TakeValue(const FontButton& button, TDFont& setting);

template <class Enum>
void ShowValue(RadioGroup<Enum>& group, const Setting<Enum>& setting) {
    group.Select(setting.Value);
}

template <class Enum>
void TakeValue(const RadioGroup<Enum>& group, Setting<Enum>& setting) {
    setting.Value = group.Value();
}

/// A spin edit for a length, in the unit chosen with buttons that several of them may share.
class LengthEdit : public SpinEdit {
public:
    explicit LengthEdit(const RadioGroup<TUnitType>* unit)
        : SpinEdit(LengthBounds.min, LengthBounds.max), unit_(unit) {}

    /// Shows the length in the unit that is chosen.
    void Load(const TDialogValue& flags, const TUnitValue& length, double pixelsPerMm);
    void Load(const TUnitValue& length, double pixelsPerMm) { Load(length, length, pixelsPerMm); }

    /// Only after a change of number or unit, for what was shown may have been rounded.
    void Store(int& length, TUnitType& unit) const;
    void Store(TUnitValue& length) const { Store(length.UnitValue, length.UnitType); }

private:
    TUnitValue Shown() const { return {value(), unit_->Value()}; }

    const RadioGroup<TUnitType>* unit_;
    bool editable_ = false;
    TUnitValue firstShown_;
};

/// These two are objects, so that a dialog can list its fields once and hand either to that list.
inline constexpr auto LoadField = [](auto& control, const auto& setting) {
    Offer(control, setting);
    ShowValue(control, setting);
};
inline constexpr auto StoreField = [](const auto& control, auto& setting) {
    if (setting.IsEditable()) TakeValue(control, setting);
};

}  // namespace tarvone
