/*
 * Drives a plot surface inside its container as a user would, and compares what appears on screen,
 * on paper, in files and on the clipboard. Tests queue the answer to a dialog first and then call
 * the method that opens it. Most checks come down to one of two comparisons: the grabbed picture
 * against PlotImage of the same model, or the model against a copy taken before a detour through
 * page-true mode, zooming, printing or a failed load. Printed and exported results are read back
 * through command-line tools, so they are judged by other programs' reading.
 */
#include "plot/view/plot_surface.h"

#include <QApplication>
#include <QClipboard>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

#include "platform/files.h"
#include "plot/render/plot_output.h"
#include "plot/view/plot_container.h"
#include "tests/plot/sample_plot.h"
#include "tests/support/full_disk.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/tools.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

using ::testing::HasSubstr;

// The container is wired to the surface in the constructor, but nothing is painted until a test
// calls Show, so a test can also start from the unpainted state.
class HostedPlot : public ::testing::Test {
protected:
    HostedPlot() {
        container.SetPlot(&plot);
        container.resize(400, 300);
    }

    // Fills the model before the window is activated and drawn. Tests that compare pixels or use
    // the geometry call this first, after any resize of the container.
    void Show() {
        plot.Edit() = SamplePlot();
        Activate(container);
        plot.DrawPlot();
    }

    /// Texts anchored to the screen, as a diagram window puts its name above the top-left corner
    /// of the plot area and a line below its bottom-left corner.
    void AddCornerTexts() {
        const QRect frame = plot.GetGeometry().Frame();
        for (const auto& [text, y] :
             {std::pair{"R11", frame.top()}, {"x =", frame.bottom() + 20}}) {
            plot.AddText(text, frame.left(), y, 0, TextAlignment::BottomLeft,
                         TTextAnchor::TheScreen);
        }
    }

