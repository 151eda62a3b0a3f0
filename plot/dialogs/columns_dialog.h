#pragma once

#include "plot/controls/form_dialog.h"
#include "plot/model/curve_text.h"

class QComboBox;
class QLabel;

namespace tarvone {

/// Asks which columns of a text file hold x and y.
class TColumnsDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TColumnsDlg(QWidget* parent = nullptr);

    void SetColumnCount(qsizetype count);

    /// Always columns of the file: the first where none is chosen, the last for one beyond it.
    CurveColumns GetColumns() const;

protected:
    /// OK with a column that is not chosen says so, rather than reading the first column.
    bool FormCloseQuery() override;

private:
    QLabel* labelHead_;
    QComboBox* xColumn_;
    QComboBox* yColumn_;
};

}  // namespace tarvone
