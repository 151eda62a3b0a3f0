#include "plot/model/axis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/number_text.h"
#include "platform/numbers.h"

namespace tarvone {
namespace {

constexpr int LabelPrecision = 18;
constexpr int LabelBandPadding = 2;  // pixels
constexpr int MajorStepsPerRange = 10;

/// The limits of a logarithmic axis are these times a power of ten.
constexpr std::array LogStepFactors{1.0, 2.0, 5.0, 10.0};

/// How near, relatively, a value may lie to such a limit to count as on it: a range computed as
/// 0.49999999999 to 50.00000001 is taken as 0.5 to 50, not as 0.2 to 100.
constexpr double LogStepTolerance = 1e-9;

double WidenedMax(double min) {
    return std::max(min + AxisResolution, std::nextafter(min, std::numeric_limits<double>::max()));
}

int TickAndGap(const TAxisTickGrid& axis, double pixelsPerMm) {
    return axis.MajorTickLength.Pixels(pixelsPerMm) + axis.TickNumSpace.Pixels(pixelsPerMm);
}

/// The greatest limit of a logarithmic axis at or below `value` (> 0), or the least at or above.
double LogStep(double value, bool upward) {
    const int n = SplitDecade(value).n;
    // Dividing by an exact power of ten gives the double nearest to a limit such as 5e-6.
    const auto times = [n](double factor) {
        return n < 0 ? factor / Power10(-n) : factor * Power10(n);
    };
    double below = times(1);
    for (const double factor : LogStepFactors) {
        const double step = times(factor);
        if (upward && step >= value * (1 - LogStepTolerance)) return step;
        if (step <= value * (1 + LogStepTolerance)) below = step;
    }
    return below;
}

}  // namespace

Range OrderedRange(Range range) {
    const auto [low, high] = std::minmax(range.min, range.max);
    return {low, std::max(high, WidenedMax(low))};
}

Range LogOutwardRange(Range extent) {
    double low = LogStep(extent.min, false);
    if (!IsLogLimit(low)) low = extent.min;
    double high = LogStep(extent.max, true);
    // A single value that is itself such a limit reaches up to the next one.
    if (high <= low) high = LogStep(low * (1 + 2 * LogStepTolerance), true);
    if (!std::isfinite(high) || high <= low) high = extent.max;
    return {low, high};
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
    const bool hasLogarithms = IsLogLimit(cMin.Value) && IsLogLimit(cMax.Value);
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
