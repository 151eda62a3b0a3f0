/*
 * Draws the program's icons and its background tile from strokes and shapes instead of image
 * files. A QIcon made by GlyphIcon holds an engine that renders at whatever size is asked for: it
 * maps a square of GlyphSize units onto the pixmap and lets Draw choose the function for the
 * glyph. Those functions work in these units, with y pointing down, and paint from back to front.
 * The painter's pen and brush are shared state: Use sets both, and helpers such as Plus or Dome
 * draw with whatever was set last.
 */
#include "app/shell/artwork.h"

#include <initializer_list>

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace tarvone {
namespace {

const QColor Ink(0x3b, 0x4a, 0x5a);
const QColor Paper(Qt::white);
const QColor Blue(0x2b, 0x74, 0xc7);
const QColor PaleBlue(0xc9, 0xe0, 0xf7);
const QColor Red(0xd6, 0x45, 0x3d);
const QColor PaleRed(0xf6, 0xa9, 0xa3);
const QColor Green(0x2e, 0x9b, 0x57);
const QColor PaleGreen(0xa5, 0xdf, 0xb9);
const QColor Amber(0xff, 0xc1, 0x4d);
const QColor NoFill(Qt::transparent);

constexpr double Thin = 1;
constexpr double Thick = 1.8;
constexpr double DisabledOpacity = 0.35;

using Points = std::initializer_list<QPointF>;

// Strokes and shapes.

void Use(QPainter& p, const QColor& line, double width = Thin, const QBrush& fill = NoFill) {
    // Sets pen and brush together, so leaving out `fill` also ends an earlier fill.
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

void Lines(QPainter& p, Points points) {
    p.drawPolyline(points.begin(), static_cast<int>(points.size()));
}

void Polygon(QPainter& p, Points points) {
    p.drawPolygon(points.begin(), static_cast<int>(points.size()));
}

// Leaves the ink pen and `fill` set on the painter; call Use before drawing in another style.
void Box(QPainter& p, const QRectF& area, const QColor& fill = Paper) {
    Use(p, Ink, Thin, fill);
    p.drawRoundedRect(area, 1.5, 1.5);
}

void Cross(QPainter& p, QPointF centre, double arm) {
    p.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    p.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
}

void Minus(QPainter& p, QPointF centre) {
    p.drawLine(centre - QPointF(2.7, 0), centre + QPointF(2.7, 0));
}

// Uses the current pen, so it has to follow something that sets one, such as Badge or Magnifier.
void Plus(QPainter& p, QPointF centre) {
    Minus(p, centre);
    p.drawLine(centre - QPointF(0, 2.7), centre + QPointF(0, 2.7));
}

// Motifs that several glyphs share.

const QRectF Sheet(2.5, 3.5, 19, 17);

/// The saturation curve, standing on the bottom of `area`.
void Dome(QPainter& p, const QRectF& area) {
    // Maps fractions of `area` to glyph units, with y = 0 at the top. For the area {5, 7, 11.5,
    // 11} the curve starts at (5, 18), has its top at (13.05, 7) and ends at (15.58, 18).
    const auto at = [&](double x, double y) {
        return area.topLeft() + QPointF(x * area.width(), y * area.height());
    };
    QPainterPath path(at(0, 1));
    path.cubicTo(at(0.2, 0.45), at(0.42, 0), at(0.7, 0));
    path.cubicTo(at(1.02, 0), at(1.04, 0.45), at(0.92, 1));
    // The path stays open: a brush fills it down to the base, but no line is drawn along the
    // bottom.
    p.drawPath(path);
}

/// A table, with `marked` coloured.
void Grid(QPainter& p, const QRectF& marked, const QColor& mark) {
    Box(p, Sheet);
    p.fillRect(marked, mark);
    Use(p, Ink);
    for (const double y : {8.5, 12.5, 16.5}) Lines(p, {{2.5, y}, {21.5, y}});
    for (const double x : {8.5, 15.5}) Lines(p, {{x, 3.5}, {x, 20.5}});
    // The outline is drawn again because a mark can cover its rounded corners. A mark starting at
    // (3, 4) lies 1.41 from the corner's centre (4, 5), where the stroke runs from 1 to 2. It must
    // have no fill, or it would hide the table.
    Box(p, Sheet, NoFill);
}

/// A disc in the lower right corner. Gives its centre and leaves the pen ready for its sign.
QPointF Badge(QPainter& p, const QColor& color) {
    const QPointF centre(18, 18);
    // The pen in the paper colour leaves a light ring that parts the disc from the drawing
    // beneath.
    Use(p, Paper, Thin, color);
    p.drawEllipse(centre, 5.5, 5.5);
    Use(p, Paper, Thick);
    return centre;
}

/// Gives the centre of the lens and leaves the pen ready for its sign.
QPointF Magnifier(QPainter& p) {
    const QPointF centre(10, 10);
    Use(p, Ink, 2.8);
    // The handle comes before the lens, whose fill hides the overlap: the handle's round end
    // reaches to about 6.5 from the centre, inside the radius of 7.
    Lines(p, {{15.6, 15.6}, {20.5, 20.5}});
    Use(p, Ink, 1.4, Paper);
    p.drawEllipse(centre, 7, 7);
    Use(p, Blue, Thick);
    return centre;
}

void Page(QPainter& p) {
    Use(p, Ink, Thin, Paper);
    Polygon(p, {{4.5, 2.5}, {15.5, 2.5}, {19.5, 6.5}, {19.5, 21.5}, {4.5, 21.5}});
    Lines(p, {{15.5, 2.5}, {15.5, 6.5}, {19.5, 6.5}});
}

// The glyphs.

void Exit(QPainter& p) {
    Box(p, {3.5, 3.5, 11, 17});
    Use(p, Red, 2);
    Lines(p, {{9, 12}, {21, 12}});
    Lines(p, {{17.5, 8.5}, {21, 12}, {17.5, 15.5}});
}

void Close(QPainter& p) {
    Box(p, Sheet);
    p.fillRect(QRectF(3, 4, 18, 3), Ink);
    Use(p, Red, Thick);
    Cross(p, {12, 13.5}, 3);
}

void LogPh(QPainter& p) {
    Box(p, Sheet);
    Use(p, Blue, 1.4, PaleBlue);
    Dome(p, {5, 7, 11.5, 11});
    Use(p, Red, 1.2);
    Lines(p, {{7, 13.5}, {16.5, 13.5}, {18.3, 15}, {19, 18}});
}

void SatTable(QPainter& p) {
    Grid(p, {3, 4, 18, 4}, PaleBlue);
    // The same curve is drawn twice. The wide pass in the paper colour leaves a margin of (3.5 -
    // 1.4) / 2 = 1.05 around the blue one, which keeps it clear of the grid lines.
    Use(p, Paper, 3.5);
    Dome(p, {11, 11, 11.5, 11});
    Use(p, Blue, 1.4, PaleBlue);
    Dome(p, {11, 11, 11.5, 11});
}

void Ix(QPainter& p) {
    Box(p, Sheet);
    Use(p, Red);
    Lines(p, {{5, 11}, {8.5, 14.5}});
    Lines(p, {{5.5, 6.5}, {11, 12}});
    Lines(p, {{10.5, 6}, {14.5, 10}});
    QPainterPath saturation({5.5, 18});
    saturation.quadTo({9, 11}, {19, 8.5});
    Use(p, Blue, Thick);
    p.drawPath(saturation);
}

void PageSetup(QPainter& p) {
    Page(p);
    Use(p, Blue);
    for (const double x : {7.5, 16.5}) Lines(p, {{x, 8}, {x, 20}});
    for (const double y : {9.5, 18.5}) Lines(p, {{6, y}, {18, y}});
}

void Print(QPainter& p) {
    Box(p, {6.5, 3.5, 11, 7});
    Box(p, {2.5, 8.5, 19, 9}, PaleBlue);
    Box(p, {6.5, 13.5, 11, 8});
    Use(p, Blue);
    for (const double y : {16.5, 18.5}) Lines(p, {{9, y}, {15, y}});
}

void Wysiwyg(QPainter& p) {
    Page(p);
    Use(p, Blue, Thick);
    Lines(p, {{7.3, 10}, {9.5, 17.5}, {12, 11.5}, {14.5, 17.5}, {16.7, 10}});
}

void Restore(QPainter& p) {
    Magnifier(p);
    Lines(p, {{8.3, 8}, {10.5, 6.5}, {10.5, 13.5}});
}

void FitToScreen(QPainter& p) {
    Box(p, Sheet);
    Use(p, Blue, 1.4);
    p.translate(Sheet.center());
    // The scales multiply, so each entry is relative to the one before. The running products are
    // (1, 1), (-1, 1), (-1, -1) and (1, -1), which puts one arrow in each quadrant around the
    // centre of the sheet. Changing the order or an entry can draw one quadrant twice.
    for (const QPointF mirror : Points{{1, 1}, {-1, 1}, {1, -1}, {-1, 1}}) {
        p.scale(mirror.x(), mirror.y());
        Lines(p, {{2, 1.7}, {6.5, 5.5}});
        Lines(p, {{3.2, 5.5}, {6.5, 5.5}, {6.5, 2.2}});
    }
}

void Cycle(QPainter& p) {
    const Points states{{4, 6}, {20.5, 6}, {15.5, 18}, {4, 18}};
    Use(p, Blue, Thick, PaleBlue);
    Polygon(p, states);
    Use(p, Paper, 0.6, Red);
    for (const QPointF state : states) p.drawEllipse(state, 2.5, 2.5);
}

void AddColumn(QPainter& p) {
    Grid(p, {16, 4, 5, 16}, PaleGreen);
    // Badge runs first, as an argument: it paints the disc, sets the pen for the sign and returns
    // the place for it.
    Plus(p, Badge(p, Green));
}

// `marked` is the row or column to tint, in glyph units; the badge then covers the lower right
// corner.
void Delete(QPainter& p, const QRectF& marked) {
    Grid(p, marked, PaleRed);
    Minus(p, Badge(p, Red));
}

void DeleteNA(QPainter& p) {
    Box(p, Sheet);
    Use(p, Ink, 1.2);
    Lines(p, {{5.5, 12.5}, {5.5, 6.5}, {9.5, 12.5}, {9.5, 6.5}});
    Lines(p, {{11.3, 13}, {13, 6}});
    Lines(p, {{14.3, 12.5}, {16.8, 6.5}, {19.3, 12.5}});
    Lines(p, {{15.3, 10.5}, {18.3, 10.5}});
    Minus(p, Badge(p, Red));
}

void Font(QPainter& p) {
    Use(p, Ink, 2);
    Lines(p, {{2.5, 19.5}, {8, 4.5}, {13.5, 19.5}});
    Lines(p, {{4.8, 14}, {11.2, 14}});
    Use(p, Blue, Thick);
    p.drawEllipse(QPointF(18.5, 16.3), 2.7, 3.3);
    Lines(p, {{21.4, 13}, {21.4, 19.6}});
}

void Help(QPainter& p) {
    Use(p, Blue, Thin, Blue);
    p.drawEllipse(QPointF(12, 12), 9, 9);
    QPainterPath hook({9, 9.6});
    hook.cubicTo({9, 5.8}, {15, 5.8}, {15, 9.5});
    hook.cubicTo({15, 11.7}, {12, 11.4}, {12, 13.8});
    Use(p, Paper, Thick);
    p.drawPath(hook);
    Use(p, Paper, 2.3);
    p.drawPoint(QPointF(12, 17));
}

void Application(QPainter& p) {
    // The gradient's end points are in glyph units too, so the shading scales with the icon.
    QLinearGradient sky(0, 0, 0, GlyphSize);
    sky.setColorAt(0, Blue.lighter(115));
    sky.setColorAt(1, Blue.darker(160));
    Use(p, NoFill, Thin, sky);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
    Use(p, Paper, 1.3, QColor(255, 255, 255, 45));
    Dome(p, {4.5, 5, 12.5, 14.5});
    Use(p, Amber, 1.3);
    Polygon(p, {{8.3, 10}, {20, 10}, {17.3, 16}, {8.3, 16}});
}

// A new glyph needs a case here; a value without one leaves the picture transparent.
void Draw(QPainter& p, Glyph glyph) {
    switch (glyph) {
        case Glyph::Exit: Exit(p); break;
        case Glyph::Close: Close(p); break;
        case Glyph::LogPh: LogPh(p); break;
        case Glyph::SatTable: SatTable(p); break;
        case Glyph::Table: Grid(p, {3, 4, 18, 4}, Blue.lighter(135)); break;
        case Glyph::Ix: Ix(p); break;
        case Glyph::PageSetup: PageSetup(p); break;
        case Glyph::Print: Print(p); break;
        case Glyph::Wysiwyg: Wysiwyg(p); break;
        case Glyph::ZoomIn: Plus(p, Magnifier(p)); break;
        case Glyph::ZoomOut: Minus(p, Magnifier(p)); break;
        case Glyph::Restore: Restore(p); break;
        case Glyph::FitToScreen: FitToScreen(p); break;
        case Glyph::Cycle: Cycle(p); break;
        case Glyph::AddColumn: AddColumn(p); break;
        case Glyph::DeleteColumn: Delete(p, {9, 4, 6, 16}); break;
        case Glyph::DeleteRow: Delete(p, {3, 9, 18, 3}); break;
        case Glyph::DeleteNA: DeleteNA(p); break;
        case Glyph::Font: Font(p); break;
        case Glyph::Help: Help(p); break;
        case Glyph::Application: Application(p); break;
    }
}

class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph) : glyph_(glyph) {}

    QIconEngine* clone() const override { return new GlyphEngine(glyph_); }

    /// What a window manager may choose from.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}, {128, 128}};
    }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode,
               QIcon::State state) override {
        // The area is in logical units, so it is scaled to device pixels before rendering. An area
        // of 16 by 16 at a ratio of 1.5 is drawn from 24 by 24 pixels and stays sharp.
        const QSize pixels = area.size() * painter->device()->devicePixelRatio();
        painter->drawPixmap(area, pixmap(pixels, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap picture(size);
        // An empty size gives a null pixmap, on which a painter cannot begin.
        if (picture.isNull()) return picture;
        // A new pixmap has undefined contents, so it has to be cleared before anything is drawn.
        picture.fill(NoFill);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Stretches the glyph square over the whole pixmap; a size that is not square distorts the
        // drawing.
        painter.setWindow(0, 0, GlyphSize, GlyphSize);
        Draw(painter, glyph_);
        if (mode == QIcon::Disabled) {
            // Drops the window mapping and any shift or mirroring a glyph left behind, so that the
            // rectangle below is in pixels and covers the whole picture.
            painter.resetTransform();
            // DestinationIn keeps the colours and multiplies their opacity by that of the fill:
            // opaque parts drop to 0.35 and transparent ones stay transparent. The black itself
            // does not show.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(picture.rect(), QColor::fromRgbF(0, 0, 0, DisabledOpacity));
        }
        return picture;
    }

private:
    Glyph glyph_;
};

// Draws one arm with its barb six times, turning by 60 degrees in between. At a radius of 14 the
// barb runs from (-3.08, 11.2) through (0, 8.12) to (3.08, 11.2). The painter's state is saved and
// restored so that the next flake is placed from the tile's origin.
void Snowflake(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.translate(centre);
    for (int arm = 0; arm < 6; ++arm) {
        Lines(p, {{0, 0}, {0, radius}});
        Lines(p,
              {{-0.22 * radius, 0.8 * radius}, {0, 0.58 * radius}, {0.22 * radius, 0.8 * radius}});
        p.rotate(60);
    }
    p.restore();
}

}  // namespace

QIcon GlyphIcon(Glyph glyph) {
    // The icon takes ownership of the engine.
    return QIcon(new GlyphEngine(glyph));
}

QPixmap BackgroundTile(double devicePixelRatio) {
    constexpr int Side = 128;
    QPixmap tile(QSize(Side, Side) * devicePixelRatio);
    // Has to be set before the painter is opened, so that the positions below count in logical
    // units from 0 to 128 at any ratio.
    tile.setDevicePixelRatio(devicePixelRatio);
    tile.fill(QColor(0xd3, 0xdd, 0xe7));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    Use(painter, QColor(0xde, 0xe6, 0xee), 1.4);
    // The flakes are centred at (32, 32) and (96, 96). With radii of 14 and 9 neither reaches an
    // edge, so the tile repeats without cut arms.
    Snowflake(painter, {Side * 0.25, Side * 0.25}, 14);
    Snowflake(painter, {Side * 0.75, Side * 0.75}, 9);
    return tile;
}

}  // namespace tarvone
