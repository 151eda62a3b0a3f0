/*
 * Turns a plot into the bytes of a plot or settings file and back again. One set of Record
 * templates serves both directions, so the order of the calls in them is the file format, and
 * moving a line changes it. A FieldReader refuses bad flags, choices, counts and non-finite
 * numbers while it reads. The IsOffered functions then hold finished records against the dialogs'
 * bounds, as some checks relate several fields. The two With functions fill their own copy of the
 * plot and hand it out at the end, so an exception gives out no half-read plot.
 */
#include "plot/model/plot_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <limits>

#include "platform/binary_file.h"
#include "plot/model/dialog_limits.h"

// Each record is stated once, by a function that hands its fields in order to a FieldWriter or to
// a FieldReader.

namespace tarvone {
namespace {

constexpr int FontNameCapacity = 31;

// Has the same method names as FieldReader, so that a Record template compiles with either.
// Parameters that matter to the reader alone are accepted here and ignored.
class FieldWriter {
public:
    /// Without the view, only the work on a plot is written, to be compared with other work.
    explicit FieldWriter(bool withView = true) : withView_(withView) {}

    /// Fields that the view of a plot sets, or its layout measures: a window's size and zoom, the
    /// frames and extents placed in it.
    void View(const auto& fields) {
        if (withView_) fields();
    }

    void Byte(std::uint8_t value) { out_.Write(value); }
    void Flag(bool value) { Byte(value ? 1 : 0); }
    // Clamps instead of letting the cast wrap: 40000 is stored as 32767, not as -25536. A value
    // outside 16 bits therefore does not survive a round trip.
    void Int16(int value) {
        using Limits = std::numeric_limits<std::int16_t>;
        out_.Write(static_cast<std::int16_t>(std::clamp<int>(value, Limits::min(), Limits::max())));
    }
    void Int32(std::int32_t value) { out_.Write(value); }
    void Real(double value) { out_.Write(value); }
    void UncheckedReal(double value) { Real(value); }
    void Text(const QString& text) { out_.WriteLongString(text); }
    void FontName(const QString& name) { out_.WriteShortString(name, FontNameCapacity); }

    // `last` is what the reader checks against; writing stores the value as one byte whatever it
    // is.
    template <class Enumeration>
    void Choice(Enumeration value, Enumeration /*last*/) {
        Byte(static_cast<std::uint8_t>(value));
    }

    void Point(QPoint point) {
        Int16(point.x());
        Int16(point.y());
    }
    // Height goes before width, in 32 bits each, whereas a point is stored x first in 16 bits
    // each.
    void Size(QSize size) {
        Int32(size.height());
        Int32(size.width());
    }

    template <class Item>
    void Count(const NumberedList<Item>& list, int /*itemBytes*/) {
        Int32(list.Count());
    }

    // Refers to the writer's own buffer. The functions below return it by value, which copies it
    // before the writer is destroyed.
    const QByteArray& Bytes() const { return out_.Bytes(); }

private:
    bool withView_;
    BinaryWriter out_;
};

class FieldReader {
public:
    explicit FieldReader(QByteArray bytes) : in_(std::move(bytes)) {}

    // Runs the fields unconditionally, so bytes written without the view cannot be read back: the
    // reader would take the next fields for the left-out ones.
    void View(const auto& fields) { fields(); }

    void Byte(std::uint8_t& value) { value = in_.Read<std::uint8_t>(); }
    // A flag is a choice that ends with true, so a byte of 2 or more is refused instead of
    // counting as true.
    void Flag(bool& value) { Choice(value, true); }
    void Int16(int& value) { value = in_.Read<std::int16_t>(); }
    void Int32(std::int32_t& value) { value = in_.Read<std::int32_t>(); }
    // Refuses infinities and NaN, which would otherwise spread through the scales and pixel
    // positions computed from these numbers.
    void Real(double& value) {
        UncheckedReal(value);
        RequireFormat(std::isfinite(value));
    }
    /// For a number on which no drawing depends.
    void UncheckedReal(double& value) { value = in_.Read<double>(); }
    void Text(QString& text) { text = in_.ReadLongString(); }
    void FontName(QString& name) { name = in_.ReadShortString(FontNameCapacity); }

