/*
 * Assembles the moist-air diagram as a plot model. IxChart works out one geometry from the
 * settings and gives it to the axis set-up and to the three curve families alike, so that both
 * work from the same ranges. Range and scale type of the axes are locked, and a legend records the
 * pressure and temperatures that the chart was drawn for.
 */
#include "app/ix/chart.h"

#include <algorithm>

#include "app/common/credits.h"
#include "app/common/units.h"
#include "app/diagram/diagram_style.h"
#include "app/ix/curves.h"
#include "platform/number_text.h"

namespace tarvone {
namespace {

constexpr int TitleFontSize = 12;
constexpr int LegendFontSize = 6;

// Folds over its arguments and clears Enabled on each; a setting of any type with that member will
// do.
template <class... Values>
void Lock(Values&... values) {
    ((values.Enabled = false), ...);
}

/// The lines are clipped to this range and this scale, so the user may not change them.
void SetUpAxis(TLogLinAxis& axis, const QString& title, TColor titleColor, Range range) {
    axis.Title.Value = title;
    axis.TitleFont.Value = TimesFont(TitleFontSize, titleColor);
    axis.TitleMargin = {2, TUnitType::mm};
    axis.cMin.Value = range.min;
    axis.cMax.Value = range.max;
    Lock(axis.cMax, axis.cMin, axis.AutoMaxMin, axis.AxisType);
}

void SetUpXAxis(TLogLinAxis& axis, const IxGeometry& g) {
    // Below about -75 °C the saturated air is drier than the narrowest axis.
    SetUpAxis(axis, "x [kg/kg]", clBlack, {g.XMin, std::max(g.XMax, AxisResolution)});
    axis.MajorTickSpace.Value = g.XTickStep;
    // At least four decimals, more where the step needs them: a step of 0.002 is labelled with
    // four, one of 0.00005 with five.
    axis.LabelNumDec.IntValue = DecimalsFor(g.XTickStep, 4);
    axis.GridMajor.Value = true;
    axis.GridStyle.Color.Value = clBlack;
}

/// It has no numbers: enthalpies are read from the labels of the isenthalps.
void SetUpYAxis(TLogLinAxis& axis, const IxGeometry& g) {
    SetUpAxis(axis, "I [kJ/kg]", clRed, {g.YMin, g.YMax});
    axis.MajorTickLength.UnitValue = 0;
    axis.LabelMajor.Value = false;
    Lock(axis.MajorTickLength, axis.TickNumSpace, axis.MajorTickSpace, axis.MinorTickPrMajor,
         axis.MinorTickLength, axis.LabelType, axis.LabelNumDec, axis.LabelFont, axis.LabelMinor,
         axis.LabelMajor, axis.GridMajor, axis.GridMinor, axis.GridStyle);
}

void AddIxLegend(TLogoList& legend, const IxSettings& s) {
    // PB is held in Pa and shown in bar: 101325 becomes 1.01325.
    const QString values = QString("PB = %1. T1 = %2. T2 = %3. T3 = %4")
                               .arg(FormatFixed(s.PB / PaPerBar, 6, 5), FormatFixed(s.T1, 3, 2),
                                    FormatFixed(s.T2, 3, 2), FormatFixed(s.T3, 3, 2));
    legend.AddLine({"I,x-Diagram for moist air", {.Name = "Arial", .Size = 8}});
    for (const QString& line :
         {values, MakerLine, SectionLine, "Version 1.0. " + DatedAuthorsLine()}) {
        legend.AddLine({line, TimesFont(LegendFontSize)});
    }
    legend.Corner = LogoCorner::BottomRight;
    legend.Visible = true;
}

}  // namespace

PlotModel IxChart(const IxSettings& settings) {
    const IxGeometry geometry = CalcIxGeometry(settings);
    PlotModel plot = BlankDiagram();
    plot.PlotSettings.XLeft.MarginValue = 19;
    plot.PlotSettings.YBottom.MarginValue = 19;
    plot.PlotSettings.CurveSelectColor = clBlue;
    plot.PlotSettings.CursorMaxMin = false;
    SetUpXAxis(plot.XAxis, geometry);
    SetUpYAxis(plot.YAxis, geometry);

    // The list deduces one function-pointer type, so the three must share a signature. Curves are
    // added in this order and moved out of each returned list, which lives until its inner loop
    // ends.
    for (const auto draw : {DrawIsenthalps, DrawIxIsotherms, DrawRelHumCurves}) {
        for (TCurve& curve : draw(settings, geometry)) plot.AddCurve(std::move(curve));
    }
    AddIxLegend(plot.Logo, settings);
    return plot;
}

}  // namespace tarvone
