#pragma once

#include "plot/controls/form_dialog.h"
#include "plot/controls/radio_group.h"
#include "plot/model/plot_geometry.h"

class QLineEdit;

namespace tarvone {

/// The axes that get new limits.
enum class RangeOption { XAxis = 1, YAxis, Zoom };

/// Offers the limits of a rubber band as new axis ranges.
class TMouseselectDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TMouseselectDlg(QWidget* parent = nullptr);

    void SetOption(RangeOption option) { option_->Select(option); }
    RangeOption GetOption() const { return option_->Value(); }

    void SetValues(Range x, Range y);

    /// Takes the four limits, unless one of them is no number. Both ranges come back in order.
    void GetValues(Range& x, Range& y) const;

private:
    RadioGroup<RangeOption>* option_;
    QLineEdit* editXMax_;
    QLineEdit* editXMin_;
    QLineEdit* editYMax_;
    QLineEdit* editYMin_;
};

}  // namespace tarvone
