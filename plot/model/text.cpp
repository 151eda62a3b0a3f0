/*
 * Finds the pixel at which a free text stands in a layout, measures its extent there, and carries
 * it from one layout to another. X and Y of a screen text mean something only together with
 * Geometry, so SetPosition replaces all three. Kept and LeftRanges remember an earlier place and
 * give it back only if the text has not moved since. DistanceTo and SelectNearest use the centre
 * that UpdateExtent stored, so the extents have to be brought up to date first.
 */
#include "plot/model/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tarvone {
namespace {

using std::numbers::pi;

/// Keeps three quarters of a circle, computed with any rounding, reading downward.
constexpr double AngleTolerance = 1e-12;

/// The plot area of one layout, in one direction.
struct Span {
    double first;
    double last;
    double pixelsPerMm;

    double Length() const { return last - first; }
};

Span Across(const PlotGeometry& g) {
    return {1.0 * g.Frame().left(), 1.0 * g.Frame().right(), g.PixelsPerMmX};
}

Span Down(const PlotGeometry& g) {
    return {1.0 * g.Frame().top(), 1.0 * g.Frame().bottom(), g.PixelsPerMmY};
}

double InProportion(double pixel, Span from, Span to) {
    // Pixel 150 of a span 100 to 300 lies a quarter along, which is 140 in a span 40 to 440.
    return to.first + (pixel - from.first) * to.Length() / from.Length();
}

/// In a margin, the same distance from the plot area; inside it, the same relative place.
double InSamePlace(double pixel, Span from, Span to) {
    // Keeps the distance in millimetres: 20 pixels at 4 per mm become 60 at 12 per mm. Without a
    // known resolution the pixels are kept.
    const double marginScale = from.pixelsPerMm > 0 ? to.pixelsPerMm / from.pixelsPerMm : 1;
    // With both edges handled as margin, InProportion only gets pixels strictly between them, so
    // its divisor is not zero.
    if (pixel <= from.first) return to.first - (from.first - pixel) * marginScale;
    if (pixel >= from.last) return to.last + (pixel - from.last) * marginScale;
    return InProportion(pixel, from, to);
}

QPoint InSamePlace(QPointF pixel, const PlotGeometry& from, const PlotGeometry& to) {
    return {Round(InSamePlace(pixel.x(), Across(from), Across(to))),
            Round(InSamePlace(pixel.y(), Down(from), Down(to)))};
}

}  // namespace

double UprightAngle(double angle) {
    // Turning an angle twice changes nothing more, so Add and UpdateExtent can both do it. The
    // result may pass a full circle, which sine and cosine allow.
    return angle > pi / 2 && angle < 3 * pi / 2 - AngleTolerance ? angle + pi : angle;
}

QPoint AlignedTopLeft(QPoint point, QSize size, TextAlignment alignment) {
    using enum TextAlignment;
    const bool fromRight = alignment == Right || alignment == RightVCentred;
    const bool fromMiddle = alignment == VCentred || alignment == RightVCentred;
    int left = fromRight ? size.width() : 0;
    if (alignment == Centred) left = size.width() / 2;
    // Y grows downward, so the height is subtracted. A text of 40 by 10 at (100, 50) starts at
    // (60, 40) for Right and at (80, 40) for Centred.
    return point - QPoint(left, fromMiddle ? size.height() / 2 : size.height());
}

QPoint RotatedTopLeft(QPoint bottomLeft, int height, double angle) {
    // At angle 0 the corner is straight above the point; at a quarter circle it is `height` pixels
    // to the left.
    return bottomLeft - QPoint(Round(height * std::sin(angle)), Round(height * std::cos(angle)));
}

void TTextSettings::SetPosition(double x, double y, const PlotGeometry& geometry) {
    X = x;
    Y = y;
    Geometry = geometry;
}

void TTextSettings::SetPlace(const TextPlace& place) {
    Anchor.Value = place.Anchor;
    SetPosition(place.X, place.Y, place.Geometry);
}

std::optional<QPoint> TTextSettings::ScreenToPixel(QPointF pixel,
                                                   const PlotGeometry& current) const {
    // In the page-true mode a pixel keeps its share of the whole drawing, otherwise its share of
    // the plot area.
    const double x = Wysiwyg ? pixel.x() * current.Width / Geometry.Width
                             : InProportion(pixel.x(), Across(Geometry), Across(current));
    const double y = Wysiwyg ? pixel.y() * current.Height / Geometry.Height
                             : InProportion(pixel.y(), Down(Geometry), Down(current));
    // An old layout without width or height divides by zero, and such a result cannot be rounded
    // to a pixel.
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return QPoint(Round(x), Round(y));
}

std::optional<QPoint> TTextSettings::PixelPoint(const PlotGeometry& current) const {
    return IsOnScreen() ? ScreenToPixel({X, Y}, current)
                        : PlotTransform(current).TryWorldToPixel({X, Y});
}

