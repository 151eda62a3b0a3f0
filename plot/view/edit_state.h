#pragma once

#include <array>
#include <optional>

#include "plot/model/plot_model.h"

namespace tarvone {

/// A curve or a text that is selected, by its position in its list.
class Selection {
public:
    void Select(std::optional<int> index) {
        index_ = index.value_or(0);
        Marked = true;
    }
    void Clear() { Select(std::nullopt); }
    int Index() const { return index_; }

    /// Null when nothing is selected, and when the list no longer reaches that far.
    template <class List>
    auto* In(List& list) const {
        return index_ >= 1 && index_ <= list.Count() ? &list.At(index_) : nullptr;
    }

    /// Whether the screen shows it. A selection without its marks has them again with the next
    /// picture of the plot.
    bool Marked = true;

private:
    int index_ = 0;
};

/// The rubber band.
struct TRectInfo {
    TCoordinate Start;
    TCoordinate End;

    /// Whether it is wide and high enough to make axis ranges of.
    bool HasArea() const;
};

/// The rubber line, from the polyline's last point to the pointer.
struct TDrawLine {
    TCoordinate End;
};

/// What the user is doing on a plot. None of it is part of the plot: it shows only as an overlay.
struct EditState {
    bool SelectCurveMode = false;
    bool PolylineMode = false;
    bool SelectTextMode = false;
    bool PlaceTextMode = false;

    Selection SelectedCurve;
    Selection SelectedText;

    TCurve Polyline;  ///< the points placed so far
    std::optional<TDrawLine> RubberLine;
    std::optional<TRectInfo> RubberBand;

    /// Where the corners of the selected text would be if it were dropped now.
    std::optional<std::array<QPoint, 4>> DragFrame;

    /// The axis whose dialog is open.
    std::optional<AxisOrientation> MarkedAxis;
};

/// The limits in order, each rounded on the decade of their distance and kept from passing its own
/// end of `axis`. Never empty: limits that rounding would bring together stay unrounded, and a
/// selection beside the axis gives all of the axis.
Range SnapSelectionRange(double first, double second, Range axis);

}  // namespace tarvone
