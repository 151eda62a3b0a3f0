/*
 * Reads the bytes as Ix settings and paints their chart only if they load and pass the check, with
 * both of its callbacks answering true.
 */
#include "app/ix/chart.h"
#include "app/ix/checks.h"
#include "tests/fuzz/fuzzing.h"

namespace tarvone::fuzzing {

std::vector<QByteArray> Seeds() {
    return {WriteIxdFile({}), WriteIxdFile({.PB = 50e5, .T1 = -90, .T2 = 200, .T3 = 260})};
}

void Try(const QByteArray& bytes) {
    const auto accept = [](const QStringList&) { return true; };
    auto settings = ReadIxdFile(bytes);
    if (settings && CheckIxSettings(*settings, {accept, accept}))
        PaintEverywhere(IxChart(*settings));
}

}  // namespace tarvone::fuzzing
