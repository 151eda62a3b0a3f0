/*
 * Builds an empty, styled curve for each family and decides which values get a line and which
 * lines a label. The styles pass a small set of label options through one common function, and a
 * generator then adds points and the label's value to its own copy. Volumes repeat their pattern
 * in every decade, so they are split into a mantissa and a power of ten before they are looked up.
 */
#include "app/logph/families.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/diagram/diagram_style.h"
#include "app/logph/drawing.h"

namespace tarvone {
namespace {

using enum TLabelEnd;
using enum TLabelOrientation;

// DrawLegend starts its rows the same 4 pixels below the frame, so the two change together.
constexpr int ShortTick = 4;  // pixels

// A family names only what differs from these defaults. Designated initializers must follow the
// order of declaration, so moving a field breaks the styles that use it.
struct LabelLook {
    TLabelPos position = TLabelPos::Inside;
    TLabelEnd end = First;
    TLabelOrientation orientation = Ang;
    int digits = 5;
    int decimals = 0;
    const char* frontText = "";
    bool placeIsFixed = false;
};

TCurve Style(LogPhCurveType type, const QString& name, TColor color, const LabelLook& look) {
    TCurve style = FamilyCurve(type, name, color);
    TCurveLabel& label = style.CurveLabel;
    label.LabelPos.Value = look.position;
    label.LabelEnd.Value = look.end;
    label.LabelPos.Enabled = label.LabelEnd.Enabled = !look.placeIsFixed;
    label.LabelOrientation.Value = look.orientation;
    label.StringLength.IntValue = look.digits;
    label.NumDecimals.IntValue = look.decimals;
    label.FrontText.Value = look.frontText;
    return style;
}

/// A family whose labels stand level below the frame, where its lines begin.
TCurve LabelledBelow(LogPhCurveType type, const QString& name, TColor color, LabelLook look) {
    // Overrides position and orientation whatever the caller passed; the end is left alone and
    // must stay First for the label to stand at the start of the line.
    look.position = TLabelPos::Outside;
    look.orientation = Horz;
    TCurve style = Style(type, name, color, look);
    style.CurveLabel.TickLength.UnitValue = ShortTick;
    return style;
}

// Volumes are compared by their mantissa, from 100 to 1000.
constexpr double MantissaTolerance = 1e-6;

// 0.025 m³/kg is held as 250 with the exponent -4, and With(500) then gives 0.05.
struct Volume {
    double mantissa;
    int exponent;

    // The mantissa is set in the body because it is declared before the exponent: in the
    // initializer list it would be computed from an exponent not yet set.
    explicit Volume(double v) : exponent(SplitDecade(v).n - 2) { mantissa = v / Power10(exponent); }

    /// Dividing gives the double that the decimal names; multiplying by 0.001 does not.
    double With(int mark) const {
        return exponent < 0 ? mark / Power10(-exponent) : mark * Power10(exponent);
    }

