/*
 * Tests how a TRefrigerant is selected, listed and copied, and how it behaves without a fluid or
 * with absurd input. A selection that fails leaves the object as it was, while one that succeeds
 * also resets the composition. The guard tests run the operations of the call tables through one
 * rule: a result is either a proper number or exactly NAValue.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "tests/fluids/calls.h"

namespace tarvone {
namespace {

using testing::ElementsAre;

TEST(Refrigerant, WithoutAFluidNothingIsAvailable) {
    TRefrigerant none;
    EXPECT_EQ(none.GetInternalNumber(), -32768);
    EXPECT_EQ(none.GetFullName(), "N/A");
    EXPECT_EQ(none.GetReference(), "N/A");
    EXPECT_EQ(none.GetCategory(), 0);
    for (const auto& [name, call] : FluidCalls())
        EXPECT_EQ(call.run(none, {300, 300, 300}), NAValue) << name;

    // The values 7 and 0.5 are sentinels: without a fluid the getters must leave their output
    // arguments untouched, and setting a composition has no effect.
    LogPhDefaults defaults{.PMin = 7};
    CompositionArray z{0.5};
    none.GetLogPhDefaults(defaults);
    none.SetComposition({1});
    none.GetComposition(z);
    EXPECT_EQ(defaults.PMin, 7);
    EXPECT_EQ(z[0], 0.5);
}

// An index is the position in this list counted from 1, so R12 is 1 and R744 is 11. Inserting or
// reordering fluids would make saved plots open with another fluid; new ones belong at the end.
TEST(Refrigerant, IndicesAreThoseStoredInPlotFiles) {
    EXPECT_THAT(RNumbers(),
                ElementsAre("R12", "R22", "R502", "R134a", "R717", "R11", "R290", "R600", "R600a",
                            "R152a", "R744", "R401A", "R401B", "R401C", "R402A", "R402B", "R404A",
                            "R407A", "R407B", "R407C", "R410A", "R410B", "R718", "R23"));
}

TEST(Refrigerant, IsSelectedByAnyOfItsNamesInAnyCase) {
    TRefrigerant fluid;
    fluid.SetRNumber("r134A");
    EXPECT_EQ(fluid.GetFullName(), "R134a, CH2FCF3, 1,1,1,2-tetrafluoroethane");
    fluid.SetFullName("R744, CO2, Carbon dioxide");
    EXPECT_EQ(fluid.GetInternalNumber(), 11);
    fluid.SetFormula("R22/115 (48.8/51.2)");
    EXPECT_EQ(fluid.GetInternalNumber(), 3);
    fluid.SetChemicalName("AMMONIA");
    EXPECT_EQ(fluid.GetReference(), "Klima+Kälte ingenieur Ki-Extra 5, 1978");
}

TEST(Refrigerant, AFailedSelectionKeepsTheFluid) {
    TRefrigerant fluid = Fluid("R22");
    // Names must match whole, so the trailing space counts, and a name is looked up only as its
    // own kind: R12 is an R number, not a formula. The indices 0 and 25 lie just outside the valid
    // 1 to 24.
    fluid.SetRNumber("R134a ");
    fluid.SetFormula("R12");
    fluid.SetInternalNumber(0);
    fluid.SetInternalNumber(25);
    fluid.AssignRefrigerant(TRefrigerant());
    EXPECT_EQ(fluid.GetRNumber(), "R22");

    int index = 0;
    // A miss still returns true, so callers have to look at the index: one past the last fluid
    // means not found.
    EXPECT_TRUE(TRefrigerant::FindRefrigerant("R1234", index, kindRNumber));
    EXPECT_EQ(index, 25);
}

TEST(Refrigerant, EverySelectionStartsAfresh) {
    TRefrigerant source = Fluid("R407C"), copy;
    source.SetComposition({0.2, 0.3, 0.5});
    copy.AssignRefrigerant(source);
    // Selecting the same number again is enough to drop the custom composition. The copy was made
    // while that composition was set, yet it takes over only the fluid.
    source.SetInternalNumber(source.GetInternalNumber());
    for (const TRefrigerant* fluid : {&source, &copy}) {
        CompositionArray z;
        fluid->GetComposition(z);
        // The defaults are mole fractions: R407C's mass shares of 0.23, 0.25 and 0.52, each
        // divided by its component's molar mass and normalised.
        EXPECT_EQ(z, (CompositionArray{0.3811, 0.17956, 0.43934}));
    }
}

TEST(Refrigerant, ListsByCategory) {
    const auto list = [](RefrigCategory mask, bool subsetMode) {
        std::vector<std::string> names;
        TRefrigerant::ListRefrigerantsByCategory(names, mask, subsetMode, kindRNumber);
        return names;
    };
    EXPECT_THAT(list(catPure | catFluorinated, true),
                ElementsAre("R12", "R22", "R134a", "R11", "R152a", "R23"));
    EXPECT_THAT(list(catNatural, true),
                ElementsAre("R717", "R290", "R600", "R600a", "R744", "R718"));
    EXPECT_EQ(list(catMixture, true).size(), 12u);
    // In subset mode all categories of a fluid must lie within the mask, so adding catNatural
    // widens the list from 6 to 12. Without that mode one shared category is enough.
    EXPECT_EQ(list(catPure | catFluorinated | catNatural, true).size(), 12u);
    EXPECT_THAT(list(catAzeotrope | catPseudoPure, false), ElementsAre("R502", "R410B"));

    // The listing appends, so a caller that wants only the new names must pass an empty vector.
    std::vector<std::string> names{"first"};
    TRefrigerant::ListFullNamesByCategory(names, catAzeotrope, false);
    EXPECT_THAT(names, ElementsAre("first", "R502, R22/115 (48.8/51.2), R502"));
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

/// Calls an operation with every combination of absurd and plausible arguments.
void ExpectGuarded(TRefrigerant& fluid, const std::string& name, const Call& call) {
    const double samples[] = {0,   -1,    1e-300,  0.05,     300,
                              4e5, 1e300, NAValue, Infinity, std::nan("")};
    const int count = std::size(samples);
    std::vector<double> arguments(call.argumentCount);
    // The counter's decimal digits pick the samples, lowest digit first: 274 gives samples 4, 7
    // and 2, that is 300, NAValue and 1e-300. Three arguments make 1000 calls, none makes one.
    for (int combination = 0; combination < std::pow(count, call.argumentCount); ++combination) {
        int digits = combination;
        bool numbers = true;
        for (double& argument : arguments) {
            argument = samples[digits % count];
            digits /= count;
            numbers = numbers && std::isfinite(argument) && argument != NAValue;
        }
        const double result = call.run(fluid, arguments);
        // If any argument is not a real number, only the marker itself will do. Otherwise
        // IsAvailable also rejects finite numbers that came from calculating with the marker.
        ASSERT_TRUE(result == NAValue || (numbers && std::isfinite(result) && IsAvailable(result)))
            << fluid.GetRNumber() << ' ' << name << testing::PrintToString(arguments) << " = "
            << result;

        CompositionArray x{}, y{};
        fluid.GetLiquidComposition(x);
        fluid.GetVapourComposition(y);
        ASSERT_TRUE(AllValuesValid(x) && AllValuesValid(y)) << name;
    }
}

TEST(Guard, NoArgumentBringsOutNanOrInfinityOrANumberMadeOfTheMarker) {
    for (const std::string& rNumber : RNumbers()) {
        // One object serves all operations, so whatever an absurd call leaves behind is also met
        // by the calls after it.
        TRefrigerant fluid = Fluid(rNumber);
        for (const auto& [name, call] : FluidCalls()) ExpectGuarded(fluid, name, call);
    }
    TRefrigerant none;
    for (const auto& [name, call] : AirCalls()) ExpectGuarded(none, name, call);
}

TEST(Guard, ACompositionThatIsNotAvailableSpoilsTheProperties) {
    TRefrigerant blend = Fluid("R407A");
    // The marker must not be ignored in favour of the default composition, or the properties below
    // would look valid for a blend nobody specified.
    blend.SetComposition({NAValue, 0.5, 0.5});
    EXPECT_EQ(blend.GetEnthalpy(300, 0.1), NAValue);
    EXPECT_EQ(blend.GetSatTemperature(1e5), NAValue);
}

TEST(AllValuesValid, AcceptsTheThresholdItself) {
    EXPECT_TRUE(AllValuesValid({1, NAThreshold}));
    EXPECT_FALSE(AllValuesValid({1, NAValue}));
}

}  // namespace
}  // namespace tarvone
