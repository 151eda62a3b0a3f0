/*
 * Checks the blends, whose dew and bubble points differ, for physical sense and for results that
 * do not depend on history. The parameterised tests put each listed blend through the same sweeps
 * below and above its critical point, and the others take single blends through cases that need
 * particular numbers. A blend keeps the compositions of the phases it found last, so the tests
 * read them directly after the call that produced them. Temperatures are in K, pressures in Pa and
 * enthalpies in J/kg.
 */
#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "fluids/fluid_factory.h"
#include "tests/fluids/calls.h"

namespace tarvone {
namespace {

// GoogleTest builds the fixture anew for each test, so every test starts with a blend that has
// answered no call yet.
class EveryBlend : public testing::TestWithParam<const char*> {
protected:
    TRefrigerant blend = Fluid(GetParam());
};

INSTANTIATE_TEST_SUITE_P(, EveryBlend,
                         testing::Values("R401A", "R401B", "R401C", "R402A", "R402B", "R404A",
                                         "R407A", "R407B", "R407C", "R410A"),
                         [](const auto& info) { return info.param; });

TEST_P(EveryBlend, HasTwoPhasesUpToFiveKelvinBelowTheCriticalPoint) {
    const double top = blend.GetCritTemperature() - 5;
    // Goes down 30 K in quarters of a kelvin, so a short dent in a curve is not stepped over.
    for (double T = top; T > top - 30; T -= 0.25) {
        const double dew = blend.GetSatPressure(T), bubble = blend.GetBubblePressure(T);
        ASSERT_GT(dew, blend.GetSatPressure(T - 0.25)) << T;
        ASSERT_GT(bubble, dew) << T;
        ASSERT_GT(blend.GetHeatOfEvaporation(T), 0) << T;

        const double dewT = blend.GetSatTemperature(dew), bubbleT = blend.GetBubbleTemperature(dew);
        ASSERT_NEAR(dewT, T, 1.5);
        // At one pressure the bubble point may lie from 5.05 K below the dew point to 0.05 K above
        // it; the small excess leaves room for the tolerance of the solvers.
        ASSERT_NEAR(bubbleT, dewT - 2.5, 2.55);
    }
}

TEST_P(EveryBlend, HasNoTwoPhasesAboveTheCriticalPoint) {
    for (const double factor : {1.03, 1.2, 2.0}) {
        const double p = factor * blend.GetCritPressure();
        EXPECT_EQ(blend.GetSatTemperature(p), NAValue) << p;
        EXPECT_EQ(blend.GetBubbleTemperature(p), NAValue) << p;

        double T, x;
        blend.FlashPH(p, 350e3, T, x);
        EXPECT_EQ(T, NAValue);
        EXPECT_EQ(x, NAValue);
    }
}

TEST_P(EveryBlend, WarmIsothermsFallFromBubbleToDewPressure) {
    for (const double below : {40, 20, 8}) {
        const double T = blend.GetCritTemperature() - below;
        const double dew = blend.GetSatPressure(T);
        // Starts a little above the bubble pressure, so that the first point, close to the liquid,
        // has a limit to stay under.
        double previous = 1.02 * blend.GetBubblePressure(T);
        for (double share = 0.05; share < 1; share += 0.1) {
            double p, x;
            // The share runs from 0.05 to 0.95 between the saturated liquid's enthalpy and that of
            // the vapour at its dew pressure, so every point lies inside the dome and the pressure
            // must fall with each.
            blend.FlashTH(
                T, std::lerp(blend.GetSatLiquidEnthalpy(T), blend.GetEnthalpyTP(T, dew), share), p,
                x);
            ASSERT_LT(p, previous) << T;
            ASSERT_GT(p, 0.98 * dew) << T;
            previous = p;
        }
    }
}

// R22's break, at 0.7 × 369.16 K, is within the glide at 2 bar and in the liquid at 10 bar.
TEST(Blend, AFlashFindsTheEnthalpiesThatABreakSkips) {
    TRefrigerant blend = Fluid("R401B");
    for (const double p : {2e5, 10e5}) {
        double previous = 0;
        for (double h = 180e3; h < 400e3; h += 50) {
            double T, x;
            blend.FlashPH(p, h, T, x);
            // More heat at constant pressure must not cool the blend. An enthalpy that the flash
            // failed to place would show as a drop; 0.02 K is left for its tolerance.
            ASSERT_GT(T, previous - 0.02) << p << " Pa, " << h << " J/kg";
            previous = T;
        }
    }
}

TEST(Blend, AFlashOutsideTheDomeFindsTheOnePhase) {
    TRefrigerant blend = Fluid("R407C");
    // GetEnthalpy takes a volume, so the liquid's volume at 10 bar is found first.
    const auto liquidEnthalpy = [&](double T) {
        return blend.GetEnthalpy(T, blend.GetLiquidVolume(T, 10e5));
    };
    double T, p, x;

    blend.FlashPH(10e5, liquidEnthalpy(280), T, x);
    EXPECT_NEAR(T, 280, 0.01);
    // A quality below 0 marks compressed liquid, and one above 1, as further down, superheated
    // vapour.
    EXPECT_LT(x, 0);

    const double bubble = blend.GetBubbleTemperature(10e5);
    blend.FlashPH(10e5, liquidEnthalpy(bubble), T, x);
    // Exactly on the bubble line the quality may fall on either side of 0, so only the temperature
    // is checked.
    EXPECT_NEAR(T, bubble, 0.01);

    blend.FlashPS(10e5, blend.GetEntropyTP(350, 10e5), T, x);
    EXPECT_NEAR(T, 350, 0.01);
    EXPECT_GT(x, 1);

    blend.FlashTH(300, blend.GetEnthalpyTP(300, 5e5), p, x);
    EXPECT_NEAR(p, 5e5, 100);

    CompositionArray z, y;
    blend.GetComposition(z);
    blend.GetVapourComposition(y);
    // The last flash ended in a single phase, whose composition is that of the whole blend;
    // another call in between could replace it.
    EXPECT_EQ(y, z);
}

TEST(Blend, OneComponentAloneBoilsWithoutGlide) {
    TRefrigerant blend = Fluid("R407A");
    blend.SetComposition({0, 0, 1});
    double T, x;
    blend.FlashPH(5e5, 300e3, T, x);
    // The third component of R407A is R134a. The blend's model and the pure fluid's differ
    // slightly, hence 0.3 K here against 0.05 K within the one model below.
    EXPECT_NEAR(T, Fluid("R134a").GetSatTemperature(5e5), 0.3);
    EXPECT_NEAR(blend.GetSatTemperature(5e5), T, 0.05);
}

TEST(Blend, TheFirstBubbleCondensesAtTheSameState) {
    TRefrigerant blend = Fluid("R407A");
    CompositionArray z, y, x;
    blend.GetComposition(z);
    const double T = blend.GetBubbleTemperature(5e5);
    // Read at once, while the vapour of the bubble point is still the blend's last one.
    blend.GetVapourComposition(y);
    EXPECT_GT(y[0], z[0] + 0.05);

    // A vapour with the composition of the first bubble has its dew point at the bubble's
    // temperature, and its first drop has the composition of the original liquid.
    blend.SetComposition(y);
    EXPECT_NEAR(blend.GetSatTemperature(5e5), T, 0.05);
    blend.GetLiquidComposition(x);
    for (int i = 0; i < MaxComponents; ++i) EXPECT_NEAR(x[i], z[i], 0.001);
}

// Each call is made at one composition and then at the same arguments at another, as a blend's
// phases are, once with a fitted dew pressure and once without. What a blend keeps of its last
// answers, the saturated vapour, the saturation points and the range of enthalpies of a dense gas,
// belongs to the composition that it was found for.
TEST(Blend, NoResultDependsOnEarlierCalls) {
    using Arguments = std::vector<double>;
    const CompositionArray compositions[] = {{0.6, 0.2, 0.2}, {0.3, 0.3, 0.4}};
    const std::vector<Arguments> saturated{{300, 3e5, 3e5}, {5e5, 3e5, 3e5}, {300, 3e5, 3e5}};
    const struct {
        const char* rNumber;
        std::array<CompositionArray, 2> compositions;
        std::vector<Arguments> arguments;
    } cases[] = {
        {"R401B", {compositions[0], compositions[1]}, saturated},
        {"R407C", {compositions[0], compositions[1]}, saturated},
        // A compressed liquid above pc, whose enthalpy at the one composition lies below the range
        // of the gas at the other.
        {"R410A", {{{0.7, 0.3}, {0.3, 0.7}}}, {{200, 1e7, 1e7}}},
    };
    for (const auto& c : cases) {
        // One blend goes through all calls and arguments of a case, so it also carries what the
        // earlier calls left behind.
        TRefrigerant used = Fluid(c.rNumber);
        for (const Arguments& arguments : c.arguments) {
            for (const auto& [name, call] : FluidCalls()) {
                for (int i = 0; i < 2; ++i) {
                    const CompositionArray& z = c.compositions[i];
                    // The call at the other composition fills whatever is kept; the same call at z
                    // must then equal a fresh blend's answer exactly, with no tolerance.
                    used.SetComposition(c.compositions[1 - i]);
                    call.run(used, arguments);
                    used.SetComposition(z);
                    TRefrigerant fresh = Fluid(c.rNumber);
                    fresh.SetComposition(z);
                    EXPECT_EQ(call.run(used, arguments), call.run(fresh, arguments))
                        << c.rNumber << ' ' << name << ' ' << arguments[0] << ' ' << i;
                }
            }
        }
    }

    // Whether a gas condenses a blend without a fitted dew pressure judges by the dew point of T,
    // which a saturation state at the other composition may have left.
    for (int i = 0; i < 2; ++i) {
        TRefrigerant used = Fluid("R401B"), fresh = Fluid("R401B");
        used.SetComposition(compositions[1 - i]);
        const double other = used.GetSatPressure(280);
        used.SetComposition(compositions[i]);
        fresh.SetComposition(compositions[i]);
        // The geometric mean lies between the two dew pressures, so judging by the wrong one
        // reverses the answer. With 4 and 9 bar it is 6 bar: still a gas where the dew pressure is
        // 9, already condensing where it is 4.
        const double p = std::sqrt(other * fresh.GetSatPressure(280));
        EXPECT_EQ(used.GetGasVolume(280, p), fresh.GetGasVolume(280, p)) << i;
        EXPECT_EQ(IsAvailable(fresh.GetGasVolume(280, p)), fresh.GetSatPressure(280) > p) << i;
    }
}

TEST(Blend, QualityFromTemperatureAndPressureAgreesWithTheFlash) {
    const auto blend = MakeFluid(Fluid("R407C").GetInternalNumber());
    const auto [T, quality] = blend->FlashPH(5e5, 300e3);
    EXPECT_NEAR(blend->GetTwoPhaseQuality(T, 5e5), quality, 0.001);
    // At the same temperature and twice the pressure there are no longer two phases, so there is
    // no quality to give.
    EXPECT_TRUE(std::isnan(blend->GetTwoPhaseQuality(T, 10e5)));
    // After that the vapour's composition is the blend's own again, not the one left by the flash.
    EXPECT_EQ(blend->VapourComposition, blend->Composition);
}

}  // namespace
}  // namespace tarvone
