#pragma once

#include "plot/controls/form_dialog.h"
#include "plot/controls/radio_group.h"
#include "plot/model/axis.h"

class QLineEdit;

namespace tarvone {

/// The axes that get new limits.
enum class RangeOption { XAxis = 1, YAxis, Zoom };

/// Offers the limits of a rubber band as new axis ranges.
class TMouseselectDlg : public FormDialog {
    Q_OBJECT

public:
    /// An axis whose range is locked is not offered, and a logarithmic one must stay above zero.
    TMouseselectDlg(QWidget* parent, const TLogLinAxis& xAxis, const TLogLinAxis& yAxis);

    /// An option that is not offered is passed over.
    void SetOption(RangeOption option);
    RangeOption GetOption() const { return option_->Value(); }

    void SetValues(Range x, Range y);

    /// Takes the four limits, unless one of them is no number. Both ranges come back in order.
    void GetValues(Range& x, Range& y) const;

protected:
    bool FormCloseQuery() override;

private:
    bool xIsLog_;
    bool yIsLog_;
    RadioGroup<RangeOption>* option_;
    QLineEdit* editXMax_;
    QLineEdit* editXMin_;
    QLineEdit* editYMax_;
    QLineEdit* editYMin_;
};

}  // namespace tarvone
