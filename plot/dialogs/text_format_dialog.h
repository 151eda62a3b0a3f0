#pragma once

#include "plot/controls/form_dialog.h"
#include "plot/controls/radio_group.h"
#include "plot/model/text.h"

class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace tarvone {

class FontButton;
class SamplePane;

/// Edits string, font, rotation and anchor of a free text.
class TFormatTextDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TFormatTextDlg(QWidget* parent = nullptr);

    /// A change of anchor keeps the text at its place in the layout `current`.
    void LoadText(const TTextSettings& text, const PlotGeometry& current);
    void StoreText(TTextSettings& text) const;

private:
    void SwitchAnchor();

    TTextSettings workText_;  ///< for its anchor, position and angle
    PlotGeometry current_;

    QLineEdit* editText_;
    FontButton* font_;
    QSpinBox* spinAngle_;
    QGroupBox* groupBoxAngle_;
    RadioGroup<TTextAnchor>* anchor_;
    QGroupBox* groupBoxAnchor_;
    SamplePane* sample_;
};

/// Lets the user edit the text. False on Cancel, which leaves it as it was.
bool EditText(QWidget* parent, TTextSettings& text, const PlotGeometry& current);

}  // namespace tarvone
