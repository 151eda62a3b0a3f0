/*
 * Pins down the byte layout of plot files and settings files, and what the reader makes of unusual
 * ones. Small builders turn single values into bytes, larger ones join them into records, and
 * PlotBytes and StoredPlot give the same plot once as bytes and once as a model. The first test
 * compares the two in both directions, so a change to one needs the matching change to the other.
 * Later tests measure the smallest records, damage bytes or write models with extreme values, and
 * check whether the reader refuses, corrects or accepts them and whether accepted plots can be
 * drawn.
 */
#include "plot/model/plot_file.h"

#include <QDataStream>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "plot/render/plot_drawing.h"
#include "tests/plot/sample_plot.h"
#include "tests/support/recording_canvas.h"

namespace tarvone::testing {
namespace {

// Records put together by hand, after docs/file-formats.md.

template <class Number>
QByteArray Raw(std::initializer_list<Number> values) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // QDataStream is big-endian by default, so without this every number wider than a byte would
    // come out reversed.
    stream.setByteOrder(QDataStream::LittleEndian);
    for (const Number value : values) stream << value;
    return bytes;
}

// Naming the number type fixes the width: I16({1, 2}) gives the four bytes 01 00 02 00, whereas a
// plain Raw({1, 2}) would deduce int and give eight.
constexpr auto U8 = Raw<quint8>;
constexpr auto I16 = Raw<qint16>;
constexpr auto I32 = Raw<qint32>;
constexpr auto F64 = Raw<double>;

// Two flags that precede a value. The first is its Enabled: the back text of the curve label is
// stored with 0, 1 and has Enabled false in StoredCurve.
const QByteArray On = U8({1, 1});
const QByteArray Unscaled = F64({1}) + U8({0});

QByteArray Text(const QByteArray& text) {
    // The length counts bytes, and each character takes one: the "€" of StoredCurve is the single
    // byte 0x80, as in Windows-1252. "s=" becomes 02 00 00 00 73 3D.
    return I32({static_cast<int>(text.size())}) + text;
}
QByteArray Choice(quint8 value) {
    return On + U8({value});
}
QByteArray Integer(qint16 value) {
    // 15 bytes: two flags, two 16-bit numbers of which the second stays zero here, and the nine of
    // Unscaled.
    return On + I16({value, 0}) + Unscaled;
}
// Unit 0 is mm and 1 is Pix, so Length(4, 0) stands for a TickSpace of {4, TUnitType::mm}.
QByteArray Length(qint16 value, quint8 unit) {
    return On + I16({value}) + U8({unit}) + Unscaled;
}
QByteArray Times(qint16 size) {
    // The name fills 32 bytes whatever its length: a count, here 15, then the characters, padded
    // with zeros to 31. Colour, size and style bring a font to 39 bytes.
    return "\x0FTimes New Roman" + QByteArray(16, 0) + I32({0}) + I16({size}) + U8({0});
}
QByteArray FontValue(qint16 size) {
    return On + Times(size) + Unscaled;
}
// Colours hold red in their lowest byte, so 0xFF0000 is clBlue, while the logo's 0x0000FF is
// clRed.
QByteArray LineStyle(qint16 width, int color, quint8 pen) {
    return On + Integer(width) + On + I32({color}) + Choice(pen) + Choice(1);
}
// The value and unit that count stand at the end; the Length inside stays zero.
QByteArray Margin(qint16 value, quint8 unit) {
    return On + Length(0, 0) + U8({0}) + F64({1}) + I16({value}) + U8({unit});
}

QByteArray CurveBytes() {
    const QByteArray label = FontValue(8) + Integer(5) + Integer(2) + On + Text("s=") + U8({0, 1}) +
                             Text("\x80") + On + F64({1.75}) + Choice(2) + Choice(1) + Choice(0) +
                             Choice(1) + Length(8, 1) + Length(4, 0);
    // The points are a count followed by x and y in turn, so 2 and 1, 2, 3, 4 give (1, 2) and (3,
    // 4). The curve's name has no flags before it, but its display name has.
    return I32({2}) + F64({1, 2, 3, 4}) + LineStyle(2, 0xFF0000, 3) + label + I16({7}) +
           Text("Isentrops") + On + Text("shown") + FontValue(9);
}

QByteArray TextBytes() {
    // The centre 11, 12 goes before the four corners. Each range has its upper end first: 9, 1,
    // 80, 2 are {1, 9} and {2, 80} in StoredText.
    return On + Text("R134a") + I16({3}) + FontValue(12) + On + F64({3.0}) + U8({1}) +
           F64({30, 40}) + I16({11, 12, 1, 2, 3, 4, 5, 6, 7, 8}) + Choice(0) +
           I16({21, 22, 23, 24, 400, 600}) + F64({9, 1, 80, 2}) + U8({0, 1}) + F64({3.5, 3.25});
}

QByteArray LogoBytes() {
    // The count byte is a literal of its own because a hex escape takes in every hex digit after
    // it: in "\x05Arial" the A would join it and give 0x5A. The style byte 5 is fsBold |
    // fsUnderline.
    return U8({0}) + F64({1.5}) + U8({2}) + I32({0x0000FF}) + U8({6, 1}) + I32({1}) + "\x05" +
           QByteArray("Arial").leftJustified(31, 0) + I32({0x008000}) + I16({6}) + U8({5}) +
           Text("\xBA");
}

// The argument fills two bytes, one for which axis this is and one for its scale. StoredPlot makes
// Y the logarithmic axis, so 1 serves for both. The upper limit, 50, goes before the lower, 0.5.
QByteArray AxisBytes(quint8 orientation) {
    return I16({31, 32, 33, 34}) + LineStyle(1, 0, 0) + U8({orientation}) + I16({35, 36}) +
           Length(41, 0) + On + Text("p") + FontValue(11) + Length(4, 1) + F64({3.5, 3.25}) +
           Length(42, 0) + Length(43, 0) + Length(44, 0) + On + F64({50}) + On + F64({0.5}) +
           Choice(1) + Length(8, 1) + Length(25, 1) + On + F64({20}) + Integer(17) + Length(3, 0) +
           Choice(1) + Integer(3) + FontValue(7) + Choice(1) + Choice(0) + Choice(0) + Choice(1) +
           LineStyle(1, 0xC0C0C0, 2) + Choice(orientation);
}

QByteArray SettingsBytes() {
    const QByteArray print =
        Integer(10) + Integer(13) + Integer(11) + Integer(12) + Choice(0) + Choice(1) + Choice(0);
    // Margins go left, right, top, bottom, as in the print settings. The sizes 400, 600 are a
    // PlotSize of {600, 400}, so they are stored in reverse.
    const QByteArray plot = Margin(20, 0) + Margin(15, 1) + Margin(10, 0) + Margin(23, 0) +
                            Choice(0) + U8({1}) + I32({0x00FFFF, 400, 600}) + U8({0, 1}) +
                            F64({3.5, 3.25}) + U8({0}) + F64({2.25}) + I32({-3}) + I16({900, 2}) +
                            U8({1, 0, 1, 1, 0});
    return print + AxisBytes(0) + AxisBytes(1) + plot + F64({5, 1e5});
}

QByteArray PlotBytes() {
    // A plot file ends with exactly the bytes of a settings file, so one builder serves both.
    return I32({1}) + CurveBytes() + I32({1}) + TextBytes() + LogoBytes() + SettingsBytes();
}

TCurve StoredCurve() {
    TCurve curve = Labelled(CurveThrough({{1, 2}, {3, 4}}), "s=", TLabelEnd::First,
                            TLabelPos::Outside, TLabelOrientation::Horz);
    // Replaces the whole style, so width and pen have to be set after it.
    curve.LineStyle = TLineStyle(clBlue);
    curve.LineStyle.Width.IntValue = 2;
    curve.LineStyle.PenStyle.Value = psDashDot;
    TCurveLabel& label = curve.CurveLabel;
    label.LabelFont.Value.Size = 8;
    label.StringLength.IntValue = 5;
    label.NumDecimals.IntValue = 2;
    label.BackText.Value = "€";
    label.BackText.Enabled = false;
    label.LabelValue.Value = 1.75;
    label.CurveLabelType.Value = TCurveLabelType::TextValue;
    label.TickSpace = {4, TUnitType::mm};
    curve.CurveType = 7;
    curve.CurveName = "Isentrops";
    curve.DisplayName.Value = "shown";
    curve.NameFont.Value.Size = 9;
    return curve;
}

TTextSettings StoredText() {
    TTextSettings text{
        .Text = TString("R134a"),
        .TextType = 3,
        .Angle = TDouble(3.0),
        .Alignment = TextAlignment::Rotated,
        .Anchor = TDTextAnchor(TTextAnchor::TheScreen),
        .X = 30,
        .Y = 40,
        .Geometry = {21, 22, 23, 24, 400, 600, {1, 9}, {2, 80}, false, true, 3.5, 3.25},
        .Corners = {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        .CentreX = 11,
        .CentreY = 12};
    text.Font.Value.Size = 12;
    return text;
}

// Gives both axes the same values, as AxisBytes does. The numbers 31 to 36 and 41 to 44 all
// differ, so fields swapped by the writer or the reader would show.
void FillAsStored(TLogLinAxis& axis) {
    std::tie(axis.FrameTop, axis.FrameBottom, axis.FrameLeft, axis.FrameRight, axis.BandLeft,
             axis.BandBottom) = std::tuple(31, 32, 33, 34, 35, 36);
    std::tie(axis.SavedTitleMargin.UnitValue, axis.SavedMajorTickLength.UnitValue,
             axis.SavedTickNumSpace.UnitValue, axis.SavedMinorTickLength.UnitValue) =
        std::tuple(41, 42, 43, 44);
    axis.Title.Value = "p";
    axis.TitleFont.Value.Size = 11;
    axis.PixelsPerMmX = 3.5;
    axis.PixelsPerMmY = 3.25;
    axis.SetRange({0.5, 50});
    // Only the number is set: the axis must already have Pix as its unit for the bytes to hold
    // Length(25, 1).
    axis.TickNumSpace.UnitValue = 25;
    axis.MajorTickSpace.Value = 20;
    axis.MinorTickPrMajor.IntValue = 17;
    axis.MinorTickLength = {3, TUnitType::mm};
    axis.LabelType.Value = TLabelType::Exponential;
    axis.LabelNumDec.IntValue = 3;
    axis.LabelFont.Value.Size = 7;
    axis.AutoMaxMin.Value = axis.LabelMinor.Value = axis.GridMinor.Value = true;
    axis.LabelMajor.Value = false;
    axis.GridStyle.PenStyle.Value = psDot;
}

PlotModel StoredPlot() {
    // What the bytes hold but nothing here sets, such as the top plot margin of 10, has to come
    // from the model's defaults, so changing a default can break the comparison.
    PlotModel plot;
    plot.Curves.AddCopy(StoredCurve());
    plot.Texts.Items() = {StoredText()};
    plot.Logo.ScaleFactor = 1.5;
    plot.Logo.Corner = LogoCorner::BottomRight;
    plot.Logo.FrameColor = clRed;
    plot.Logo.BrushStyle = bsCross;
    plot.Logo.Visible = true;
    plot.Logo.AddLine({"º", {"Arial", clGreen, 6, fsBold | fsUnderline}});
    plot.PrintSettings = {.XLeft = TInteger(10),
                          .XRight = TInteger(13),
                          .YTop = TInteger(11),
                          .YBottom = TInteger(12),
                          .FramePlot = TBoolean(false),
                          .PaperOrientation = TDPrinterOrientation(poPortrait)};
    FillAsStored(plot.XAxis);
    FillAsStored(plot.YAxis);
    plot.YAxis.SetAxisType(TAxisType::Log);
    plot.PlotSettings = {.XLeft = TMarginValue(20),
                         .XRight = TMarginValue(15),
                         .YBottom = TMarginValue(23),
                         .DrawBorder = TBoolean(false),
                         .BackgroundColor = clYellow,
                         .PlotSize = {600, 400},
                         .FormatXAxisMode = false,
                         .PixelsPerMmX = 3.5,
                         .PixelsPerMmY = 3.25,
                         .Zoom = 2.25,
                         .KeyIntX = 900,
                         .KeyIntY = 2,
                         .DisplayCurveNames = true,
                         .CoordinateMode = false,
                         .TextChangeFormat = false};
    // TMarginValue(15) is given just the number, so the unit follows here; it is the 1 in
    // Margin(15, 1).
    plot.PlotSettings.XRight.UnitType = TUnitType::Pix;
    return plot;
}

using Extras = std::array<double, 2>;
constexpr Extras StoredExtras{5, 1e5};

TEST(PlotFile, IsWrittenAndReadAsDocumented) {
    // Checks the hand-made bytes themselves: 69 for the print settings, 386 for each axis plus one
    // for its title "p", 168 for the plot settings and 16 for the two extras, 1027 in all.
    EXPECT_EQ(SettingsBytes().size(), 69 + 2 * (386 + 1) + 168 + 16);
    EXPECT_EQ(PlotFileBytes(StoredPlot(), StoredExtras).toHex(), PlotBytes().toHex());
    EXPECT_EQ(SettingsFileBytes(StoredPlot(), StoredExtras).toHex(), SettingsBytes().toHex());

    Extras extras{};
    // Reading starts from a plot that already has contents, so equality also shows that nothing of
    // the sample survives.
    EXPECT_TRUE(WithPlotFile(SamplePlot(), PlotBytes(), extras) == StoredPlot());
    EXPECT_EQ(extras, StoredExtras);

    // A settings file restyles the plot but must leave its curves alone.
    const PlotModel restyled = WithSettingsFile(SamplePlot(), SettingsBytes(), {});
    EXPECT_TRUE(restyled.YAxis == StoredPlot().YAxis);
    EXPECT_TRUE(restyled.Curves == SamplePlot().Curves);
}

/// What one empty item adds to a file is the least that the reader expects of each item counted.
TEST(PlotFile, EachListIsCountedInItsSmallestRecords) {
    // Measures by difference, so that the counts, the settings and everything else both files
    // share cancel out.
    const auto addedBy = [](const std::function<void(PlotModel&)>& add) {
        PlotModel plot;
        const qsizetype before = PlotFileBytes(plot, {}).size();
        add(plot);
        return PlotFileBytes(plot, {}).size() - before;
    };
    EXPECT_EQ(addedBy([](PlotModel& plot) { plot.Curves.Items().resize(1); }),
              SmallestRecord::Curve);
    // Takes off the empty curve's own bytes, which leaves one point. At counts from 1.
    EXPECT_EQ(addedBy([](PlotModel& plot) {
                  plot.Curves.Items().resize(1);
                  plot.Curves.At(1).AddPoint(1, 2);
              }) - SmallestRecord::Curve,
              SmallestRecord::Point);
    EXPECT_EQ(addedBy([](PlotModel& plot) { plot.Texts.Items().resize(1); }), SmallestRecord::Text);
    EXPECT_EQ(addedBy([](PlotModel& plot) { plot.Logo.Items().resize(1); }),
              SmallestRecord::LogoLine);
}

TEST(PlotFile, TheSmallestRecordsPassTheCheckOfTheirCount) {
    PlotModel plot;
    // With a single item, the bytes after the list could hide a smallest size that is set too
    // high. With 2000, one byte too many in each asks for 2000 more than the list holds.
    plot.Curves.Items().resize(2000);
    EXPECT_EQ(WithPlotFile({}, PlotFileBytes(plot, {}), {}).Curves.Count(), 2000);
    plot = {};
    plot.Texts.Items().resize(2000);
    EXPECT_EQ(WithPlotFile({}, PlotFileBytes(plot, {}), {}).Texts.Count(), 2000);
    plot = {};
    plot.Logo.Items().resize(2000);
    EXPECT_EQ(WithPlotFile({}, PlotFileBytes(plot, {}), {}).Logo.Count(), 2000);
}

TEST(PlotFile, DamageIsAWrongFormatAndFillsNothing) {
    const QByteArray good = PlotBytes();
    // Overwrites the first match of before with as many bytes as after has, so the file keeps its
    // length and a shorter after changes only the start of the match. The pattern must occur in
    // the file.
    const auto replaced = [&](const QByteArray& before, const QByteArray& after) {
        return QByteArray(good).replace(good.indexOf(before), after.size(), after);
    };
    // In turn: the curve count; a point count whose 2^27 times 16 bytes is 2^31, one more than a
    // signed 32-bit number holds; the second point's x; the X axis maximum; an unknown pen; an X
    // axis marked as Y; and a font name longer than its 31 characters.
    std::vector<QByteArray> damaged{
        replaced(I32({1}), I32({0x7FFFFFFF})),
        replaced(I32({2}), I32({1 << 27})),
        replaced(F64({3, 4}), F64({NAN})),
        replaced(F64({50}), F64({INFINITY})),
        replaced(LineStyle(2, 0xFF0000, 3), LineStyle(2, 0xFF0000, 7)),
        replaced(AxisBytes(0), AxisBytes(1)),
        replaced(Times(8), U8({32})),
    };
    // Adds every shorter beginning of the file, from no bytes up to all but the last.
    for (qsizetype size = 0; size < good.size(); ++size) damaged.push_back(good.first(size));

    Extras extras{};
    for (const QByteArray& bytes : damaged) {
        EXPECT_THROW(WithPlotFile({}, bytes, extras), FileError) << bytes.size();
    }
    // The attempts share one array, so a refused file that had filled it at any point would show
    // here.
    EXPECT_EQ(extras, Extras{});
}

TEST(PlotFile, AnInvertedRangeIsPutInOrderAsTheAxisDialogDoes) {
    PlotModel plot = SamplePlot();
    plot.XAxis.SetRange({600, 100});
    plot.YAxis.SetRange({50, 0.5});
    // Both kinds of file must sort the limits, and the Y axis must stay logarithmic.
    for (const bool settingsOnly : {false, true}) {
        const PlotModel read = settingsOnly ? WithSettingsFile({}, SettingsFileBytes(plot, {}), {})
                                            : WithPlotFile({}, PlotFileBytes(plot, {}), {});
        EXPECT_EQ(read.XAxis.Limits(), (Range{100, 600}));
        EXPECT_EQ(read.YAxis.Limits(), (Range{0.5, 50}));
        EXPECT_TRUE(read.YAxis.IsLog());
    }
}

TEST(PlotFile, AValueThatNoDialogOffersIsAWrongFormat) {
    using Damage = std::function<void(PlotModel&)>;
    const auto font = [](int size) {
        return [size](PlotModel& plot) { plot.YAxis.LabelFont.Value.Size = size; };
    };
    const auto tick = [](int length) {
        return [length](PlotModel& plot) { plot.XAxis.MajorTickLength.UnitValue = length; };
    };
    const auto width = [](int pixels) {
        return [pixels](PlotModel& plot) { plot.Curves.At(1).LineStyle.Width.IntValue = pixels; };
    };
    // The smaller limit decides, whichever comes first: {0.5, -5} is refused because it starts at
    // -5 once in order.
    const auto logRange = [](double min, double max) {
        return [=](PlotModel& plot) { plot.YAxis.SetRange({min, max}); };
    };
    // The flag tells whether the reader must accept the value. Many cases come in pairs on either
    // side of a limit, such as font sizes 512 and 513 or a curve width of 31 and 32.
    const std::pair<Damage, bool> cases[] = {
        {font(512), true},
        {font(32767), false},
        {font(0), false},
        {[](PlotModel& plot) { plot.Texts.At(1).Font.Value.Size = 600; }, false},
        {[](PlotModel& plot) { plot.Logo.At(1).Font.Size = 1000; }, false},
        {[](PlotModel& plot) { plot.Curves.At(2).NameFont.Value.Size = -8; }, false},
        {[](PlotModel& plot) { plot.Curves.At(1).CurveLabel.LabelFont.Value.Size = 0; }, false},
        {[](PlotModel& plot) { plot.XAxis.TitleFont.Value.Size = 513; }, false},
        {tick(100), true},
        {tick(32767), false},
        {tick(-1), false},
        {[](PlotModel& plot) {
             plot.YAxis.TitleMargin = {120, TUnitType::Pix};
         },
         false},
        {[](PlotModel& plot) { plot.Curves.At(3).CurveLabel.TickSpace.UnitValue = 101; }, false},
        {width(31), true},  // a labelled member of a family that is styled 30 wide
        {width(32), false},
        {[](PlotModel& plot) { plot.XAxis.GridStyle.Width.IntValue = 31; }, false},
        {[](PlotModel& plot) { plot.YAxis.LabelNumDec.IntValue = 22; }, false},
        {[](PlotModel& plot) { plot.YAxis.MinorTickPrMajor.IntValue = 101; }, false},
        {[](PlotModel& plot) { plot.Curves.At(1).CurveLabel.StringLength.IntValue = 24; }, false},
        {[](PlotModel& plot) { plot.Curves.At(1).CurveLabel.NumDecimals.IntValue = 22; }, false},
        {[](PlotModel& plot) { plot.PlotSettings.XLeft.MarginValue = 2000; }, true},
        {[](PlotModel& plot) { plot.PlotSettings.YTop.MarginValue = -5; }, false},
        {[](PlotModel& plot) { plot.PrintSettings.YBottom.IntValue = -1; }, false},
        {[](PlotModel& plot) { plot.PrintSettings.XLeft.IntValue = 1000; }, true},
        {[](PlotModel& plot) { plot.PrintSettings.XLeft.IntValue = 32767; }, false},
        {[](PlotModel& plot) { plot.PlotSettings.KeyIntX = 32767; }, true},  // zoomed in
        {[](PlotModel& plot) { plot.PlotSettings.KeyIntX = -32768; }, false},
        {[](PlotModel& plot) { plot.PlotSettings.KeyIntX = 0; }, false},
        {[](PlotModel& plot) { plot.PlotSettings.KeyIntY = 0; }, false},
        {logRange(AxisResolution, 1), true},
        {logRange(0.5, -5), false},  // in either order
        {[](PlotModel& plot) {
             // The width of 1.7e308 still fits a double, whose largest value is about 1.8e308.
             plot.XAxis.SetRange({-1e308, 0.7e308});
         },
         true},
        {[](PlotModel& plot) {
             // Here the width would be 3.4e308, which overflows to infinity.
             plot.XAxis.SetRange({-1.7e308, 1.7e308});
         },
         false},  // no width
        {logRange(0.5, 0), false},
        {logRange(0, 50), false},
        {logRange(-1, 50), false},
        {logRange(0.99 * AxisResolution, 50), false},
    };
    // The lambdas have no names, so a failure prints k, the case's position in the table counted
    // from 0.
    for (int k = 0; const auto& [damage, offered] : cases) {
        PlotModel plot = SamplePlot();
        damage(plot);
        Extras extras{};
        const auto read = [&] {
            // The file carries nonzero extras, so extras that are still zero after a refusal show
            // that none were handed over.
            return WithPlotFile({}, PlotFileBytes(plot, StoredExtras), extras);
        };
        if (offered) {
            EXPECT_NO_THROW(read()) << k;
        } else {
            EXPECT_THROW(read(), FileError) << k;
            EXPECT_EQ(extras, Extras{}) << k;
        }
        ++k;
    }
}

TEST(PlotFile, AMarginBeyondWhatTheDialogsOfferIsPutRightAsTheyWould) {
    PlotModel plot = SamplePlot();
    // This margin is cut to the limit by reading alone, whereas the print margins are checked
    // after KeepOnPage, which is given the page.
    plot.PlotSettings.XLeft.MarginValue = 32767;
    plot.PrintSettings.XLeft.IntValue = 1000;
    plot.PrintSettings.YTop.IntValue = 0;
    const PlotModel read = WithPlotFile({}, PlotFileBytes(plot, {}), {});
    EXPECT_EQ(read.PlotSettings.XLeft.MarginValue, LengthBounds.max);

    // An A4 sheet with strips of 5 mm, as the page set-up shows it.
    const PrintPageLayout page{.PhysWidthMm = 210,
                               .PhysHeightMm = 297,
                               .PageWidthMm = 200,
                               .PageHeightMm = 287,
                               .LeftMm = 5,
                               .RightMm = 5,
                               .TopMm = 5,
                               .BottomMm = 5};
    TPrintSettings print = read.PrintSettings;
    // The top margin of 0 lies within the 5 mm strip and comes out as 6; the left one of 1000
    // comes down to 190, less than the 200 mm between the strips.
    print.KeepOnPage(page);
    EXPECT_EQ(print.XLeft.IntValue, 190);
    EXPECT_EQ(print.YTop.IntValue, 6);
}

TEST(PlotFile, WhateverIsAcceptedCanBeDrawn) {
    const QByteArray good = PlotBytes();
    int accepted = 0;
    // Each pattern is laid over every byte position, not just where a number starts, so it also
    // hits counts, flags and halves of neighbouring values.
    for (const QByteArray& damage : {I16({32767}), I16({-32768}), F64({0}), F64({-1.7e308})}) {
        for (qsizetype at = 0; at + damage.size() <= good.size(); ++at) {
            PlotModel plot;
            try {
                plot = WithPlotFile({}, QByteArray(good).replace(at, damage.size(), damage), {});
            } catch (const FileError&) {
                // A refusal is a valid outcome here, but any other exception fails the test.
                continue;
            }
            ++accepted;
            RecordingCanvas canvas;
            plot.Layout(canvas, {600, 400});
            DrawPlotOn(canvas, plot);
            for (const auto& line : canvas.lines) {
                // The sum of |x| and |y| is not finite as soon as either is infinite or NaN. The
                // assertion stops at the first such line and prints the position of the damage.
                ASSERT_TRUE(std::isfinite(line.points.back().manhattanLength())) << at;
            }
        }
    }
    // Without this the test would also pass if the reader refused everything and nothing was ever
    // drawn.
    EXPECT_GT(accepted, 1000);
}

}  // namespace
}  // namespace tarvone::testing
