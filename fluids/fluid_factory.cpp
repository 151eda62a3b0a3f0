/*
 * Creates the model of a refrigerant from its number, by pairing the creator and the table row
 * that stand at the same place.
 */
#include "fluids/fluid_factory.h"

#include <iterator>

#include "fluids/blends/models.h"
#include "fluids/pure/models.h"
#include "fluids/refrigerant.h"

namespace tarvone {
namespace {

using Creator = std::unique_ptr<TKm> (*)(const RefrigerantRow&);

/// In the order of RefrigerantTable.
constexpr Creator Creators[] = {
    CreateR12,   CreateR22,   CreateR502,  CreateR134a, CreateAmmonia,       CreateR11,
    CreateR290,  CreateR600,  CreateR600a, CreateR152a, CreateCarbonDioxide, CreateR401a,
    CreateR401b, CreateR401c, CreateR402a, CreateR402b, CreateR404a,         CreateR407a,
    CreateR407b, CreateR407c, CreateR410a, CreateR410b, CreateWater,         CreateR23,
};
// Catches a missing or surplus creator, but not two in the wrong order.
static_assert(std::size(Creators) == RefrigerantCount);

}  // namespace

// Numbers run from 1 to RefrigerantCount; 1 is R12.
std::unique_ptr<TKm> MakeFluid(int index) {
    return Creators[index - 1](RefrigerantTable()[index - 1]);
}

}  // namespace tarvone
