#pragma once

#include "plot/view/edit_state.h"

namespace tarvone {

class TPlotSurface;

/// Turns the mouse and the keys on a painted surface into selections, drags and commands.
class PlotInput {
public:
    PlotInput(TPlotSurface& surface, EditState& state) : surface_(surface), state_(state) {}

    void MouseDown(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void MouseMove(QPoint pixel);
    void MouseUp(QPoint pixel);
    void DoubleClick(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Key(int key, Qt::KeyboardModifiers modifiers);

private:
    const PlotModel& Plot() const;

    /// The world point of the pointer, if it has one; the second only inside the plot area.
    std::optional<TCoordinate> WorldPoint() const;
    std::optional<TCoordinate> PointInPlotArea() const;

    void LeftClick(Qt::KeyboardModifiers modifiers);
    void ModifierClick(bool shift, bool control);
    void SelectCurve();
    void SelectText();
    void PlaceText();
    void AddPolylinePoint();
    void EndPolyline();
    void DropText();
    void StartRubberBand();
    void FinishRubberBand();
    void DeleteSelected();
    void ChangeKeySteps(int change);

    /// Open the dialog for what is selected; the second, failing that, the one for the axis beside
    /// the pointer. False when there is none to open.
    bool FormatSelection();
    bool FormatAtPointer();

    TPlotSurface& surface_;
    EditState& state_;
    QPoint pointer_;  ///< the last pixel that the mouse was seen at
};

}  // namespace tarvone
