// The commands of TPlotSurface that print, export, save and load.

#include <chrono>

#include <QClipboard>
#include <QDeadlineTimer>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "platform/application.h"
#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "plot/controls/message_dialog.h"
#include "plot/model/plot_file.h"
#include "plot/render/plot_output.h"
#include "plot/view/plot_container.h"
#include "plot/view/plot_surface.h"

namespace tarvone {
namespace {

// Also the message for a plot that was not painted yet, and for printing outside a container.
constexpr auto NoCurves = "No curves on plot";
constexpr auto PlotFilter = "Plot files (*.plt)|*.plt";
constexpr auto SettingsFilter = "Plot settings (*.pls)|*.pls";
constexpr auto ImageFilter = "Windows Metafile (*.wmf)|*.wmf|Bitmap files (*.bmp)|*.bmp";

/// The notice that stands in the middle of the screen while it lives.
class TIsPrintingDialog : public QLabel {
public:
    // Returns once the notice is on the screen, or after about two seconds without that, so that
    // printing starts in any case.
    TIsPrintingDialog()
        : QLabel("Printing diagram...", nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
        setWindowTitle("Printing");
        setAttribute(Qt::WA_ShowWithoutActivating);
        setMargin(2 * fontMetrics().height());
        adjustSize();
        // The size must be final before the notice is centred, hence adjustSize first.
        move(screen()->availableGeometry().center() - rect().center());
        show();
        // The window manager maps the window some time after show(), and what is painted before
        // is lost; the print then keeps the event loop from painting it at all.
        const QDeadlineTimer deadline(MappingWait);
        // The window handle exists only after show(). User input is held back, so that no click or
        // key starts another command in the middle of this one.
        while (!windowHandle()->isExposed() && !deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, MappingStep);
        }
        repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    static constexpr auto MappingWait = std::chrono::seconds(2);
    static constexpr int MappingStep = 20;  // ms
};

}  // namespace

// The sheet is brought up to date before the test for curves, so confirming the dialog for a plot
// without curves still does that much, and then prints nothing.
void TPlotSurface::PrintPlot() {
    if (!Container()) return ShowError(NoCurves);
    if (!CheckPainted() || !RunPrintDialog(this)) return;
    // The sheet may also have changed since, through the printer set-up of another window.
    if (IsWysiwyg() && GetScreenPageSize() != Container()->ShownPage()) {
        Container()->UpdatePageSize();
    }
    if (plot_.Curves.IsEmpty()) return;

    // Lives to the end of the function, so the notice goes away when the printing is done, or when
    // it throws.
    const TIsPrintingDialog notice;
    PrintDocument(Application::Title(),
                  [this](Canvas& page, const auto& /*newPage*/) { DrawOnPaper(page, plot_); });
}

void TPlotSurface::PrinterSetup() {
    if (!RunPrinterSetupDialog(this)) return;
    // The page set-up shows, and printing takes, the orientation of the plot's own settings.
    TPrintSettings settings = plot_.PrintSettings;
    // SetPrintSettings turns the printer to the orientation in the settings. If the user chose
    // portrait while the plot still said landscape, it would turn the printer back, so the choice
    // is copied into the settings first.
    if (settings.PaperOrientation.IsEditable()) {
        settings.PaperOrientation.Value = PrinterOrientation();
    }
    SetPrintSettings(settings);
    if (Container()) Container()->UpdatePageSize();
}

void TPlotSurface::CopyToClipboard() {
    if (!CheckPainted() || plot_.Curves.IsEmpty()) return;
    const Hourglass hourglass;
    // The plot may have been edited since the last paint, and the image is made from its layout.
    Layout();
    QApplication::clipboard()->setImage(PlotImage(plot_));
}

void TPlotSurface::SaveImage() {
    if (!CheckPainted() || plot_.Curves.IsEmpty()) return;
    const std::optional<QString> path = AskSaveFileName(this, ImageFilter);
    if (!path) return;

    const Hourglass hourglass;
    Layout();
    // The ending of the path decides, not the filter chosen in the dialog: "a.WMF" gives a
    // metafile, and any other ending a bitmap.
    const bool isMetafile = path->endsWith(".wmf", Qt::CaseInsensitive);
    SaveFile(*path, isMetafile ? MetafileBytes(plot_) : BitmapFileBytes(plot_));
}

std::optional<QString> TPlotSurface::SavePlot(std::span<const double> extraValues,
                                              const QString& offered) {
    return Save(PlotFilter, PlotFileBytes, extraValues, offered);
}

void TPlotSurface::SavePlotSettings(std::span<const double> extraValues) {
    Save(SettingsFilter, SettingsFileBytes, extraValues);
}

std::optional<QString> TPlotSurface::LoadPlot(std::span<double> extraValues) {
    std::optional<QString> path = Load(PlotFilter, WithPlotFile, extraValues);
    // Selections are indices into the lists of the old plot. The state is replaced as a whole
    // because ending the modes through their setters would add an unfinished polyline to the new
    // plot. After Cancel or a refused file it stays.
    if (path) editing_ = {};
    return path;
}

bool TPlotSurface::LoadPlotSettings(std::span<double> extraValues) {
    // Needs a painted plot, whereas LoadPlot can also fill a surface that has never been painted.
    return painted_ && Load(SettingsFilter, WithSettingsFile, extraValues).has_value();
}

QByteArray TPlotSurface::WorkContent(PlotModel plot) const {
    LeaveWysiwyg(plot);
    plot.SetZoom(1);
    return PlotWorkBytes(plot);
}

bool TPlotSurface::CheckPainted() const {
    if (!painted_) ShowError(NoCurves);
    return painted_;
}

bool TPlotSurface::CheckCurves() const {
    if (plot_.Curves.IsEmpty()) ShowError(NoCurves);
    return !plot_.Curves.IsEmpty();
}

PlotModel TPlotSurface::OutsideWysiwyg() const {
    PlotModel plot = plot_;
    LeaveWysiwyg(plot);
    return plot;
}

// Container() is used without a test because the page-true mode is refused outside a container.
// The plot gets the larger of viewport and minimum size in each direction: 800 x 300 with a
// minimum of 400 x 350 gives 800 x 350.
void TPlotSurface::LeaveWysiwyg(PlotModel& plot) const {
    if (!plot.PlotSettings.Wysiwyg) return;
    MeasuringCanvas canvas;
    plot.SetWysiwyg(false, canvas, Container()->maximumViewportSize().expandedTo(minimumSize()));
}

std::optional<QString> TPlotSurface::Save(const char* filter, FileEncoder encode,
                                          std::span<const double> extraValues,
                                          const QString& offered) {
    if (!Container() || !painted_) return std::nullopt;
    std::optional<QString> path = AskSaveFileName(this, filter, offered);
    if (!path) return std::nullopt;
    const Hourglass hourglass;
    // Only after the dialog, so that Cancel leaves the edit modes on. It hands an unfinished
    // polyline to the plot, and therefore has to precede the layout and the encoding.
    EndEditModes();
    Layout();
    SaveFile(*path, encode(OutsideWysiwyg(), extraValues));
    return path;
}

std::optional<QString> TPlotSurface::Load(const char* filter, FileDecoder decode,
                                          std::span<double> extraValues) {
    if (!Container()) return std::nullopt;
    std::optional<QString> path = AskOpenFileName(this, filter);
    if (!path) return std::nullopt;

    PlotModel loaded;
    try {
        const Hourglass hourglass;  // gone before the message
        // The decoder starts from a copy of the present plot and returns the new one. `plot_` is
        // not touched until that has succeeded, so a FileError leaves the plot as it was.
        loaded = decode(OutsideWysiwyg(), ReadFile(*path), extraValues);
    } catch (const FileError& error) {
        ShowError(error.what());
        return std::nullopt;
    }

    const Hourglass hourglass;
    // Read before the plot is replaced, because the mode is stored in the plot itself. With the
    // mode on and a file that says off, it goes off here and on again at the end.
    const bool wasWysiwyg = IsWysiwyg();
    Container()->SetWysiwyg(false);
    plot_ = std::move(loaded);
    SetPrintSettings(plot_.PrintSettings);
    // Must precede the SetWysiwyg below, which is refused until the plot is painted.
    DrawPlot();
    // The window decides the mode, whatever the file says.
    if (IsWysiwyg()) SetWysiwyg(false);
    Container()->SetWysiwyg(wasWysiwyg);
    return path;
}

}  // namespace tarvone
