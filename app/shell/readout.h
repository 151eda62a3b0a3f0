#pragma once

#include <vector>

#include <QString>

// The state under the pointer as the status bar words it. For the units, see Shell.

namespace tarvone {

struct ReadoutField {
    QString head;
    QString value;
};
using Readout = std::vector<ReadoutField>;

Readout LogPhReadout(double T, double p, double h, double XorV, double s, bool isQuality);
Readout IxReadout(double x, double I, double T, double phi);

}  // namespace tarvone
