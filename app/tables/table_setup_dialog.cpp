/*
 * Joins a fluid page and a range page so that the range follows the fluid. ShowFluid reloads the
 * defaults and the caption, both at the end of construction and after a pick.
 */
#include "app/tables/table_setup_dialog.h"

#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/application.h"

namespace tarvone {

TableSetupDialog::TableSetupDialog(QWidget* parent, const QString& title, int helpContext)
    : FormDialog(parent, title, helpContext, Cancel::Offered, Fit::Screen),
      title_(title),
      notebook_(new QTabWidget),
      refrig_(new TRefrig) {
    notebook_->addTab(refrig_, "Refrigerant");
    Body().addWidget(notebook_);
    connect(refrig_, &TRefrig::Picked, this, Guarded([this] { ShowFluid(); }));
}

void TableSetupDialog::SetRangePage(QLayout* layout) {
    auto* page = new QWidget;
    page->setLayout(layout);
    notebook_->addTab(page, "Range");
    // SetDefaultRanges is pure virtual here, so the first load waits until the controls of the
    // range exist.
    ShowFluid();
}

void TableSetupDialog::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // Spontaneous events come from the window system, as on restoring a minimised window, and
    // leave the page in view alone.
    if (event->spontaneous()) return;
    notebook_->setCurrentWidget(refrig_);
    refrig_->setFocus();
}

void TableSetupDialog::ShowFluid() {
    SetDefaultRanges();
    setWindowTitle(title_ + ". Current: " + refrig_->RNumber());
}

}  // namespace tarvone
