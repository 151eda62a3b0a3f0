/*
 * Checks the plot's model without a window: setting values, curves, axis ticks, layout,
 * autoscaling, the mapping between coordinates and pixels, and texts. Many tests run a table of
 * inputs and expected results through one call. Layout and text extents are measured on a
 * recording canvas, so the pixel numbers do not depend on installed fonts. SquareGeometry, used
 * throughout, maps 0 to 100 on both axes to 400 pixels, x from 50 to 450 and y from 450 up to 50,
 * so one unit is four pixels.
 */
#include "plot/model/plot_model.h"

#include <gmock/gmock.h>

#include "plot/model/axis_ticks.h"
#include "tests/plot/sample_plot.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

TEST(SettingValues, FollowTheZoomOnlyWhileScaled) {
    TInteger width(3);
    TUnitValue tick(2, TUnitType::mm);
    TDFont font;
    width.ScaleFactor = tick.ScaleFactor = font.ScaleFactor = 0.95;
    EXPECT_EQ(width.ScaledValue(), 3);
    // 2 mm at 3.78 pixels each is 7.56, hence 8. The scale factor is already set but has no effect
    // until Scaled is true.
    EXPECT_EQ(tick.Pixels(3.78), 8);

    width.Scaled = tick.Scaled = font.Scaled = true;
    RecordingCanvas canvas;
    font.ApplyToCanvas(canvas);
    // 3 * 0.95 is 2.85 and gives 2, so the scaled width is cut off, not rounded. The tick comes to
    // 7.18 and gives 7.
    EXPECT_EQ(width.ScaledValue(), 2);
    EXPECT_EQ(tick.Pixels(3.78), 7);
    EXPECT_EQ(canvas.CurrentFont().Size, 9);
    EXPECT_EQ(TUnitValue(8, TUnitType::Pix).AsMm(3.78), 2);
}

TEST(CurveLabel, ShowsItsValueOnlyAsTextValue) {
    TCurveLabel label{.NumDecimals = TInteger(2),
                      .FrontText = TString("s = "),
                      .BackText = TString(" J"),
                      .LabelValue = TDouble(7.26)};
    // Without the TextValue type the back text is left out along with the number.
    EXPECT_EQ(label.LabelText(), "s = ");
    label.CurveLabelType.Value = TCurveLabelType::TextValue;
    // 7.26 comes out as 7.30: it reads as rounded to two significant digits, 7.3, and then written
    // with two decimals.
    EXPECT_EQ(label.LabelText(), "s = 7.30 J");
}

// The lower end moves down or stays and the upper end moves up or stays, for negative values too:
// -7.3 to -2.1 becomes -8 to -2. A single value keeps its zero width, which is left for the layout
// to widen.
TEST(Curves, RangesAreRoundedOutward) {
    const std::pair<Range, Range> cases[] = {
        {{3, 47}, {0, 50}}, {{100, 127}, {100, 130}}, {{10, 12.4}, {10, 20}},
        {{5, 5}, {5, 5}},   {{-7.3, -2.1}, {-8, -2}}, {{-19, -16.6}, {-19, -10}},
    };
    for (const auto& [data, rounded] : cases) {
        // The larger value is given first, so the result cannot rest on the points being sorted.
        EXPECT_EQ(CurveThrough({{data.max, 0}, {data.min, 0}}).XRange(), rounded);
    }

    TCurves curves;
    // With no points at all the range falls back to 0 to 10. Once other curves have points the
    // empty one has no say, or the minimum below would be 0 instead of 33.
    curves.AddCopy({});
    EXPECT_EQ(curves.YRange(), (Range{0, 10}));
    curves.AddCopy(CurveThrough({{0, 100}, {0, 127}}));
    curves.AddCopy(CurveThrough({{0, 33}, {0, 37}}));
    EXPECT_EQ(curves.YRange(), (Range{33, 130}));
}

