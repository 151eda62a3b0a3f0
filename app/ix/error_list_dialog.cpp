/*
 * Shows lines of text in a read-only box that does not wrap them, about 70 average characters wide
 * in the dialog's font; setting new lines replaces the old.
 */
#include "app/ix/error_list_dialog.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tarvone {
namespace {

constexpr int VisibleCharacters = 70;

}  // namespace

TErrMsgDlg::TErrMsgDlg(QWidget* parent)
    : FormDialog(parent, "Error-messages"), memo_(new QPlainTextEdit) {
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setMinimumWidth(VisibleCharacters * fontMetrics().averageCharWidth());
    Body().addWidget(memo_);
}

void TErrMsgDlg::SetLines(const QStringList& lines) {
    memo_->setPlainText(lines.join('\n'));
}

}  // namespace tarvone