    // QImage equality also compares the pixel format, so the grabbed picture is brought to RGB32
    // before it is compared with images from elsewhere.
    QImage Screen() { return plot.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    /// Lets the next file dialog choose this name.
    QString Choose(const QString& name) {
        // The answer is queued, so this must come before the call that opens the dialog; two names
        // in a row serve two dialogs in that order.
        user.ExpectFileDialog(folder.filePath(name));
        return folder.filePath(name);
    }

    /// The first page of a PDF file at 10 pixels per mm.
    QImage PrintedPage() {
        // A page left by an earlier print in the same test must not pass for the new one. The
        // resolution below is 254 dots per inch, and 254 / 25.4 gives the 10 pixels per mm.
        QFile::remove(folder.filePath("page.pdf"));
        user.ExpectPrintDialog(folder.filePath("page.pdf"));
        plot.PrintPlot();
        return QImage::fromData(RunTool("pdftoppm", {"-r", "254", folder.filePath("page.pdf")}));
    }

    TPlotContainer container;
    // The surface is created on the heap and handed to the container; the fixture itself never
    // deletes it.
    TPlotSurface& plot = *new TPlotSurface;
    QTemporaryDir folder;
    User user;
    // Numbers stored along with the plot. Loading passes a span of the same length, since a file
    // written with another count is refused.
    std::array<double, 2> extras{5, 1e5};
};

TEST_F(HostedPlot, NothingIsOutputBeforeTheFirstPaint) {
    // Show has not been called, so each of the three commands must answer with the message and
    // produce no output.
    for (const auto command :
         {&TPlotSurface::PrintPlot, &TPlotSurface::CopyToClipboard, &TPlotSurface::SaveImage}) {
        user.ExpectMessage("No curves on plot");
        std::invoke(command, plot);
    }
    // No file name is queued for these two calls, and the switch to page-true mode must leave the
    // surface in its plain mode.
    container.SavePlot(extras);
    EXPECT_FALSE(container.LoadPlotSettings(extras));
    container.SetWysiwyg(true);
    EXPECT_FALSE(plot.IsWysiwyg());
}

TEST_F(HostedPlot, TheScreenShowsEveryChange) {
    Show();
    const QImage before = Screen();
    EXPECT_EQ(before, PlotImage(plot.Model()));

    // No DrawPlot follows the changes in this test: the surface has to pick them up by itself by
    // the time it is grabbed.
    plot.AddCurve(Labelled(CurveThrough({{200, 0.7}, {290, 0.9}}), "new", TLabelEnd::First));
    EXPECT_NE(Screen(), before);
    EXPECT_EQ(Screen(), PlotImage(plot.Model()));
    // Its label would stand over that of "out", and so is left out here too.
    plot.AddCurve(Labelled(CurveThrough({{450, 2.1}, {550, 3.1}, {700, 4.1}}), "over",
                           TLabelEnd::Last, TLabelPos::Outside));
    EXPECT_EQ(Screen(), PlotImage(plot.Model()));

    plot.Edit().PlotSettings.BackgroundColor = clYellow;
    EXPECT_EQ(Screen().pixelColor(0, 0), QColor(Qt::yellow));
}

TEST_F(HostedPlot, TextsOutsideTheRangesGoToTheCornerAndLegendLinesAddUp) {
    Show();
    // The point (0, 0) lies below both ranges, 100 to 600 and 0.5 to 50, so the text is tied to
    // the screen instead, at the top-left corner of the plot area, which is x = 100 and y = 50.
    // Texts count from 1 and the sample's own comes first, hence At(2).
    plot.AddText("far", 0, 0, 1, TextAlignment::BottomLeft, TTextAnchor::Coordinates);
    const TTextSettings& text = plot.Model().Texts.At(2);
    EXPECT_TRUE(text.IsOnScreen());
    EXPECT_EQ(text.Corners[2], plot.WorldToPixel(100, 50));
    EXPECT_EQ(text.Angle.Value, 0);

    // The model's own legend of one line is passed back in and added to itself, which makes two.
    // With false as first argument the legend ends up empty, whatever lines are passed.
    plot.SetLogo(true, plot.Model().Logo, LogoCorner::TopRight, clBlack, bsSolid);
    EXPECT_EQ(plot.Model().Logo.Count(), 2);
    plot.SetLogo(false, plot.Model().Logo, LogoCorner::TopRight, clBlack, bsSolid);
    EXPECT_TRUE(plot.Model().Logo.IsEmpty());
}

TEST_F(HostedPlot, TheReadoutKeepsTheLastPositionInsideThePlotArea) {
    Show();
    TCoordinate readout;
    QObject::connect(&plot, &TPlotSurface::MouseMoved, [&] {
        readout = {plot.GetMouseWorldX(), plot.GetMouseWorldY()};
    });
    // The first pixel is the top-right corner of the plot area, which still counts as inside. The
    // second lies in the margin, so the readout must stay at 600 and 50.
    for (const QPoint pixel : {plot.WorldToPixel(600, 50), QPoint(2, 2)}) {
        QTest::mouseMove(container.windowHandle(), pixel);
        EXPECT_NEAR(readout.x, 600, 1e-9);
        EXPECT_NEAR(readout.y, 50, 1e-9);
    }
}

TEST_F(HostedPlot, ZoomResizesTheSurfaceWithinItsLimits) {
    Show();
    const QRect frame = plot.GetGeometry().Frame();
    // Factors multiply: 400 by 300 times 1.5 twice gives 900 by 675. The margins at the left and
    // top keep their pixels, so only the plot area grows.
    container.Zoom(1.5);
    container.Zoom(1.5);
    EXPECT_EQ(plot.size(), QSize(900, 675));
    EXPECT_EQ(plot.GetGeometry().Frame().topLeft(), frame.topLeft());

    // 900 times 30 is 27000, which is still allowed. Another 1.5 would give 40500; it is refused
    // with a message and the width stays. In the other direction the size stops at the minimum
    // without a message.
    container.Zoom(30);
    user.ExpectMessage("Can not zoom more");
    container.Zoom(1.5);
    EXPECT_EQ(plot.width(), 27000);
    container.Zoom(0.001);
    EXPECT_EQ(plot.size(), plot.minimumSize());

    container.Zoom(5);
    container.FitToScreen();
    QApplication::processEvents();
    EXPECT_EQ(plot.GetGeometry().Frame(), frame);
}

TEST_F(HostedPlot, ThePageTrueModeShowsTheSheetAndLeavesNoTrace) {
    Show();
    // One round trip comes before the snapshot, so the last check compares two models that have
    // both been through the mode.
    container.SetWysiwyg(true);
    container.SetWysiwyg(false);
    const PlotModel before = plot.Model();

    container.SetWysiwyg(true);
    EXPECT_EQ(plot.size(), GetScreenPageSize());
    // The page margin of 10 mm and the plot's own left margin of 20 mm add up to 30 mm on the
    // sheet.
    EXPECT_EQ(plot.GetGeometry().XLeft, Round(30 * plot.GetGeometry().PixelsPerMmX));

    container.FitToScreen();
    QApplication::processEvents();
    // The landscape sheet fills the width of 400; 400 * 210 / 297 gives a height of 282, and the
    // 18 pixels left over are split into 9 above and 9 below.
    EXPECT_EQ(plot.geometry(), QRect(0, 9, 400, 282));

    container.Zoom(0.01);
    // GetZoom must tell the factor really reached, not the one asked for, so it is compared with
    // the surface's actual width.
    EXPECT_NEAR(1.0 * plot.width() / GetScreenPageSize().width(), plot.GetZoom(), 0.001);

    container.RestoreZoom();
    container.Zoom(1.5);
    SetPrinterOrientation(poPortrait);
    container.UpdatePageSize();
    // Turning the sheet keeps the zoom and swaps only the proportions.
    EXPECT_EQ(plot.GetZoom(), 1.5);
    EXPECT_LT(plot.width(), plot.height());

    container.SetWysiwyg(false);
    EXPECT_TRUE(plot.Model() == before);
}

TEST_F(HostedPlot, AfterAChangeOfPageScreenTextsStandWhereAFreshSwitchPutsThem) {
    Show();
    AddCornerTexts();
    container.SetWysiwyg(true);
    container.Zoom(1.5);
    container.RestoreZoom();
    SetPrinterOrientation(poPortrait);
    container.UpdatePageSize();

    const QRect frame = plot.GetGeometry().Frame();
    // A reference into the live model, so the later checks see the positions after each change.
    // Corners[2] is the bottom-left corner, the point at which these texts were added.
    const TTextList& texts = plot.Model().Texts;
    EXPECT_EQ(texts.At(2).Corners[2], frame.topLeft());
    EXPECT_EQ(texts.At(3).Corners[2], QPoint(frame.left(), frame.bottom() + 20));

    // On paper the name stands on the legend, which fills the corner of the plot area.
    RecordingCanvas paper(GetPrintPageLayout().PixelsPerMmX);
    DrawOnPaper(paper, plot.Model());
    // The legend's box is the last rectangle drawn, so it is found at the back of the recorded
    // list.
    const QRect legend = paper.rectangles.back().area;
    const auto name = std::ranges::find(paper.texts, "R11", &RecordingCanvas::DrawnText::text);
    ASSERT_NE(name, paper.texts.end());
    EXPECT_EQ(name->topLeft.x(), legend.left());
    // The text height depends on the current font, so the name's font is set before measuring. The
    // bottom of the name may overlap the legend's top by one pixel at most.
    paper.SetFont(name->font);
    EXPECT_LE(name->topLeft.y() + paper.TextHeight(), legend.top() + 1);

    // Leaving and entering the mode again must reproduce the positions that were adjusted step by
    // step.
    const PlotModel changed = plot.Model();
    container.SetWysiwyg(false);
    container.SetWysiwyg(true);
    EXPECT_TRUE(plot.Model() == changed);

    // Another window's printer set-up turns the sheet; printing follows it.
    SetPrinterOrientation(poLandscape);
    // Only the side effect matters here: UpdatePageSize is not called, so printing itself has to
    // bring the surface to the new orientation.
    PrintedPage();
    EXPECT_GT(plot.width(), plot.height());
    EXPECT_EQ(texts.At(2).Corners[2], plot.GetGeometry().Frame().topLeft());

    // So does a change of the plot's own margins.
    user.Expect([](QDialog& dialog) {
        Type(Child<QWidget>(dialog, "SpinYTop"), "30");
        Click(dialog, "OK");
    });
    plot.FormatPlot();
    EXPECT_EQ(texts.At(2).Corners[2], plot.GetGeometry().Frame().topLeft());
}

TEST_F(HostedPlot, ThePageTrueModeGivesBackEveryPixelOfAScreenText) {
    // The sheet's plot area is narrower than the window's, so that the page lacks pixels.
    container.resize(1600, 900);
    Show();
    const int left = plot.GetGeometry().XLeft;
    // These 99 texts stand on neighbouring pixels. On the narrower page several share a pixel, so
    // their window positions could not be worked out from the page alone.
    for (int x = left + 1; x < left + 100; ++x) {
        plot.AddText("t", x, 17, 0, TextAlignment::BottomLeft, TTextAnchor::TheScreen);
    }
    const QString plain = Choose("plain.plt");
    container.SavePlot(extras);
    const PlotModel before = plot.Model();

    container.SetWysiwyg(true);
    container.Zoom(1.5);
    container.Zoom(1.5);
    const QString pageTrue = Choose("page.plt");
    container.SavePlot(extras);
    // The file must not depend on the mode or on the zoom of 2.25 in force while saving.
    EXPECT_EQ(ReadFile(pageTrue), ReadFile(plain));
    container.SetWysiwyg(false);
    EXPECT_TRUE(plot.Model() == before);
}

TEST_F(HostedPlot, AScreenTextInAMarginKeepsItsDistanceAtAnyZoomOfThePage) {
    Show();
    container.SetWysiwyg(true);
    // Reads the frame at each call, because zooming the page moves it.
    const auto addBesideTheFrame = [&](int distance) {
        const QRect frame = plot.GetGeometry().Frame();
        plot.AddText("t", frame.left() - distance, frame.center().y(), 0, TextAlignment::BottomLeft,
                     TTextAnchor::TheScreen);
    };
    addBesideTheFrame(20);
    container.Zoom(2);
    addBesideTheFrame(40);  // as far on paper as the first
    container.SetWysiwyg(false);
    const TTextList& texts = plot.Model().Texts;
    // 20 pixels at zoom 1 and 40 at zoom 2 are the same distance on the sheet, so back in the
    // window both texts have the same X, give or take a pixel of rounding.
    EXPECT_NEAR(texts.At(texts.Count()).X, texts.At(texts.Count() - 1).X, 1);
}

TEST_F(HostedPlot, KeysScrollOnlyWithThePointerAtAnEdgeOfThePlot) {
    Show();
    container.Zoom(2);
    plot.SetKeyIntX(7);
    const int edge = container.viewport()->width();
    // The cases build on each other, as the scroll bar is not reset: 100 is in the middle and
    // leaves it at 0, the right edge moves it by the key step to 7, 900 is outside and changes
    // nothing, and 3 at the left edge brings it back to 0.
    for (const auto& [x, scrolled] : {std::pair{100, 0}, {edge, 7}, {900, 7}, {3, 0}}) {
        QCursor::setPos(container.mapToGlobal(QPoint(x, 100)));
        QTest::keyClick(&container, Qt::Key_Right);
        EXPECT_EQ(container.horizontalScrollBar()->value(), scrolled) << x;
    }
    EXPECT_GE(container.mapFromGlobal(QCursor::pos()).x(), 5);
}

TEST_F(HostedPlot, ASavedPlotComesBackInEitherMode) {
    Show();
    plot.Edit().PrintSettings.PaperOrientation.Value = poPortrait;
    container.SetWysiwyg(true);
    const QString pageTrue = Choose("page.plt");
    container.SavePlot(extras);
    EXPECT_TRUE(plot.IsWysiwyg());
    container.SetWysiwyg(false);
    const QString plain = Choose("plain.plt");
    container.SavePlot(extras);
    EXPECT_EQ(ReadFile(pageTrue), ReadFile(plain));

    const PlotModel saved = plot.Model();
    // The model is emptied and the numbers start at zero, so what is compared below can only have
    // come from the file.
    plot.Edit() = {};
    container.SetWysiwyg(true);
    std::array<double, 2> loaded{};
    Choose("plain.plt");
    ASSERT_TRUE(container.LoadPlot(loaded));
    EXPECT_EQ(loaded, extras);
    EXPECT_TRUE(plot.IsWysiwyg());
    EXPECT_LT(plot.width(), plot.height());
    container.SetWysiwyg(false);
    EXPECT_TRUE(plot.Model() == saved);
}

TEST_F(HostedPlot, AFailedLoadChangesNothing) {
    Show();
    Choose("a.pls");
    // The settings are saved with one extra number. Changing the axis end to 900 afterwards makes
    // a successful load visible, as it brings back 600.
    container.SavePlotSettings(std::span(extras).first(1));
    plot.Edit().XAxis.cMax.Value = 900;
    container.SetWysiwyg(true);
    container.Zoom(1.5);

    const PlotModel before = plot.Model();
    Choose("a.pls");
    user.ExpectMessage("Wrong file format!");
    // Asking for two numbers where the file holds one is a wrong format. The refusal must come
    // before anything is taken over, in page-true mode and zoomed as well.
    EXPECT_FALSE(container.LoadPlotSettings(extras));
    EXPECT_TRUE(plot.Model() == before);

    Choose("a.pls");
    EXPECT_TRUE(container.LoadPlotSettings(std::span(extras).first(1)));
    EXPECT_EQ(plot.Model().XAxis.cMax.Value, 600);
    // A settings file carries no curves, so the three of the sample stay.
    EXPECT_EQ(plot.Model().Curves.Count(), 3);
}

TEST_F(HostedPlot, AFailedSaveIsReportedAndLeavesNoFile) {
    Show();
    // Both names are queued ahead: the first goes to SavePlot, the second to SaveImage.
    Choose("a.plt");
    Choose("a.wmf");
    {
        // The block ends the limit on file sizes before the bitmap is tried, which has to fail for
        // its own reason.
        const FullDisk fullDisk;
        EXPECT_THROW(container.SavePlot(extras), FileError);
        EXPECT_THROW(plot.SaveImage(), FileError);
    }
    // 400 by 300 times 80 is 32000 by 24000, or 768 million pixels, too many for the bitmap to be
    // saved.
    container.Zoom(80);
    Choose("a.bmp");
    EXPECT_THROW(plot.SaveImage(), std::runtime_error);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(HostedPlot, BitmapAndClipboardShowTheScreensPicture) {
    Show();
    const QString path = Choose("a.bmp");
    plot.SaveImage();
    EXPECT_EQ(QImage::fromData(RunTool("convert", {path, "ppm:-"})), Screen());
    plot.CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->image(), Screen());
}

TEST_F(HostedPlot, TheMetafileHoldsLinesAndTextsThatOthersRead) {
    Show();
    // The upper-case ending must select the metafile format too.
    const QString path = Choose("a.WMF");
    plot.SaveImage();
    const std::string svg = RunTool("wmf2svg", {path}).toStdString();
    for (const char* part : {"<polyline", "stroke:red", ">Pressure [Bar]<", ">middle<", ">Note<"}) {
        EXPECT_THAT(svg, HasSubstr(part));
    }
}

TEST_F(HostedPlot, PrintsWithinTheMarginsAndStaysAsItWas) {
    Show();
    plot.Edit().PrintSettings.AddWidth.Value = true;
    for (const auto& [orientation, sheet] :
         {std::pair{poLandscape, QSize(2970, 2100)}, {poPortrait, QSize(2100, 2970)}}) {
        SetPrinterOrientation(orientation);
        // Landscape is printed from the plain mode and portrait from the page-true mode, both
        // zoomed, so neither mode nor zoom may show on paper or be altered by printing.
        container.SetWysiwyg(orientation == poPortrait);
        container.Zoom(1.5);
        const PlotModel before = plot.Model();
        const QImage page = PrintedPage();
        EXPECT_TRUE(plot.Model() == before);

        // Walks a diagonal of nine pixels, which crosses a vertical as well as a horizontal line
        // within 4 pixels of the point.
        const auto inkNear = [&](int x, int y) {
            for (int d = -4; d <= 4; ++d) {
                if (qGray(page.pixel(x + d, y + d)) < 160) return true;
            }
            return false;
        };
        ASSERT_NEAR(page.width(), sheet.width(), 3);
        // At 10 pixels per mm the page frame is at 100 from either side, and the plot area at 300
        // from the left and 200 from the right, its own margins being added to the page's.
        for (const int x : {100, 300, sheet.width() - 200, sheet.width() - 100}) {
            EXPECT_TRUE(inkNear(x, 700)) << "page frame and plot area at " << x;
        }
        for (const int y : {100, 200, sheet.height() - 300, sheet.height() - 100}) {
            EXPECT_TRUE(inkNear(1210, y)) << "page frame and plot area at " << y;
        }
        // The walk covers 81 to 89, just outside the page frame, where nothing may be printed.
        EXPECT_FALSE(inkNear(85, 700));
    }
}

TEST_F(HostedPlot, OnlyAColourPrinterPrintsTheBackground) {
    Show();
    plot.Edit().PlotSettings.BackgroundColor = clYellow;
    // The pixel is 7 mm from both edges, outside the page frame: the background covers the margins
    // too.
    EXPECT_EQ(PrintedPage().pixelColor(70, 70), QColor(Qt::yellow));
    CurrentPrinter().setColorMode(QPrinter::GrayScale);
    EXPECT_EQ(PrintedPage().pixelColor(70, 70), QColor(Qt::white));
    // The printer is not part of the fixture, so its colour mode is set back for the tests that
    // follow.
    CurrentPrinter().setColorMode(QPrinter::Color);
}

}  // namespace
}  // namespace tarvone::testing
