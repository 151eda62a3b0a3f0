/*
 * Builds the page on which the maximum, minimum and step of a saturation table are typed, and ties
 * the three fields to the limits of the chosen fluid. Setting the defaults applies those limits
 * and refreshes the data box before it writes the default range. The close check then has just the
 * order of the two temperatures left to compare.
 */
#include "app/tables/sat_table_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

#include "platform/number_text.h"
#include "plot/controls/message_dialog.h"
#include "plot/controls/numeric_edit.h"

namespace tarvone {
namespace {

constexpr int HelpContext = 11;
constexpr double SmallestStep = 0.1;  // K

TNumInp* TemperatureEdit(const QString& name) {
    auto* edit = new TNumInp({.NumericType = ntFixed, .Digits = 12, .Decimals = 2});
    edit->setObjectName(name);
    return edit;
}

}  // namespace

TInitSatTableDlg::TInitSatTableDlg(QWidget* parent)
    : TableSetupDialog(parent, "Set properties for saturation table", HelpContext),
      editTMax_(TemperatureEdit("EditTMax")),
      editTMin_(TemperatureEdit("EditTMin")),
      editTStep_(TemperatureEdit("EditTStep")),
      dataGroup_(new QGroupBox),
      upperLimitName_(new QLabel),
      labelTck_(new QLabel),
      labelTMin_(new QLabel) {
    auto* data = new QFormLayout(dataGroup_);
    data->addRow(upperLimitName_, labelTck_);
    data->addRow("TMin =", labelTMin_);

    auto* page = new QFormLayout;
    page->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    page->addRow("Max temperature [°C]:", editTMax_);
    page->addRow("Min temperature [°C]:", editTMin_);
    page->addRow("Step [°C]:", editTStep_);
    page->addItem(new QSpacerItem(0, fontMetrics().height()));
    page->addRow(dataGroup_);
    SetRangePage(page);
}

SatTableRange TInitSatTableDlg::GetSatTableRange() const {
    // The order follows the fields of SatTableRange, TMax first. All three are doubles, so a swap
    // would still compile.
    return {editTMax_->Value(), editTMin_->Value(), editTStep_->Value()};
}

void TInitSatTableDlg::SetDefaultRanges() {
    // The limits go in before the values, so each default is set into a field that already has
    // this fluid's range and not the previous one's.
    ShowSatDataFor();
    const SatTableRange range = DefaultSatTableRange(Refrigerant());
    editTMax_->SetValue(range.TMax);
    editTMin_->SetValue(range.TMin);
    editTStep_->SetValue(range.TStep);
}

bool TInitSatTableDlg::FormCloseQuery() {
    // Equal temperatures pass: 20 to 20 still counts as one temperature in Steps, floor(0 + 1e-6)
    // + 1 = 1.
    if (editTMin_->Value() <= editTMax_->Value()) return true;
    ShowError("TMin > TMax");
    return false;
}

void TInitSatTableDlg::ShowSatDataFor() {
    const auto [lowest, highest, endsAtCriticalPoint] = LimitsOfSatTable(Refrigerant());
    editTMax_->SetRange(lowest, highest);
    editTMin_->SetRange(lowest, highest);
    // The largest step spans the whole range: limits of -40 and 98 allow 138, which over that
    // range gives just its two ends.
    editTStep_->SetRange(SmallestStep, highest - lowest);

    dataGroup_->setTitle("Data for: " + QString::fromStdString(Refrigerant().GetRNumber()));
    upperLimitName_->setText(endsAtCriticalPoint ? "T critical = " : "TMax = ");
    labelTck_->setText(FormatFixed(highest, 10, 2));
    labelTMin_->setText(FormatFixed(lowest, 10, 2));
}

}  // namespace tarvone
