#include "platform/printer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "platform/application.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/painter_canvas.h"
#include "platform/paper_names.h"
#include "platform/printer_setup_dialog.h"

namespace tarvone {
namespace {

/// Coarse enough for a one-pixel pen and for paddings given in pixels to show on paper.
constexpr int PixelsPerInch = 300;

/// What most printers cannot reach; a PDF file keeps clear of it too, for it may be printed.
constexpr double PdfStripMm = 5;

constexpr auto PdfEntry = "Print to File (PDF)";

QPageLayout::Orientation ToQt(TPrinterOrientation orientation) {
    return orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

/// Qt gives the strips of the upright sheet in either orientation, and only the driver knows which
/// way it turns a landscape page, so such a page keeps clear of both.
QMarginsF UnprintableStrips(const QPageLayout& layout) {
    const QMarginsF upright = layout.minimumMargins();
    if (layout.orientation() == QPageLayout::Portrait) return upright;
    const double ends = std::max(upright.top(), upright.bottom());
    const double sides = std::max(upright.left(), upright.right());
    return upright | QMarginsF(ends, sides, ends, sides);
}

/// The page is all that the printer can reach; the margins of a plot are the plot's own affair.
void UseWholePage(QPrinter& printer) {
    printer.setResolution(PixelsPerInch);
    printer.setFullPage(false);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setPageMargins(QMarginsF() + PdfStripMm, QPageLayout::Millimeter);
    } else {
        const QPageLayout layout = printer.pageLayout();
        printer.setPageMargins(UnprintableStrips(layout), layout.units());
    }
}

/// The installed printer of this name, or else the one that writes PDF files.
std::unique_ptr<QPrinter> OpenPrinter(const QString& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (info.isNull()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QDir::current().filePath("print.pdf"));
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setColorMode(QPrinter::Color);
    } else {
        printer->setPageSize(info.defaultPageSize());
    }
    UseWholePage(*printer);
    return printer;
}

/// Asking the system for its printers takes time, so that waits until one is needed.
std::unique_ptr<QPrinter>& PrinterSlot() {
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = OpenPrinter(PrinterNames().at(DefaultPrinterIndex()));
        qAddPostRoutine([] { printer.reset(); });
    }
    return printer;
}

void PaintPages(QPrinter& printer, const PageDrawer& draw) {
    const auto require = [](bool done) {
        if (!done) throw FileError("The document could not be printed.");
    };
    QPainter painter;
    require(painter.begin(&printer));
    auto abortJob = qScopeGuard([&] { printer.abort(); });
    PainterCanvas canvas(painter, printer.resolution());
    draw(canvas, [&] { require(printer.newPage()); });
    abortJob.dismiss();
    require(painter.end() && printer.printerState() != QPrinter::Error);
}

/// Qt writes straight into the file and reports no failure, so it is given a scratch file.
void PaintPdfFile(QPrinter& printer, const PageDrawer& draw) {
    const QString path = printer.outputFileName();
    const QTemporaryDir scratch;
    if (!scratch.isValid()) throw FileError(scratch.errorString());
    const auto restoreName = qScopeGuard([&] { printer.setOutputFileName(path); });
    printer.setOutputFileName(scratch.filePath("pages.pdf"));
    PaintPages(printer, draw);

    const QByteArray pdf = ReadFile(printer.outputFileName());
    if (!pdf.trimmed().endsWith("%%EOF")) throw FileError("The PDF file could not be completed.");
    SaveFile(path, pdf);
}

}  // namespace

QPrinter& CurrentPrinter() {
    return *PrinterSlot();
}

QStringList PrinterNames() {
    return QPrinterInfo::availablePrinterNames() << PdfEntry;
}

int DefaultPrinterIndex() {
    return std::max(static_cast<int>(PrinterNames().indexOf(QPrinterInfo::defaultPrinterName())),
                    0);
}

int PrinterIndex() {
    const QStringList names = PrinterNames();
    const bool isPdf = CurrentPrinter().outputFormat() == QPrinter::PdfFormat;
    const qsizetype index = isPdf ? -1 : names.indexOf(CurrentPrinter().printerName());
    return static_cast<int>(index < 0 ? names.size() - 1 : index);
}

void SelectPrinter(int index) {
    const QStringList names = PrinterNames();
    if (index < 0 || index >= names.size()) index = DefaultPrinterIndex();
    if (index == PrinterIndex()) return;

    const TPrinterOrientation orientation = PrinterOrientation();
    PrinterSlot() = OpenPrinter(names.value(index));
    SetPrinterOrientation(orientation);
}

TPrinterOrientation PrinterOrientation() {
    return CurrentPrinter().pageLayout().orientation() == QPageLayout::Landscape ? poLandscape
                                                                                 : poPortrait;
}

