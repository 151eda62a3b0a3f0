#pragma once

#include "app/common/refrigerant_page.h"
#include "plot/controls/form_dialog.h"

class QTabWidget;

namespace tarvone {

/// The set-up dialog of a table: a page for the fluid, with which it opens, and one for the range.
class TableSetupDialog : public FormDialog {
    Q_OBJECT

public:
    TRefrigerant& Refrigerant() const { return refrig_->Refrigerant(); }

protected:
    /// The caption is `title` and the fluid's R-number.
    TableSetupDialog(QWidget* parent, const QString& title, int helpContext);

    /// Ends the construction: adds the page "Range" and loads the defaults.
    void SetRangePage(QLayout* layout);

    /// Sets the limits and the values of the range for the current fluid.
    virtual void SetDefaultRanges() = 0;

    void showEvent(QShowEvent* event) override;

private:
    void ShowFluid();

    QString title_;
    QTabWidget* notebook_;
    TRefrig* refrig_;
};

}  // namespace tarvone