TEST(Curves, SettingBeyondTheEndAppendsAndOtherBadIndicesAreReported) {
    TCurves curves;
    curves.SetPoint(2, 3, {2, 3});
    EXPECT_EQ(curves.At(1).Count(), 3);
    EXPECT_EQ(curves.GetPoint(2, 1), (TCoordinate{2, 3}));

    // Indices count from 1, so 0 is as wrong as the one past the end, here 4 for the three points
    // of curve 1. Each bad call reports and returns, and the comparison with this copy shows that
    // none changed anything.
    const TCurves before = curves;
    User user;
    user.ExpectMessage("Error getting CoordinateSet: 4");
    user.ExpectMessage("Error deleting CoordinateSet: 0");
    user.ExpectMessage("Error in removing data from array: 3");
    EXPECT_FALSE(curves.GetPoint(1, 4));
    curves.At(1).DeletePoint(0);
    curves.DeleteCurve(3);
    EXPECT_TRUE(curves == before);
}

// Distances are in pixels and go to the segment, not just to its points: pixel (87, 254) is 3 left
// of and 4 below the end at (90, 250), hence 5. A curve is cut at the plot area, so the line
// running on to x = 110 ends at pixel 450, 10 from 460. A curve wholly outside gives 1000 and a
// lone point, which has no segment, 32767.
TEST(Curves, DistanceToAPixel) {
    const struct {
        TCurve curve;
        QPoint pixel;
        double distance;
    } cases[] = {
        {CurveThrough({{0, 0}, {100, 100}}), {250, 250}, 0},
        {CurveThrough({{0, 0}, {100, 100}}), {260, 260}, std::sqrt(200)},
        {CurveThrough({{10, 50}, {20, 50}}), {100, 257}, 7},
        {CurveThrough({{10, 50}, {20, 50}}), {87, 254}, 5},
        {CurveThrough({{-10, 50}, {20, 50}}), {100, 253}, 3},
        {CurveThrough({{-10, 50}, {110, 50}}), {100, 252}, 2},
        {CurveThrough({{-10, 50}, {110, 50}}), {460, 250}, 10},
        {CurveThrough({{-10, 50}, {-5, 50}}), {50, 250}, 1000},
        {CurveThrough({{50, 50}}), {250, 250}, 32767},
    };
    for (const auto& [curve, pixel, distance] : cases) {
        EXPECT_NEAR(curve.DistanceTo(pixel, PlotTransform(SquareGeometry)).pixels, distance, 1e-9);
    }
}

TEST(Curves, TheEarlierOfTheNearestIsSelectedUnlessItIsUnselectable) {
    const PlotTransform transform(SquareGeometry);
    TCurves curves;
    EXPECT_FALSE(curves.SelectNearest({}, transform));
    // Pixel 250 is y = 50, so the curves at 40 and 60 are both 40 pixels away and the earlier,
    // curve 2, wins. The hit lies at x = 50 between the points at 30 and 90, and the index given
    // is that of the segment's end, 3.
    for (const double y : {10, 40, 60}) curves.AddCopy(CurveThrough({{0, y}, {30, y}, {90, y}}));
    const auto hit = curves.SelectNearest({250, 250}, transform);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->curveIndex, 2);
    EXPECT_EQ(hit->pointIndex, 3);
    // The unselectable curve still wins the search and then yields no hit; curve 3, just as near,
    // does not take its place.
    curves.At(2).CurveType = 0;
    EXPECT_FALSE(curves.SelectNearest({250, 250}, transform));
}

TEST(Curves, AFamilyIsStyledButKeepsItsOwnLabels) {
    TCurves curves;
    curves.AddCopy({});
    curves.AddCopy(Labelled({}, "old", TLabelEnd::First));
    curves.AddCopy({});
    curves.At(2).CurveLabel.LabelValue.Value = 7;
    curves.At(3).CurveType = 2;
    // Curves 1 and 2 are both of type 1, and the answer is the index of the last one.
    EXPECT_EQ(curves.FindCurveType(1), 2);
    EXPECT_EQ(curves.FindCurveType(2), 3);
    EXPECT_FALSE(curves.FindCurveType(3));

    TLineStyle style(clBlue);
    style.SetWysiwyg(true);
    style.SetZoom(3);
    TCurveLabel label = Labelled({}, "new", TLabelEnd::Middle, TLabelPos::Outside).CurveLabel;
    label.CurveLabelType.Value = TCurveLabelType::TextValue;
    // The style reaches the curves of type 1, but a label goes only to a curve that already shows
    // one. Curve 2 takes the new text and type yet keeps its own value 7 and its own position.
    curves.SetCurveTypeStyle(1, style, label);

    EXPECT_TRUE(curves.At(1).LineStyle == style);
    EXPECT_FALSE(curves.At(1).CurveLabel.IsShown());
    EXPECT_EQ(curves.At(2).LineStyle.Width.IntValue, 2) << "the zoom must not enter the width";
    EXPECT_EQ(curves.At(2).CurveLabel.LabelText(), "new");
    EXPECT_EQ(curves.At(2).CurveLabel.LabelValue.Value, 7);
    EXPECT_EQ(curves.At(2).CurveLabel.LabelPos.Value, TLabelPos::Inside);
    EXPECT_EQ(curves.At(3).LineStyle.Color.Value, clBlack);
}

