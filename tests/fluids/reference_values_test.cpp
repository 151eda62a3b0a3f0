// Values from independent evaluations of the same correlations. A line of a file holds: fluid,
// operation, arguments in SI units, expected value (NA: not available) and absolute tolerance.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/fluids/calls.h"

namespace tarvone {
namespace {

void CheckLine(const std::string& line) {
    std::istringstream fields(line);
    std::string name, operation, expected;
    double tolerance = 0;
    fields >> name >> operation;

    const Call& call = (name == "air" ? AirCalls() : FluidCalls()).at(operation);
    std::vector<double> arguments(call.argumentCount);
    for (double& argument : arguments) fields >> argument;
    ASSERT_TRUE(fields >> expected >> tolerance) << line;

    TRefrigerant fluid = Fluid(name);
    ASSERT_TRUE(name == "air" || fluid.GetRNumber() == name) << line;
    EXPECT_NEAR(call.run(fluid, arguments), expected == "NA" ? NAValue : std::stod(expected),
                tolerance)
        << line;
}

void CheckFile(const std::string& name) {
    std::ifstream file(TARVONE_TEST_DATA "/" + name);
    std::string line;
    ASSERT_TRUE(std::getline(file, line)) << "no heading in " << name;
    while (std::getline(file, line)) {
        if (!line.starts_with('#')) CheckLine(line);
    }
}

TEST(ReferenceValues, HoldForEveryFluid) {
    CheckFile("fluid_values.tsv");
}

TEST(ReferenceValues, HoldOnEveryBranchOfTheTransportFits) {
    CheckFile("fluid_transport.tsv");
}

TEST(ReferenceValues, HoldAtTheEdgesOfTheModels) {
    CheckFile("fluid_edges.tsv");
}

}  // namespace
}  // namespace tarvone
