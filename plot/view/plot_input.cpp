/*
 * Follows each gesture from press to release in the EditState it shares with the surface, and
 * turns a finished one into a change of the plot. The mouse handlers store the pixel in pointer_
 * first, because the helpers and the key commands take their position from there. Plot() serves
 * for reading; changes go through the surface's Edit(), which drops the painted picture, and are
 * followed by DrawPlot() to lay the plot out again.
 */
#include "plot/view/plot_input.h"

#include <algorithm>
#include <utility>

#include <QCursor>

#include "plot/controls/message_dialog.h"
#include "plot/dialogs/mouse_select_dialog.h"
#include "plot/dialogs/text_format_dialog.h"
#include "plot/view/plot_surface.h"

namespace tarvone {
namespace {

/// Of a text's corners, the one by which it is dragged: bottom-left.
constexpr int DragCorner = 2;

/// A band that begins beside one axis is meant for that axis alone.
RangeOption BandTarget(TCoordinate start, const PlotGeometry& geometry) {
    const Range x = geometry.XRange;
    const Range y = geometry.YRange;
    // With x from 0 to 10 and y from 0 to 5, a band begun at (4, -1) is for the X axis and one
    // begun at (-1, 3) for the Y axis. A start inside, at (-1, -1), or beyond the upper ends gives
    // Zoom.
    if (x.Contains(start.x) && start.y < y.min) return RangeOption::XAxis;
    if (start.x < x.min && y.Contains(start.y)) return RangeOption::YAxis;
    return RangeOption::Zoom;
}

/// Puts the text at `point` or, without one, at `pixel` with the screen as its only anchor.
void PutText(TTextSettings& text, std::optional<TCoordinate> point, QPoint pixel,
             const PlotGeometry& geometry) {
    if (point) return text.SetPosition(point->x, point->y, geometry);
    text.SetPosition(pixel.x(), pixel.y(), geometry);
    text.Anchor.Value = TTextAnchor::TheScreen;
    text.Anchor.Enabled = false;
}

void MovePointer(int dx, int dy) {
    QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
}

}  // namespace

void PlotInput::MouseDown(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    pointer_ = pixel;
    if (button == Qt::RightButton) EndPolyline();
    if (button == Qt::LeftButton) LeftClick(modifiers);
    surface_.update();
}

void PlotInput::MouseMove(QPoint pixel) {
    pointer_ = pixel;
    const bool isPointing =
        state_.SelectCurveMode || state_.SelectTextMode || state_.PlaceTextMode || state_.DragFrame;
    surface_.setCursor(isPointing ? Qt::ArrowCursor : Qt::CrossCursor);

    if (auto& frame = state_.DragFrame) {
        // The frame moves so that its bottom-left corner meets the pointer: from (100, 80) to a
        // pointer at (130, 75), each corner shifts by (30, -5).
        const QPoint shift = pixel - (*frame)[DragCorner];
        for (QPoint& corner : *frame) corner += shift;
    }
    if (auto& band = state_.RubberBand) {
        // During a drag the pointer may leave the surface; the band then stops at the edge. If a
        // pixel has no world point, the band keeps its last end.
        const QPoint kept(std::clamp(pixel.x(), 0, surface_.width()),
                          std::clamp(pixel.y(), 0, surface_.height()));
        band->End = Plot().Transform().TryPixelToWorld(kept).value_or(band->End);
    }
    if (auto& line = state_.RubberLine) line->End = WorldPoint().value_or(line->End);
    if (state_.DragFrame || state_.RubberBand || state_.RubberLine) surface_.update();
}

void PlotInput::MouseUp(QPoint pixel) {
    pointer_ = pixel;
    if (state_.DragFrame) DropText();
    if (state_.RubberBand) FinishRubberBand();
}

void PlotInput::DoubleClick(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    pointer_ = pixel;
    if (button == Qt::LeftButton && FormatAtPointer()) return;

    // With nothing to format it is one more click: a quick point of a polyline, or the one that
    // selects again the curve that the first click has let go.
    MouseDown(pixel, button, modifiers);
    // The click may just have selected something. The axes need no second try, as FormatAtPointer
    // has already found none to format.
    if (button == Qt::LeftButton) FormatSelection();
}

void PlotInput::Key(int key, Qt::KeyboardModifiers modifiers) {
    // Plus and minus on the main keys pass a change of 0, so the steps stay as they are.
    const int keypadStep = modifiers.testFlag(Qt::KeypadModifier) ? 1 : 0;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: FormatAtPointer(); break;
        case Qt::Key_Escape: EndPolyline(); break;
        // Space is a left click at the last mouse position, with the modifiers that are held down.
        // The arrows move the system pointer instead and leave pointer_ to the mouse handlers.
        case Qt::Key_Space: MouseDown(pointer_, Qt::LeftButton, modifiers); break;
        case Qt::Key_Left: MovePointer(-surface_.KeyIntX(), 0); break;
        case Qt::Key_Right: MovePointer(surface_.KeyIntX(), 0); break;
        case Qt::Key_Up: MovePointer(0, -surface_.KeyIntY()); break;
        case Qt::Key_Down: MovePointer(0, surface_.KeyIntY()); break;
        case Qt::Key_Delete: DeleteSelected(); break;
        case Qt::Key_Plus: ChangeKeySteps(keypadStep); break;
        case Qt::Key_Minus: ChangeKeySteps(-keypadStep); break;
        default: break;
    }
}

