/*
 * Supplies the plot tests with ready-made input: short curves, curves with a text label, a
 * geometry with round numbers, and a complete diagram. The helpers take and return values, so they
 * can be nested in one expression, and each call to SamplePlot gives an independent model that a
 * test may change freely.
 */
#pragma once

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <ostream>

#include "plot/model/plot_model.h"

namespace tarvone {

// GoogleTest finds this through the namespace of the argument, so it stands outside testing. A
// range from 0.5 to 50 prints as 0.5..50 in failure messages.
inline void PrintTo(const Range& range, std::ostream* out) {
    *out << range.min << ".." << range.max;
}

namespace testing {

inline TCurve CurveThrough(std::initializer_list<TCoordinate> points) {
    TCurve curve;
    curve.Items() = points;
    return curve;
}

// Works on its own copy of the curve and returns it. The label type is set to text only, so the
// given text is what the label shows.
inline TCurve Labelled(TCurve curve, const QString& text, TLabelEnd end,
                       TLabelPos position = TLabelPos::Inside,
                       TLabelOrientation orientation = TLabelOrientation::Ang) {
    curve.CurveLabel.CurveLabelType.Value = TCurveLabelType::OnlyText;
    curve.CurveLabel.FrontText.Value = text;
    curve.CurveLabel.LabelEnd.Value = end;
    curve.CurveLabel.LabelPos.Value = position;
    curve.CurveLabel.LabelOrientation.Value = orientation;
    return curve;
}

/// Both axes run from 0 to 100 over the pixels 50 to 450: (x, y) is at (50 + 4x, 450 - 4y).
inline constexpr PlotGeometry SquareGeometry{.XLeft = 50,
                                             .XRight = 50,
                                             .YTop = 50,
                                             .YBottom = 50,
                                             .Height = 500,
                                             .Width = 500,
                                             .XRange = {0, 100},
                                             .YRange = {0, 100},
                                             .PixelsPerMmX = 4,
                                             .PixelsPerMmY = 4};

/// A small pressure-enthalpy diagram with one of everything.
inline PlotModel SamplePlot() {
    PlotModel plot;
    plot.XAxis.SetRange({100, 600});
    plot.XAxis.Title.Value = "Enthalpy [kJ/kg]";
    plot.YAxis.SetRange({0.5, 50});
    plot.YAxis.SetAxisType(TAxisType::Log);
    plot.YAxis.Title.Value = "Pressure [Bar]";
    plot.XAxis.GridMajor.Value = plot.YAxis.GridMinor.Value = true;
    // These margins of the plot come on top of the page margins of 10 set below, so on paper the
    // plot area starts 30 mm from the left edge.
    plot.PlotSettings.XLeft.MarginValue = plot.PlotSettings.YBottom.MarginValue = 20;
    for (TInteger* margin : {&plot.PrintSettings.XLeft, &plot.PrintSettings.XRight,
                             &plot.PrintSettings.YTop, &plot.PrintSettings.YBottom}) {
        margin->IntValue = 10;
    }

    TCurve dome;
    for (int i = 0; i <= 20; ++i) {
        // 21 points from x = 150 to 430. The sine runs from 0 to 1 and back, so y rises from 0.4
        // to 40 at x = 290 and falls again; both ends lie below the axis, which starts at 0.5.
        dome.AddPoint(150 + 14 * i, 0.4 * std::pow(100, std::sin(i * std::numbers::pi / 20)));
    }
    dome.LineStyle = TLineStyle(clRed);
    dome.LineStyle.Width.IntValue = 2;
    plot.AddCurve(dome);
    // Both ends of this curve lie outside the pressure range, so it crosses the whole plot area
    // and is cut at top and bottom. The next one leaves at the right, between 550 and 700, where
    // its label goes outside.
    plot.AddCurve(Labelled(CurveThrough({{420, 0.1}, {500, 90}}), "middle", TLabelEnd::Middle));
    plot.AddCurve(Labelled(CurveThrough({{450, 2}, {550, 3}, {700, 4}}), "out", TLabelEnd::Last,
                           TLabelPos::Outside));

    TTextSettings text{.Text = TString("Note"), .X = 300, .Y = 2};
    plot.AddText(text);
    plot.Logo.AddLine({.Text = "Legend [ºC]"});
    plot.Logo.Corner = LogoCorner::TopLeft;
    plot.Logo.Visible = true;
    return plot;
}

}  // namespace testing
}  // namespace tarvone
