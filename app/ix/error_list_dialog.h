#pragma once

#include <QStringList>

#include "plot/controls/form_dialog.h"

class QPlainTextEdit;

namespace tarvone {

/// Lists corrections of the user's input, which OK accepts and Cancel refuses.
class TErrMsgDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TErrMsgDlg(QWidget* parent = nullptr);

    void SetLines(const QStringList& lines);

private:
    QPlainTextEdit* memo_;
};

}  // namespace tarvone