std::vector<Tick> TicksOf(TAxisType type, Range range, double step, int minors) {
    TLogLinAxis axis;
    axis.SetRange(range);
    axis.SetAxisType(type);
    axis.MajorTickSpace.Value = step;
    axis.MinorTickPrMajor.IntValue = minors;
    // Comes last, so that it sees the range, type, step and minor count together before ticks are
    // made from them.
    axis.MakeDrawable();
    return AxisTicks(axis);
}

TEST(AxisTicks, StandWhereTheRangeAndStepSay) {
    using enum TAxisType;
    // Linear majors start at the minimum, not at a round number, and minors go on past the last
    // major, as 9 does on 0 to 9. A step of 0 makes one interval of the whole range, and -1 minors
    // count as none. Log majors stand at powers of ten, but on 150 to 2000 they start from the
    // minimum and give 150 and 1500.
    const struct {
        std::vector<Tick> ticks;
        std::vector<double> majors, minors;
    } cases[] = {
        {TicksOf(Linear, {0, 9}, 2, 1), {0, 2, 4, 6, 8}, {1, 3, 5, 7, 9}},
        {TicksOf(Linear, {0.5, 3.7}, 1, 0), {0.5, 1.5, 2.5, 3.5}, {}},
        {TicksOf(Linear, {0, 10}, 0, 4), {0, 10}, {2, 4, 6, 8}},
        {TicksOf(Linear, {0, 0.3}, 0.1, -1), {0, 0.1, 0.2, 0.3}, {}},
        {TicksOf(Linear, {0, 2e-6}, 1e-6, 0), {0, 1e-6, 2e-6}, {}},
        {TicksOf(Log, {0.001, 0.1}, 0, 1), {0.001, 0.01, 0.1}, {0.005, 0.05}},
        {TicksOf(Log, {7, 50}, 0, 3), {10}, {7, 8, 9, 20, 30, 40, 50}},
        {TicksOf(Log, {0.3, 2}, 0, 4), {1}, {0.4, 0.6, 0.8, 2}},
        {TicksOf(Log, {1, 5}, 0, 10), {1}, {1.5, 2, 2.5, 3, 4, 5}},
        {TicksOf(Log, {9.5, 14}, 0, 44), {10}, {9.6, 9.8, 12, 14}},
        {TicksOf(Log, {150, 2000}, 0, 1), {150, 1500}, {550}},
    };
    for (const auto& [ticks, majors, minors] : cases) {
        std::vector<double> found[2];
        // The bool serves as the index: minors gather in found[0] and majors in found[1].
        for (const Tick& tick : ticks) found[tick.major].push_back(tick.value);
        EXPECT_THAT(found[1], Pointwise(DoubleNear(1e-12), majors));
        EXPECT_THAT(found[0], Pointwise(DoubleNear(1e-12), minors));
    }
    // In doubles -0.3 + 3 * 0.1 leaves about 5.6e-17. The tolerance above would hide that, so zero
    // is asked for exactly here.
    EXPECT_EQ(TicksOf(Linear, {-0.3, 0.3}, 0.1, 0).at(3).value, 0);
}

TEST(AxisTicks, AreBoundedAndStillCoverTheAxis) {
    // A step of 1e-6 on 0 to 1e9 would mean 1e15 majors, and near 1e20 neighbouring doubles are
    // 16384 apart, so adding the step would not advance at all.
    for (const auto& [type, range, minors] : {std::tuple{TAxisType::Linear, Range{0, 1e9}, 32767},
                                              {TAxisType::Linear, {1e20, 1.1e20}, 9},
                                              {TAxisType::Log, {1e-5, 1e308}, 89}}) {
        const std::vector<Tick> ticks = TicksOf(type, range, 1e-6, minors);
        ASSERT_FALSE(ticks.empty());
        EXPECT_LE(ticks.size(), MaxTicks);
        // The limit may not be met by stopping early: the last tick has to lie within one percent
        // of the maximum.
        EXPECT_NEAR(ticks.back().value / range.max, 1, 0.01);
    }
}

