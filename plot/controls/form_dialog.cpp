#include "plot/controls/form_dialog.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/common_dialogs.h"
#include "platform/help.h"
#include "plot/controls/numeric_edit.h"

namespace tarvone {

FormDialog::FormDialog(QWidget* parent, const QString& caption, int helpContext, Cancel cancel)
    : QDialog(DialogParent(parent)), body_(new QVBoxLayout), buttons_(new QDialogButtonBox) {
    setWindowTitle(caption);

    // A click leaves the focus where it is, so that the field that has it is not checked.
    const auto add = [this](QDialogButtonBox::StandardButton kind) {
        QPushButton* button = buttons_->addButton(kind);
        button->setFocusPolicy(Qt::TabFocus);
        return button;
    };
    add(QDialogButtonBox::Ok);
    if (cancel == Cancel::Offered) add(QDialogButtonBox::Cancel);
    if (helpContext != 0) {
        new QShortcut(Qt::Key_F1, add(QDialogButtonBox::Help), [=] { ShowHelp(helpContext); });
    }
    connect(buttons_, &QDialogButtonBox::accepted, this, &FormDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &FormDialog::reject);
    connect(buttons_, &QDialogButtonBox::helpRequested, this, [=] { ShowHelp(helpContext); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body_, 1);
    layout->addWidget(buttons_);
}

bool FormDialog::Execute() {
    return exec() == Accepted;
}

void FormDialog::setVisible(bool visible) {
    if (visible && !testAttribute(Qt::WA_WState_Created)) PutButtonsLastInTabOrder();
    QDialog::setVisible(visible);
}

void FormDialog::accept() {
    Guarded([this] {
        if (CommitFields() && FormCloseQuery()) QDialog::accept();
    })();
}

void FormDialog::reject() {
    for (TNumInp* field : findChildren<TNumInp*>()) field->FormatText();
    QDialog::reject();
}

QLayout* FormDialog::CommandRow(const std::vector<Command>& commands) {
    auto* row = new QHBoxLayout;
    for (const Command& command : commands) {
        auto* button = new QPushButton(command.caption);
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QPushButton::clicked, this, Guarded(command.handler));
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

bool FormDialog::CommitFields() {
    for (QAbstractSpinBox* spin : findChildren<QAbstractSpinBox*>()) spin->interpretText();
    return std::ranges::all_of(findChildren<TNumInp*>(), [](TNumInp* field) {
        return !field->isEnabled() || field->Commit();
    });
}

/// The buttons exist before the body does, and would otherwise get the focus first.
void FormDialog::PutButtonsLastInTabOrder() {
    buttons_->setParent(nullptr);
    layout()->addWidget(buttons_);
    buttons_->show();
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
}

}  // namespace tarvone
