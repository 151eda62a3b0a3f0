#include "platform/printer_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrinterInfo>

namespace tarvone {
namespace {

QList<QPageSize> PapersOf(const QString& printerName) {
    QList<QPageSize> papers = QPrinterInfo::printerInfo(printerName).supportedPageSizes();
    if (papers.isEmpty()) {
        for (const auto id : {QPageSize::A4, QPageSize::A3, QPageSize::A2, QPageSize::A5,
                              QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid}) {
            papers += QPageSize(id);
        }
    }
    return papers;
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(QWidget* parent, const QStringList& printerNames,
                                       const PrinterChoice& current)
    : QDialog(parent),
      printers_(new QComboBox),
      papers_(new QComboBox),
      orientations_(new QComboBox) {
    setWindowTitle("Printer setup");
    printers_->addItems(printerNames);
    printers_->setCurrentIndex(current.printer);
    ListPapers(current.paper);
    orientations_->addItems({"Portrait", "Landscape"});
    orientations_->setCurrentIndex(current.orientation);
    connect(printers_, &QComboBox::currentIndexChanged, this,
            [this] { ListPapers(Choice().paper); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow("&Printer:", printers_);
    form->addRow("P&aper:", papers_);
    form->addRow("O&rientation:", orientations_);
    form->addRow(buttons);
}

PrinterChoice PrinterSetupDialog::Choice() const {
    return {printers_->currentIndex(), paperSizes_.at(papers_->currentIndex()),
            static_cast<QPageLayout::Orientation>(orientations_->currentIndex())};
}

void PrinterSetupDialog::ListPapers(const QPageSize& wanted) {
    paperSizes_ = PapersOf(printers_->currentText());
    papers_->clear();
    for (const QPageSize& paper : paperSizes_) {
        papers_->addItem(paper.name());
        if (paper.id() == wanted.id() && paper.isEquivalentTo(wanted)) {
            papers_->setCurrentIndex(papers_->count() - 1);
        }
    }
}

}  // namespace tarvone
