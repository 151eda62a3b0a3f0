/*
 * Times the plot view and the reading of plot files and curve text. Most benchmarks build a
 * Window, which shows a plot filled with a fan of curves, then change something in each pass and
 * call Paint, so that the pending events, repaints among them, are handled within the measured
 * time. Input data and serialised bytes are prepared before the loops.
 */
#include <cmath>
#include <fstream>
#include <string>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include "plot/model/curve_text.h"
#include "plot/model/plot_file.h"
#include "plot/view/plot_container.h"
#include "plot/view/plot_surface.h"

namespace tarvone {
namespace {

constexpr int CurveCount = 250;
constexpr int CurvePoints = 100;

/// One of a fan of bent curves across the plot, with every kind of label in turn.
TCurve FanCurve(int number, int width) {
    TCurve curve;
    for (int i = 0; i < CurvePoints; ++i) {
        // Dividing by 99 rather than 100 makes t reach exactly 1 at the last point.
        const double t = i / (CurvePoints - 1.0);
        // On the logarithmic axis y is linear in t while x is quadratic, hence the bend. y runs
        // from 0.4 to 60 and so leaves the shown range of 0.5 to 50 at both ends; curve 249 also
        // ends at x = 648.4, beyond 600.
        curve.AddPoint(100 + 1.6 * number + 150 * t * t, 0.4 * std::pow(150, t));
    }
    curve.LineStyle = TLineStyle(number % 2 == 0 ? clRed : clBlue);
    curve.LineStyle.Width.IntValue = width;
    TCurveLabel& label = curve.CurveLabel;
    label.CurveLabelType.Value = TCurveLabelType::TextValue;
    label.StringLength.IntValue = 5;
    label.LabelValue.Value = number;
    // The remainders by 3 and by 2 go through all six combinations in six successive curves.
    label.LabelEnd.Value = static_cast<TLabelEnd>(number % 3);
    label.LabelPos.Value = static_cast<TLabelPos>(number % 2);
    return curve;
}

/// A shown plot of 1600 by 1000 pixels.
struct Window {
    TPlotContainer container;
    TPlotSurface& plot = *new TPlotSurface;

    explicit Window(int curves = CurveCount, int lineWidth = 1) {
        container.SetPlot(&plot);
        container.resize(1600, 1000);
        container.show();
        PlotModel& model = plot.Edit();
        model.XAxis.SetRange({100, 600});
        model.YAxis.SetRange({0.5, 50});
        model.YAxis.SetAxisType(TAxisType::Log);
        model.XAxis.GridMajor.Value = model.YAxis.GridMinor.Value = true;
        for (int number = 0; number < curves; ++number) plot.AddCurve(FanCurve(number, lineWidth));
        Paint();
    }

    // Handles the events that are waiting, so the cost of a repaint falls into the pass that asked
    // for it.
    static void Paint() { QApplication::processEvents(); }
};

// Reads the resident memory from Linux's /proc, where it is given in kB: 204800 becomes 200.
// Without that file or entry the result is 0.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void PlotRepaint(benchmark::State& state) {
    Window window(CurveCount, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.plot.DrawPlot();
        window.Paint();
    }
}
BENCHMARK(PlotRepaint)->ArgName("lineWidth")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void PlotAddCurve(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        // The curves accumulate, so a pass costs more the later it comes. The fixed 250 iterations
        // take the plot from 250 to 500 curves in every run, whatever the speed of the machine.
        window.plot.AddCurve(FanCurve(CurveCount / 2, 1));
        window.Paint();
    }
}
BENCHMARK(PlotAddCurve)->Iterations(CurveCount)->Unit(benchmark::kMillisecond);

void PlotMouseMove(benchmark::State& state) {
    Window window;
    int step = 0;
    for (auto _ : state) {
        // x goes from 200 to 1199 and starts again, so successive moves differ in position. No
        // button is held, which makes this hovering and not dragging.
        const QPoint pixel(200 + step++ % 1000, 500);
        QMouseEvent move(QEvent::MouseMove, pixel, pixel, Qt::NoButton, {}, {});
        QApplication::sendEvent(&window.plot, &move);
        window.Paint();
    }
}
BENCHMARK(PlotMouseMove)->Unit(benchmark::kMillisecond);

void PlotScrollAtLargestZoom(benchmark::State& state) {
    Window window;
    window.container.SetWysiwyg(state.range(0) == 1);
    // The factor 1.0 forces a floating-point division; the zoom is the largest size relative to
    // the present width.
    window.container.Zoom(1.0 * LargestPlotSize / window.plot.width());
    QScrollBar& across = *window.container.horizontalScrollBar();
    QScrollBar& down = *window.container.verticalScrollBar();
    down.setValue(down.maximum() / 2);
    for (auto _ : state) {
        // The remainder brings the view back to the left once it has passed the right end.
        across.setValue((across.value() + 500) % across.maximum());
        window.Paint();
    }
    state.counters["residentMB"] = ResidentMegabytes();
}
BENCHMARK(PlotScrollAtLargestZoom)
    ->ArgName("pageTrue")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void PlotLoadAndDrawMillionPoints(benchmark::State& state) {
    constexpr int Points = 1'000'000;
    // Starts without the fan, so the million points are the only curve.
    Window window(0);
    TCurve noisy = FanCurve(2, static_cast<int>(state.range(0)));
    noisy.LineStyle.PenStyle.Value = psDot;
    noisy.Clear();
    // y swings between 1 and 39 and x stays below 600, so all points lie within the axes and none
    // is spared by clipping.
    for (int i = 0; i < Points; ++i)
        noisy.AddPoint(100 + 500.0 * i / Points, 20 + 19 * std::sin(i));
    window.plot.AddCurve(noisy);
    const QByteArray file = PlotFileBytes(window.plot.Model(), {});
    for (auto _ : state) {
        // Each pass reads the whole file again and replaces the model with the result.
        window.plot.Edit() = WithPlotFile({}, file, {});
        window.Paint();
    }
}
BENCHMARK(PlotLoadAndDrawMillionPoints)
    ->ArgName("lineWidth")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

void CurveTextReadMillionPoints(benchmark::State& state) {
    constexpr int Points = 1'000'000;
    std::vector<TCoordinate> points;
    // x rises from 150 to just under 450, while y repeats 1 to 10.99 every thousand points.
    for (int i = 0; i < Points; ++i) points.push_back({150 + 0.0003 * i, 1 + 0.01 * (i % 1000)});
    const QByteArray text = WriteCurveText(points, {});
    for (auto _ : state) benchmark::DoNotOptimize(ReadCurveText(text, {1, 2}));
}
BENCHMARK(CurveTextReadMillionPoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvone
