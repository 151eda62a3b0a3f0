/*
 * Draws curves, labels, axes and whole plots on a canvas that records lines, texts and rectangles,
 * and compares the record with positions worked out by hand. Tests of single parts use a square
 * geometry in which 0 to 100 runs from pixel 50 to 450, so x lies at 50 + 4x and y at 450 - 4y.
 * Tests of a whole plot call Layout before they draw, because the geometry comes from it. Strokes
 * are told apart by pen colour and texts by their wording.
 */
#include "plot/render/plot_drawing.h"

#include <map>
#include <random>

#include <gmock/gmock.h>

#include "plot/render/axis_drawing.h"
#include "plot/render/clipping.h"
#include "plot/render/curve_drawing.h"
#include "plot/render/label_placement.h"
#include "plot/render/label_space.h"
#include "plot/render/plot_output.h"
#include "tests/plot/sample_plot.h"
#include "tests/support/label_overlaps.h"
#include "tests/support/recording_canvas.h"

namespace tarvone::testing {
namespace {

using std::numbers::pi;
using ::testing::Contains;
using ::testing::Not;

/// The lines drawn, each as "x,y x,y ..." in whole pixels.
std::vector<std::string> Lines(const RecordingCanvas& canvas) {
    // Rounding to whole pixels keeps tiny differences in floating-point arithmetic out of the
    // comparison, and strings make a failed one readable.
    std::vector<std::string> lines;
    for (const auto& line : canvas.lines) {
        QStringList points;
        for (const QPointF point : line.points) {
            points += QString("%1,%2").arg(Round(point.x())).arg(Round(point.y()));
        }
        lines.push_back(points.join(' ').toStdString());
    }
    return lines;
}

std::vector<std::string> LinesOf(const TCurve& curve, const PlotGeometry& geometry) {
    RecordingCanvas canvas;
    DrawCurve(canvas, curve, PlotTransform(geometry));
    return Lines(canvas);
}

RecordingCanvas::DrawnText Drawn(const RecordingCanvas& canvas, const QString& text) {
    const auto found = std::ranges::find(canvas.texts, text, &RecordingCanvas::DrawnText::text);
    // A text that is missing ends the test with its name, where the bare iterator would be read
    // past the end. If a text was written twice, the first one counts.
    if (found == canvas.texts.end()) throw std::logic_error("not drawn: " + text.toStdString());
    return *found;
}

TEST(CurveDrawing, EveryVisiblePieceIsDrawnUpToTheFrame) {
    // Pieces end where the curve meets the frame. From (-50, 0) to (50, 50) the line enters at x =
    // 0 with y = 25, which is pixel 50,350; the rise from there to y = 200 stops at the top,
    // 250,50. The last curve has coordinates near the limit of a double, so the crossings must be
    // found without a difference overflowing.
    const std::pair<TCurve, std::vector<std::string>> cases[] = {
        {CurveThrough({{50, 50}}), {}},
        {CurveThrough({{0, 0}, {50, 25}, {100, 100}}), {"50,450 250,350 450,50"}},
        {CurveThrough({{-50, 0}, {50, 50}, {50, 200}}), {"50,350 250,250 250,50"}},
        {CurveThrough({{-10, 30}, {30, -10}}), {"50,370 130,450"}},
        {CurveThrough({{-10, 5}, {5, -10}, {-10, -10}}), {}},
        {CurveThrough({{-20, 50}, {-10, 50}}), {}},
        // The segment after an exit crosses the plot area; then the curve comes back.
        {CurveThrough({{50, 50}, {150, 50}, {-50, 10}, {10, 10}}),
         {"250,250 450,250", "450,290 50,370", "50,410 90,410"}},
        {CurveThrough({{-1e308, -1e308}, {50, 50}, {1e308, -5e307}}), {"50,450 250,250 450,350"}},
    };
    for (const auto& [curve, lines] : cases) EXPECT_EQ(LinesOf(curve, SquareGeometry), lines);
}

TEST(CurveDrawing, APointWithoutALogarithmIsLeftOut) {
    PlotGeometry geometry = SquareGeometry;
    geometry.YLog = true;
    // Four decades over 400 pixels make 100 pixels a decade: y = 10 lies at 350 and y = 100 at
    // 250. The points at -1 and 0 have no logarithm; the second of them splits the curve, and the
    // first makes (10, 10) the place where it enters.
    geometry.YRange = {1, 10000};
    const TCurve curve = CurveThrough({{0, -1}, {10, 10}, {20, 100}, {30, 0}, {40, 10}, {50, 1}});
    EXPECT_EQ(LinesOf(curve, geometry),
              (std::vector<std::string>{"90,350 130,250", "210,350 250,450"}));
    EXPECT_EQ(FindEnds(curve, PlotTransform(geometry)).value().entry.point, QPoint(90, 350));
}

TEST(CurveDrawing, WithoutLinesOnlyVisiblePointsAreSet) {
    // A line from the first point to the second would cross the whole plot area. With lines
    // switched off neither of them leaves a mark, and just the point in the middle is set.
    TCurve curve = CurveThrough({{-10, 50}, {110, 50}, {50, 50}});
    curve.LineStyle.LineBetweenPoints.Value = false;
    RecordingCanvas canvas;
    DrawCurve(canvas, curve, PlotTransform(SquareGeometry));
    EXPECT_TRUE(canvas.lines.empty());
    EXPECT_EQ(canvas.pixels, std::vector{QPoint(250, 250)});
}

TEST(CurveDrawing, ADenseCurveIsThinnedButKeepsItsPeaks) {
    TCurve curve;
    // There are 125 points to a pixel across, with heights between 40 and 42 and a single peak of
    // 90. Thinning that merely took points at intervals would be likely to miss the peak, which
    // belongs at pixel 450 - 4 * 90 = 90.
    for (int i = 0; i <= 50000; ++i) curve.AddPoint(i / 500.0, i == 12345 ? 90 : 40 + i % 3);
    RecordingCanvas canvas;
    DrawCurve(canvas, curve, PlotTransform(SquareGeometry));

    std::vector<QPointF> drawn;
    for (const auto& line : canvas.lines) {
        // The drawing may be split into several lines, but one has to start where the last ended,
        // or gaps would show.
        EXPECT_TRUE(drawn.empty() || drawn.back() == line.points.front());
        drawn.insert(drawn.end(), line.points.begin(), line.points.end());
    }
    ASSERT_LT(drawn.size(), 4000);
    EXPECT_EQ(std::ranges::min(drawn, {}, &QPointF::y).y(), 90);
    EXPECT_EQ(drawn.back().x(), 450);
}

TEST(CurveDrawing, AScribbleLeavesOutWhatItHasCoveredButKeepsAnOutlier) {
    const struct {
        int points;
        int width;
        double left;  // below zero the line keeps leaving the plot area
        std::size_t mostLines;
    } cases[] = {{200'000, 1, 0, 20'000}, {200'000, 1, -20, 20'000}, {10'000, 3000, 0, 10}};
    for (const auto& [points, width, left, mostLines] : cases) {
        // A fixed seed makes a failure repeatable.
        std::mt19937 random(1);
        std::uniform_real_distribution x(left, 100.0);
        std::uniform_real_distribution y(0.0, 80.0);
        TCurve curve;
        curve.LineStyle.Width.IntValue = width;
        for (int i = 0; i < points; ++i) curve.AddPoint(x(random), y(random));
        // The random points stay at or below y = 80, pixel 130, so this last one at pixel 250,70
        // lies where no thin line has been. It must be drawn even though the area below has long
        // been covered.
        curve.AddPoint(50, 95);

        RecordingCanvas canvas;
        DrawCurve(canvas, curve, PlotTransform(SquareGeometry));
        ASSERT_FALSE(canvas.lines.empty());
        EXPECT_LT(canvas.lines.size(), mostLines);
        // The outlier is not asked of the pen 3000 wide, since its first strokes already cover the
        // whole area.
        EXPECT_TRUE(width > 1 || canvas.lines.back().points.back() == QPointF(250, 70));
    }
}

TEST(CurveDrawing, AnInsideLabelIsClearedBeyondItsDigitsButNotOnItsOwnLine) {
    using enum TLabelEnd;
    const TCurve level = CurveThrough({{10, 50}, {90, 50}});
    const std::pair<TCurve, std::vector<std::string>> cases[] = {
        // The text is 60 by 15, from 90 to 150 and from 235 down to its line at 250.
        {Labelled(level, "0123456789", First), {"96,242 144,242"}},
        {Labelled(CurveThrough({{50, 10}, {50, 90}}), "0123456789", First), {"242,404 242,356"}},
        {Labelled(level, "0123456789", First, TLabelPos::Outside), {}},
        {Labelled(level, "", First), {}},
        {Labelled(CurveThrough({{-20, 50}, {-10, 50}}), "hidden", First), {}},
        {level, {}},
    };
    for (const auto& [curve, lines] : cases) {
        RecordingCanvas canvas;
        LabelSpace space;
        DrawLabels(canvas, {&curve, 1}, PlotTransform(SquareGeometry), space, clYellow);
        // Just the strokes in the background colour are kept, as those do the clearing. An outside
        // label, an empty one, one whose curve is out of sight and a curve without a label must
        // leave none.
        std::erase_if(canvas.lines, [](const auto& line) { return line.pen.Color != clYellow; });
        EXPECT_EQ(Lines(canvas), lines);
        for (const auto& line : canvas.lines) EXPECT_EQ(line.pen, (Pen{clYellow, 14}));
    }

    // With its square ends the stroke covers 89 to 151 and 235 to 249: a pixel and more beyond
    // the text's ends and over its digits, which stand from 237 to 248, and clear of its line.
    RecordingCanvas canvas;
    LabelSpace space;
    const TCurve labelled = Labelled(level, "0123456789", First);
    DrawLabels(canvas, {&labelled, 1}, PlotTransform(SquareGeometry), space, clYellow);
    const auto& stroke =
        *std::ranges::find(canvas.lines, clYellow, [](auto& l) { return l.pen.Color; });
    const double half = stroke.pen.Width / 2.0;
    // The square ends reach half the pen's width beyond the end points, so 7 pixels are added on
    // all sides: a stroke from 96 to 144 clears from 89 to 151.
    const QRectF cleared(stroke.points.front() - QPointF(half, half),
                         stroke.points.back() + QPointF(half, half));
    const QRectF digits = DigitsArea(QRect(90, 235, 60, 15));
    EXPECT_LE(cleared.left(), digits.left() - 1);
    EXPECT_GE(cleared.right(), digits.right() + 1);
    EXPECT_LE(cleared.top(), digits.top() - 1);
    EXPECT_GE(cleared.bottom(), digits.bottom() + 1);
    EXPECT_LT(cleared.bottom(), 250) << "its own line stays";
}

TEST(CurveDrawing, LabelsInARowKeepABlankBetweenThem) {
    using enum TLabelEnd;
    // Texts 60 by 15 pixels, four pixels to a unit: the first runs from 90 to 150.
    const struct {
        double start;  // of the second, in units
        bool drawn;
    } cases[] = {{25.25, false}, {26.25, true}};
    for (const auto& [start, drawn] : cases) {
        // The second label starts at 50 + 4 * 25.25 = 151 in the first case, one pixel after the
        // first label ends, and that is too close. At 26.25 it starts at 155 and is written.
        const std::array curves{
            Labelled(CurveThrough({{10, 50}, {90, 50}}), "0123456789", First),
            Labelled(CurveThrough({{start, 50}, {90, 50}}), "9876543210", First)};
        RecordingCanvas canvas;
        LabelSpace space;
        DrawLabels(canvas, curves, PlotTransform(SquareGeometry), space, clYellow);
        EXPECT_EQ(std::ranges::count(canvas.texts, "9876543210", &RecordingCanvas::DrawnText::text),
                  drawn)
            << start;
    }
}

TEST(CurveDrawing, ALabelInTheMiddleOfItsLineGivesWayToOneAtAnEnd) {
    using enum TLabelEnd;
    // Texts 6 pixels a character: "middle" would stand from 232 to 268 in the middle of its line,
    // and "end", which comes after it, stands from 234 at the first point of its own.
    const TCurve line = CurveThrough(
        {{10, 50}, {20, 50}, {30, 50}, {40, 50}, {50, 50}, {60, 50}, {70, 50}, {80, 50}, {90, 50}});
    const std::array curves{Labelled(line, "middle", Middle),
                            Labelled(CurveThrough({{46, 50}, {60, 50}}), "end", First)};
    RecordingCanvas canvas;
    LabelSpace space;
    DrawLabels(canvas, curves, PlotTransform(SquareGeometry), space, clYellow);
    std::map<QString, QPoint> written;
    for (const auto& text : canvas.texts) written[text.text] = text.topLeft;
    // Asserted before the look-up, because indexing a map with a missing key would add an entry at
    // 0,0.
    ASSERT_TRUE(written.contains("end"));
    EXPECT_EQ(written["end"].x(), 234);
    ASSERT_TRUE(written.contains("middle")) << "moved along its line";
    const int middle = written["middle"].x();
    // "middle" is 36 pixels wide and "end" 18, so with a blank of 3 it has to start at 195 or
    // earlier, or at 255 or later. Either side will do.
    EXPECT_TRUE(middle + 36 + 3 <= 234 || middle >= 234 + 18 + 3) << middle << ": a blank apart";
    EXPECT_EQ(written["middle"].y(), written["end"].y()) << "on its line";
}

/// For a label of 40 by 10 pixels.
std::optional<LabelPlace> Place(const TCurve& curve) {
    return PlaceLabel(curve, {40, 10}, PlotTransform(SquareGeometry));
}

TEST(LabelPlacement, InsideLabelsFollowTheCurveAndKeepClearOfTheFrame) {
    using enum TLabelEnd;
    // The point is where the text begins on its line. A label of 40 at the last point of a curve
    // running out at 450 is pushed back to 408, so that it ends 2 pixels short of the frame. Where
    // the curve has points to choose from it slides to one of them: from 92 the text would reach
    // 458, so it starts at 85, pixel 390.
    const struct {
        const char* what;
        TCurve curve;
        TLabelEnd end;
        QPoint point;
        double angle;
    } cases[] = {
        {"first point", CurveThrough({{10, 10}, {20, 20}, {50, 20}}), First, {90, 410}, pi / 4},
        {"last point", CurveThrough({{10, 30}, {20, 30}, {40, 10}}), Last, {210, 410}, -pi / 4},
        {"centred", CurveThrough({{-20, 50}, {40, 50}, {60, 50}, {80, 50}}), Middle, {230, 250}, 0},
        {"through", CurveThrough({{-50, 50}, {150, 50}}), Middle, {230, 250}, 0},
        {"pushed", CurveThrough({{-50, 50}, {150, 50}}), Last, {408, 250}, 0},
        {"pushed along", CurveThrough({{0, 0}, {100, 100}}), Last, {413, 87}, pi / 4},
        {"slides", CurveThrough({{80, 50}, {85, 50}, {92, 50}, {99, 50}}), Last, {390, 250}, 0},
        {"vertical", CurveThrough({{50, 10}, {50, 60}}), First, {250, 410}, pi / 2},
        {"coinciding", CurveThrough({{50, 50}, {50, 50}}), First, {250, 250}, 0},
        {"flat at the top", CurveThrough({{50, 99.99}, {60, 100}}), First, {250, 62}, 0.001},
    };
    for (const auto& [what, curve, end, point, angle] : cases) {
        SCOPED_TRACE(what);
        const LabelPlace place = Place(Labelled(curve, "", end)).value();
        EXPECT_EQ(place.point, point) << place.point.x() << "," << place.point.y();
        EXPECT_NEAR(place.angle, angle, 1e-6);
        EXPECT_FALSE(place.tick);
    }
    // There is no place for a label on a single point or on a curve wholly outside the plot area.
    EXPECT_FALSE(Place(Labelled(CurveThrough({{50, 50}}), "", First)));
    EXPECT_FALSE(Place(Labelled(CurveThrough({{-5, 0}, {-5, 50}}), "", First)));
    // A label in the middle of its curve gets no tick, even when it is set to stand outside.
    EXPECT_FALSE(
        Place(Labelled(CurveThrough({{0, 0}, {90, 90}}), "", Middle, TLabelPos::Outside))->tick);
}

TEST(LabelPlacement, OutsideLabelsStandBeyondATickWhereTheCurveMeetsTheFrame) {
    using enum TLabelEnd;
    using enum TLabelOrientation;
    const TCurve steep = CurveThrough({{40, 20}, {50, 60}, {70, 140}});  // meets 190,450 and 290,50
    const TCurve falling = CurveThrough({{20, 65}, {60, 35}});           // meets 50,130 and 450,430
    // The tick is 8 pixels long and the text follows 4 pixels after it. For the horizontal label
    // at the top the tick ends at 42, so the text's lower edge is at 38, and its left edge is at
    // 290 - 20 = 270. Below the frame the text's own height is added, 458 + 4 + 10 = 472, because
    // the point is the lower left corner of the text.
    const struct {
        TCurve curve;
        TLabelEnd end;
        TLabelOrientation orientation;
        QLine tick;
        QPoint point;
    } cases[] = {
        {steep, Last, Horz, {290, 50, 290, 42}, {270, 38}},
        {steep, First, Horz, {190, 450, 190, 458}, {170, 472}},
        {steep, Last, Vert, {290, 50, 290, 42}, {295, 40}},  // these two touch the drawing's top
        {steep, First, Vert, {190, 450, 190, 458}, {195, 502}},
        {steep, Last, Ang, {290, 50, 292, 42}, {298, 41}},
        {steep, First, Ang, {190, 450, 188, 458}, {182, 502}},
        {falling, First, Horz, {50, 130, 42, 130}, {-2, 135}},
        {falling, Last, Vert, {450, 430, 458, 430}, {472, 450}},
        {falling, Last, Ang, {450, 430, 456, 435}, {457, 441}},
        {falling, First, Ang, {50, 130, 44, 125}, {5, 103}},
    };
    for (const auto& [curve, end, orientation, tick, point] : cases) {
        TCurve labelled = Labelled(curve, "", end, TLabelPos::Outside, orientation);
        // Sets the 4 pixels between the tick and the text that the expected points count on.
        labelled.CurveLabel.TickSpace.UnitValue = 4;
        const LabelPlace place = Place(labelled).value();
        EXPECT_EQ(place.tick, tick) << tick.x2() << "," << tick.y2();
        EXPECT_EQ(place.point, point) << place.point.x() << "," << place.point.y();
    }
}

TEST(LabelPlacement, AnOutsideLabelInLineStandsWhollyBeyondTheFrame) {
    // The shallow line rises about 5 pixels over the 40 of its label, less than the text is high.
    // A label that simply went on from the tick would hang back over the frame, so it has to be
    // moved outward.
    const struct {
        const char* what;
        TCurve curve;
        FrameSide side;
    } cases[] = {
        {"shallow, through the top", CurveThrough({{10, 90}, {90, 101}}), FrameSide::Top},
        {"steep, through the right", CurveThrough({{90, 10}, {101, 90}}), FrameSide::Right},
    };
    const QRect frame = SquareGeometry.Frame();
    for (const auto& [what, curve, side] : cases) {
        SCOPED_TRACE(what);
        const LabelPlace place =
            Place(Labelled(curve, "", TLabelEnd::Last, TLabelPos::Outside)).value();
        // The box around the turned text, not its starting point, must clear the frame. The limit
        // of 10 pixels keeps the label from being moved away from its tick to achieve that.
        const QRect text = RotatedTextExtent({40, 10}, place.angle).Reach().translated(place.point);
        if (side == FrameSide::Top) {
            EXPECT_LT(text.bottom(), frame.top());
            EXPECT_GE(text.bottom(), frame.top() - 10) << "still next to its tick";
        } else {
            EXPECT_GT(text.left(), frame.right());
            EXPECT_LE(text.left(), frame.right() + 10) << "still next to its tick";
        }
    }
}

TEST(AxisDrawing, TicksLabelsGridAndTitle) {
    RecordingCanvas canvas;
    for (const AxisOrientation orientation : {AxisOrientation::X, AxisOrientation::Y}) {
        TLogLinAxis axis(orientation);
        axis.SetRange({0, axis.IsX() ? 2.0 : 100.0});
        // With 0 the axis chooses the step itself. Here the major ticks fall on the two ends of
        // the scale, and the single minor tick halfway between them.
        axis.MajorTickSpace.Value = 0;
        axis.MinorTickPrMajor.IntValue = 1;
        axis.GridMajor.Value = true;
        axis.Title.Value = axis.IsX() ? "across" : "up";
        axis.LabelNumDec.IntValue = axis.IsX() ? 1 : 0;
        axis.Place(canvas, SquareGeometry.Frame());
        DrawAxis(canvas, axis);
    }
    for (const char* line : {"250,450 250,454", "450,450 450,458", "50,50 50,450", "50,50 42,50",
                             "50,250 46,250", "50,50 450,50"}) {
        EXPECT_THAT(Lines(canvas), Contains(line));
    }
    // Both axes draw on the same canvas, and the Y axis has a grid line due at 0, where the X axis
    // already runs. Drawn as well, it would be found here a second time. The minor tick at 250
    // gets no grid line.
    EXPECT_THAT(Lines(canvas), Contains("50,450 450,450").Times(1)) << "no grid over the X axis";
    EXPECT_THAT(Lines(canvas), Not(Contains("250,50 250,450")));
    EXPECT_EQ(Drawn(canvas, "2.0").topLeft, QPoint(441, 458));
    // The title is 36 pixels wide and centred on 250, so it starts at 232. The upright one is 12
    // long and starts at 256, reading upward.
    EXPECT_EQ(Drawn(canvas, "across").topLeft, QPoint(232, 477));
    EXPECT_EQ(Drawn(canvas, "100").topLeft, QPoint(22, 43));
    EXPECT_EQ(Drawn(canvas, "0").topLeft, QPoint(22, 443));
    EXPECT_EQ(Drawn(canvas, "up").topLeft, QPoint(3, 256));
    EXPECT_EQ(Drawn(canvas, "up").angle, pi / 2);
}

TEST(AxisDrawing, ALabelThatWouldRunIntoAnotherIsLeftOutAndMajorOnesComeFirst) {
    // From 10 to 20; a label is 12 pixels wide, and its digits are 10 high.
    const struct {
        AxisOrientation orientation;
        int pixels;
        // At 100 pixels a step of 1 is 10 pixels, less than a label. The major 10, 15 and 20 are
        // placed first. Then 11 would touch 10, 12 fits, 13 would touch 12, and 14 would touch 15.
        // At 20 pixels even 15 has no room. The list is in the order of writing.
        const char* labels;
    } cases[] = {
        {AxisOrientation::X, 180, "10 15 20 11 12 13 14 16 17 18 19"},
        {AxisOrientation::X, 100, "10 15 20 12 17"},
        {AxisOrientation::X, 20, "10 20"},
        {AxisOrientation::Y, 100, "10 15 20 11 12 13 14 16 17 18 19"},
        {AxisOrientation::Y, 80, "10 15 20 12 17"},
    };
    for (const auto& [orientation, pixels, labels] : cases) {
        TLogLinAxis axis(orientation);
        axis.SetRange({10, 20});
        axis.MajorTickSpace.Value = 5;
        axis.MinorTickPrMajor.IntValue = 4;
        axis.LabelMinor.Value = true;
        axis.LabelNumDec.IntValue = 0;
        RecordingCanvas canvas;
        axis.Place(canvas, QRect(QPoint(50, 50), QPoint(50 + pixels, 50 + pixels)));
        DrawAxis(canvas, axis);

        QStringList written;
        for (const auto& text : canvas.texts) written += text.text;
        EXPECT_EQ(written.join(' ').toStdString(), labels) << pixels;
    }
}

TEST(PlotDrawing, TheLegendBlockFillsItsCorner) {
    PlotModel plot = SamplePlot();
    plot.PlotSettings.BackgroundColor = clYellow;
    plot.Logo.AddLine({.Text = "ab"});
    for (const auto& [corner, topLeft] : {std::pair{LogoCorner::TopLeft, QPoint(80, 40)},
                                          {LogoCorner::BottomRight, QPoint(385, 281)}}) {
        RecordingCanvas canvas;
        plot.Logo.Corner = corner;
        plot.Layout(canvas, {500, 400});
        DrawPlotOn(canvas, plot);
        // The legend's box is the last rectangle drawn. The short second line is centred in it: 12
        // pixels within 76 leave 32 on its left.
        EXPECT_EQ(canvas.rectangles.back().area, QRect(topLeft, QSize(76, 40)));
        EXPECT_EQ(canvas.rectangles.back().brush.Color, clYellow);
        EXPECT_EQ(Drawn(canvas, "ab").topLeft, topLeft + QPoint(32, 20));
    }
}

/// In a small window the legend is written smaller, so that it covers at most half the plot area
/// across and down; where it could no longer be read, it is left out.
TEST(PlotDrawing, TheLegendLeavesMostOfASmallPlotInView) {
    PlotModel plot = SamplePlot();
    // Read before the first layout, as the size against which shrinking is judged.
    const int usual = plot.Logo.begin()->Font.Size;
    const struct {
        QSize size;
        bool shrunk;
        bool drawn;
    } cases[] = {{{500, 400}, false, true}, {{300, 160}, true, true}, {{300, 130}, true, false}};
    for (const auto& [size, shrunk, drawn] : cases) {
        RecordingCanvas canvas;
        plot.Layout(canvas, size);
        DrawPlotOn(canvas, plot);
        const QRect frame = plot.GetGeometry().Frame();
        const auto line =
            std::ranges::find(canvas.texts, "Legend [ºC]", &RecordingCanvas::DrawnText::text);
        ASSERT_EQ(line != canvas.texts.end(), drawn) << size.width();
        // Without a legend the last rectangle would be something else, and there is no text to
        // look at.
        if (!drawn) continue;
        const QRect box = canvas.rectangles.back().area;
        EXPECT_LE(box.width(), frame.width() / 2) << size.width();
        EXPECT_LE(box.height(), frame.height() / 2) << size.width();
        EXPECT_EQ(line->font.Size < usual, shrunk) << size.width();
    }
}

TEST(PlotDrawing, ALabelOverANumberTheLegendOrAnotherLabelIsLeftOutWithItsTickAndItsClearing) {
    using enum TLabelPos;
    PlotModel plot;
    plot.XAxis.SetRange({0, 100});
    plot.YAxis.SetRange({0, 100});
    plot.XAxis.MajorTickSpace.Value = plot.YAxis.MajorTickSpace.Value = 20;
    // The cases build on one another, since a label gives way to those already placed: "over
    // right" lies half a unit above "right" and is left out, while "above right" at 60 has room.
    // The label at y = 30 would stand between the axis numbers 20 and 40.
    const struct {
        TCurve curve;
        const char* label;
        TLabelPos pos;
        bool drawn;
    } cases[] = {
        {CurveThrough({{50, 50}, {150, 50}}), "right", Outside, true},
        {CurveThrough({{50, 50.5}, {150, 50.5}}), "over right", Outside, false},
        {CurveThrough({{50, 60}, {150, 60}}), "above right", Outside, true},
        {CurveThrough({{50, 30}, {-50, 30}}), "among the Y numbers", Outside, false},
        {CurveThrough({{50, 50}, {50, -150}}), "over the X numbers", Outside, false},
        {CurveThrough({{50, 50}, {50, 150}}), "top", Outside, true},
        {CurveThrough({{10, 80}, {90, 80}}), "inside", Inside, true},
        {CurveThrough({{10, 81}, {90, 81}}), "over inside", Inside, false},
        {CurveThrough({{10, 90}, {90, 90}}), "above inside", Inside, true},
        {CurveThrough({{10, 30}, {90, 30}}), "over a text", Inside, false},
        {CurveThrough({{1, 97}, {20, 97}}), "hidden", Inside, false},  // under the legend
    };
    // Every curve gets a colour of its own, by which its strokes are counted after drawing. The
    // loop below counts the colours up again in the same order, so both have to take one step for
    // each case.
    TColor color = 1;
    for (const auto& [curve, label, pos, drawn] : cases) {
        const TLabelEnd end = pos == Inside ? TLabelEnd::Middle : TLabelEnd::Last;
        TCurve labelled = Labelled(curve, label, end, pos, TLabelOrientation::Horz);
        labelled.LineStyle.Color.Value = color++;
        plot.AddCurve(labelled);
    }
    RecordingCanvas canvas;
    // The plot is laid out before the text is added, because placing the text at coordinates needs
    // the finished geometry.
    plot.Layout(canvas, {500, 500});
    TTextSettings text{.Text = TString("a text that runs through the middle")};
    text.SetPosition(20, 29, plot.GetGeometry());  // its bottom a pixel or four below the line
    plot.AddText(text);
    plot.Logo.AddLine({.Text = "a legend"});
    plot.Logo.Corner = LogoCorner::TopLeft;
    plot.Logo.Visible = true;
    DrawPlotOn(canvas, plot);

    color = 1;
    for (const auto& [curve, label, pos, drawn] : cases) {
        const bool written =
            std::ranges::count(canvas.texts, label, &RecordingCanvas::DrawnText::text);
        EXPECT_EQ(written, drawn) << label;
        const auto strokes =
            std::ranges::count(canvas.lines, color++, [](auto& l) { return l.pen.Color; });
        const bool ticked = pos == Outside && drawn;
        // A label that is left out must not leave its tick behind, so the curve's colour then
        // appears once instead of twice.
        EXPECT_EQ(strokes, ticked ? 2 : 1) << label << ": the curve, and a tick with its label";
    }
    const auto clearings = std::ranges::count(canvas.lines, plot.PlotSettings.BackgroundColor,
                                              [](auto& l) { return l.pen.Color; });
    EXPECT_EQ(clearings, 2) << "under the two inside labels that are drawn";
}

TEST(PlotDrawing, NoLabelIsWrittenAcrossThePageFrame) {
    using enum TLabelEnd;
    // Both lines leave through the top with an upright label there. The short one ends within the
    // page, while the long one would run across the page frame and is dropped along with its tick.
    const struct {
        const char* label;
        double h;  // where the line leaves through the top
        bool drawn;
    } cases[] = {{"fits", 300, true}, {"runs on across the frame round the page", 400, false}};
    PlotModel plot = SamplePlot();
    TColor color = 1;
    for (const auto& [label, h, drawn] : cases) {
        TCurve curve = Labelled(CurveThrough({{h, 10}, {h, 90}}), label, Last, TLabelPos::Outside,
                                TLabelOrientation::Vert);
        curve.LineStyle.Color.Value = color++;
        plot.AddCurve(curve);
    }
    MeasuringCanvas screen;
    plot.SetWysiwyg(true, screen, GetScreenPageSize());
    // The recording canvas takes the screen's resolution, so that lengths given in mm come out as
    // they did when the page was set up.
    RecordingCanvas canvas(screen.PixelsPerMm());
    plot.Layout(canvas, GetScreenPageSize());
    DrawPlotOn(canvas, plot);

    const std::vector<QPointF>& page = canvas.lines.back().points;
    ASSERT_EQ(page.size(), 5U) << "the frame round the page is drawn last";
    // The closed frame has five points, the last repeating the first, so points 0 and 2 are
    // opposite corners.
    const QRectF pageFrame(page[0], page[2]);
    color = 1;
    for (const auto& [label, h, drawn] : cases) {
        const auto written =
            std::ranges::find(canvas.texts, label, &RecordingCanvas::DrawnText::text);
        EXPECT_EQ(written != canvas.texts.end(), drawn) << label;
        const auto strokes =
            std::ranges::count(canvas.lines, color++, [](auto& l) { return l.pen.Color; });
        EXPECT_EQ(strokes, drawn ? 2 : 1) << label << ": the line, and a tick with its label";
        if (written == canvas.texts.end()) continue;
        const TextOutline digits = DigitsOf(canvas, *written);
        for (const QPointF corner : digits) EXPECT_TRUE(pageFrame.contains(corner)) << label;
    }
}

TEST(PlotDrawing, ANarrowLogAxisHasNumbersAndNoLabelAmongThem) {
    // Ticks fall on round values such as 30 and 40. Between 33 and 37.2 there are none, and the
    // two ends of the range are written so that the axis still can be read.
    const struct {
        Range range;
        std::vector<QString> numbers;
    } cases[] = {
        {{38, 45.1}, {"40.00"}},
        {{33, 37.2}, {"33.00", "37.20"}},  // no tick at all
        {{25, 40}, {"30.00", "40.00"}},
    };
    for (const auto& [range, numbers] : cases) {
        PlotModel plot;
        plot.XAxis.SetRange({0, 100});
        plot.YAxis.SetRange(range);
        plot.YAxis.SetAxisType(TAxisType::Log);
        plot.YAxis.MinorTickPrMajor.IntValue = 8;
        plot.YAxis.LabelMinor.Value = true;
        // The curves leave to the left near the bottom and the top of the range, away from the
        // numbers in places, and their labels are still refused.
        for (const double y : {range.min + 0.1 * (range.max - range.min), range.max - 0.1}) {
            plot.AddCurve(Labelled(CurveThrough({{50, y}, {-50, y}}), "0.1", TLabelEnd::Last,
                                   TLabelPos::Outside, TLabelOrientation::Horz));
        }
        RecordingCanvas canvas;
        plot.Layout(canvas, {500, 500});
        DrawPlotOn(canvas, plot);

        std::vector<QString> written;  // left of the plot area
        for (const auto& text : canvas.texts) {
            const QRect frame = plot.GetGeometry().Frame();
            // The check on the height keeps out the first number of the X axis, which may begin
            // left of the frame but stands below it.
            const bool left = text.topLeft.x() < frame.left() && text.topLeft.y() < frame.bottom();
            if (left && text.text != "0.1") written.push_back(text.text);
        }
        EXPECT_EQ(written, numbers) << range.min;
        EXPECT_EQ(std::ranges::count(canvas.texts, "0.1", &RecordingCanvas::DrawnText::text), 0)
            << range.min << ": a label in the column of the pressures reads as one";
    }
}

/// Where the numbers of a scale do not all fit, every second or fifth one is written, at the
/// multiples of the wider step: the scale keeps a regular step although its numbers grow wider.
TEST(PlotDrawing, AThinnedScaleKeepsARegularStep) {
    // The ticks are 20 apart, and the numbers widen to 2, 5 and 10 times that as the drawing
    // narrows. The scale begins at 140, which is no multiple of 40 or 100, so the first number
    // written must be a later one: 160 in the second case, 200 in the third.
    const struct {
        int width;
        double step;  // of the numbers written
    } cases[] = {{2000, 20}, {1000, 40}, {500, 100}, {330, 200}};
    for (const auto& [width, step] : cases) {
        PlotModel plot;
        plot.XAxis.SetRange({140, 1140});
        plot.XAxis.MajorTickSpace.Value = 20;
        plot.XAxis.LabelNumDec.IntValue = 0;
        plot.YAxis.SetRange({0, 1});
        RecordingCanvas canvas;
        plot.Layout(canvas, {width, 300});
        DrawPlotOn(canvas, plot);

        std::vector<double> numbers;  // below the plot area
        for (const auto& text : canvas.texts) {
            if (text.topLeft.y() > plot.GetGeometry().Frame().bottom()) {
                numbers.push_back(text.text.toDouble());
            }
        }
        // Guards the use of the first number below, and makes sure that there are at least two
        // distances to compare.
        ASSERT_GE(numbers.size(), 3U) << width;
        EXPECT_EQ(std::fmod(numbers.front(), step), 0) << width;
        for (std::size_t i = 1; i < numbers.size(); ++i) {
            EXPECT_EQ(numbers[i] - numbers[i - 1], step) << width << " at " << numbers[i];
        }
    }
}

/// A family's labels in a row below the frame, as those of isotherms, that do not all have room:
/// every second one is written, at the multiples of the wider step, even where narrower numbers
/// such as 0 and 10 would fit side by side.
TEST(PlotDrawing, AThinnedRowOfLabelsKeepsARegularStep) {
    const std::vector<int> everySecond{-60, -40, -20, 0, 20, 40, 60};
    std::vector<int> all;
    for (int t = -60; t <= 60; t += 10) all.push_back(t);
    const struct {
        double spacing;  // of the lines, per kelvin
        std::vector<int> written;
    } cases[] = {{0.33, everySecond}, {0.4, everySecond}, {0.55, all}};
    // Neighbouring lines are ten times the spacing apart, 3.3 to 5.5 units of the axis. The first
    // lies at 20 and the last at 86 for the widest spacing, so the whole family stays within the
    // range of 0 to 100.
    for (const auto& [spacing, expected] : cases) {
        PlotModel plot;
        plot.XAxis.SetRange({0, 100});
        plot.YAxis.SetRange({0, 100});
        plot.XAxis.TickNumSpace.UnitValue = 40;  // pixels: room for the row above the numbers
        for (const int t : all) {
            const double x = 20 + (t + 60) * spacing;
            TCurve line = Labelled(CurveThrough({{x, -50}, {x, 50}}), QString::number(t),
                                   TLabelEnd::First, TLabelPos::Outside, TLabelOrientation::Horz);
            // The common type makes the lines one family, and the value gives the number behind
            // the label's text.
            line.CurveType = 3;
            line.CurveLabel.LabelValue.Value = t;
            plot.AddCurve(line);
        }
        RecordingCanvas canvas;
        plot.Layout(canvas, {500, 500});
        DrawPlotOn(canvas, plot);

        std::vector<int> written;  // below the frame, and not the numbers of the axis
        for (const auto& text : canvas.texts) {
            const bool below = text.topLeft.y() > plot.GetGeometry().Frame().bottom();
            // The axis numbers are written with a decimal point and the labels are whole numbers,
            // which tells the two rows apart.
            if (below && !text.text.contains('.')) written.push_back(text.text.toInt());
        }
        EXPECT_EQ(written, expected) << spacing;
    }
}

TEST(LabelSpace, TextsOverlapOnlyWhereTheirDigitsDo) {
    // 40 by 10 pixels from (100, 100), rising at 45°: its digits run from about (99, 99) to
    // (123, 67), and the lower right of the box around it is empty.
    LabelSpace space;
    space.Take(DigitsOutline({100, 100}, RotatedTextExtent({40, 10}, pi / 4)));
    space.Take(QRectF(200, 84.5, 40, 7));
    // The flag is what IsFree should return. The third text fits into the empty corner under the
    // slanted one, where a comparison of the surrounding boxes would refuse it. Digits that merely
    // touch are free: the rectangle ends at 91.5, and moving the text up from 100 to 99 makes them
    // overlap it.
    const std::pair<TextOutline, bool> cases[] = {
        {DigitsOutline({110, 90}, RotatedTextExtent({40, 10}, pi / 4)), false},
        {DigitsOutline({110, 90}, RotatedTextExtent({40, 10}, 0)), false},
        {DigitsOutline({116, 101}, RotatedTextExtent({12, 10}, 0)), true},
        {DigitsOutline({200, 100}, RotatedTextExtent({40, 10}, 0)), true},  // touching
        {DigitsOutline({200, 99}, RotatedTextExtent({40, 10}, 0)), false},
    };
    for (const auto& [outline, free] : cases) {
        EXPECT_EQ(space.IsFree(outline), free) << outline[0].x() << "," << outline[0].y();
    }
}

TEST(PlotDrawing, CurveNamesWrapIntoRows) {
    TCurves curves;
    for (const QString& name : {QString(25, 'a'), QString("b"), QString("c")}) {
        curves.Items().emplace_back().DisplayName.Value = name;
    }
    RecordingCanvas canvas;
    DrawNames(canvas, curves, SquareGeometry.Frame());
    // A name is a stroke of 9 pixels with its text 2 pixels after it. The first name takes 150
    // pixels, from 72 to 222, which puts the next stroke at 233, and the third name starts a new
    // row 15 pixels lower.
    EXPECT_EQ(Lines(canvas),
              (std::vector<std::string>{"70,65 61,65", "242,65 233,65", "70,80 61,80"}));
    EXPECT_EQ(Drawn(canvas, "c").topLeft, QPoint(72, 73));
}

TEST(PlotDrawing, APartOfThePlotLooksAsItDoesInTheWhole) {
    MeasuringCanvas screen;
    PlotModel plot = SamplePlot();
    plot.Layout(screen, {500, 400});
    const QRect part(100, 45, 300, 150);  // cuts through the legend and two curves
    for (const int scale : {1, 2}) {
        const QImage whole = PlotImage(plot, {0, 0, 500, 400}, scale);
        const QImage image = PlotImage(plot, part, scale);
        int differing = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The pixel in the whole image is offset by the corner of the part, which grows
                // with the scale as the images do.
                const QRgb expected = whole.pixel(part.topLeft() * scale + QPoint(x, y));
                // Slight differences in grey are allowed, as edges may be smoothed a little
                // differently. Just a clear change counts, and fewer than five such pixels pass.
                differing += std::abs(qGray(image.pixel(x, y)) - qGray(expected)) > 64 ? 1 : 0;
            }
        }
        EXPECT_LT(differing, 5);
    }
}

TEST(PlotDrawing, OnPaperLengthsKeepTheirSizeAndTextsTheirPlace) {
    MeasuringCanvas screen;
    PlotModel plot = SamplePlot();
    plot.PrintSettings.AddWidth.Value = true;
    plot.PrintSettings.XLeft.IntValue = 3;  // within the unprintable strip
    plot.SetWysiwyg(true, screen, GetScreenPageSize());
    plot.SetZoom(2);
    plot.Layout(screen, GetScreenPageSize() * 2);
    const QRect shown = plot.GetGeometry().Frame();
    plot.AddText({.Text = TString("margin"),
                  .Anchor = TDTextAnchor(TTextAnchor::TheScreen),
                  .X = shown.left() - 2 * 5 * screen.PixelsPerMm(),
                  .Y = (shown.top() + shown.bottom()) / 2.0,
                  .Geometry = plot.GetGeometry()});

    const PrintPageLayout page = GetPrintPageLayout();
    const double mm = page.PixelsPerMmX;
    RecordingCanvas paper(mm);
    DrawOnPaper(paper, plot);

    const QPoint text = Drawn(paper, "margin").topLeft;
    // On paper the zoom is gone: the frame begins 20 mm in and the text is again 5 mm before it.
    // Its lower edge, 15 pixels below its top, lies midway between 15 mm from the top of the page
    // and 25 mm from the bottom.
    EXPECT_NEAR(text.x() / mm, 20 - 5, 0.3);
    EXPECT_NEAR((text.y() + 15) / mm, (page.PageHeightMm + 15 - 25) / 2, 0.3);
    const std::vector<QPointF>& firstTick = paper.lines.front().points;
    EXPECT_NEAR((firstTick[1] - firstTick[0]).y() / mm, 2, 0.1);
    const auto dome = std::ranges::find(paper.lines, clRed, [](auto& l) { return l.pen.Color; });
    EXPECT_EQ(dome->pen.Width, 3);
    // The page frame is drawn last. Its left margin of 3 mm lies in the strip that cannot be
    // printed, so it starts at 0, the edge of the canvas. The top margin of 10 mm does lie within
    // reach and is measured from the printable area, hence less page.TopMm.
    EXPECT_EQ(paper.lines.back().points.front().x(), 0);
    EXPECT_NEAR(paper.lines.back().points.front().y() / mm, 10 - page.TopMm, 0.1);
}

}  // namespace
}  // namespace tarvone::testing
