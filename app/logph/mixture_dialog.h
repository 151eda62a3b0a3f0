#pragma once

#include "app/logph/settings.h"
#include "plot/controls/form_dialog.h"

class QCheckBox;

namespace tarvone {

/// Asks which two-phase families to draw for a zeotropic blend.
class TTwoPhaseMixDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TTwoPhaseMixDlg(QWidget* parent = nullptr);

    /// Offers all three. Closed without OK, it gives the choices of the last OK.
    TwoPhaseChoices Ask();

private:
    TwoPhaseChoices choices_;
    QCheckBox* isotherms_;
    QCheckBox* isentropes_;
    QCheckBox* quality_;
};

}  // namespace tarvone