void TTextSettings::UpdateExtent(Canvas& canvas, const PlotGeometry& current) {
    const std::optional<QPoint> point = PixelPoint(current);
    // Without a point, the corners and the centre of the last call stay.
    if (!point) return;
    Font.ApplyToCanvas(canvas);
    const int w = canvas.TextWidth(Text.Value);
    const int h = canvas.TextHeight();

    QPoint centre;
    if (Alignment == TextAlignment::Rotated) {
        const double angle = UprightAngle(Angle.Value);
        const double sine = std::sin(angle);
        const double cosine = std::cos(angle);
        const QPoint topLeft = RotatedTopLeft(*point, h, angle);
        const QPoint baseline(Round(w * cosine), -Round(w * sine));
        Corners = {topLeft, topLeft + baseline, *point, *point + baseline};
        // Half the way down the text's height plus half the way along its baseline. Turned by a
        // quarter circle about (100, 100), a text of 40 by 10 has its top-left at (90, 100) and
        // its centre at (95, 80).
        centre = topLeft +
                 QPoint(Round((h * sine + w * cosine) / 2), Round((h * cosine - w * sine) / 2));
    } else {
        const QPoint topLeft = AlignedTopLeft(*point, {w, h}, Alignment);
        Corners = {topLeft, topLeft + QPoint(w, 0), topLeft + QPoint(0, h), topLeft + QPoint(w, h)};
        centre = topLeft + QPoint(w / 2, h / 2);
    }
    CentreX = centre.x();
    CentreY = centre.y();
}

int TTextSettings::DistanceTo(QPoint pixel) const {
    return Round(std::hypot(pixel.x() - CentreX, pixel.y() - CentreY));
}

void TTextSettings::ToScreenIfOutside(const PlotGeometry& current) {
    if (IsOnScreen()) {
        // Taken out first, so that a text moved since then loses the record and stays on the
        // screen.
        const std::optional<LeftPlaces> left = std::exchange(LeftRanges, std::nullopt);
        if (!left || left->OnScreen != Place()) return;
        if (current.InAxisRanges({left->Anchored.X, left->Anchored.Y})) {
            SetPlace(left->Anchored);
        } else {
            LeftRanges = left;
        }
        return;
    }
    if (current.InAxisRanges({X, Y})) return;
    // Uses the layout in which the position was given, for in the current one the point lies
    // outside the axis ranges.
    if (const auto pixel = PlotTransform(Geometry).TryWorldToPixel({X, Y})) {
        const TextPlace anchored = Place();
        SetPosition(pixel->x(), pixel->y(), Geometry);
        Anchor.Value = TTextAnchor::TheScreen;
        LeftRanges = LeftPlaces{.Anchored = anchored, .OnScreen = Place()};
    }
}

void TTextSettings::SetWysiwyg(bool on, const PlotGeometry& current) {
    Font.Scaled = on;
    if (on == Wysiwyg) return;
    Wysiwyg = on;
    const std::optional<KeptPlaces> kept = std::exchange(Kept, std::nullopt);
    if (!on && kept && kept->OnPage == Place()) return SetPlace(kept->Outside);

    // Copied before MoveToLayout overwrites the position.
    const TextPlace outside = Place();
    MoveToLayout(current);
    if (on) Kept = KeptPlaces{outside, Place()};
}

void TTextSettings::MoveToLayout(const PlotGeometry& current) {
    TCoordinate position{X, Y};
    if (IsOnScreen()) {
        const QPoint pixel = InSamePlace(QPointF(X, Y), Geometry, current);
        position = {1.0 * pixel.x(), 1.0 * pixel.y()};
    } else if (!current.InAxisRanges(position)) {
        // A world text outside the ranges goes by way of its old pixel, to keep its place beside
        // the plot area. One within them keeps its coordinates and only takes the new layout.
        if (const auto old = PlotTransform(Geometry).TryWorldToPixel(position)) {
            const QPoint pixel = InSamePlace(*old, Geometry, current);
            position = PlotTransform(current).TryPixelToWorld(pixel).value_or(position);
        }
    }
    SetPosition(position.x, position.y, current);
}

void TTextSettings::PrepareForPrint(const PlotGeometry& screen, const PlotGeometry& paper) {
    if (!IsOnScreen()) return;
    if (const auto shown = PixelPoint(screen)) {
        const QPoint printed = InSamePlace(*shown, screen, paper);
        SetPosition(printed.x(), printed.y(), paper);
    }
}

void TTextList::Add(TTextSettings text) {
    text.SetAngle(text.Angle.Value);
    Items().push_back(std::move(text));
}

void TTextList::Delete(int index) {
    Remove(index, "Error deleting data: ");
}

std::optional<int> TTextList::SelectNearest(QPoint pixel) const {
    const auto nearest = std::ranges::min_element(
        Items(), {}, [pixel](const TTextSettings& text) { return text.DistanceTo(pixel); });
    // An empty list ends here too, before TextType is read.
    if (nearest == end() || nearest->TextType <= 0) return std::nullopt;
    // Indices count from 1.
    return static_cast<int>(nearest - begin()) + 1;
}

void TTextList::UpdateExtents(Canvas& canvas, const PlotGeometry& current) {
    for (TTextSettings& text : *this) text.UpdateExtent(canvas, current);
}

void TTextList::ToScreenIfOutside(const PlotGeometry& current) {
    for (TTextSettings& text : *this) text.ToScreenIfOutside(current);
}

}  // namespace tarvone