TEST(PlotLayout, CorrectsWhatCannotBeDrawn) {
    RecordingCanvas canvas;
    PlotModel plot;
    // A log axis cannot start at 0, so the layout turns it back into a linear one and keeps the
    // range.
    plot.YAxis.AxisType.Value = TAxisType::Log;
    plot.Layout(canvas, {500, 400});
    EXPECT_EQ(plot.YAxis.Limits(), (Range{0, 10}));
    EXPECT_EQ(plot.YAxis.MajorTickSpace.Value, 1);
    EXPECT_EQ(plot.YAxis.MinorTickPrMajor.IntValue, 1);
    EXPECT_FALSE(plot.YAxis.IsLog());

    // Both points share x = 5, which leaves the X range without width; the layout widens it by
    // 1e-6.
    plot.AddCurve(CurveThrough({{5, 3}, {5, 47}}));
    plot.ResetAxisRanges();
    plot.Layout(canvas, {500, 400});
    EXPECT_EQ(plot.XAxis.Limits(), (Range{5, 5 + 1e-6}));
    EXPECT_EQ(plot.YAxis.Limits(), (Range{0, 50}));

    plot.YAxis.AxisType.Value = TAxisType::Log;
    // Follows the change of type because the reset picks its rule by it: 3 to 47 gives 0 to 50 on
    // the linear axis but 2 to 50 on the log axis.
    plot.ResetAxisRanges();
    plot.Layout(canvas, {500, 400});
    EXPECT_EQ(plot.YAxis.Limits(), (Range{2, 50}));
    EXPECT_TRUE(plot.YAxis.IsLog());
}

TEST(Autoscale, ALogAxisCoversItsPointsAboveTheResolutionOnItsOwnScale) {
    // The limits go outward to 1, 2 or 5 times a power of ten: 0.3 to 47 gives 0.2 to 50. An
    // excess as small as that of 50.00000001 is ignored, or the maximum would jump to 100. Values
    // up to 1e-6 do not count, so the fourth case starts from 7 and gives 5. A lone 10 still gets
    // a width, up to 20.
    const std::pair<std::vector<double>, Range> cases[] = {
        {{0.5, 53}, {0.5, 100}},
        {{0.49999999999, 50.00000001}, {0.5, 50}},
        {{0.3, 47, 2}, {0.2, 50}},
        {{-4, 0, 1e-6, 7, 120}, {5, 200}},
        {{10}, {10, 20}},
        {{1.5e-6, 3e-6}, {1e-6, 5e-6}},
        {{4e-6, 1e308}, {2e-6, 1e308}},
    };
    for (const auto& [values, expected] : cases) {
        TCurves curves;
        for (const double value : values) curves.AddCopy(CurveThrough({{1, value}}));
        TLogLinAxis axis(AxisOrientation::Y);
        axis.SetRange({1, 10});
        axis.SetAxisType(TAxisType::Log);
        // The linear rule ends with 1 minor tick, as the next test shows, so an 8 that survives
        // tells that the log rule was used.
        axis.MinorTickPrMajor.IntValue = 8;
        Autoscale(axis, curves);
        EXPECT_TRUE(axis.IsLog());
        EXPECT_EQ(axis.Limits(), expected) << values.front();
        EXPECT_EQ(axis.MinorTickPrMajor.IntValue, 8);
    }
}

TEST(Autoscale, ALinearAxisAndALogAxisWithoutPositivePointsTakeTheLinearRule) {
    TCurves curves;
    // The y values are -2 and 0, so nothing can be placed on a log scale and that axis has to
    // become linear.
    curves.AddCopy(CurveThrough({{3, -2}, {47, 0}}));
    TLogLinAxis x;
    TLogLinAxis y(AxisOrientation::Y);
    y.SetRange({1, 10});
    y.SetAxisType(TAxisType::Log);
    for (TLogLinAxis* axis : {&x, &y}) {
        Autoscale(*axis, curves);
        axis->MakeDrawable();
        EXPECT_EQ(axis->MinorTickPrMajor.IntValue, 1);
        EXPECT_FALSE(axis->IsLog());
    }
    EXPECT_EQ(x.Limits(), (Range{0, 50}));
    EXPECT_EQ(y.Limits(), (Range{-2, 0}));
}