const PlotModel& PlotInput::Plot() const {
    return surface_.Model();
}

std::optional<TCoordinate> PlotInput::WorldPoint() const {
    return Plot().Transform().TryPixelToWorld(pointer_);
}

std::optional<TCoordinate> PlotInput::PointInPlotArea() const {
    return Plot().Transform().PointInPlotArea(pointer_);
}

void PlotInput::LeftClick(Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    // A mode that is on takes the click whole, so the modifiers count only when none is.
    if (state_.SelectCurveMode) {
        // A click outside the plot area is ignored, so it does not clear the selection as a miss
        // inside does.
        if (PointInPlotArea()) SelectCurve();
    } else if (state_.SelectTextMode) {
        SelectText();
    } else if (state_.PlaceTextMode) {
        PlaceText();
    } else if (state_.PolylineMode) {
        AddPolylinePoint();
    } else if (shift || control) {
        ModifierClick(shift, control);
    } else if (modifiers.testFlag(Qt::AltModifier)) {
        StartRubberBand();
    }
}

void PlotInput::ModifierClick(bool shift, bool control) {
    // The frame is a copy of the corners; the text itself stays where it is until DropText.
    // Without a selected text, the two keys together try to select both a curve and a text.
    if (const auto* text = state_.SelectedText.In(Plot().Texts); text && shift && control) {
        state_.DragFrame = text->Corners;
        return;
    }
    if (control && Plot().PlotSettings.CurveChangeColor) SelectCurve();
    if (shift && Plot().PlotSettings.TextChangeFormat) SelectText();
}

void PlotInput::SelectCurve() {
    const std::optional<CurveHit> hit = Plot().Curves.SelectNearest(pointer_, Plot().Transform());
    // A hit on the curve that is already selected clears the selection, just as a miss does.
    // Index() is 0 when there is none.
    if (hit && hit->curveIndex != state_.SelectedCurve.Index()) {
        state_.SelectedCurve.Select(hit->curveIndex);
    } else {
        state_.SelectedCurve.Clear();
    }
}

void PlotInput::SelectText() {
    // An empty result clears the selection. Unlike a curve, a text that is hit again stays
    // selected.
    state_.SelectedText.Select(Plot().Texts.SelectNearest(pointer_));
}

void PlotInput::PlaceText() {
    // The mode ends before the dialog opens, so that cancelling does not leave the next click
    // placing another text.
    surface_.SetPlaceTextMode(false);
    TTextSettings text;
    PutText(text, PointInPlotArea(), pointer_, Plot().GetGeometry());
    // A text without a character to see would only make the plot ask to be saved.
    if (!EditText(&surface_, text, Plot().GetGeometry()) || text.Text.Value.trimmed().isEmpty()) {
        return;
    }
    surface_.Edit().AddText(std::move(text));
    surface_.DrawPlot();
}

void PlotInput::AddPolylinePoint() {
    const std::optional<TCoordinate> point = PointInPlotArea();
    if (!point) return ShowError("You can´t draw point outside plot!");
    state_.Polyline.AddPoint(point->x, point->y);
    // The line has no length until the pointer moves, but its presence tells EndPolyline that a
    // point has been placed.
    state_.RubberLine = TDrawLine{*point};
}

void PlotInput::EndPolyline() {
    // Before the first point there is no line, so Escape and the right button leave the mode on.
    if (state_.RubberLine) surface_.SetPolylineMode(false);
}

