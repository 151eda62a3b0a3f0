/*
 * Supplies the common look of diagrams: the font, an empty plot with its print margins, and curves
 * that belong to a family. FamilyCurve styles a curve, and LabelWithValue can then make its label
 * show a number.
 */
#include "app/diagram/diagram_style.h"

#include <cmath>

#include "platform/numbers.h"

namespace tarvone {
namespace {

constexpr int LabelFontSize = 8;

}  // namespace

Font TimesFont(int size, TColor color) {
    return {.Color = color, .Size = size};
}

PlotModel BlankDiagram() {
    PlotModel plot;
    plot.PrintSettings.XLeft.IntValue = 10;
    plot.PrintSettings.XRight.IntValue = 13;
    plot.PrintSettings.YTop.IntValue = 10;
    plot.PrintSettings.YBottom.IntValue = 10;
    plot.XAxis.MinorTickPrMajor.IntValue = 0;
    plot.YAxis.MinorTickPrMajor.IntValue = 0;
    return plot;
}

// The curve keeps its name but does not display it; line and label share one color.
TCurve FamilyCurve(int curveType, const QString& name, TColor color) {
    TCurve curve;
    curve.CurveType = curveType;
    curve.CurveName = name;
    curve.DisplayName.Visible = false;
    curve.NameFont.Visible = false;
    curve.LineStyle.Color.Value = color;
    curve.CurveLabel.LabelFont.Value = TimesFont(LabelFontSize, color);
    return curve;
}

void LabelWithValue(TCurve& curve, double value) {
    TCurveLabel& label = curve.CurveLabel;
    label.CurveLabelType.Value = TCurveLabelType::TextValue;
    label.CurveLabelType.Enabled = false;
    label.LabelValue.Value = value;
    label.LabelValue.Enabled = false;
}

// Adds decimals until the step, scaled by that power of ten, is whole. For 0.25 and a fewest of 0,
// the remainders are 0.25, 0.5 and 0, which gives 2. The tolerance absorbs binary rounding, and a
// step such as 1/3 stops at 8.
int DecimalsFor(double step, int fewest) {
    constexpr int MostDecimals = 8;
    constexpr double RoundingError = 1e-9;
    int decimals = fewest;
    while (decimals < MostDecimals &&
           std::abs(std::remainder(step * Power10(decimals), 1)) > RoundingError) {
        ++decimals;
    }
    return decimals;
}

}  // namespace tarvone
