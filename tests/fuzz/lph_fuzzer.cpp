#include "app/logph/chart.h"
#include "app/logph/lph_file.h"
#include "app/logph/setup_dialog.h"
#include "tests/fuzz/fuzzing.h"

namespace tarvone::fuzzing {

std::vector<QByteArray> Seeds() {
    std::vector<QByteArray> seeds;
    TRefrigerant fluid;
    for (int index = 1; index <= RefrigerantCount; ++index) {
        fluid.SetInternalNumber(index);
        seeds.push_back(WriteLphFile({DefaultSettings(fluid), 0, fluid.GetFullName()}));
    }
    return seeds;
}

// A file reaches a diagram only through the set-up dialog, which keeps its values within the
// fluid's limits: a TMax of 50000 °C would otherwise draw for a minute.
void Try(const QByteArray& bytes) {
    static auto* const setup = new TLogPhInitDlg;
    setup->Show(ReadLphFile(bytes));
    TRefrigerant& fluid = setup->Refrigerant();
    Gauge gauge;
    try {
        PaintEverywhere(
            LogPhChart(fluid, setup->GetSettings(), {true, true, true}, {400, 300}, gauge));
    } catch (const DiagramFailure&) {
        return;
    }
}

}  // namespace tarvone::fuzzing
