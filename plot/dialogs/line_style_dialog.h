#pragma once

#include <QPushButton>

#include "plot/controls/form_dialog.h"
#include "plot/model/setting_values.h"

namespace tarvone {

class LineStyleEditor;

/// Edits the style of an axis line or of grid lines.
class TLineStyleDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TLineStyleDlg(QWidget* parent = nullptr);

    void LoadLineStyle(const TLineStyle& style);
    void StoreLineStyle(TLineStyle& style) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    LineStyleEditor* editor_;
};

/// Keeps a line style, which a click lets the user change.
class LineStyleButton : public QPushButton {
    Q_OBJECT

public:
    explicit LineStyleButton(const QString& caption);

    TLineStyle Value;
};

inline void ShowValue(LineStyleButton& button, const TLineStyle& style) {
    button.Value = style;
}

inline void TakeValue(const LineStyleButton& button, TLineStyle& style) {
    style = button.Value;
}

}  // namespace tarvone