TEST(PlotLayout, MarginsGrowToHoldLabelsAndTitle) {
    RecordingCanvas canvas;
    PlotModel plot;
    // A title of blanks takes no room, so the bottom margin holds just 8 + 15 pixels. The left one
    // also holds the title "p"; its 59 pixels, at four to the unit, are 14.75 and round to 15.
    plot.XAxis.Title.Value = "  ";
    plot.YAxis.Title.Value = "p";
    plot.PlotSettings.YBottom.UnitType = TUnitType::Pix;
    plot.Layout(canvas, {500, 400});
    EXPECT_EQ(plot.PlotSettings.YBottom.MarginValue, 8 + 15);
    EXPECT_EQ(plot.PlotSettings.XLeft.MarginValue, Round((30 + 8 + 2 + 15 + 4) / 4.0));

    // In this mode the margin that was set must survive: the drawn margin grows to the 23 pixels
    // needed, while the stored value stays 10.
    plot.PlotSettings.YBottom.MarginValue = 10;
    plot.SetWysiwyg(true, canvas, {500, 400});
    plot.SetZoom(2);
    plot.Layout(canvas, {1000, 800});
    EXPECT_EQ(plot.PlotSettings.YBottom.ScaledMargin, 8 + 15);
    EXPECT_EQ(plot.PlotSettings.YBottom.MarginValue, 10);
}

TEST(PlotLayout, PageMarginsCountFromThePaperEdgeOrThePrintableCorner) {
    // On screen, zoom 0.5 makes one mm two pixels. The left page margin of 10 counts in full; the
    // right one of 5 is less than the unprintable 6.35 and is raised to that, rounded to 6. In
    // print the offset starts at the printable corner: 10 - 6.35 is 3.65, hence 4, and 0 on the
    // right.
    const PrintPageLayout page{.LeftMm = 6.35, .RightMm = 6.35};
    const TPrintSettings print{.XLeft = TInteger(10), .XRight = TInteger(5)};
    EXPECT_EQ(TPrintSettings::ForPage(page).XLeft.IntValue, 7);

    TPlotSettings settings;
    settings.SetPixelsPerMm(4, 4);
    settings.SetWysiwyg(true);
    settings.SetZoom(0.5);
    settings.ApplyPrintMargins(print, page);
    EXPECT_EQ(settings.XLeft.Pixels(), 2 * (10 + 10));
    EXPECT_EQ(settings.XRight.Pixels(), 2 * (10 + 6));
    settings.Printing = true;
    settings.ApplyPrintMargins(print, page);
    EXPECT_EQ(settings.XLeft.PageOffset.UnitValue, 4);
    EXPECT_EQ(settings.XRight.PageOffset.UnitValue, 0);
}

TEST(PlotTransform, MapsBothScalesAndNeverWrapsAround) {
    PlotGeometry geometry = SquareGeometry;
    geometry.YLog = true;
    // Four decades share 400 pixels, so each takes 100: y = 10 lies 100 above the bottom at 450,
    // and pixel 250 is two decades up.
    geometry.YRange = {1, 10000};
    const PlotTransform transform(geometry);
    EXPECT_EQ(transform.WorldToPixel({25, 10}), QPoint(150, 350));
    EXPECT_EQ(transform.PixelToWorld({150, 250}), (TCoordinate{25, 100}));
    // Far more than an int can hold, so the pixel is limited to a large value on the correct side.
    // Zero on a log axis and an empty geometry have no answer, and the Try methods say so.
    EXPECT_GT(transform.WorldToPixel({1e300, 10}).x(), LargestPlotSize);
    EXPECT_FALSE(transform.TryWorldToPixel({25, 0}));
    EXPECT_FALSE(PlotTransform({}).TryPixelToWorld({1, 1}));
}

TTextSettings ScreenText(QPoint pixel) {
    TTextSettings text{.Text = TString("abcde"), .Anchor = TDTextAnchor(TTextAnchor::TheScreen)};
    text.SetPosition(pixel.x(), pixel.y(), SquareGeometry);
    return text;
}

