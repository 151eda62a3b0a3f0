/*
 * Times the building and painting of an Ix diagram in a window, and the readout of one state at 10
 * bar. The main window is shared by the passes, while settings and document are made anew in each.
 */
#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/ix/checks.h"
#include "app/ix/cursor_state.h"
#include "app/ix/ix_window.h"
#include "app/shell/main_window.h"

namespace tarvone {
namespace {

void IxDiagramFromOkToPainted(benchmark::State& state) {
    TRefrigMain main({});
    main.resize(1600, 1000);
    main.showNormal();
    for ([[maybe_unused]] auto pass : state) {
        IxSettings settings;
        CheckIxSettings(settings, {});
        QWidget* frame = nullptr;
        main.OpenDocument<TFIx>([&](TFIx& window) {
            window.BuildIxDiagram(settings);
            frame = window.parentWidget();
            return true;
        });
        QApplication::processEvents();

        // Removal stays off the clock; the explicit DeferredDelete is needed because processEvents
        // does not deliver it outside an event loop.
        state.PauseTiming();
        frame->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(IxDiagramFromOkToPainted)->Unit(benchmark::kMillisecond);

void IxReadoutAt10Bar(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        benchmark::DoNotOptimize(IxStateAt({0.0005, 15}, 2500, 10e5));
    }
}
BENCHMARK(IxReadoutAt10Bar)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvone
