/*
 * Composes the text of a curve label and keeps its settings consistent. Scaling and zoom go to the
 * font and both tick lengths together, so that they stay in proportion.
 */
#include "plot/model/curve_label.h"

#include "platform/binary_file.h"
#include "platform/number_text.h"

namespace tarvone {

QString TCurveLabel::LabelText() const {
    if (CurveLabelType.Value != TCurveLabelType::TextValue) return FrontText.Value;
    // Only the composed text is cut to MaxTextLength, so a long FrontText can push out the number.
    const QString number =
        FormatFixed(LabelValue.Value, StringLength.ScaledValue(), NumDecimals.ScaledValue());
    return (FrontText.Value + number + BackText.Value).left(MaxTextLength);
}

void TCurveLabel::ApplyMiddleRule() {
    if (LabelEnd.Value == TLabelEnd::Middle) LabelPos.Value = TLabelPos::Inside;
}

void TCurveLabel::SetWysiwyg(bool on) {
    LabelFont.Scaled = TickLength.Scaled = TickSpace.Scaled = on;
}

void TCurveLabel::SetZoom(double zoom) {
    LabelFont.ScaleFactor = TickLength.ScaleFactor = TickSpace.ScaleFactor = zoom;
}

}  // namespace tarvone
