#pragma once

#include <optional>

#include "plot/model/curve.h"

class QWidget;

// Reading and writing the text file of a curve, with the questions that go with it.

namespace tarvone {

/// Nothing on Cancel and, after a message, for a file that cannot be read to its end.
std::optional<TCurve> LoadFromDataFile(QWidget* parent);

/// False on Cancel. When writing fails, the dialog comes again after a message, with all that was
/// chosen in it; an existing file is then as it was.
bool SaveToDataFile(const TCurveBase& curve);

}  // namespace tarvone
