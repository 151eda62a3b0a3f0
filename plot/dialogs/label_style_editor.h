#pragma once

#include "plot/controls/radio_group.h"
#include "plot/model/curve_label.h"

class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace tarvone {

class FontButton;
class SamplePane;
class TNumInp;

/// Text, number format and place of a curve's label, above a sample of it.
class LabelStyleEditor : public QWidget {
    Q_OBJECT

public:
    explicit LabelStyleEditor(QWidget* parent = nullptr);

    /// Locks the label's type and value, of which each curve of a family has its own.
    void SetCurveTypeMode(bool on);

    void Load(const TCurveLabel& label);

    /// What was loaded, but for what the user has changed.
    TCurveLabel Label() const;

private:
    template <class AnyLabel, class Visit>
    void ForEachField(AnyLabel& label, Visit visit) const;

    void LayOut();
    void EnableForLabelType();
    void ApplyLabelRules();

    TCurveLabel loaded_;
    bool curveTypeMode_ = false;

    RadioGroup<TCurveLabelType>* labelType_;
    QLineEdit* editLabelFront_;
    TNumInp* editLabelValue_;
    QLineEdit* editLabelBack_;
    FontButton* labelFont_;
    RadioGroup<TLabelEnd>* labelEnd_;
    RadioGroup<TLabelPos>* labelPos_;
    RadioGroup<TLabelOrientation>* orientation_;
    QSpinBox* spinLen_;
    QSpinBox* spinDeci_;
    RadioGroup<TUnitType>* tickUnit_;
    QSpinBox* spinTickLength_;
    QSpinBox* spinTickSpace_;
    SamplePane* fontSample_;

    QGroupBox* groupBoxLabelEnd_ = nullptr;
    QGroupBox* groupBoxLabelPos_ = nullptr;
    QGroupBox* groupBoxOrientation_ = nullptr;
    QGroupBox* groupBoxNumber_ = nullptr;
    QGroupBox* groupBoxTick_ = nullptr;
};

}  // namespace tarvone
