#pragma once

#include "plot/model/setting_values.h"

namespace tarvone {

/// What is written along a curve, or beyond a tick where the curve meets the frame.
struct TCurveLabel {
    TDFont LabelFont;
    TInteger StringLength;  ///< significant digits of LabelValue
    TInteger NumDecimals;
    TString FrontText;
    TString BackText;
    TDouble LabelValue;
    TDCurveLabelType CurveLabelType{TCurveLabelType::None};
    TDLabelPos LabelPos{TLabelPos::Inside};
    TDLabelEnd LabelEnd{TLabelEnd::First};
    TDLabelOrientation LabelOrientation{TLabelOrientation::Ang};
    TUnitValue TickLength{8, TUnitType::Pix};
    TUnitValue TickSpace{0, TUnitType::Pix};

    bool IsShown() const { return CurveLabelType.Value != TCurveLabelType::None; }
    QString LabelText() const;

    /// A label in the middle of a curve is never outside: makes LabelPos say so.
    void ApplyMiddleRule();

    void SetWysiwyg(bool on);
    void SetZoom(double zoom);

    bool operator==(const TCurveLabel&) const = default;
};

}  // namespace tarvone
