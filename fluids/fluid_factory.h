#pragma once

#include <memory>

#include "fluids/model/fluid.h"

namespace tarvone {

/// A fresh model of the fluid with that index, which must be one of the table's.
std::unique_ptr<TKm> MakeFluid(int index);

}  // namespace tarvone
