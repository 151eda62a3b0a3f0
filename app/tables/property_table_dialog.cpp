/*
 * Collects a pair of variables and the minimum, maximum and step of each, and hands them over as a
 * TableRange. Choosing another pair replaces the contents of the edits with ranges proposed for
 * the current fluid. FormCloseQuery returns false for limits in the wrong order or a table that is
 * too large. The edits are read anew at each request, so no second copy of the range has to be
 * kept in step.
 */
#include "app/tables/property_table_dialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "platform/application.h"
#include "platform/number_text.h"
#include "plot/controls/message_dialog.h"
#include "plot/controls/numeric_edit.h"

namespace tarvone {
namespace {

constexpr int HelpContext = 12;

}  // namespace

/// Max, Min and Step of one independent variable.
class VariableGroup : public QGroupBox {
public:
    explicit VariableGroup(int number) : QGroupBox(QString("Variable %1:").arg(number)) {
        auto* layout = new QFormLayout(this);
        const auto addEdit = [&](const QString& name) {
            auto* edit = new TNumInp({.NumericType = ntFixed, .Decimals = 5});
            edit->setObjectName(QString("Edit%1%2").arg(number).arg(name));
            layout->addRow(name + ':', edit);
            return edit;
        };
        max_ = addEdit("Max");
        min_ = addEdit("Min");
        step_ = addEdit("Step");
    }

    // The order is that of the members of Steps, not that of the edits on screen.
    Steps Value() const { return {min_->Value(), max_->Value(), step_->Value()}; }

    void Show(const VariableRange& range) {
        const auto show = [](TNumInp& edit, Limits limits, double value) {
            // The limits go in before the value, so the value meets the range of its own variable
            // and not that of the one shown before.
            edit.SetRange(limits.lowest, limits.highest);
            edit.SetValue(value);
        };
        show(*max_, range.values, range.proposed.max);
        show(*min_, range.values, range.proposed.min);
        show(*step_, range.step, range.proposed.step);
    }

private:
    TNumInp* max_;
    TNumInp* min_;
    TNumInp* step_;
};

TTableinitDlg::TTableinitDlg(QWidget* parent)
    : TableSetupDialog(parent, "Set properties for table", HelpContext),
      comboIndependent_(new QComboBox),
      variables_{new VariableGroup(1), new VariableGroup(2)} {
    comboIndependent_->setObjectName("ComboIndependent");
    // Filled before the connection below: the first item moves the current index from -1 to 0,
    // which would otherwise call SetDefaultRanges while the dialog is still being built.
    for (const VariablePair& pair : VariablePairs) comboIndependent_->addItem(pair.caption);
    connect(comboIndependent_, &QComboBox::currentIndexChanged, this,
            Guarded([this] { SetDefaultRanges(); }));

    auto* page = new QGridLayout;
    page->addWidget(new QLabel("Select independent variables:"), 0, 0, 1, 2);
    page->addWidget(comboIndependent_, 1, 0, 1, 2);
    page->setRowMinimumHeight(2, fontMetrics().height() / 2);
    page->addWidget(variables_[0], 3, 0);
    page->addWidget(variables_[1], 3, 1);
    page->setRowStretch(4, 1);
    SetRangePage(page);
}

TableRange TTableinitDlg::GetTableRange() const {
    // The combo box counts from 0 and TableRange from 1, so "p [Bar] , v [m^3/kg]", at index 3, is
    // passed as 4.
    return {variables_[0]->Value(), variables_[1]->Value(), comboIndependent_->currentIndex() + 1};
}

void TTableinitDlg::SetDefaultRanges() {
    const VariablePair& pair = VariablePairs[comboIndependent_->currentIndex()];
    for (const int i : {0, 1}) {
        variables_[i]->Show(DefaultVariableRange(Refrigerant(), pair.columns[i].variable));
    }
}

bool TTableinitDlg::FormCloseQuery() {
    bool ordered = true;
    for (const VariableGroup* variable : variables_) {
        // Equal limits are accepted. The loop goes on after an error, so both variables are
        // reported in one attempt.
        if (variable->Value().max >= variable->Value().min) continue;
        ShowError(variable->title() + " Max < Min");
        ordered = false;
    }
    if (!ordered) return false;

    // Counted only once the limits are in order. It is the same limit that PropertyTable::Fill
    // enforces with an exception; exactly MaxTableRows rows still pass.
    const double rows = GetTableRange().RowCount();
    if (rows <= MaxTableRows) return true;
    ShowError(QString("The table would have %1 rows; it can have at most %2")
                  .arg(FormatGeneral(rows))
                  .arg(MaxTableRows));
    return false;
}

}  // namespace tarvone
