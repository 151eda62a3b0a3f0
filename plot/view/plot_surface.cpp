/*
 * Shows one plot as a widget and keeps its rendered picture between paints. Edit() hands out the
 * model for a change and drops the picture, and paintEvent draws a new one when the old is gone or
 * does not fit. The overlay is painted afresh over the picture, so selecting and dragging need no
 * new drawing of the curves. Mouse and keys reach input_ only after painted_ is set, by DrawPlot
 * or by the first picture.
 */
#include "plot/view/plot_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/application.h"
#include "platform/painter_canvas.h"
#include "plot/render/curve_drawing.h"
#include "plot/render/plot_output.h"
#include "plot/view/overlay.h"
#include "plot/view/plot_container.h"

namespace tarvone {
namespace {

/// The surface is at least this part of the screen wide and high.
constexpr int MinimumScreenPart = 5;

/// Fewer points are drawn so fast that the hourglass would only flicker.
constexpr qint64 PointsWorthAnHourglass = 100'000;

bool IsSlowToDraw(const PlotModel& plot) {
    qint64 points = 0;
    for (const TCurve& curve : plot.Curves) points += curve.Count();
    return points >= PointsWorthAnHourglass;
}

}  // namespace

TPlotSurface::TPlotSurface(QWidget* parent) : QWidget(parent) {
    // Qt does not clear the background under this attribute, so paintEvent has to cover all of the
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is down, and the rubber line could
    // not follow the pointer between clicks.
    setMouseTracking(true);
    const QSize screenSize = screen()->size();
    setMinimumSize(screenSize.width() / MinimumScreenPart, screenSize.height() / MinimumScreenPart);
    resize(plot_.PlotSettings.PlotSize);

    const double pixelsPerMm = ScreenPixelsPerInch() / MmPerInch;
    plot_.PlotSettings.SetPixelsPerMm(pixelsPerMm, pixelsPerMm);
    SetPrintSettings(TPrintSettings::ForPage(GetPrintPageLayout()));
}

PlotModel& TPlotSurface::Edit() {
    // The picture goes before the caller makes its change. A reference kept past the next paint
    // would change the plot without a new picture.
    picture_ = {};
    update();
    return plot_;
}

void TPlotSurface::DrawPlot() {
    Edit();
    // Laying out now, not at the next paint, lets a caller read the new geometry straight away.
    Layout();
    painted_ = true;
}

void TPlotSurface::AddCurve(TCurve curve) {
    const PlotGeometry before = GetGeometry();
    plot_.AddCurve(std::move(curve));
    Layout();
    // The new curve may be painted over the kept picture only while the geometry is unchanged;
    // with a wider axis, the earlier curves would stand in the wrong place.
    if (picture_.isNull() || GetGeometry() != before || plot_.PlotSettings.DisplayCurveNames) {
        Edit();
        return;
    }
    if (!before.HasPlotArea()) return;

    QPainter painter(&picture_);
    // The picture begins at the corner of pictureArea_: if that is (200, 100), the surface's pixel
    // (250, 130) belongs at (50, 30).
    painter.translate(-pictureArea_.topLeft());
    PainterCanvas canvas(painter);
    const TCurve& added = plot_.Curves.Items().back();
    const PlotTransform transform = plot_.Transform();
    DrawCurve(canvas, added, transform);
    DrawLabels(canvas, {&added, 1}, transform, labels_, plot_.PlotSettings.BackgroundColor);
    update();
}

void TPlotSurface::AddText(const QString& text, double x, double y, double angle,
                           TextAlignment alignment, TTextAnchor anchor, const Font& font,
                           int textType) {
    const PlotGeometry geometry = GetGeometry();
    TTextSettings added{.Text = TString(text), .TextType = textType, .Alignment = alignment};
    added.Font.Value = font;
    if (alignment == TextAlignment::Rotated) added.SetAngle(angle);
    // Coordinates outside the axis ranges are given up: the text goes to XLeft and YTop and is
    // anchored to the screen. With TheScreen, x and y are pixels and stay as given.
    if (anchor == TTextAnchor::Coordinates && geometry.InAxisRanges({x, y})) {
        added.SetPosition(x, y, geometry);
    } else {
        const bool given = anchor == TTextAnchor::TheScreen;
        added.SetPosition(given ? x : geometry.XLeft, given ? y : geometry.YTop, geometry);
        added.Anchor.Value = TTextAnchor::TheScreen;
    }

    Edit().AddText(std::move(added));
    MeasuringCanvas canvas;
    plot_.Texts.UpdateExtents(canvas, geometry);
}

void TPlotSurface::SetLogo(bool visible, const TLogoList& lines, LogoCorner corner,
                           TColor frameColor, TBrushStyle brushStyle) {
    TLogoList logo = plot_.Logo;
    logo.Visible = visible;
    logo.Corner = corner;
    logo.FrameColor = frameColor;
    logo.BrushStyle = brushStyle;
    // Lines are added to those the logo already has. Hiding the logo clears it, along with the
    // lines just added.
    for (const LogoLine& line : lines) logo.AddLine(line);
    if (!visible) logo.Clear();
    Edit().Logo = std::move(logo);
}

void TPlotSurface::SetPrintSettings(const TPrintSettings& settings) {
    // The orientation comes first, because the page layout read below is the one the settings are
    // fitted to.
    SetPrinterOrientation(settings.PaperOrientation.Value);
    TPrintSettings& kept = Edit().PrintSettings;
    kept = settings;
    kept.KeepOnPage(GetPrintPageLayout());
}

int TPlotSurface::TextWidthInFont(const QString& text, const Font& font) {
    MeasuringCanvas canvas;
    canvas.SetFont(font);
    return canvas.TextWidth(text);
}

int TPlotSurface::TextHeightInFont(const Font& font) {
    MeasuringCanvas canvas;
    canvas.SetFont(font);
    return canvas.TextHeight();
}

void TPlotSurface::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
    if (painted_) input_.Key(key, modifiers);
}

