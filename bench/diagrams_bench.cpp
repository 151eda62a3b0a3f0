/*
 * Times the two diagram windows from build to paint, and the readout of a state under the cursor.
 * The window benchmarks share TimeFromOkToPainted, which keeps one main window, opens a document
 * in each pass and removes it again with the clock stopped. The refrigerant benchmarks take the
 * fluid's internal number as their argument and show its R-number as the label.
 */
#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/cycle/info_dialog.h"
#include "app/ix/checks.h"
#include "app/ix/cursor_state.h"
#include "app/ix/ix_window.h"
#include "app/logph/cursor_state.h"
#include "app/logph/logph_window.h"
#include "app/shell/main_window.h"

namespace tarvone {
namespace {

/// Times the opening of a window in a 1600 × 1000 main window, until it is painted.
template <class Window, class... Arguments>
void TimeFromOkToPainted(benchmark::State& state, const std::function<void(Window&)>& build,
                         Arguments&... arguments) {
    // The main window gets no commands, as the documents are opened directly.
    TRefrigMain main({});
    main.resize(1600, 1000);
    main.showNormal();
    for ([[maybe_unused]] auto pass : state) {
        QWidget* frame = nullptr;
        const auto fill = [&](Window& window) {
            build(window);
            // The window's parent is kept because closing it below is what removes the document.
            frame = window.parentWidget();
            return true;
        };
        main.OpenDocument<Window>(fill, arguments...);
        QApplication::processEvents();

        // Closing is not part of the measured time, but it has to happen in each pass, or the
        // documents would pile up.
        state.PauseTiming();
        frame->close();
        // Without a running event loop, processEvents leaves deferred deletions waiting, so they
        // are sent explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

TRefrigerant FluidOf(benchmark::State& state) {
    TRefrigerant fluid;
    fluid.SetInternalNumber(static_cast<int>(state.range()));
    state.SetLabel(fluid.GetRNumber());
    return fluid;
}

void LogPhDiagram(benchmark::State& state) {
    const TRefrigerant fluid = FluidOf(state);
    // Made before the main window in TimeFromOkToPainted and destroyed after it, so it outlives
    // the windows that are given it.
    TCycleInfoDlg cycleInfo;
    // Answers in place of the mixture dialog, which would wait for a user.
    const auto allFamilies = [] { return TwoPhaseChoices{true, true, true}; };
    const auto build = [&](TFLogPh& window) {
        if (!window.MakePlot(fluid, DefaultSettings(fluid), allFamilies)) {
            state.SkipWithError("the build failed");
        }
    };
    TimeFromOkToPainted<TFLogPh>(state, build, cycleInfo);
}
BENCHMARK(LogPhDiagram)->DenseRange(1, RefrigerantCount)->Unit(benchmark::kMillisecond);

/// The slowest kind: two-phase, at a pressure not seen before.
void LogPhReadout(benchmark::State& state) {
    TRefrigerant fluid = FluidOf(state);
    double p = 5e5;
    for ([[maybe_unused]] auto pass : state) {
        // The pressure runs 500000.01, 500000.02 and so on, in Pa.
        benchmark::DoNotOptimize(CursorToState(fluid, 300e3, p += 0.01));
    }
}
BENCHMARK(LogPhReadout)->Arg(4)->Arg(20)->Unit(benchmark::kMicrosecond);

void IxDiagram(benchmark::State& state) {
    TimeFromOkToPainted<TFIx>(state, [](TFIx& window) {
        IxSettings settings;
        CheckIxSettings(settings, {});
        window.BuildIxDiagram(settings);
    });
}
BENCHMARK(IxDiagram)->Unit(benchmark::kMillisecond);

void IxReadoutAt10Bar(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        benchmark::DoNotOptimize(IxStateAt({0.0005, 15}, 2500, 10e5));
    }
}
BENCHMARK(IxReadoutAt10Bar)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvone
