/*
 * Asks, with three check boxes, which curves to draw in the two-phase area, and remembers the
 * answer of the last OK for later calls.
 */
#include "app/logph/mixture_dialog.h"

#include <QCheckBox>
#include <QLabel>

#include "plot/controls/named.h"
#include "plot/dialogs/layouts.h"

namespace tarvone {

TTwoPhaseMixDlg::TTwoPhaseMixDlg(QWidget* parent)
    : FormDialog(parent, "Mixture settings", 0, Cancel::None),
      isotherms_(Named<QCheckBox>("CBIsoterms", "Isoterms (slow)")),
      isentropes_(Named<QCheckBox>("CBIsentrops", "Isentrops (slow)")),
      quality_(Named<QCheckBox>("CBQuality", "Quality curves (very slow)")) {
    Body().addLayout(Column({
        new QLabel("Drawing curves in the twophase area for non-azeotropic\n"
                   "mixtures can be very slow. Select which curves to draw\n"
                   "in the twophase area:"),
        isotherms_,
        isentropes_,
        quality_,
        new QLabel("HINT: if you draw all curves then save the plot when done -\n"
                   "then you can simply load the plot next time instead of\n"
                   "drawing it again."),
    }));
}

TwoPhaseChoices TTwoPhaseMixDlg::Ask() {
    // Only the boxes are reset, not choices_: after an OK with quality alone, the next call shows
    // all three ticked, yet closing it without OK gives quality alone again. Before the first OK,
    // that way out gives the defaults of TwoPhaseChoices.
    for (QCheckBox* box : {isotherms_, isentropes_, quality_}) box->setChecked(true);
    if (Execute()) {
        choices_ = {.WantIsentropes = isentropes_->isChecked(),
                    .WantIsotherms = isotherms_->isChecked(),
                    .WantQuality = quality_->isChecked()};
    }
    return choices_;
}

}  // namespace tarvone