    // Marks lie at least 25 apart, so a tolerance of 1 cannot confuse two. The lists hold 1000 as
    // well as 100, since rounding may leave a full decade at 999.9999.
    bool IsOneOf(std::initializer_list<int> marks) const {
        return std::ranges::any_of(marks, [&](int mark) { return std::abs(mantissa - mark) < 1; });
    }
};

// The lists must ascend for the binary searches, and run from 100 to 1000 so that both searches
// find a mark in them. Any series other than 1 or 2 gets the coarsest.
std::vector<int> Marks(int series) {
    if (series == 1) return {100, 125, 150, 175, 200, 250, 300, 400, 500, 600, 700, 800, 900, 1000};
    if (series == 2) return {100, 200, 400, 600, 800, 1000};
    return {100, 250, 500, 1000};
}

}  // namespace

TCurve IsentropeStyle() {
    return Style(Isentropes, "Isentrops", clBlue,
                 {.end = Middle, .decimals = 2, .frontText = "s = "});
}

TCurve IsothermStyle() {
    return LabelledBelow(Isotherms, "Isoterms", clRed, {.placeIsFixed = true});
}

TCurve IsochoreStyle() {
    TCurve style = Style(Isochores, "Isochors", clGreen,
                         {.position = TLabelPos::Outside, .end = Last, .digits = 6, .decimals = 3});
    style.CurveLabel.TickSpace.UnitValue = ShortTick;
    return style;
}

TCurve SaturationStyle() {
    return FamilyCurve(SaturationCurve, "Saturation curve", clBlack);
}

TCurve QualityStyle() {
    return LabelledBelow(QualityLines, "Quality", clBlack, {.digits = 3, .decimals = 1});
}

TCurve TwoPhaseIsentropeStyle() {
    TCurve style =
        LabelledBelow(TwoPhaseIsentropes, "Isentrops - Twophase", clBlue, {.decimals = 2});
    style.CurveLabel.TickSpace.UnitValue = LabelRoom().height();  // a row below the qualities
    return style;
}

TCurve TwoPhaseIsochoreStyle() {
    return Style(TwoPhaseIsochores, "Isochors - Twophase", clGreen,
                 {.end = Middle, .digits = 6, .decimals = 3, .frontText = "v= "});
}

TCurve BlendIsothermStyle() {
    return Style(TwoPhaseIsotherms, "Isoterms - Twophase", clRed, {.end = Middle});
}

TCurve DewMarkStyle() {
    return Style(TwoPhaseIsotherms, "", clRed,
                 {.end = Last, .orientation = Horz, .placeIsFixed = true});
}

TCurve BubbleMarkStyle() {
    return Style(TwoPhaseIsotherms, "Saturation curve", clRed, {.end = Last, .placeIsFixed = true});
}

// Measures with the font of IsothermStyle, which therefore must not call this function itself.
QSize LabelRoom() {
    MeasuringCanvas canvas;
    IsothermStyle().CurveLabel.LabelFont.ApplyToCanvas(canvas);
    return {canvas.TextWidth("999"), canvas.TextHeight()};
}

// The family's number of decimals is the starting point, and only this line's label is changed.
void Label(TCurve& line, double value) {
    LabelWithValue(line, value);
    int& decimals = line.CurveLabel.NumDecimals.IntValue;
    decimals = DecimalsFor(value, decimals);
}

void LabelTwoPhaseIsentrope(TCurve& line, double s) {
    constexpr double Interval = 200;  // J/(kg K)
    // 1400 J/(kg K) is on the grid and is labelled as 1.4, while 1500 is 100 away from its
    // truncated value and gets no label.
    if (line.Count() > PointsForEntropyLabel && std::abs(TruncTo(s, Interval) - s) < 1) {
        Label(line, s / Kilo);
    }
}

std::span<const double> Qualities(int series) {
    static const std::vector<std::vector<double>> Series{
        {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}, {0.2, 0.4, 0.6, 0.8}, {0.25, 0.5, 0.75}};
    // Series count from 1; another number makes at() throw. The table is static, so the span stays
    // valid after the return.
    return Series.at(series - 1);
}

double NextIsochoreValue(double v, int series) {
    const Volume volume(v);
    const std::vector<int> marks = Marks(series);
    // In series 3, 0.03 leads to 0.05, and 0.07 to 1000 in its own decade, which is 0.1. The
    // tolerance lets a volume that rounding has put just above a mark still find that mark.
    return volume.With(*std::ranges::lower_bound(marks, volume.mantissa - MantissaTolerance));
}

double PrevIsochoreValue(double v, int series) {
    // Shrinking v first moves it off a mark it stands on, by more than the tolerance added back
    // below. In series 3, 0.05 thus leads to 0.025, and 0.01 drops into the decade beneath and
    // leads to 0.005.
    const Volume volume(v * (1 - MantissaTolerance));
    const std::vector<int> marks = Marks(series);
    return volume.With(*(std::ranges::upper_bound(marks, volume.mantissa + MantissaTolerance) - 1));
}

bool IsLabelledIsochore(double v) {
    return Volume(v).IsOneOf({100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000});
}

// Fewer marks than in the gas region: 0.05 is labelled there but not here. A 0.002 that comes from
// Volume::With equals the literal and still counts.
bool IsLabelledTwoPhaseIsochore(double v) {
    constexpr double Smallest = 0.002;  // m³/kg
    return v >= Smallest && Volume(v).IsOneOf({100, 150, 200, 300, 400, 600, 800, 1000});
}

}  // namespace tarvone
