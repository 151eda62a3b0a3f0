#pragma once

#include "plot/controls/form_dialog.h"
#include "plot/model/curve.h"

class QTableWidget;

namespace tarvone {

/// A grid in which the user types the points of a curve.
class TCycleDataDlg : public FormDialog {
    Q_OBJECT

public:
    /// `pressureUnit` is that of the diagram: "Bar" or "kPa".
    TCycleDataDlg(QWidget* parent, const QString& pressureUnit);

    /// At least two points, after OK.
    const TCurve& Curve() const { return curve_; }

protected:
    bool FormCloseQuery() override;

private:
    /// Leaves the cell that was read last as the current one.
    bool ReadCycleDataPoints();

    QTableWidget* grid_;
    TCurve curve_;
};

}  // namespace tarvone
