#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "plot/model/numbered_list.h"
#include "plot/model/plot_geometry.h"
#include "plot/model/setting_values.h"

namespace tarvone {

/// The part of a text that stands at its point.
enum class TextAlignment : std::uint8_t {
    BottomLeft,
    Rotated,   ///< the bottom-left corner, about which the text is turned
    Centred,   ///< the middle of the bottom edge
    VCentred,  ///< the middle of the left edge
    Right,     ///< the bottom-right corner
    RightVCentred,
};

/// An angle (radians) at which a text would stand on its head is turned by half a circle.
double UprightAngle(double angle);

/// Where a text stands: its anchor, its position and the layout in which that was given.
struct TextPlace {
    TTextAnchor Anchor = TTextAnchor::Coordinates;
    double X = 0;
    double Y = 0;
    PlotGeometry Geometry;

    bool operator==(const TextPlace&) const = default;
};

/// A free text on a plot.
struct TTextSettings {
    TString Text;
    int TextType = 1;  ///< 0 or less cannot be selected
    TDFont Font;
    TDouble Angle;  ///< radians, counter-clockwise; used by TextAlignment::Rotated
    TextAlignment Alignment = TextAlignment::BottomLeft;
    TDTextAnchor Anchor{TTextAnchor::Coordinates};
    double X = 0;  ///< pixels of Geometry for TheScreen, world units for Coordinates
    double Y = 0;
    PlotGeometry Geometry;  ///< the layout in which X and Y were given
    bool Wysiwyg = false;

    /// In the page-true mode: the place outside it, and the place on the page that was made from
    /// it. A text that still stands there goes back to the very same place when the mode ends,
    /// for pixels that the page lacks would be lost on the way back. Not stored in files.
    struct KeptPlaces {
        TextPlace Outside;
        TextPlace OnPage;

        bool operator==(const KeptPlaces&) const = default;
    };
    std::optional<KeptPlaces> Kept;
    /// A text whose coordinates left the axis ranges: its place before, and the place on the
    /// screen that was made from it. A text that still stands there goes back to its coordinates
    /// once they are within the ranges again. Not stored in files.
    struct LeftPlaces {
        TextPlace Anchored;
        TextPlace OnScreen;
        bool operator==(const LeftPlaces&) const = default;
    };
    std::optional<LeftPlaces> LeftRanges;

    /// Kept by UpdateExtent: top-left, top-right, bottom-left, bottom-right.
    std::array<QPoint, 4> Corners;
    int CentreX = 0;
    int CentreY = 0;

    bool IsOnScreen() const { return Anchor.Value == TTextAnchor::TheScreen; }

    void SetAngle(double angle) { Angle.Value = UprightAngle(angle); }
    void SetPosition(double x, double y, const PlotGeometry& geometry);

    TextPlace Place() const { return {Anchor.Value, X, Y, Geometry}; }
    void SetPlace(const TextPlace& place);

    /// Where a pixel of Geometry lies in the layout `current`.
    std::optional<QPoint> ScreenToPixel(QPointF pixel, const PlotGeometry& current) const;

    /// The text's point in the layout `current`, if it has one.
    std::optional<QPoint> PixelPoint(const PlotGeometry& current) const;

    void UpdateExtent(Canvas& canvas, const PlotGeometry& current);

    /// From the pixel to the text's centre.
    int DistanceTo(QPoint pixel) const;

    /// Anchors the text to the screen when its coordinates have left the axis ranges, and back to
    /// them when they are within the ranges again.
    void ToScreenIfOutside(const PlotGeometry& current);

    /// Changes over to the layout `current`, which is that of the new mode. A text in a margin
    /// keeps its distance from the plot area, and one inside it its relative place.
    void SetWysiwyg(bool on, const PlotGeometry& current);

    /// Gives the text the same place in the layout `current`, as SetWysiwyg does.
    void MoveToLayout(const PlotGeometry& current);

    void SetZoom(double zoom) { Font.ScaleFactor = zoom; }

    /// Moves a screen text from the page-true layout `screen` to the same place on `paper`.
    void PrepareForPrint(const PlotGeometry& screen, const PlotGeometry& paper);

    bool operator==(const TTextSettings&) const = default;
};

class TTextList : public NumberedList<TTextSettings> {
public:
    void Add(TTextSettings text);

    /// Answers an index that names no text with a message.
    void Delete(int index);

    /// The index of the text nearest to the pixel, the earlier of equals; nothing if that one is
    /// unselectable.
    std::optional<int> SelectNearest(QPoint pixel) const;

    void UpdateExtents(Canvas& canvas, const PlotGeometry& current);
    void ToScreenIfOutside(const PlotGeometry& current);

    bool operator==(const TTextList&) const = default;
};

/// The top-left corner of a level text of `size` that stands at `point`.
QPoint AlignedTopLeft(QPoint point, QSize size, TextAlignment alignment);

/// The top-left corner of a text of `height` that is turned about its bottom-left corner.
QPoint RotatedTopLeft(QPoint bottomLeft, int height, double angle);

}  // namespace tarvone
