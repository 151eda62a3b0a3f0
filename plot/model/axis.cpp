#include "plot/model/axis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/number_text.h"

namespace tarvone {
namespace {

constexpr int LabelPrecision = 18;
constexpr int LabelBandPadding = 2;  // pixels
constexpr int MajorStepsPerRange = 10;

double WidenedMax(double min) {
    return std::max(min + AxisResolution, std::nextafter(min, std::numeric_limits<double>::max()));
}

int TickAndGap(const TAxisTickGrid& axis, double pixelsPerMm) {
    return axis.MajorTickLength.Pixels(pixelsPerMm) + axis.TickNumSpace.Pixels(pixelsPerMm);
}

}  // namespace

Range OrderedRange(Range range) {
    const auto [low, high] = std::minmax(range.min, range.max);
    return {low, std::max(high, WidenedMax(low))};
}

bool TAxisTitle::HasTitle() const {
    return !RemoveBlanks(Title.Value).isEmpty();
}

void TAxisTickGrid::SetRange(Range range) {
    cMin.Value = range.min;
    cMax.Value = range.max;
    const double width = std::abs(range.max - range.min);
    MajorTickSpace.Value = std::isfinite(width) ? width / MajorStepsPerRange : 0;
}

void TAxisTickGrid::Autoscale(Range range) {
    if (std::abs(range.max - range.min) < AxisResolution) range.max = WidenedMax(range.min);
    SetRange(range);
    MinorTickPrMajor.IntValue = 1;
}

QString TAxisTickGrid::LabelText(double value) const {
    const int decimals = LabelNumDec.ScaledValue();
    return LabelType.Value == TLabelType::Fixed ? FormatFixed(value, LabelPrecision, decimals)
                                                : FormatExponential(value, decimals);
}

int TAxisTickGrid::LabelBandWidth(Canvas& canvas) const {
    LabelFont.ApplyToCanvas(canvas);
    const int widest =
        std::max(canvas.TextWidth(LabelText(cMax.Value)), canvas.TextWidth(LabelText(cMin.Value)));
    return widest + TickAndGap(*this, PixelsPerMmX) + LabelBandPadding;
}

int TAxisTickGrid::LabelBandHeight(Canvas& canvas) const {
    LabelFont.ApplyToCanvas(canvas);
    return canvas.TextHeight() + TickAndGap(*this, PixelsPerMmY);
}

void TAxisTickGrid::SetWysiwyg(bool on) {
    TitleFont.Scaled = LabelFont.Scaled = TitleMargin.Scaled = on;
    MajorTickLength.Scaled = MinorTickLength.Scaled = TickNumSpace.Scaled = on;
}

void TAxisTickGrid::SetZoom(double zoom) {
    TitleFont.ScaleFactor = LabelFont.ScaleFactor = TitleMargin.ScaleFactor = zoom;
    MajorTickLength.ScaleFactor = MinorTickLength.ScaleFactor = TickNumSpace.ScaleFactor = zoom;
}

void TAxisTickGrid::PrepareForPrint() {
    for (TUnitValue* length : {&TitleMargin, &MajorTickLength, &MinorTickLength, &TickNumSpace}) {
        length->ConvertToMm(PixelsPerMmAcross());
    }
}

void TLogLinAxis::SetAxisType(TAxisType type) {
    const bool hasLogarithms = cMin.Value > AxisResolution && cMax.Value > AxisResolution;
    AxisType.Value = hasLogarithms ? type : TAxisType::Linear;
}

bool TLogLinAxis::HasRange() const {
    // As a sum, so that a range that was widened to the resolution passes in spite of rounding.
    const auto [low, high] = std::minmax(cMin.Value, cMax.Value);
    return high >= WidenedMax(low);
}

void TLogLinAxis::MakeDrawable() {
    if (!HasRange()) cMax.Value = WidenedMax(cMin.Value);
    SetAxisType(AxisType.Value);
    if (IsLog() && std::ranges::count(MinorTickChoices, MinorTickPrMajor.ScaledValue()) == 0) {
        MinorTickPrMajor.IntValue = DefaultLogMinorTicks;
    }
}

bool TLogLinAxis::FitMargin(Canvas& canvas, TPlotSettings& settings) const {
    TMarginValue& margin = IsX() ? settings.YBottom : settings.XLeft;
    margin.SyncScaled();

    int need = IsX() ? LabelBandHeight(canvas) : LabelBandWidth(canvas);
    if (HasTitle()) {
        TitleFont.ApplyToCanvas(canvas);
        need += canvas.TextHeight() + TitleMargin.Pixels(PixelsPerMmAcross());
    }
    if (margin.ValuePixels() >= need) return false;
    margin.SetPixels(Round(need / margin.Factor()));
    return true;
}

void TLogLinAxis::Place(Canvas& canvas, const QRect& frame) {
    FrameTop = frame.top();
    FrameBottom = frame.bottom();
    FrameLeft = frame.left();
    FrameRight = frame.right();
    if (IsX()) {
        BandBottom = FrameBottom + LabelBandHeight(canvas);
    } else {
        BandLeft = FrameLeft - LabelBandWidth(canvas);
    }
}

}  // namespace tarvone
