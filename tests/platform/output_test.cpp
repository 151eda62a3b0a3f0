/*
 * Checks the three places a drawing can go: the pixels of an image, the bytes of a metafile and
 * the pages of a printer or PDF. The metafile and the PDF are also read by separate tools, so that
 * an error shared by our own writer and reader cannot hide. The print dialog is answered through
 * User, whose expectations must be in place before the dialog runs.
 */
#include <fcntl.h>
#include <numbers>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "platform/binary_file.h"
#include "platform/metafile_canvas.h"
#include "platform/painter_canvas.h"
#include "platform/printer.h"
#include "tests/support/full_disk.h"
#include "tests/support/tools.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

using ::testing::HasSubstr;

TEST(PainterCanvas, StraightLinesCoverWholePixelsAtEveryScaleFactor) {
    for (const int scale : {1, 2}) {
        for (const int width : {1, 2, 3}) {
            QImage image(20 * scale, 20 * scale, QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            QPainter painter(&image);
            PainterCanvas canvas(painter);
            canvas.SetPen({.Width = width});
            canvas.Line({2, 10}, {18, 10});

            int black = 0;
            int white = 0;
            // Scans one column of device pixels that the line crosses at both scales. Width 3 at
            // scale 2 must give 6 black rows.
            for (int y = 0; y < image.height(); ++y) {
                black += qGray(image.pixel(10, y)) < 8 ? 1 : 0;
                white += qGray(image.pixel(10, y)) > 247 ? 1 : 0;
            }
            EXPECT_EQ(black, width * scale);
            // Leaves no room for grey rows, which a line lying between pixels would produce
            // through antialiasing.
            EXPECT_EQ(black + white, image.height());
        }
    }
}

TEST(MetafileCanvas, WritesAPlaceableFileThatOthersRead) {
    TMetafileCanvas canvas({300, 200}, 96);
    canvas.Rectangle({0, 0, 300, 200});
    for (const TColor color : {clRed, clBlue, clGreen}) {
        canvas.SetPen({.Color = color});
        canvas.Line({10, 10}, {200, 150});
        // Only the red text is turned, by a quarter circle, so both upright and rotated text reach
        // the converter.
        canvas.TextOut({50, 150}, "Odd", color == clRed ? std::numbers::pi / 2 : 0);
    }
    const QByteArray bytes = canvas.FileBytes();
    // The 300, 200 and 96 given to the canvas appear here as the little-endian words 2c01, c800
    // and 6000.
    EXPECT_EQ(bytes.first(22).toHex(),
              "d7cdc69a"
              "0000"
              "000000002c01c800"
              "6000"
              "00000000"
              "9556");
    // The size field lies 6 bytes into the header that follows the first 22 bytes. It counts
    // 16-bit words and leaves those 22 bytes out.
    EXPECT_EQ(BinaryReader(bytes.sliced(28)).Read<std::uint32_t>() * 2, bytes.size() - 22);

    const QTemporaryDir folder;
    SaveFile(folder.filePath("a.wmf"), bytes);
    const std::string svg = RunTool("wmf2svg", {folder.filePath("a.wmf")}).toStdString();
    for (const char* part : {"stroke:red", "stroke:blue", "stroke:green", ">Odd<"}) {
        EXPECT_THAT(svg, HasSubstr(part));
    }
}

TEST(Printer, WithoutAPrinterThePageIsA4) {
    EXPECT_EQ(PrinterNames().size(), 1);
    EXPECT_EQ(GetPaperName(), "A4 210 x 297 mm");
    SetPrinterOrientation(poLandscape);
    const PrintPageLayout layout = GetPrintPageLayout();
    EXPECT_NEAR(layout.PhysWidthMm, 297, 0.2);
    EXPECT_NEAR(layout.PhysHeightMm, 210, 0.2);
    // The margins and the printable width must add up exactly in pixels, while the millimetres are
    // allowed a rounding error.
    EXPECT_EQ(layout.LeftPx + layout.PageWidthPx + layout.RightPx, layout.PhysWidthPx);
    EXPECT_NEAR(layout.TopMm, 5, 0.1);
}

TEST(Printer, PrintsPagesToPdfAndKeepsTheFileWhenThatFails) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("out.pdf");
    User user;
    // PrintDocument takes no path, so the file chosen in this dialog is where both later prints
    // go.
    user.ExpectPrintDialog(path);
    ASSERT_TRUE(RunPrintDialog(nullptr));

    // The first page is already open when the drawer is called, so newPage is called only between
    // pages.
    const PageDrawer twoPages = [](Canvas& canvas, const std::function<void()>& newPage) {
        canvas.TextOut({100, 100}, "first", 0);
        newPage();
        canvas.TextOut({100, 100}, "second", 0);
    };
    PrintDocument("Title", twoPages);
    {
        // The inner scope ends the full disk before pdftotext runs.
        const FullDisk fullDisk;
        EXPECT_THROW(PrintDocument("Title", twoPages), FileError);
    }
    // Read after the failed print, so it shows that the earlier file survived. The form feed is
    // the page break of pdftotext.
    EXPECT_THAT(RunTool("pdftotext", {path, "-"}).toStdString(), HasSubstr("first\n\n\fsecond"));
}

TEST(Printer, ThePrintDialogRefusesAPipeAndStaysOpen) {
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.pdf");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    // A reader, so that a dialog that opens the pipe to write does not wait for one for ever.
    const int reader = open(pipe.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const auto closeReader = qScopeGuard([&] { close(reader); });

    User user;
    user.Expect<QPrintDialog>([&](QPrintDialog& dialog) {
        auto& printers = Child<QComboBox>(dialog, "printers");
        printers.setCurrentIndex(printers.count() - 1);
        Child<QLineEdit>(dialog, "filename").setText(pipe);
        Button(dialog, "Print").click();
        EXPECT_TRUE(dialog.isVisible()) << "open for another name";
        dialog.reject();
    });
    // This box opens inside the click on Print, while the handler above is still running, so it
    // too is registered before RunPrintDialog.
    user.ExpectMessage("Cannot write \"" + pipe + "\": Not a regular file");
    EXPECT_FALSE(RunPrintDialog(nullptr));
    EXPECT_FALSE(QFileInfo(pipe).isFile());
}

}  // namespace
}  // namespace tarvone::testing
