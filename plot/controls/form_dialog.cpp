#include "plot/controls/form_dialog.h"

#include <algorithm>
#include <utility>

#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/common_dialogs.h"
#include "platform/help.h"
#include "plot/controls/numeric_edit.h"
#include "plot/controls/screen_fit.h"

namespace tarvone {

FormDialog::FormDialog(QWidget* parent, const QString& caption, int helpContext, Cancel cancel,
                       Fit fit)
    : QDialog(DialogParent(parent)),
      fit_(fit),
      body_(new QVBoxLayout),
      commandRows_(new QVBoxLayout),
      buttons_(new QDialogButtonBox) {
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
    if (fit == Fit::Screen) {
        auto* content = new QWidget;
        content->setLayout(body_);
        body_->setContentsMargins({});
        scrollingBody_ = ScrollingBody(content);
        layout->addWidget(scrollingBody_, 1);
    } else {
        layout->addLayout(body_, 1);
    }
    layout->addLayout(commandRows_);
    layout->addWidget(buttons_);
}

bool FormDialog::Execute() {
    return exec() == Accepted;
}

void FormDialog::setVisible(bool visible) {
    if (visible && !testAttribute(Qt::WA_WState_Created)) PutButtonsLastInTabOrder();
    if (visible && fit_ == Fit::Screen && layout()->sizeConstraint() == QLayout::SetFixedSize) {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        followsContent_ = true;
    }
    QDialog::setVisible(visible);
}

/// The fields that the dialog filled while it was hidden count for its size only now.
void FormDialog::showEvent(QShowEvent* event) {
    if (fit_ == Fit::Screen && !event->spontaneous()) {
        ArrangeColumns();
        resize(ScreenFittingSize(*this));
        adjustPosition(parentWidget());
        // A dialog that is shown again opens at its top, with its tabs in view.
        scrollingBody_->horizontalScrollBar()->setValue(0);
        scrollingBody_->verticalScrollBar()->setValue(0);
    }
    QDialog::showEvent(event);
}

bool FormDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (followsContent_ && event->type() == QEvent::LayoutRequest && isVisible()) {
        const QSize fitting = ScreenFittingSize(*this, true);
        if (fitting != size()) resize(fitting);
    }
    return handled;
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

void FormDialog::AddCommandRow(const std::vector<Command>& commands) {
    commandRows_->addLayout(CommandRow(commands));
}

void FormDialog::FitContent() {
    if (fit_ != Fit::Screen || !isVisible()) return;
    ArrangeColumns();
    FitIntoScreen(*this);
}

void FormDialog::ArrangeColumns() {
    if (!arrangeColumns_) return;
    int columns = mostColumns_;
    arrangeColumns_(columns);
    while (columns > 1 && IsWiderThanScreen(*this)) arrangeColumns_(--columns);
}

void FormDialog::ArrangeColumnsToFit(int most, std::function<void(int columns)> arrange) {
    mostColumns_ = most;
    arrangeColumns_ = std::move(arrange);
    arrangeColumns_(most);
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
