#pragma once

// The models of the fluids that count as one substance, each made for its row of the table.

#include <memory>

#include "fluids/model/fluid.h"

namespace tarvone {

// ashrae_1974.cpp
std::unique_ptr<TKm> CreateR11(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR12(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR22(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR23(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR502(const RefrigerantRow& row);

// hydrocarbons.cpp
std::unique_ptr<TKm> CreateR290(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR600(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR600a(const RefrigerantRow& row);

// One file each.
std::unique_ptr<TKm> CreateR134a(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR152a(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateR410b(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateAmmonia(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateCarbonDioxide(const RefrigerantRow& row);
std::unique_ptr<TKm> CreateWater(const RefrigerantRow& row);

}  // namespace tarvone
