/*
 * Lets the user choose which axes get new limits and edit the four numbers. The constructor fixes
 * which axes are offered; SetOption and SetValues then fill the dialog, and GetOption and
 * GetValues read it. FormCloseQuery checks the typed limits and refuses to close on those an axis
 * cannot use.
 */
#include "plot/dialogs/mouse_select_dialog.h"

#include <utility>

#include <QLineEdit>

#include "platform/number_text.h"
#include "plot/controls/message_dialog.h"
#include "plot/dialogs/fields.h"
#include "plot/dialogs/layouts.h"

namespace tarvone {

TMouseselectDlg::TMouseselectDlg(QWidget* parent, const TLogLinAxis& xAxis,
                                 const TLogLinAxis& yAxis)
    : FormDialog(parent, "Mouse select"),
      xIsLog_(xAxis.IsLog()),
      yIsLog_(yAxis.IsLog()),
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

    const bool x = xAxis.IsRangeEditable();
    const bool y = yAxis.IsRangeEditable();
    // Comes after the groups are in the body, because Offer looks for the captions in the
    // control's window.
    for (QLineEdit* edit : {editXMax_, editXMin_}) Offer(*edit, {.Enabled = x});
    for (QLineEdit* edit : {editYMax_, editYMin_}) Offer(*edit, {.Enabled = y});
    option_->Button(RangeOption::XAxis).setEnabled(x);
    option_->Button(RangeOption::YAxis).setEnabled(y);
    // Zoom changes both axes, so one locked range rules it out.
    option_->Button(RangeOption::Zoom).setEnabled(x && y);
    option_->Select(x ? RangeOption::XAxis : RangeOption::YAxis);
}

void TMouseselectDlg::SetOption(RangeOption option) {
    if (option_->Button(option).isEnabled()) option_->Select(option);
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
    // All four or none: a single unreadable text leaves both of the caller's ranges in place,
    // apart from their ordering. X max 2 with X min 5 comes back as 2 to 5.
    if (xMax && xMin && yMax && yMin) {
        x = {*xMin, *xMax};
        y = {*yMin, *yMax};
    }
    x = OrderedRange(x);
    y = OrderedRange(y);
}

bool TMouseselectDlg::FormCloseQuery() {
    QList<QLineEdit*> logarithmic;
    // Only axes that the chosen option changes are checked. A zero X min on a logarithmic x-axis
    // is refused for Zoom but ignored for the y-axis option.
    if (xIsLog_ && GetOption() != RangeOption::YAxis) logarithmic << editXMax_ << editXMin_;
    if (yIsLog_ && GetOption() != RangeOption::XAxis) logarithmic << editYMax_ << editYMin_;
    for (QLineEdit* edit : logarithmic) {
        const std::optional<double> limit = ParseNumber(edit->text());
        // Text that is no number does not hold up closing, since GetValues then takes none of the
        // limits.
        if (!limit || IsLogLimit(*limit)) continue;
        ShowError(LogRangeRefusal);
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    // Two finite limits can lie too far apart for a double: 1e308 less -1e308 overflows to
    // infinity.
    const auto isWide = [](QLineEdit* max, QLineEdit* min) {
        const auto high = ParseNumber(max->text());
        const auto low = ParseNumber(min->text());
        return high && low && !HasFiniteWidth({*low, *high});
    };
    // Both axes are checked whatever the option, because GetValues hands back both ranges.
    for (const auto& [max, min] : {std::pair{editXMax_, editXMin_}, {editYMax_, editYMin_}}) {
        if (!isWide(max, min)) continue;
        ShowError(WideRangeRefusal);
        max->setFocus();
        max->selectAll();
        return false;
    }
    return true;
}

}  // namespace tarvone
