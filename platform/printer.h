#pragma once

#include <cstdint>
#include <functional>

#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/canvas.h"

class QPrinter;
class QWidget;

// The one current printer. With no printer installed it writes PDF files on A4.

namespace tarvone {

enum TPrinterOrientation : std::uint8_t { poPortrait, poLandscape };

/// The sheet, the printable page on it, and the unprintable strips around that page.
struct PrintPageLayout {  // NOLINT(clang-analyzer-optin.performance.Padding): pairs read best
    double PhysWidthMm = 0;
    int PhysWidthPx = 0;
    double PhysHeightMm = 0;
    int PhysHeightPx = 0;
    double PageWidthMm = 0;
    int PageWidthPx = 0;
    double PageHeightMm = 0;
    int PageHeightPx = 0;
    double LeftMm = 0;
    int LeftPx = 0;
    double RightMm = 0;
    int RightPx = 0;
    double TopMm = 0;
    int TopPx = 0;
    double BottomMm = 0;
    int BottomPx = 0;
    double PixelsPerMmX = 0;
    double PixelsPerMmY = 0;
};

/// The installed printers, then the entry that prints to a PDF file; never empty.
QStringList PrinterNames();
int DefaultPrinterIndex();
int PrinterIndex();

/// Makes an entry of PrinterNames current, with that printer's own paper; -1 is the default
/// printer. The orientation stays, and choosing the current printer changes nothing.
void SelectPrinter(int index);

TPrinterOrientation PrinterOrientation();
void SetPrinterOrientation(TPrinterOrientation orientation);

bool PrinterIsColor();
PrintPageLayout GetPrintPageLayout();

/// The longest side of any standard paper, in mm: no page margin can be wider.
int LongestPaperSideMm();

/// The whole sheet in screen pixels.
QSize GetScreenPageSize();

/// "A4 210 x 297 mm" and its like, or "Unknown".
QString GetPaperName();

/// The Qt printer behind these functions.
QPrinter& CurrentPrinter();

/// Lets the user choose printer, paper and orientation. False on Cancel, which changes nothing.
bool RunPrinterSetupDialog(QWidget* parent);

/// Asks where to print. False on Cancel.
bool RunPrintDialog(QWidget* parent);

/// Draws a document, on a canvas whose origin is the corner of the printable page.
using PageDrawer = std::function<void(Canvas& canvas, const std::function<void()>& newPage)>;

/// Throws FileError when the document cannot be delivered; an existing PDF file is then left as
/// it was.
void PrintDocument(const QString& title, const PageDrawer& draw);

}  // namespace tarvone
