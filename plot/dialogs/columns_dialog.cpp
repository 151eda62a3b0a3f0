/*
 * Fills two lists with the column numbers of a file and turns the choices back into numbers.
 * SetColumnCount must run before the dialog is shown, as it fills the lists that the check on
 * closing and GetColumns read. The Y list also takes typed text, so a number is held to the range
 * when it is read.
 */
#include "plot/dialogs/columns_dialog.h"

#include <algorithm>

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "plot/controls/message_dialog.h"
#include "plot/controls/named.h"

namespace tarvone {
namespace {

/// Keeps a file that is one endless line from filling the lists without end.
constexpr qsizetype MaxColumnsOffered = 32767;

// toInt gives 0 for text that is no number. With five columns, 9 becomes 5 and an empty box 1.
int ChosenColumn(const QComboBox& list) {
    return std::max(1, std::min(list.currentText().toInt(), list.count()));
}

}  // namespace

TColumnsDlg::TColumnsDlg(QWidget* parent)
    : FormDialog(parent, "Select columns", 0, Cancel::None),
      labelHead_(Named<QLabel>("LabelHead")),
      xColumn_(Named<QComboBox>("XColumn")),
      yColumn_(Named<QComboBox>("YColumn")) {
    yColumn_->setEditable(true);
    yColumn_->setInsertPolicy(QComboBox::NoInsert);
    // Completion could extend the typed digits to a longer number from the list.
    yColumn_->setCompleter(nullptr);

    auto* form = new QFormLayout;
    Body().addLayout(form);
    form->addRow(labelHead_);
    form->addRow(new QLabel("select X and Y column :"));
    form->addRow("X column:", xColumn_);
    form->addRow("Y column:", yColumn_);
    xColumn_->setFocus();
}

void TColumnsDlg::SetColumnCount(qsizetype count) {
    labelHead_->setText(QString("There are %1 columns in the file").arg(count));
    QStringList numbers;
    for (int i = 1; i <= std::min(count, MaxColumnsOffered); ++i) numbers << QString::number(i);
    for (QComboBox* list : {xColumn_, yColumn_}) {
        list->clear();
        list->addItems(numbers);
        // Filling an empty list selects its first item. This undoes it, so that FormCloseQuery can
        // tell when nothing was chosen.
        list->setCurrentIndex(-1);
    }
}

bool TColumnsDlg::FormCloseQuery() {
    for (QComboBox* list : {xColumn_, yColumn_}) {
        if (list->currentText().trimmed().isEmpty()) {
            ShowError("Select the X column and the Y column");
            list->setFocus();
            return false;
        }
    }
    return true;
}

CurveColumns TColumnsDlg::GetColumns() const {
    return {ChosenColumn(*xColumn_), ChosenColumn(*yColumn_)};
}

}  // namespace tarvone
