#include "plot/view/plot_container.h"

#include <algorithm>

#include <QKeyEvent>
#include <QScrollBar>

#include "plot/controls/message_dialog.h"
#include "plot/view/plot_surface.h"

namespace tarvone {
namespace {

/// This near to the left or top edge, in pixels, the pointer scrolls the plot.
constexpr int ScrollingEdge = 5;

/// Pixels for one click on a scroll bar's arrow.
constexpr int ScrollStep = 20;

QSize Times(QSize size, double factor) {
    return {Round(size.width() * factor), Round(size.height() * factor)};
}

/// The zoom at which `page` reaches the width of `size`, and that for its height; smaller first.
std::pair<double, double> ZoomsToReach(QSize size, QSize page) {
    return std::minmax({1.0 * size.width() / page.width(), 1.0 * size.height() / page.height()});
}

void ScrollAtEdge(QScrollBar& bar, int pointer, int length, int step) {
    if (pointer >= length) bar.setValue(bar.value() + step);
    if (pointer <= ScrollingEdge) bar.setValue(bar.value() - step);
}

}  // namespace

TPlotContainer::TPlotContainer(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Button);
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(ScrollStep);
    verticalScrollBar()->setSingleStep(ScrollStep);
}

void TPlotContainer::SetPlot(TPlotSurface* plot) {
    setWidget(plot);
    wysiwyg_ = false;
    FillWithPlot();
}

TPlotSurface* TPlotContainer::Plot() const {
    return qobject_cast<TPlotSurface*>(widget());
}

void TPlotContainer::SetWysiwyg(bool on) {
    if (on == wysiwyg_ || !Plot()) return;
    wysiwyg_ = on;
    RestoreZoom();
    Plot()->SetWysiwyg(on);
}

void TPlotContainer::Zoom(double factor) {
    if (!Plot()) return;
    const QSize size = Times(Plot()->size(), factor);
    if (std::max(size.width(), size.height()) > LargestPlotSize) {
        MultiLineMessageDlg({"Can not zoom more"}, mtInformation, mbOK);
    } else if (wysiwyg_) {
        ShowPage(Plot()->GetZoom() * factor);
    } else {
        Plot()->SetZoom(Plot()->GetZoom() * factor);
        ResizePlot(size);
    }
}

void TPlotContainer::FitToScreen() {
    if (!wysiwyg_ || !Plot()) return RestoreZoom();
    setAlignment(Qt::AlignCenter);
    ShowPage(ZoomsToReach(maximumViewportSize(), GetScreenPageSize()).first);
}

void TPlotContainer::RestoreZoom() {
    if (!Plot()) return;
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (wysiwyg_) {
        ShowPage(1);
    } else {
        FillWithPlot();
    }
}

void TPlotContainer::UpdatePageSize() {
    if (!wysiwyg_ || !Plot()) return;
    // The layout of the old sheet tells nothing of the new one, so the texts go where switching
    // the mode off and on would put them.
    const double zoom = Plot()->GetZoom();
    SetWysiwyg(false);
    SetWysiwyg(true);
    ShowPage(zoom);
}

std::optional<QString> TPlotContainer::SavePlot(std::span<const double> extraValues,
                                                const QString& offered) {
    return Plot() ? Plot()->SavePlot(extraValues, offered) : std::nullopt;
}

void TPlotContainer::SavePlotSettings(std::span<const double> extraValues) {
    if (Plot()) Plot()->SavePlotSettings(extraValues);
}

std::optional<QString> TPlotContainer::LoadPlot(std::span<double> extraValues) {
    return Plot() ? Plot()->LoadPlot(extraValues) : std::nullopt;
}

bool TPlotContainer::LoadPlotSettings(std::span<double> extraValues) {
    return Plot() && Plot()->LoadPlotSettings(extraValues);
}

void TPlotContainer::keyPressEvent(QKeyEvent* event) {
    // The arrow keys move the pointer, so neither this scroll area nor one around it may have them.
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    event->setAccepted(event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down);
    if (!Plot() || !Plot()->geometry().contains(pointer)) return;

    if (horizontalScrollBar()->maximum() > 0 || verticalScrollBar()->maximum() > 0) {
        HandleKeyWhileScrollable(*event, pointer);
    } else {
        Plot()->HandleKey(event->key(), event->modifiers());
    }
}

void TPlotContainer::HandleKeyWhileScrollable(const QKeyEvent& event, QPoint pointer) {
    const QSize client = viewport()->size();
    ScrollAtEdge(*horizontalScrollBar(), pointer.x(), client.width(), Plot()->KeyIntX());
    ScrollAtEdge(*verticalScrollBar(), pointer.y(), client.height(), Plot()->KeyIntY());
    Plot()->HandleKey(event.key(), event.modifiers());

    const QPoint moved = viewport()->mapFromGlobal(QCursor::pos());
    const QPoint kept(std::max(ScrollingEdge, std::min(moved.x(), client.width())),
                      std::max(ScrollingEdge, std::min(moved.y(), client.height())));
    if (kept != moved) QCursor::setPos(viewport()->mapToGlobal(kept));
}

void TPlotContainer::FillWithPlot() {
    // The scroll area would take a second pass to give the plot the room of the scroll bars.
    ResizePlot(maximumViewportSize());
    setWidgetResizable(true);
}

void TPlotContainer::ResizePlot(QSize size) {
    setWidgetResizable(false);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    Plot()->resize(size);
}

void TPlotContainer::ShowPage(double zoom) {
    // Beyond these limits the surface could not keep the proportions of the sheet.
    const QSize page = GetScreenPageSize();
    shownPage_ = page;
    zoom = std::max(zoom, ZoomsToReach(Plot()->minimumSize(), page).second);
    zoom = std::min(zoom, ZoomsToReach({LargestPlotSize, LargestPlotSize}, page).first);
    Plot()->SetZoom(zoom);
    ResizePlot(Times(page, zoom));
}

}  // namespace tarvone