TEST(Texts, ExtentFollowsTheAlignment) {
    using enum TextAlignment;
    RecordingCanvas canvas;
    TTextSettings text = ScreenText({100, 200});
    // The text measures 30 by 15 pixels and is placed at (100, 200). Centring takes 15 off x,
    // right alignment 30, and vertical centring takes 7 off y instead of 15.
    const std::pair<TextAlignment, QPoint> topLefts[] = {{BottomLeft, {100, 185}},
                                                         {Centred, {85, 185}},
                                                         {VCentred, {100, 193}},
                                                         {Right, {70, 185}},
                                                         {RightVCentred, {70, 193}}};
    for (const auto& [alignment, topLeft] : topLefts) {
        text.Alignment = alignment;
        text.UpdateExtent(canvas, SquareGeometry);
        EXPECT_EQ(text.Corners[0], topLeft);
        EXPECT_EQ(text.DistanceTo(topLeft + QPoint(15, 7)), 0);
    }

    text.Alignment = Rotated;
    text.SetAngle(std::numbers::pi / 2);
    text.UpdateExtent(canvas, SquareGeometry);
    EXPECT_THAT(text.Corners,
                ElementsAre(QPoint(85, 200), QPoint(85, 170), QPoint(100, 200), QPoint(100, 170)));
    // At 3 radians the text would stand almost on its head, so half a turn is added.
    text.SetAngle(3);
    EXPECT_EQ(text.Angle.Value, 3 + std::numbers::pi);
}

// A text that comes from elsewhere, such as a copy made in the page-true mode, must not go back to
// where it stood there when the mode ends.
TEST(Texts, AnAddedTextBringsNoPlaceOfAnotherPage) {
    RecordingCanvas canvas;
    PlotModel plot;
    plot.Layout(canvas, {500, 400});
    plot.SetWysiwyg(true, canvas, {500, 400});
    TTextSettings text = ScreenText({150, 200});
    const TextPlace elsewhere = ScreenText({10, 10}).Place();
    text.Kept = TTextSettings::KeptPlaces{elsewhere, text.Place()};
    plot.AddText(text);
    plot.SetWysiwyg(false, canvas, {500, 400});
    EXPECT_FALSE(plot.Texts.At(1).Place() == elsewhere);
}

TEST(Texts, TheEarlierOfTheNearestIsSelectedUnlessItIsUnselectable) {
    TTextList texts;
    EXPECT_FALSE(texts.SelectNearest({}));
    // The centres at -10 and 10 are equally near to the origin, so the earlier, text 2, is found.
    // Made unselectable, it yields nothing, and text 3 does not step in.
    for (const int x : {50, -10, 10}) texts.Add({.CentreX = x});
    EXPECT_EQ(texts.SelectNearest({}), 2);
    texts.At(2).TextType = 0;
    EXPECT_FALSE(texts.SelectNearest({}));
}

TEST(Texts, KeepTheirPlaceWhenTheLayoutChanges) {
    PlotGeometry page = SquareGeometry;
    page.XLeft = 100;
    page.Width = 950;
    page.XRange = {-100, 100};

    // Inside the plot area in proportion; in a margin at the same distance from it.
    for (const auto& [before, after] : {std::pair{150, 300}, {30, 80}, {460, 910}}) {
        TTextSettings text = ScreenText({before, 200});
        text.SetWysiwyg(true, page);
        EXPECT_EQ(text.PixelPoint(page), QPoint(after, 200));
        text.SetWysiwyg(false, SquareGeometry);
        EXPECT_TRUE(text == ScreenText({before, 200}));
    }

    // This text is tied to coordinates, and x = 25 is still on the axis of -100 to 100. On 30 to
    // 40 it is not, so it becomes a screen text. Its place comes from its old geometry: a quarter
    // of the way in, pixel 300 on the page.
    TTextSettings text{.X = 25, .Y = 50, .Geometry = SquareGeometry};
    text.ToScreenIfOutside(page);
    EXPECT_FALSE(text.IsOnScreen());
    page.XRange = {30, 40};
    text.ToScreenIfOutside(page);
    EXPECT_TRUE(text.IsOnScreen());
    EXPECT_EQ(text.PixelPoint(page), QPoint(300, 250));
}

}  // namespace
}  // namespace tarvone::testing
