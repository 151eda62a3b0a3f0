/*
 * Starts a Qt application that needs no display, fills the corpus folder with seeds, then passes
 * each input to the Try linked into the program. Whatever loads there comes back to
 * PaintEverywhere for drawing.
 */
#include "tests/fuzz/fuzzing.h"

#include <cstdint>

#include <QDir>

#include "platform/application.h"
#include "platform/files.h"
#include "plot/render/plot_output.h"

namespace tarvone::fuzzing {

void PaintEverywhere(PlotModel plot) {
    constexpr QSize Window(400, 300);
    MeasuringCanvas screen;
    for (const bool pageTrue : {false, true}) {
        plot.SetWysiwyg(pageTrue, screen, Window);
        PlotImage(plot);
    }
    // Comes after the screen passes, so the metafile and the paper are drawn with the selection
    // made here.
    plot.Curves.SelectNearest({200, 150}, plot.Transform());
    MetafileBytes(plot);
    MeasuringCanvas paper(300);
    DrawOnPaper(paper, plot);
}

}  // namespace tarvone::fuzzing

/// Writes the seeds into the corpus folder, which is the last argument.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Must be set before the application is constructed, because Qt chooses its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    [[maybe_unused]] static const auto* const application = new tarvone::Application(*argc, *argv);

    const QDir corpus(QCoreApplication::arguments().last());
    if (!corpus.exists()) return 0;
    for (int i = 0; const QByteArray& seed : tarvone::fuzzing::Seeds()) {
        tarvone::SaveFile(corpus.filePath(QString("seed%1").arg(i++)), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Only a FileError is absorbed; another exception escapes and libFuzzer reports it as a crash.
    try {
        tarvone::fuzzing::Try({reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)});
        return 0;
    } catch (const tarvone::FileError&) {
        return 0;
    }
}
