#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>

class QComboBox;

namespace tarvone {

struct PrinterChoice {
    int printer;  ///< index into the names
    QPageSize paper;
    QPageLayout::Orientation orientation;
};

/// Printer, paper and orientation. Qt's page set-up has no choice of printer, and none for PDF.
class PrinterSetupDialog : public QDialog {
public:
    PrinterSetupDialog(QWidget* parent, const QStringList& printerNames,
                       const PrinterChoice& current);

    PrinterChoice Choice() const;

private:
    void ListPapers(const QPageSize& wanted);

    QComboBox* printers_;
    QComboBox* papers_;
    QComboBox* orientations_;
    QList<QPageSize> paperSizes_;
};

}  // namespace tarvone
