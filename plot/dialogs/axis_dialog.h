#pragma once

#include "plot/controls/form_dialog.h"
#include "plot/controls/radio_group.h"
#include "plot/model/axis.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tarvone {

class FontButton;
class LengthEdit;
class LineStyleButton;
class TNumInp;

/// Edits range, title, ticks, labels and grid of one axis.
class TAxisOptionsDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TAxisOptionsDlg(QWidget* parent = nullptr);

    void LoadAxis(const TLogLinAxis& axis);
    void StoreAxis(TLogLinAxis& axis) const;

protected:
    bool FormCloseQuery() override;

private:
    QWidget* MakeRangePage();
    QWidget* MakeTitlePage();
    QWidget* MakeTicksPage();
    QWidget* MakeLabelsPage();

    template <class Axis, class Visit>
    void ForEachField(Axis& axis, Visit visit) const;

    void RangeChanged();
    void AxisTypeChanged();
    void ShowScale();

    bool loading_ = false;

    QCheckBox* autoMaxMin_;
    TNumInp* editMax_;
    TNumInp* editMin_;
    RadioGroup<TAxisType>* axisType_;
    LineStyleButton* axisStyle_;

    QLineEdit* editTitle_;
    FontButton* titleFont_;
    LengthEdit* spinTitleMargin_;
    RadioGroup<TUnitType>* distanceUnit_;

    RadioGroup<TUnitType>* lengthUnit_;
    LengthEdit* spinMajorTickLength_;
    TNumInp* editMajorTickSpacing_;
    QWidget* minorTicks_;  ///< holds the next two, of which one is shown
    QSpinBox* spinMinorTicks_;
    QComboBox* comboMinorTicks_;
    LengthEdit* spinMinorTickLength_;
    LengthEdit* spinTickNumSpace_;

    RadioGroup<TLabelType>* labelType_;
    FontButton* labelFont_;
    QSpinBox* spinLabelNumDec_;
    QCheckBox* checkLabelMinor_;
    QCheckBox* checkLabelMajor_;
    QCheckBox* checkMajorGrid_;
    QCheckBox* checkMinorGrid_;
    LineStyleButton* gridStyle_;
};

/// Lets the user edit the axis. False on Cancel, which leaves it as it was.
bool EditAxis(QWidget* parent, TLogLinAxis& axis);

}  // namespace tarvone
