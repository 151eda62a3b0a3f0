/*
 * Wraps a line style editor in a dialog, and that dialog in a button that keeps the style.
 */
#include "plot/dialogs/line_style_dialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "plot/dialogs/line_style_editor.h"

namespace tarvone {

TLineStyleDlg::TLineStyleDlg(QWidget* parent)
    : FormDialog(parent, "Select line style"), editor_(new LineStyleEditor("SpinEditWidth")) {
    Body().addWidget(editor_);
}

void TLineStyleDlg::LoadLineStyle(const TLineStyle& style) {
    editor_->Load(style);
}

void TLineStyleDlg::StoreLineStyle(TLineStyle& style) const {
    style = editor_->Style();
}

void TLineStyleDlg::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // Done at each showing, so the keyboard starts on OK and not in one of the editor's fields.
    Buttons().button(QDialogButtonBox::Ok)->setFocus();
}

LineStyleButton::LineStyleButton(const QString& caption) : QPushButton(caption) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        TLineStyleDlg dialog(this);
        dialog.LoadLineStyle(Value);
        // The dialog works on its own copy, so Value stays as it was unless Execute reports
        // success.
        if (dialog.Execute()) dialog.StoreLineStyle(Value);
    });
}

}  // namespace tarvone
