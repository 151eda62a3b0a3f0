/*
 * Checks the humid air functions against known water and steam values, with NAValue marking a
 * result that is not available. The functions return through a reference, which At turns into a
 * value so that a check fits one expression. The last test takes a humidity ratio to mole
 * fractions and back.
 */
#include "fluids/humid_air.h"

#include <gtest/gtest.h>

namespace tarvone {
namespace {

double At(void (*property)(double, double&), double T) {
    double value = 0;
    property(T, value);
    return value;
}

TEST(HumidAir, CondensedWaterIsIceBelowZeroCelsius) {
    EXPECT_NEAR(At(WaterCompressibility, 293.15), 45.89e-11, 0.01e-11);
    EXPECT_NEAR(At(WaterCompressibility, 263.15), 8.71e-11, 0.01e-11);
    // The result acts as a molar density, not a volume per mole: about 0.05541 * 18015.28 = 998.2.
    EXPECT_NEAR(At(CondensedWaterVolume, 293.15) * 18015.28, 998.2, 0.2);  // kg/m³
    EXPECT_GT(At(AirHenryConstant, 273.15), 0);
    EXPECT_EQ(At(AirHenryConstant, 273.14), 0);
    for (const auto property : {WaterCompressibility, CondensedWaterVolume, AirHenryConstant}) {
        EXPECT_EQ(At(property, NAValue), NAValue);
    }
}

TEST(HumidAir, CondensedWaterHasTheEnthalpyOfTheSteamTables) {
    // kJ/kg, liquid water at 1 atm and ice Ih, on the scale of liquid water at its triple point.
    const std::pair<double, double> cases[] = {{0, 0.1},        {25, 104.9},   {100, 419.1},
                                               {-0.01, -333.4}, {-10, -354.2}, {-40, -411.5}};
    for (const auto& [t, expected] : cases) {
        double hc = 0;
        CondensedWaterEnthalpy(t + 273.15, 101325, hc);
        EXPECT_NEAR(hc, expected, 1) << t;
    }
}

TEST(HumidAir, MoleFractionsGiveTheHumidityRatioBack) {
    double xw = 0, xa = 0, x = 0, h0 = 0;
    MoleFractionsFromHumidity(0.01, xw, xa);
    EXPECT_NEAR(xw, 0.015823, 1e-6);
    HumidityRatioFromFractions(xw, xa, x);
    EXPECT_NEAR(x, 0.01, 1e-15);
    MoistAirIdealEnthalpy(273.15, 0, 1, h0);
    EXPECT_NEAR(h0 / 18.01528, 2501, 1);  // kJ/kg

    // Pure water leaves no dry air to divide by, so the marker must come back instead of infinity.
    HumidityRatioFromFractions(1, 0, x);
    EXPECT_EQ(x, NAValue);
}

}  // namespace
}  // namespace tarvone