    // The stored byte is unsigned, so the upper bound is the one test needed. It relies on an
    // enumeration that counts from 0 without gaps: LogoCorner ends with TopRight, which is 3, so 3
    // is accepted and 4 refused.
    template <class Enumeration>
    void Choice(Enumeration& value, Enumeration last) {
        const auto stored = in_.Read<std::uint8_t>();
        RequireFormat(stored <= static_cast<std::uint8_t>(last));
        // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): checked just above
        value = static_cast<Enumeration>(stored);
    }

    void Point(QPoint& point) {
        Int16(point.rx());
        Int16(point.ry());
    }
    void Size(QSize& size) {
        Int32(size.rheight());
        Int32(size.rwidth());
    }

    // Replaces the list's old items with as many default ones as the file announces. The caller
    // then loops over the list and fills them in place, so this call has to come before that loop.
    template <class Item>
    void Count(NumberedList<Item>& list, int itemBytes) {
        list.Items().assign(in_.ReadCount(itemBytes), Item());
    }

private:
    BinaryReader in_;
};

/// A `Type` that is written (const) or read.
template <class T, class Type>
concept A = std::same_as<std::remove_const_t<T>, Type>;

void Flags(auto& file, auto& value) {
    file.Flag(value.Enabled);
    file.Flag(value.Visible);
}

// Stores the factor before the flag. Margins and the legend have these two the other way round and
// so write them out themselves.
void Scaling(auto& file, auto& value) {
    file.Real(value.ScaleFactor);
    file.Flag(value.Scaled);
}

/// A setting whose value is one of an enumeration that ends with `last`.
void Choice(auto& file, auto& setting, auto last) {
    Flags(file, setting);
    file.Choice(setting.Value, last);
}

// Goes through Choice with true as the last value, which gives three bytes: Enabled, Visible and
// the value.
void Record(auto& file, A<TBoolean> auto& value) {
    Choice(file, value, true);
}

void Record(auto& file, A<TDouble> auto& value) {
    Flags(file, value);
    file.Real(value.Value);
}

void Record(auto& file, A<TString> auto& value) {
    Flags(file, value);
    file.Text(value.Value);
}

void Record(auto& file, A<TDColor> auto& value) {
    Flags(file, value);
    file.Int32(value.Value);
}

// Reserved takes part like any other field: the 16 bits after the value belong to the record, and
// dropping them would shift all that follows.
void Record(auto& file, A<TInteger> auto& value) {
    Flags(file, value);
    file.Int16(value.IntValue);
    file.Int16(value.Reserved);
    Scaling(file, value);
}

void Record(auto& file, A<TUnitValue> auto& value) {
    Flags(file, value);
    file.Int16(value.UnitValue);
    file.Choice(value.UnitType, TUnitType::Pix);
    Scaling(file, value);
}

// Takes 39 bytes: 32 for the name with its length, 4 for the colour, 2 for the size and 1 for the
// style. A legend line adds a text of at least 4 bytes, which makes the 43 of
// SmallestRecord::LogoLine.
void Record(auto& file, A<Font> auto& font) {
    file.FontName(font.Name);
    file.Int32(font.Color);
    file.Int16(font.Size);
    file.Byte(font.Style);
}

void Record(auto& file, A<TDFont> auto& value) {
    Flags(file, value);
    Record(file, value.Value);
    Scaling(file, value);
}

void Record(auto& file, A<TLineStyle> auto& style) {
    Flags(file, style);
    Record(file, style.Width);
    Record(file, style.Color);
    Choice(file, style.PenStyle, psInsideFrame);
    Record(file, style.LineBetweenPoints);
}

void Record(auto& file, A<TMarginValue> auto& margin) {
    Flags(file, margin);
    Record(file, margin.PageOffset);
    // Flag before factor, unlike Scaling, and both ahead of the margin's value and unit.
    file.Flag(margin.Scaled);
    file.Real(margin.ScaleFactor);
    file.Int16(margin.MarginValue);
    file.Choice(margin.UnitType, TUnitType::Pix);
}

/// Several of the values above.
void Records(auto& file, auto&... values) {
    (Record(file, values), ...);
}

void Record(auto& file, A<TCurveLabel> auto& label) {
    Records(file, label.LabelFont, label.StringLength, label.NumDecimals, label.FrontText,
            label.BackText, label.LabelValue);
    Choice(file, label.CurveLabelType, TCurveLabelType::TextValue);
    Choice(file, label.LabelPos, TLabelPos::Outside);
    Choice(file, label.LabelEnd, TLabelEnd::Middle);
    Choice(file, label.LabelOrientation, TLabelOrientation::Ang);
    Records(file, label.TickLength, label.TickSpace);
}

void Record(auto& file, A<TCurve> auto& curve) {
    // When reading, this sizes the curve and the loop fills its points; when writing, the loop
    // just walks the points there are. Two reals make the 16 bytes of SmallestRecord::Point.
    file.Count(curve, SmallestRecord::Point);
    for (auto& point : curve) {
        file.Real(point.x);
        file.Real(point.y);
    }
    Record(file, curve.LineStyle);
    Record(file, curve.CurveLabel);
    file.Int16(curve.CurveType);
    file.Text(curve.CurveName);
    Records(file, curve.DisplayName, curve.NameFont);
}

// Takes 62 bytes: six pixel counts of 2, four limits of 8, two flags and two reals of 8. Height
// precedes width, and the upper limit of a range precedes the lower. The loops go over pointers so
// that the same lines can read into the fields.
void Record(auto& file, A<PlotGeometry> auto& g) {
    for (auto* pixels : {&g.XLeft, &g.XRight, &g.YTop, &g.YBottom, &g.Height, &g.Width}) {
        file.Int16(*pixels);
    }
    for (auto* limit : {&g.XRange.max, &g.XRange.min, &g.YRange.max, &g.YRange.min}) {
        file.Real(*limit);
    }
    file.Flag(g.XLog);
    file.Flag(g.YLog);
    file.Real(g.PixelsPerMmX);
    file.Real(g.PixelsPerMmY);
}

void Record(auto& file, A<TTextSettings> auto& text) {
    Record(file, text.Text);
    file.Int16(text.TextType);
    Records(file, text.Font, text.Angle);
    file.Choice(text.Alignment, TextAlignment::RightVCentred);
    file.Real(text.X);
    file.Real(text.Y);
    // Centre and corners are left out of PlotWorkBytes, as Layout works out the extents of texts
    // anew. The geometry further down is outside View and does count as work.
    file.View([&] {
        file.Int16(text.CentreX);
        file.Int16(text.CentreY);
        for (auto& corner : text.Corners) file.Point(corner);
    });
    Choice(file, text.Anchor, TTextAnchor::Coordinates);
    Record(file, text.Geometry);
}

void Record(auto& file, A<TLogoList> auto& logo) {
    file.Flag(logo.Scaled);
    file.Real(logo.ScaleFactor);
    file.Choice(logo.Corner, LogoCorner::TopRight);
    file.Int32(logo.FrameColor);
    file.Choice(logo.BrushStyle, bsDiagCross);
    file.Flag(logo.Visible);
    // The count stands after the legend's own settings, and each line has its font before its
    // text.
    file.Count(logo, SmallestRecord::LogoLine);
    for (auto& line : logo) {
        Record(file, line.Font);
        file.Text(line.Text);
    }
}

void Record(auto& file, A<TPrintSettings> auto& print) {
    Records(file, print.XLeft, print.XRight, print.YTop, print.YBottom, print.FramePlot,
            print.IndicateHoles);
    Choice(file, print.PaperOrientation, poLandscape);
}

void Record(auto& file, A<TLogLinAxis> auto& axis) {
    // The view's fields are spread over the record in several groups, because their places in the
    // file are fixed. Gathering them into one View call would change the format.
    file.View([&] {
        for (auto* edge : {&axis.FrameTop, &axis.FrameBottom, &axis.FrameLeft, &axis.FrameRight}) {
            file.Int16(*edge);
        }
    });
    Record(file, axis.AxisStyle);
    file.Choice(axis.Orientation, AxisOrientation::Y);

    file.View([&] {
        file.Int16(axis.BandLeft);
        file.Int16(axis.BandBottom);
    });
    Records(file, axis.SavedTitleMargin, axis.Title, axis.TitleFont, axis.TitleMargin);
    file.View([&] {
        // Layout overwrites both with the canvas's resolution, so their stored values need no
        // check for being finite.
        file.UncheckedReal(axis.PixelsPerMmX);
        file.UncheckedReal(axis.PixelsPerMmY);
    });

    Records(file, axis.SavedMajorTickLength, axis.SavedTickNumSpace, axis.SavedMinorTickLength,
            axis.cMax, axis.cMin, axis.AutoMaxMin, axis.MajorTickLength, axis.TickNumSpace,
            axis.MajorTickSpace, axis.MinorTickPrMajor, axis.MinorTickLength);
    Choice(file, axis.LabelType, TLabelType::Exponential);
    Records(file, axis.LabelNumDec, axis.LabelFont, axis.LabelMinor, axis.LabelMajor,
            axis.GridMajor, axis.GridMinor, axis.GridStyle);

    // The type comes last, long after the limits. Whether the limits suit a logarithmic axis can
    // therefore be judged only on the complete record, in IsOffered.
    Choice(file, axis.AxisType, TAxisType::Log);
}

void Record(auto& file, A<TPlotSettings> auto& s) {
    Records(file, s.XLeft, s.XRight, s.YTop, s.YBottom, s.DrawBorder);
    file.Flag(s.EditBackgroundColor);
    file.Int32(s.BackgroundColor);
    file.View([&] { file.Size(s.PlotSize); });
    file.Flag(s.FormatXAxisMode);
    file.Flag(s.FormatYAxisMode);
    file.View([&] {
        file.UncheckedReal(s.PixelsPerMmX);
        file.UncheckedReal(s.PixelsPerMmY);
        file.Flag(s.Wysiwyg);
        // Unlike the two resolutions above, the zoom must be finite: Layout passes the stored
        // value on to SetZoom.
        file.Real(s.Zoom);
    });
    file.Int32(s.CurveSelectColor);
    file.View([&] {
        file.Int16(s.KeyIntX);
        file.Int16(s.KeyIntY);
    });
    for (auto* flag : {&s.DisplayCurveNames, &s.CoordinateMode, &s.CurveChangeColor,
                       &s.CursorMaxMin, &s.TextChangeFormat}) {
        file.Flag(*flag);
    }
}

/// The blocks that only a plot file has.
void ContentBlocks(auto& file, auto& plot) {
    // The reader checks this count against the bytes left, using the smallest size of a curve. A
    // change to the fields of a curve, text or legend line must be carried over to SmallestRecord;
    // a size that is too large there would refuse good files.
    file.Count(plot.Curves, SmallestRecord::Curve);
    for (auto& curve : plot.Curves) Record(file, curve);
    file.Count(plot.Texts, SmallestRecord::Text);
    for (auto& text : plot.Texts) Record(file, text);
    Record(file, plot.Logo);
}

/// The blocks that end both kinds of file.
void SettingsBlocks(auto& file, auto& plot, auto& extraValues) {
    Record(file, plot.PrintSettings);
    Record(file, plot.XAxis);
    Record(file, plot.YAxis);
    Record(file, plot.PlotSettings);
    // The number of extra values is not stored. A reader must pass as many as the writer did,
    // since the span's length alone decides how many are read.
    for (auto& value : extraValues) file.UncheckedReal(value);
}

// Whether a dialog could have given the values that dialog_limits.h bounds.

bool IsOffered(const Font& font) {
    return FontSizeBounds.Holds(font.Size);
}

bool IsOffered(const TDFont& font) {
    return IsOffered(font.Value);
}

// The bound applies to the bare number, whatever its unit: 100 is the most in mm as well as in
// pixels.
bool IsOffered(const TUnitValue& length) {
    return LengthBounds.Holds(length.UnitValue);
}

// The extra width raises the upper bound only. An axis or grid line may have 0 to 30 pixels; a
// curve, with LabelledLineExtraWidth, 0 to 31.
bool IsOffered(const TLineStyle& style, int extraWidth = 0) {
    const Bounds widths{LineWidthBounds.min, LineWidthBounds.max + extraWidth};
    return widths.Holds(style.Width.IntValue);
}

bool IsOffered(const TLogLinAxis& axis) {
    const bool lengths =
        std::ranges::all_of(std::array{&axis.TitleMargin, &axis.MajorTickLength,
                                       &axis.MinorTickLength, &axis.TickNumSpace},
                            [](const TUnitValue* length) { return IsOffered(*length); });
    // Limits without a logarithm are refused on a logarithmic axis only; a linear one may well run
    // from -5 to 5. The width is tested as well because two finite limits can lie too far apart:
    // from -1e308 to 1e308 the difference overflows to infinity.
    const bool hasLogarithms = IsLogLimit(axis.cMin.Value) && IsLogLimit(axis.cMax.Value);
    return lengths && (hasLogarithms || !axis.IsLog()) && HasFiniteWidth(axis.Limits()) &&
           IsOffered(axis.AxisStyle) && IsOffered(axis.GridStyle) && IsOffered(axis.TitleFont) &&
           IsOffered(axis.LabelFont) && MinorTicksBounds.Holds(axis.MinorTickPrMajor.IntValue) &&
           DecimalsBounds.Holds(axis.LabelNumDec.IntValue);
}

bool IsOffered(const TCurve& curve) {
    const TCurveLabel& label = curve.CurveLabel;
    return IsOffered(curve.LineStyle, LabelledLineExtraWidth) && IsOffered(curve.NameFont) &&
           IsOffered(label.LabelFont) && IsOffered(label.TickLength) &&
           IsOffered(label.TickSpace) &&
           SignificantDigitsBounds.Holds(label.StringLength.IntValue) &&
           DecimalsBounds.Holds(label.NumDecimals.IntValue);
}

bool IsOffered(const TTextSettings& text) {
    return IsOffered(text.Font);
}

bool IsOffered(const LogoLine& line) {
    return IsOffered(line.Font);
}

// Margins are tested against zero alone, because a layout may have widened them past LengthBounds.
// PutRight cuts them down once the checks have passed.
bool IsOffered(const TPlotSettings& settings) {
    return std::ranges::all_of(
               settings.Margins(),
               [](const TMarginValue* margin) { return margin->MarginValue >= 0; }) &&
           CursorStepBounds.Holds(settings.KeyIntX) && CursorStepBounds.Holds(settings.KeyIntY);
}

/// The page set-up brings the margins within what the current sheet leaves (TPrintSettings::
/// KeepOnPage), but none below zero or beyond any paper.
bool IsOffered(const TPrintSettings& print) {
    const Bounds paper{0, LongestPaperSideMm()};
    return std::ranges::all_of(
        print.Margins(), [&](const TInteger* margin) { return paper.Holds(margin->IntValue); });
}

// An empty list passes, so a plot without curves, texts or legend lines is accepted.
template <class Item>
bool AllOffered(const NumberedList<Item>& list) {
    return std::ranges::all_of(list, [](const Item& item) { return IsOffered(item); });
}

/// The axis dialog puts the limits in order, so a file may have them either way round.
void PutInOrder(TLogLinAxis& axis) {
    // Limits of 10 and 2 become 2 and 10. Only the two values change places; the flags stored with
    // them stay.
    if (axis.cMin.Value > axis.cMax.Value) std::swap(axis.cMin.Value, axis.cMax.Value);
}

/// The plot-format dialog shows a wider margin as the widest that it offers. A layout then widens
/// it again as far as the labels need.
void PutRight(TPlotSettings& settings) {
    for (TMarginValue* margin : settings.Margins()) {
        // A margin of 140 becomes 100 and one of 20 stays. Negative margins have been refused by
        // then, so an upper cut is enough.
        margin->MarginValue = std::min(margin->MarginValue, LengthBounds.max);
    }
}

void ReadContentBlocks(FieldReader& file, PlotModel& plot) {
    ContentBlocks(file, plot);
    // Runs before the settings blocks are read, so a bad curve, text or legend line ends the
    // reading here.
    RequireFormat(AllOffered(plot.Curves) && AllOffered(plot.Texts) && AllOffered(plot.Logo));
}

void ReadSettingsBlocks(FieldReader& file, PlotModel& plot, std::span<double> extraValues) {
    // The extra values are read into a vector of the same length and copied out as the last step,
    // so the caller's span keeps its contents when a read or a check throws.
    std::vector<double> values(extraValues.size());
    SettingsBlocks(file, plot, values);
    // The orientation is part of each axis record, so a file could hold the same one twice or the
    // two exchanged. The rest of the program relies on XAxis being the X axis; Autoscale, for one,
    // picks the coordinate by IsX.
    RequireFormat(plot.XAxis.IsX() && !plot.YAxis.IsX());
    RequireFormat(IsOffered(plot.XAxis) && IsOffered(plot.YAxis) && IsOffered(plot.PlotSettings) &&
                  IsOffered(plot.PrintSettings));
    // The corrections come after the checks, so that they tidy accepted values and do not hide
    // refused ones.
    PutInOrder(plot.XAxis);
    PutInOrder(plot.YAxis);
    PutRight(plot.PlotSettings);
    std::ranges::copy(values, extraValues.begin());
}

}  // namespace

QByteArray PlotFileBytes(const PlotModel& plot, std::span<const double> extraValues) {
    FieldWriter file;
    ContentBlocks(file, plot);
    SettingsBlocks(file, plot, extraValues);
    return file.Bytes();
}

// Serves for comparison only: without the view's fields and extra values the bytes are no plot
// file, and WithPlotFile cannot read them.
QByteArray PlotWorkBytes(const PlotModel& plot) {
    FieldWriter file(false);
    const std::span<const double> noExtraValues;
    ContentBlocks(file, plot);
    SettingsBlocks(file, plot, noExtraValues);
    return file.Bytes();
}

QByteArray SettingsFileBytes(const PlotModel& plot, std::span<const double> extraValues) {
    FieldWriter file;
    SettingsBlocks(file, plot, extraValues);
    return file.Bytes();
}

// Content before settings, as in PlotFileBytes; the second call carries on at the byte where the
// first one stopped.
PlotModel WithPlotFile(PlotModel plot, QByteArray bytes, std::span<double> extraValues) {
    FieldReader file(std::move(bytes));
    ReadContentBlocks(file, plot);
    ReadSettingsBlocks(file, plot, extraValues);
    return plot;
}

// Reads no content blocks, so the curves, texts and legend of the plot passed in come back
// unchanged.
PlotModel WithSettingsFile(PlotModel plot, QByteArray bytes, std::span<double> extraValues) {
    FieldReader file(std::move(bytes));
    ReadSettingsBlocks(file, plot, extraValues);
    return plot;
}

}  // namespace tarvone
