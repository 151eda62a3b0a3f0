#include "plot/dialogs/mouse_select_dialog.h"

#include <QLineEdit>

#include "platform/number_text.h"
#include "plot/dialogs/layouts.h"
#include "plot/model/axis.h"

namespace tarvone {

TMouseselectDlg::TMouseselectDlg(QWidget* parent)
    : FormDialog(parent, "Mouse select"),
      option_(new RadioGroup<RangeOption>({
          {RangeOption::XAxis, "RadioXAxis", "New max-min values for x-axis"},
          {RangeOption::YAxis, "RadioYAxis", "New max-min values for y-axis"},
          {RangeOption::Zoom, "RadioZoom", "New max-min values for both x- and y-axis"},
      })),
      editXMax_(Named<QLineEdit>("EditXMax")),
      editXMin_(Named<QLineEdit>("EditXMin")),
      editYMax_(Named<QLineEdit>("EditYMax")),
      editYMin_(Named<QLineEdit>("EditYMin")) {
    Body().addWidget(Group("GroupOption", "Select option", option_));
    Body().addWidget(Group("GroupValues", "Values",
                           Row({Form({{"X max:", editXMax_}, {"X min:", editXMin_}}),
                                Form({{"Y max:", editYMax_}, {"Y min:", editYMin_}})})));
}

void TMouseselectDlg::SetValues(Range x, Range y) {
    editXMax_->setText(FormatGeneral(x.max));
    editXMin_->setText(FormatGeneral(x.min));
    editYMax_->setText(FormatGeneral(y.max));
    editYMin_->setText(FormatGeneral(y.min));
}

void TMouseselectDlg::GetValues(Range& x, Range& y) const {
    const auto xMax = ParseNumber(editXMax_->text());
    const auto xMin = ParseNumber(editXMin_->text());
    const auto yMax = ParseNumber(editYMax_->text());
    const auto yMin = ParseNumber(editYMin_->text());
    if (xMax && xMin && yMax && yMin) {
        x = {*xMin, *xMax};
        y = {*yMin, *yMax};
    }
    x = OrderedRange(x);
    y = OrderedRange(y);
}

}  // namespace tarvone