void SetPrinterOrientation(TPrinterOrientation orientation) {
    CurrentPrinter().setPageOrientation(ToQt(orientation));
    UseWholePage(CurrentPrinter());
}

bool PrinterIsColor() {
    return CurrentPrinter().colorMode() == QPrinter::Color;
}

int LongestPaperSideMm() {
    static const int longest = [] {
        double side = 0;
        for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
            const QSizeF size = QPageSize::size(QPageSize::PageSizeId(id), QPageSize::Millimeter);
            side = std::max({side, size.width(), size.height()});
        }
        return static_cast<int>(std::ceil(side));
    }();
    return longest;
}

PrintPageLayout GetPrintPageLayout() {
    const QPageLayout layout = CurrentPrinter().pageLayout();
    const QRect sheet = layout.fullRectPixels(PixelsPerInch);
    const QRect page = layout.paintRectPixels(PixelsPerInch);
    const int right = sheet.right() - page.right();
    const int bottom = sheet.bottom() - page.bottom();

    constexpr double PixelsPerMm = PixelsPerInch / MmPerInch;
    return {
        .PhysWidthMm = sheet.width() / PixelsPerMm,
        .PhysWidthPx = sheet.width(),
        .PhysHeightMm = sheet.height() / PixelsPerMm,
        .PhysHeightPx = sheet.height(),
        .PageWidthMm = page.width() / PixelsPerMm,
        .PageWidthPx = page.width(),
        .PageHeightMm = page.height() / PixelsPerMm,
        .PageHeightPx = page.height(),
        .LeftMm = page.left() / PixelsPerMm,
        .LeftPx = page.left(),
        .RightMm = right / PixelsPerMm,
        .RightPx = right,
        .TopMm = page.top() / PixelsPerMm,
        .TopPx = page.top(),
        .BottomMm = bottom / PixelsPerMm,
        .BottomPx = bottom,
        .PixelsPerMmX = PixelsPerMm,
        .PixelsPerMmY = PixelsPerMm,
    };
}

QSize GetScreenPageSize() {
    const PrintPageLayout layout = GetPrintPageLayout();
    const double ratio = PixelsPerInch / ScreenPixelsPerInch();
    return {Round(layout.PhysWidthPx / ratio), Round(layout.PhysHeightPx / ratio)};
}

QString GetPaperName() {
    return PaperSizeName(CurrentPrinter().pageLayout().pageSize());
}

bool RunPrinterSetupDialog(QWidget* parent) {
    const QPageLayout layout = CurrentPrinter().pageLayout();
    PrinterSetupDialog dialog(parent, PrinterNames(),
                              {PrinterIndex(), layout.pageSize(), layout.orientation()});
    if (dialog.exec() != QDialog::Accepted) return false;

    const PrinterChoice choice = dialog.Choice();
    SelectPrinter(choice.printer);
    CurrentPrinter().setPageSize(choice.paper);
    CurrentPrinter().setPageOrientation(choice.orientation);
    UseWholePage(CurrentPrinter());
    return true;
}

namespace {

/// Qt's print dialog opens the output file it is given to see whether it may write there, and
/// opening a named pipe waits for a reader that may never come. A target that no print could be
/// saved to is refused before that, with the reason, and the dialog stays open.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
        // Qt's own check of the fields runs when its buttons accept; this one goes first.
        for (auto* buttons : findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly)) {
            if (disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields()))) {
                connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::CheckTarget);
            }
        }
    }

private:
    void CheckTarget() {
        const auto* outputFile = findChild<QLineEdit*>("filename");
        try {
            if (outputFile && outputFile->isEnabled()) RequireSaveTarget(outputFile->text());
        } catch (const FileError& error) {
            ShowException(error);
            return;
        }
        QMetaObject::invokeMethod(this, "_q_checkFields");
    }
};

}  // namespace

bool RunPrintDialog(QWidget* parent) {
    PrintDialog dialog(&CurrentPrinter(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);

    // Qt's dialog falls back on the printer's default paper, even when nobody opens its properties.
    const int printer = PrinterIndex();
    const QPageSize paper = CurrentPrinter().pageLayout().pageSize();
    auto* properties = dialog.findChild<QAbstractButton*>("properties");
    bool keepPaper = properties != nullptr;
    if (properties) {
        QObject::connect(properties, &QAbstractButton::clicked, &dialog,
                         [&] { keepPaper = false; });
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (keepPaper && PrinterIndex() == printer) CurrentPrinter().setPageSize(paper);
    UseWholePage(CurrentPrinter());
    return accepted;
}

void PrintDocument(const QString& title, const PageDrawer& draw) {
    QPrinter& printer = CurrentPrinter();
    printer.setDocName(title);
    printer.setCreator("Tarvone");
    if (printer.outputFileName().isEmpty()) {
        PaintPages(printer, draw);
    } else {
        PaintPdfFile(printer, draw);
    }
}

}  // namespace tarvone
