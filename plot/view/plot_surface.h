#pragma once

#include <span>

#include <QImage>
#include <QWidget>

#include "plot/model/plot_model.h"
#include "plot/render/label_space.h"
#include "plot/view/edit_state.h"
#include "plot/view/plot_input.h"

namespace tarvone {

class TPlotContainer;

/// The control that shows one plot. It keeps the finished picture of its visible part, so that
/// only a change of the plot, or scrolling, draws curves again.
class TPlotSurface : public QWidget {
    Q_OBJECT

public:
    /// Turns the current printer to landscape. See TPlotContainer::SetPlot for a host.
    explicit TPlotSurface(QWidget* parent = nullptr);

    const PlotModel& Model() const { return plot_; }

    /// The plot, to be changed at once: `Edit().XAxis.cMax.Value = 600`. The change shows with the
    /// next paint; call DrawPlot if pixels are needed before that.
    PlotModel& Edit();

    /// Lays the plot out now, and has all of it drawn again.
    void DrawPlot();

    /// False until the first DrawPlot or paint; most commands do nothing before that.
    bool IsPainted() const { return painted_; }

    /// Appends a copy and draws it, with its label, over the picture that is there.
    void AddCurve(TCurve curve);

    /// A text whose coordinates lie outside the axis ranges is put at the top-left corner of the
    /// plot area and anchored to the screen. `angle` counts only for TextAlignment::Rotated.
    void AddText(const QString& text, double x, double y, double angle, TextAlignment alignment,
                 TTextAnchor anchor, const Font& font = {}, int textType = 1);

    /// When visible, appends the lines to the legend block; otherwise empties it.
    void SetLogo(bool visible, const TLogoList& lines, LogoCorner corner, TColor frameColor,
                 TBrushStyle brushStyle);

    /// Also turns the current printer to their orientation.
    void SetPrintSettings(const TPrintSettings& settings);

    static int TextWidthInFont(const QString& text, const Font& font);
    static int TextHeightInFont(const Font& font);

    PlotGeometry GetGeometry() const { return plot_.GetGeometry(); }
    bool InAxisRanges(double x, double y) const { return GetGeometry().InAxisRanges({x, y}); }
    QPoint WorldToPixel(double x, double y) const { return plot_.Transform().WorldToPixel({x, y}); }
    TCoordinate PixelToWorld(QPoint pixel) const { return plot_.Transform().PixelToWorld(pixel); }

    /// Where the mouse last was inside the plot area; 0 before that.
    double GetMouseWorldX() const { return mouseWorld_.x; }
    double GetMouseWorldY() const { return mouseWorld_.y; }
    /// Whether the mouse has been inside the plot area since the plot was first painted, so that
    /// GetMouseWorldX and GetMouseWorldY give a point that was pointed at.
    bool HasMouseWorld() const { return hasMouseWorld_; }

    int KeyIntX() const { return plot_.PlotSettings.KeyIntX; }
    int KeyIntY() const { return plot_.PlotSettings.KeyIntY; }
    void SetKeyIntX(int step) { plot_.PlotSettings.SetKeyIntX(step); }
    void SetKeyIntY(int step) { plot_.PlotSettings.SetKeyIntY(step); }

    /// A key that was pressed while the pointer was over the plot.
    void HandleKey(int key, Qt::KeyboardModifiers modifiers);

    // The edit modes, which decide what a left click does. Switching one on ends the others, but
    // for the two selecting modes, which can be on together. A selecting mode that is switched off
    // forgets its selection, and the polyline mode hands its points to the plot as a curve.
    void SetSelectCurveMode(bool on);
    void SetPolylineMode(bool on);
    void SetSelectTextMode(bool on);
    void SetPlaceTextMode(bool on);

    /// Null when there is none.
    const TCurve* SelectedCurve() const { return editing_.SelectedCurve.In(plot_.Curves); }
    const TTextSettings* SelectedText() const { return editing_.SelectedText.In(plot_.Texts); }

    // The edit and format commands. Each says so when it lacks its curves or its selection, and
    // reports its own failures.
    void ConnectCurveEnds();
    void DeleteSelectedCurve();
    void DeleteSelectedText();
    void LoadCurve();
    void SaveCurve();

    void FormatPlot();
    void FormatXAxis() { FormatAxis(plot_.XAxis); }
    void FormatYAxis() { FormatAxis(plot_.YAxis); }
    void FormatCurveType(int curveType);
    void FormatSelectedCurveType();
    void FormatSelectedCurve();
    void FormatSelectedText();
    void PageSetup();

    // The container sets these two together with the size.
    double GetZoom() const { return plot_.PlotSettings.Zoom; }
    void SetZoom(double zoom) { Edit().SetZoom(zoom); }
    bool IsWysiwyg() const { return plot_.PlotSettings.Wysiwyg; }

    /// Refused outside a container, and before the plot is painted.
    void SetWysiwyg(bool on);

    // The commands below ask the user what they need. What cannot be written or printed is thrown
    // as a std::runtime_error with a message for the user, and leaves an existing file as it was.

    void PrintPlot();
    void PrinterSetup();
    void CopyToClipboard();
    void SaveImage();

    /// The path written; none on Cancel. The dialog offers `offered` at first: the file that the
    /// plot was read from or last written to.
    std::optional<QString> SavePlot(std::span<const double> extraValues,
                                    const QString& offered = {});
    void SavePlotSettings(std::span<const double> extraValues);

    /// The path of the file read. None on Cancel and, after a message, for a file that cannot be
    /// taken; nothing is changed then. Otherwise `extraValues` is filled as stored, for the caller
    /// to check.
    std::optional<QString> LoadPlot(std::span<double> extraValues);
    bool LoadPlotSettings(std::span<double> extraValues);

    /// What a plot file holds of the user's work on `plot`, which is this surface's or an earlier
    /// copy of it: what SavePlot would write, less what only the view decides (zoom, page-true
    /// mode, the surface's size and the cursor step, and what the layout measures in them) and
    /// the window's extra values.
    QByteArray WorkContent(PlotModel plot) const;

signals:
    /// GetMouseWorldX and GetMouseWorldY already give the new position.
    void MouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    using FileEncoder = QByteArray (*)(const PlotModel&, std::span<const double>);
    using FileDecoder = PlotModel (*)(PlotModel, QByteArray, std::span<double>);

    void FollowPointer(QPoint pixel);
    TPlotContainer* Container() const;
    void Layout();
    void DrawPicture(const QRect& area);

    // Whether the plot has what a command needs; when not, they say so.
    bool CheckPainted() const;
    bool CheckCurves() const;
    bool CheckCurveSelected() const;
    bool CheckTextSelected() const;

    void EndEditModes();
    void FormatAxis(TLogLinAxis& axis);

    /// The plot as it would be with the page-true mode off, which is how files hold it.
    PlotModel OutsideWysiwyg() const;
    void LeaveWysiwyg(PlotModel& plot) const;

    std::optional<QString> Save(const char* filter, FileEncoder encode,
                                std::span<const double> extraValues, const QString& offered = {});
    std::optional<QString> Load(const char* filter, FileDecoder decode,
                                std::span<double> extraValues);

    PlotModel plot_;
    bool painted_ = false;
    QImage picture_;  // null when the plot has changed
    QRect pictureArea_;
    LabelSpace labels_;  // of the picture
    TCoordinate mouseWorld_;
    bool hasMouseWorld_ = false;
    EditState editing_;
    PlotInput input_{*this, editing_};
};

}  // namespace tarvone