void PlotInput::DropText() {
    // The exchange ends the drag while reading its frame. There must be one, which MouseUp checks
    // before the call.
    const QPoint corner = (*std::exchange(state_.DragFrame, std::nullopt))[DragCorner];
    const PlotTransform transform = Plot().Transform();
    if (TTextSettings* text = state_.SelectedText.In(surface_.Edit().Texts)) {
        if (text->IsOnScreen()) {
            text->SetPosition(pointer_.x(), pointer_.y(), transform.Geometry());
        } else {
            // The corner needs a world point but not one inside the plot area, so a text can be
            // dropped beside the axes and keep its coordinates.
            PutText(*text, transform.TryPixelToWorld(corner), pointer_, transform.Geometry());
        }
    }
    surface_.SetSelectTextMode(false);
    surface_.DrawPlot();
}

void PlotInput::StartRubberBand() {
    // One editable axis is enough for a band.
    if (!Plot().XAxis.IsRangeEditable() && !Plot().YAxis.IsRangeEditable()) return;
    // Both corners begin at one point, so a click without a drag has no area and FinishRubberBand
    // drops it.
    if (const auto start = WorldPoint()) state_.RubberBand = {*start, *start};
}

void PlotInput::FinishRubberBand() {
    const TRectInfo band = *std::exchange(state_.RubberBand, std::nullopt);
    surface_.update();
    if (!band.HasArea()) return;

    const PlotGeometry geometry = Plot().GetGeometry();
    Range x = SnapSelectionRange(band.Start.x, band.End.x, geometry.XRange);
    Range y = SnapSelectionRange(band.Start.y, band.End.y, geometry.YRange);
    TMouseselectDlg dialog(&surface_, Plot().XAxis, Plot().YAxis);
    dialog.SetValues(x, y);
    dialog.SetOption(BandTarget(band.Start, geometry));
    if (!dialog.Execute()) return;

    dialog.GetValues(x, y);
    // Edit() waits until the dialog is accepted; a cancelled one costs no new picture.
    PlotModel& plot = surface_.Edit();
    // Zoom passes both tests and sets both ranges; an axis option fails the test that belongs to
    // the other axis.
    if (dialog.GetOption() != RangeOption::YAxis) plot.XAxis.SetRange(x);
    if (dialog.GetOption() != RangeOption::XAxis) plot.YAxis.SetRange(y);
    // The geometry is fetched again because the one above was taken with the old ranges.
    plot.Texts.ToScreenIfOutside(plot.GetGeometry());
    surface_.DrawPlot();
}

void PlotInput::DeleteSelected() {
    // With both selected, one press deletes the text and leaves the curve.
    if (state_.SelectedText.In(Plot().Texts)) {
        surface_.DeleteSelectedText();
    } else if (state_.SelectedCurve.In(Plot().Curves)) {
        surface_.DeleteSelectedCurve();
    }
}

void PlotInput::ChangeKeySteps(int change) {
    surface_.SetKeyIntX(surface_.KeyIntX() + change);
    surface_.SetKeyIntY(surface_.KeyIntY() + change);
}

bool PlotInput::FormatSelection() {
    const TPlotSettings& settings = Plot().PlotSettings;
    // Both answers are taken before a dialog opens, so the result does not depend on what the
    // first dialog changes. With both selected, the two dialogs follow each other.
    const bool text = settings.TextChangeFormat && state_.SelectedText.In(Plot().Texts);
    const bool curve = settings.CurveChangeColor && state_.SelectedCurve.In(Plot().Curves);
    if (text) surface_.FormatSelectedText();
    if (curve) surface_.FormatSelectedCurve();
    return text || curve;
}

bool PlotInput::FormatAtPointer() {
    if (FormatSelection()) return true;

    const TPlotSettings& settings = Plot().PlotSettings;
    // Pixel y grows downwards: an offset of (50, 12) lies below the frame, on the X axis side, and
    // (-12, -50) to the left of it. Inside the frame, (50, -50) fits neither test.
    const QPoint fromOrigin = pointer_ - Plot().GetGeometry().Frame().bottomLeft();
    const bool xAxis = settings.FormatXAxisMode && fromOrigin.x() > 0 && fromOrigin.y() > 0;
    const bool yAxis = settings.FormatYAxisMode && fromOrigin.x() < 0 && fromOrigin.y() < 0;
    if (xAxis) surface_.FormatXAxis();
    if (yAxis) surface_.FormatYAxis();
    return xAxis || yAxis;
}

}  // namespace tarvone
