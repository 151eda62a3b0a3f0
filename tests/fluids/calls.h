#pragma once

// Every numeric operation of the two doors under its name, for the tests that run over all of them.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fluids/refrigerant.h"

namespace tarvone {

struct Call {
    int argumentCount;
    std::function<double(TRefrigerant&, const std::vector<double>&)> run;
};

/// An operation with several outputs has an entry for each: "FlashPH.T", "FlashPH.x".
const std::map<std::string, Call>& FluidCalls();

/// These ignore the fluid.
const std::map<std::string, Call>& AirCalls();

TRefrigerant Fluid(std::string_view rNumber);

std::vector<std::string> RNumbers(RefrigCategory anyOf = catPure | catMixture);

}  // namespace tarvone
