/*
 * Assembles the finished plot of one fluid: first the ranges, which fail before anything is drawn
 * and give the enthalpy axis its ends, then axes and layout, then the curves, and last the texts.
 * The layout has to stand between, because curves and texts that are placed by pixels need the
 * final frame. One measuring canvas serves throughout, so each function that measures text first
 * puts its own font on it.
 */
#include "app/logph/chart.h"

#include <algorithm>

#include "app/common/credits.h"
#include "app/diagram/diagram_style.h"
#include "app/logph/generators.h"
#include "plot/model/dialog_limits.h"

namespace tarvone {
namespace {

constexpr int TitleFontSize = 8;
constexpr int SmallPrintSize = 6;

void SetUpAxis(TLogLinAxis& axis, const QString& title, Range range) {
    axis.Title.Value = title;
    axis.TitleFont.Value = TimesFont(TitleFontSize);
    axis.cMin.Value = range.min;
    axis.cMax.Value = range.max;
    axis.GridMajor.Value = true;
}

// The ranges are in J/kg and the axis, like `step`, in kJ/kg. The decimals that the step needs are
// the starting point for those of the left end, so a fractional step also shows in the numbers.
void SetUpEnthalpyAxis(TLogLinAxis& axis, double step, const LogPhRanges& r, Canvas& canvas) {
    SetUpAxis(axis, "Enthalpy [kJ/kg]", {r.HAxisMin / Kilo, r.HAxisMax / Kilo});
    axis.MajorTickSpace.Value = step;
    axis.MajorTickLength.UnitValue = 0;
    axis.LabelNumDec.IntValue = DecimalsFor(axis.cMin.Value, DecimalsFor(step, 0));

    // The labels of the lines stand between the frame and the numbers; on a screen of very many
    // pixels no further than the axis dialog offers, so that the diagram's files read back.
    axis.LabelFont.ApplyToCanvas(canvas);
    axis.TickNumSpace.UnitValue = std::min(Round(2.5 * canvas.TextHeight()), LengthBounds.max);
}

// The limits go in unconverted, in the unit of the settings; Drawing::AddPoint divides pressures
// by the same UnitFactor, so that curves and axis agree.
void SetUpPressureAxis(TLogLinAxis& axis, const LogPhSettings& s, const TRefrigerant& fluid) {
    SetUpAxis(axis, "Pressure [" + UnitText(s.UnitFactor) + "]", {s.PMin, s.PMax});
    axis.SetAxisType(TAxisType::Log);
    axis.MajorTickSpace.Value = 1;
    axis.MinorTickPrMajor.IntValue = DefaultLogMinorTicks;
    axis.LabelMinor.Value = axis.GridMinor.Value = true;
    const int inBar = fluid.GetRNumber() == "R718" ? 3 : 2;
    const int usual = IsInBar(s.UnitFactor) ? inBar : 0;
    // A low limit may need more decimals than usual: a PMin of 0.001 has the decade -3 and gets
    // three, while 0.5 has -1 and keeps the usual two of an axis in bar.
    axis.LabelNumDec.IntValue = std::max(usual, -SplitDecade(s.PMin).n);
}

// The position is in pixels of the current geometry, so the plot must have been laid out before.
void AddText(PlotModel& plot, const QString& text, QPoint bottomLeft, const Font& font) {
    TTextSettings added{.Text = TString(text)};
    added.Font.Value = font;
    added.Anchor.Value = TTextAnchor::TheScreen;
    added.SetPosition(bottomLeft.x(), bottomLeft.y(), plot.GetGeometry());
    plot.AddText(std::move(added));
}

void AddHeading(PlotModel& plot, const TRefrigerant& fluid, Canvas& canvas) {
    const QRect frame = plot.GetGeometry().Frame();
    const QString name = QString::fromStdString(fluid.GetRNumber());
    const Font bold{.Size = 12, .Style = fsBold};
    AddText(plot, name, frame.topLeft(), bold);

    // Texts move with the plot area and keep their size. From a very wide window, the reference
    // would slide into the name on paper.
    constexpr double WidestForUsualGap = 800;  // pixels; leaves a gap on A4 in portrait
    canvas.SetFont(bold);
    // A name 50 pixels wide puts the reference 75 pixels from the left in a frame of up to 800
    // pixels, and 150 pixels in one of 1600.
    const double indent =
        1.5 * canvas.TextWidth(name) * std::max(frame.width() / WidestForUsualGap, 1.0);
    AddText(plot, "Ref :" + QString::fromStdString(fluid.GetReference()),
            frame.topLeft() + QPoint(Round(indent), 0), TimesFont(SmallPrintSize));
}

void DrawLegend(PlotModel& plot, const TRefrigerant& fluid, Canvas& canvas) {
    for (const QString& line :
         {MakerLine, SectionLine, QString("s in [kJ/(kg K)]. v in [m^3/kg]. T in [ºC]"),
          DatedAuthorsLine()}) {
        plot.Logo.AddLine({line, TimesFont(SmallPrintSize)});
    }
    plot.Logo.Corner = LogoCorner::TopLeft;
    plot.Logo.Visible = true;
    AddHeading(plot, fluid, canvas);

    // What the two rows of labels below the dome are.
    constexpr int RowFontSize = 8;
    // With text 12 pixels high, the rows end 16 and 28 pixels below the frame. They have to match
    // the tick length and tick space that the styles in families.cpp give the labels of the
    // quality lines and the two-phase isentropes.
    const QPoint belowTicks = plot.GetGeometry().Frame().bottomLeft() + QPoint(0, 4);
    canvas.SetFont(TimesFont(RowFontSize));
    const QPoint row(0, canvas.TextHeight());
    AddText(plot, "x =", belowTicks + row, TimesFont(RowFontSize));
    AddText(plot, "s =", belowTicks + 2 * row, TimesFont(RowFontSize, clBlue));
}

}  // namespace

PlotModel LogPhChart(TRefrigerant& fluid, const LogPhSettings& settings,
                     const TwoPhaseChoices& choices, QSize size, Gauge& gauge,
                     double pixelsPerInch) {
    const LogPhRanges ranges = PreparePlotRanges(settings, fluid);
    MeasuringCanvas canvas(pixelsPerInch);
    PlotModel plot = BlankDiagram();
    plot.PlotSettings.XLeft.MarginValue = 20;
    plot.PlotSettings.XRight.MarginValue = 15;
    plot.PlotSettings.YBottom.MarginValue = 23;
    plot.PlotSettings.CurveSelectColor = clFuchsia;
    SetUpEnthalpyAxis(plot.XAxis, settings.HStep, ranges, canvas);
    SetUpPressureAxis(plot.YAxis, settings, fluid);
    plot.Layout(canvas, size);

    Drawing drawing(plot, fluid, settings, ranges, gauge);
    DrawIsentropes(drawing);
    DrawIsotherms(drawing);
    DrawIsochores(drawing);
    // The category is a set of bits, hence the mask. The choices matter only to a zeotrope, whose
    // two-phase lines may take a flash for each point.
    if ((fluid.GetCategory() & catZeotrope) != 0) {
        DrawMixSaturation(drawing, choices);
    } else {
        DrawSaturation(drawing);
    }
    DrawLegend(plot, fluid, canvas);
    return plot;
}

}  // namespace tarvone
