#include "app/logph/chart.h"
#include "app/logph/lph_file.h"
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

void Try(const QByteArray& bytes) {
    const LphFile file = ReadLphFile(bytes);
    TRefrigerant fluid;
    fluid.SetFullName(file.fullName);
    Gauge gauge;
    try {
        PaintEverywhere(LogPhChart(fluid, file.settings, {true, true, true}, {400, 300}, gauge));
    } catch (const DiagramFailure&) {
        return;
    }
}

}  // namespace tarvone::fuzzing
