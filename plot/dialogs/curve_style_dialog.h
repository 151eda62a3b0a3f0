#pragma once

#include "plot/controls/form_dialog.h"
#include "plot/model/curve_label.h"

class QLabel;
class QLineEdit;

namespace tarvone {

class FontButton;
class LabelStyleEditor;
class LineStyleEditor;

/// Edits line, label and name of one curve, or line and label of all curves of a type.
/// Its setting and loading operations are called in the order in which they stand here.
class TCurveLabelStyleDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TCurveLabelStyleDlg(QWidget* parent = nullptr);

    void SetCurveTypeMode(bool on);
    void LoadLineStyle(const TLineStyle& style);

    /// In curve-type mode a label takes one off the width: a labelled curve is that much wider
    /// than its family.
    void LoadCurveLabel(const TCurveLabel& label);

    void LoadCurveName(const TString& name, const TDFont& font);

    void StoreLineStyle(TLineStyle& style) const;
    void StoreCurveLabel(TCurveLabel& label) const;
    void StoreCurveName(TString& name, TDFont& font) const;

private:
    bool curveTypeMode_ = false;

    QLineEdit* editName_;
    FontButton* nameFont_;
    LineStyleEditor* line_;
    QLabel* widthNote_;
    LabelStyleEditor* label_;
};

}  // namespace tarvone