void TPlotSurface::SetWysiwyg(bool on) {
    if (!painted_) return;
    MeasuringCanvas canvas;
    // Without a container around it, the surface stays out of this mode even when asked.
    Edit().SetWysiwyg(on && Container(), canvas, size());
}

void TPlotSurface::paintEvent(QPaintEvent* event) {
    // A picture made for another pixel ratio does not count, as after a move to a different
    // screen.
    const bool current = !picture_.isNull() && pictureArea_.contains(event->rect()) &&
                         picture_.devicePixelRatio() == devicePixelRatio();
    // The picture covers the visible part, not the whole surface, which keeps it small when zoomed
    // in; scrolling past it draws a new one.
    if (!current) DrawPicture(visibleRegion().boundingRect() | event->rect());
    QPainter painter(this);
    painter.drawImage(pictureArea_.topLeft(), picture_);
    DrawOverlay(painter, plot_, editing_);
}

void TPlotSurface::resizeEvent(QResizeEvent* /*event*/) {
    Edit().PlotSettings.PlotSize = size();
    if (painted_) Layout();
}

void TPlotSurface::mousePressEvent(QMouseEvent* event) {
    if (painted_) input_.MouseDown(event->pos(), event->button(), event->modifiers());
}

void TPlotSurface::mouseMoveEvent(QMouseEvent* event) {
    FollowPointer(event->pos());
}

void TPlotSurface::enterEvent(QEnterEvent* event) {
    // No move is reported for a pointer that a closing dialog or menu uncovers.
    FollowPointer(event->position().toPoint());
}

void TPlotSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (painted_) input_.MouseUp(event->pos());
}

void TPlotSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (painted_) input_.DoubleClick(event->pos(), event->button(), event->modifiers());
}

void TPlotSurface::FollowPointer(QPoint pixel) {
    if (painted_) {
        if (const auto inside = plot_.Transform().PointInPlotArea(pixel)) {
            mouseWorld_ = *inside;
            hasMouseWorld_ = true;
        }
    }
    // The signal follows the update, so a listener finds the new position. Outside the plot area
    // the last one inside remains.
    emit MouseMoved();
    if (painted_) input_.MouseMove(pixel);
}

TPlotContainer* TPlotSurface::Container() const {
    // QScrollArea makes its widget a child of the viewport, so the container is the grandparent.
    const QWidget* viewport = parentWidget();
    return viewport ? qobject_cast<TPlotContainer*>(viewport->parentWidget()) : nullptr;
}

void TPlotSurface::Layout() {
    MeasuringCanvas canvas;
    plot_.Layout(canvas, size());
}

void TPlotSurface::DrawPicture(const QRect& area) {
    // The optional keeps the hourglass until the function returns, and creates it only for a slow
    // plot.
    std::optional<Hourglass> hourglass;
    if (IsSlowToDraw(plot_)) hourglass.emplace();
    Layout();
    // The old picture is let go first, so that two large images need not be in memory together.
    picture_ = {};
    picture_ = PlotImage(plot_, area, devicePixelRatio(), &labels_);
    pictureArea_ = area;
    // paintEvent draws the overlay after this, so hidden marks come back in the same paint.
    editing_.SelectedCurve.Marked = editing_.SelectedText.Marked = true;
    painted_ = true;
}

}  // namespace tarvone
