#pragma once

// The models of the zeotropic blends, each made for its row of the table.

#include <memory>

#include "fluids/model/fluid.h"

namespace tarvone {

std::unique_ptr<TKm> CreateR401a(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR401b(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR401c(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR402a(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR402b(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR404a(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR407a(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR407b(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR407c(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR410a(const RefrigerantRow& row);

}  // namespace tarvone
