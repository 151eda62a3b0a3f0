/*
 * Tests single fluids mostly by round trips: a property is computed from a chosen state, and the
 * inverse search must lead back to that state. The states sit where such searches tend to fail,
 * near boiling, near the critical point and in the compressed liquid. Where a model gives no
 * usable value, NAValue is expected exactly.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/fluids/calls.h"

namespace tarvone {
namespace {

TEST(PureFluid, GasTransportHasNoPoleAtTheBoilingPoint) {
    for (const char* name : {"R717", "R12", "R22", "R11", "R600"}) {
        TRefrigerant fluid = Fluid(name);
        for (const double offset : {-0.01, 0.01, 3.0}) {
            const double T = fluid.GetSatTemperature(1e5) + offset;
            const double dilute = fluid.GetGasViscosity(T, 1e5);
            const double saturated = fluid.GetGasViscosity(T, fluid.GetSatPressure(T));
            // At offsets of 0.01 K the saturation pressure almost equals 1e5 Pa, so a formula
            // dividing by their difference would explode. The minimum and maximum are taken
            // because either of the two viscosities may be the larger.
            EXPECT_GE(fluid.GetGasViscosity(T, 0.5e5), std::min(dilute, saturated)) << name;
            EXPECT_LE(fluid.GetGasViscosity(T, 0.5e5), std::max(dilute, saturated)) << name;
            EXPECT_NEAR(dilute, 1e-5, 0.5e-5) << name;
        }
    }
}

TEST(PureFluid, AFitThatTurnsNegativeIsNotAvailable) {
    TRefrigerant propane = Fluid("R290");
    EXPECT_EQ(propane.GetGasViscosity(231, propane.GetSatPressure(231)), NAValue);
}

TEST(PureFluid, CompressedLiquidIsDenserThanSaturated) {
    TRefrigerant water = Fluid("R718");
    const double v = water.GetLiquidVolume(373.15, 100e5);
    EXPECT_NEAR(v, 0.0010385, 2e-7);
    // Liquid water is so stiff that 10 Pa corresponds to a relative volume change of about 5e-9, a
    // far sharper check than the one above.
    EXPECT_NEAR(water.GetPressure(373.15, v), 100e5, 10);
}

TEST(PureFluid, FindsTheSaturatedVapourOfAnEntropy) {
    TRefrigerant ammonia = Fluid("R717");
    for (const double expected : {220, 300, 380}) {
        const double psat = ammonia.GetSatPressure(expected);
        double T, p, v;
        ammonia.GetSatStateFromEntropy(ammonia.GetEntropyTP(expected, psat), T, p, v);
        EXPECT_NEAR(T, expected, 0.05);
        // At 220 K an error of 0.05 K in temperature moves ammonia's saturation pressure by about
        // 0.3 %, so the two tolerances agree there.
        EXPECT_NEAR(p, psat, 0.003 * psat);
        EXPECT_NEAR(ammonia.GetPressure(T, v), psat, 0.003 * psat);
    }
}

TEST(PureFluid, BoilsRightUpToTheEndOfItsVapourPressureFit) {
    TRefrigerant ammonia = Fluid("R717");
    // This is just below ammonia's critical temperature, so the inverse search has almost no room
    // above the answer.
    EXPECT_NEAR(ammonia.GetSatTemperature(ammonia.GetSatPressure(405.3)), 405.3, 0.01);
}

TEST(PureFluid, DenseGasDoesNotLeadToAFalseRoot) {
    // From its dense start the search meets a root where compression lowers the pressure.
    const TRefrigerant r502 = Fluid("R502");
    const double Tc = r502.GetCritTemperature(), v = r502.GetVolume(Tc, 42e5);
    EXPECT_NEAR(r502.GetPressure(Tc, v), 42e5, 1);
    // In a stable state a smaller volume means a higher pressure; a false root could meet the
    // pressure check above and still fail here.
    EXPECT_GT(r502.GetPressure(Tc, 0.999 * v), 42e5);

    TRefrigerant propane = Fluid("R290"), ammonia = Fluid("R717");
    for (double T = 371; T < 390; T += 0.1) {
        double found, v;
        propane.FindStatePH(propane.GetEnthalpyTP(T, 46e5), 46e5, found, v);
        ASSERT_NEAR(found, T, 0.01);
    }
    EXPECT_NEAR(ammonia.GetTemperaturePV(ammonia.GetVolume(413, 120.5e5), 120.5e5), 413, 0.01);
}

// These equations hold in the liquid, which the diagrams draw with them. Ammonia's gives a
// liquid's volume, but its enthalpy lies far below the saturated liquid's: no state.
TEST(PureFluid, SomeEquationsGiveCompressedLiquids) {
    TRefrigerant ammonia = Fluid("R717");
    EXPECT_EQ(ammonia.GetLiquidVolume(300, 2 * ammonia.GetSatPressure(300)), NAValue);
    for (const auto& [rNumber, T] : {std::pair("R744", 270.0), std::pair("R600a", 300.0),
                                     std::pair("R290", 300.0), std::pair("R718", 400.0)}) {
        TRefrigerant fluid = Fluid(rNumber);
        const double vl = fluid.GetSatLiquidVolume(T);
        const double v = fluid.GetLiquidVolume(T, 2 * fluid.GetSatPressure(T));
        // The upper bound rejects the saturated volume handed back unchanged, the lower one a root
        // far from the liquid.
        EXPECT_LT(v, vl) << rNumber;
        EXPECT_GT(v, 0.9 * vl) << rNumber;
    }
}

TEST(PureFluid, AFlashOutsideTheDomeExtrapolatesTheQuality) {
    TRefrigerant fluid = Fluid("R134a");
    double p, x;
    // The quality is (h - hl) / r, here 1.5 * r / r = 1.5, and it must not be clamped to 1.
    fluid.FlashTH(280, fluid.GetSatLiquidEnthalpy(280) + 1.5 * fluid.GetHeatOfEvaporation(280), p,
                  x);
    EXPECT_NEAR(x, 1.5, 1e-12);
}

}  // namespace
}  // namespace tarvone
