// The laws that every fluid must keep, over the whole of its range.

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fluids/calls.h"

namespace tarvone {
namespace {

/// K: how far below TMin a temperature that a search found may lie, by the search's rounding.
constexpr double SearchRounding = 0.01;

class EveryFluid : public testing::TestWithParam<std::string> {
protected:
    /// From the lowest temperature at which the model has a liquid to 0.95 Tc.
    std::vector<double> SaturationTemperatures(int count = 25) {
        double lowest = fluid.GetTMin();
        while (!IsAvailable(fluid.GetHeatOfEvaporation(lowest)) && lowest < 0.5 * Tc) lowest += 1;
        std::vector<double> temperatures;
        for (int i = 0; i < count; ++i)
            temperatures.push_back(std::lerp(lowest, 0.95 * Tc, i / (count - 1.0)));
        return temperatures;
    }

    /// Calls `check(T, p, v)` all over the gas region of the fluid's default diagram.
    void ForGasStates(auto check) {
        LogPhDefaults diagram;
        fluid.GetLogPhDefaults(diagram);
        for (double p = 1e5 * diagram.PMin; p < 1e5 * diagram.PMax; p *= 1.15) {
            const double dew = fluid.GetSatTemperature(p);
            const double coldest = (p < fluid.GetCritPressure() && IsAvailable(dew) ? dew : Tc) + 1;
            for (double T = coldest; T < diagram.TMax + 300; T += 9) {
                SCOPED_TRACE(testing::Message() << T << " K, " << p << " Pa");
                check(T, p, fluid.GetVolume(T, p));
                if (HasFailure()) return;
            }
        }
    }

    /// The volumes at which the isotherm falls through p, from half the critical volume out.
    std::vector<double> FallingRoots(double T, double p) const {
        constexpr int ScanPoints = 400;
        constexpr int Halvings = 50;
        const double from = 0.5 * fluid.GetCritVolume();
        std::vector<double> roots;
        for (int i = 1; i <= ScanPoints; ++i) {
            double before = from * std::pow(200.0, (i - 1.0) / ScanPoints);
            double after = from * std::pow(200.0, 1.0 * i / ScanPoints);
            if (!(fluid.GetPressure(T, before) > p && fluid.GetPressure(T, after) <= p)) continue;
            for (int pass = 0; pass < Halvings; ++pass) {
                const double middle = (before + after) / 2;
                (fluid.GetPressure(T, middle) > p ? before : after) = middle;
            }
            roots.push_back(after);
        }
        return roots;
    }

    TRefrigerant fluid = Fluid(GetParam());
    const double Tc = fluid.GetCritTemperature();
    const bool hasGlide = (fluid.GetCategory() & (catZeotrope | catPseudoPure)) == catZeotrope;
};

INSTANTIATE_TEST_SUITE_P(, EveryFluid, testing::ValuesIn(RNumbers()),
                         [](const auto& info) { return info.param; });

TEST_P(EveryFluid, InversionsReturnToTheirStart) {
    ForGasStates([&](double T, double p, double v) {
        const double h = fluid.GetEnthalpy(T, v), s = fluid.GetEntropy(T, v);
        EXPECT_NEAR(fluid.GetPressure(T, v), p, 1e-6 * p);
        EXPECT_NEAR(fluid.GetTemperaturePV(v, p), T, 0.02);
        EXPECT_NEAR(fluid.GetTemperatureVH(h, v), T, 0.02);
        EXPECT_NEAR(fluid.GetTemperatureVS(s, v), T, 0.02);
        EXPECT_NEAR(fluid.GetVolumeTS(T, s), v, 0.005 * v);

        double foundT, foundV;
        fluid.FindStatePH(h, p, foundT, foundV);
        EXPECT_NEAR(foundT, T, 0.02);
        EXPECT_NEAR(foundV, v, 0.005 * v);
        fluid.FindStatePS(s, p, foundT, foundV);
        EXPECT_NEAR(foundT, T, 0.02);
        EXPECT_NEAR(foundV, v, 0.005 * v);
    });
}

// dh = T ds + v dp, along an isochore and along an isotherm.
TEST_P(EveryFluid, EnthalpyEntropyAndPressureAgree) {
    ForGasStates([&](double T, double, double v) {
        for (const auto& [dT, dv] : {std::pair(1e-4, 0.0), std::pair(0.0, 1e-6 * v)}) {
            const double dh = fluid.GetEnthalpy(T + dT, v + dv) - fluid.GetEnthalpy(T, v);
            const double ds = fluid.GetEntropy(T + dT, v + dv) - fluid.GetEntropy(T, v);
            const double dp = fluid.GetPressure(T + dT, v + dv) - fluid.GetPressure(T, v);
            EXPECT_NEAR(dh, T * ds + v * dp, 5e-4 * std::abs(T * ds));
        }
    });
}

TEST_P(EveryFluid, SaturationTemperatureInvertsSaturationPressure) {
    EXPECT_EQ(fluid.GetPMin(), fluid.GetSatPressure(fluid.GetTMin()));
    for (const double T : SaturationTemperatures()) {
        // Four blends have fitted pressures, which their equation of state meets only roughly.
        const double p = fluid.GetSatPressure(T);
        EXPECT_NEAR(fluid.GetSatTemperature(p), T, hasGlide ? 2 : 0.01);
        EXPECT_GT(fluid.GetHeatOfEvaporation(T), 0) << T;

        const double slope = fluid.GetSatPressureSlope(T);
        if (!IsAvailable(slope)) continue;
        EXPECT_NEAR((fluid.GetSatPressure(T + 1e-4) - p) / 1e-4, slope, 1e-4 * slope) << T;
    }
}

// The last kelvin below Tc, where a step of a difference quotient may pass the end of the vapour
// pressure curve. A zeotrope's dew point is the equation's, which ends below its fitted Tc.
TEST_P(EveryFluid, EveryDewPressureUpToTheCriticalPointHasItsTemperature) {
    if ((fluid.GetCategory() & (catZeotrope | catPseudoPure)) == catZeotrope) GTEST_SKIP();
    constexpr double Step = 0.0037;  // K
    for (double T = Tc - 1; T < Tc; T += Step) {
        const double p = fluid.GetSatPressure(T);
        SCOPED_TRACE(testing::Message() << T << " K, " << p << " Pa");
        EXPECT_NEAR(fluid.GetSatTemperature(p), T, 0.01);
        const double r = fluid.GetHeatOfEvaporation(T);
        if (IsAvailable(r)) {  // the two phases may meet a little below Tc
            double flashT = 0, x = 0;
            fluid.FlashPH(p, fluid.GetSatLiquidEnthalpy(T) + r / 2, flashT, x);
            EXPECT_NEAR(flashT, T, 0.01);
            EXPECT_NEAR(x, 0.5, 0.01);
        }
        if (HasFailure()) return;
    }
}

TEST_P(EveryFluid, FlashesSatisfyTheirBalances) {
    for (const double dewT : SaturationTemperatures(12)) {
        const double p = fluid.GetSatPressure(dewT);
        const double h = std::lerp(fluid.GetSatLiquidEnthalpy(fluid.GetBubbleTemperature(p)),
                                   fluid.GetEnthalpyTP(dewT, p), 0.3);
        SCOPED_TRACE(testing::Message() << p << " Pa, " << h << " J/kg");

        double T, q;
        fluid.FlashPH(p, h, T, q);
        ASSERT_NEAR(q, 0.3, 0.05);

        CompositionArray z, x, y;
        fluid.GetComposition(z);
        fluid.GetLiquidComposition(x);
        fluid.GetVapourComposition(y);
        fluid.SetComposition(y);
        const double hVapour = fluid.GetEnthalpyTP(T, p), sVapour = fluid.GetEntropyTP(T, p);
        fluid.SetComposition(x);
        const double v = fluid.GetLiquidVolume(T, p);
        const double hLiquid = hasGlide ? fluid.GetEnthalpy(T, v) : fluid.GetSatLiquidEnthalpy(T);
        const double sLiquid = hasGlide ? fluid.GetEntropy(T, v) : fluid.GetSatLiquidEntropy(T);
        fluid.SetComposition(z);

        EXPECT_NEAR(std::lerp(hLiquid, hVapour, q), h, 100);
        for (int i = 0; hasGlide && i < MaxComponents; ++i)
            EXPECT_NEAR(std::lerp(x[i], y[i], q), z[i], 1e-4);

        double sameT, sameP, sameQ;
        fluid.FlashPS(p, std::lerp(sLiquid, sVapour, q), sameT, sameQ);
        EXPECT_NEAR(sameT, T, 0.02);
        EXPECT_NEAR(sameQ, q, 0.002);
        fluid.FlashTH(T, h, sameP, sameQ);
        EXPECT_NEAR(sameP, p, 0.003 * p + (hasGlide ? 200 : 0));
        EXPECT_NEAR(sameQ, q, 0.005);
    }
}

// Near the critical point a model may have no vapour at its dew pressure, but where it gives one,
// that vapour is thinner than the liquid and its heat of evaporation shrinks smoothly.
TEST_P(EveryFluid, SaturatedVapourStaysApartFromTheLiquidUpToTheCriticalPoint) {
    constexpr double Step = 0.005;  // K
    double rBefore = NAValue, vBefore = NAValue, rFar = NAValue;
    for (double T = Tc - 2; T < Tc - 0.0099; T += Step) {
        const double p = fluid.GetSatPressure(T), vg = fluid.GetSatVapourVolume(T);
        const double vl = fluid.GetSatLiquidVolume(T), r = fluid.GetHeatOfEvaporation(T);
        SCOPED_TRACE(testing::Message() << "Tc - " << Tc - T << " K");
        // The saturated vapour is a stable state at the dew pressure, on the vapour's side.
        if (IsAvailable(vg)) {
            EXPECT_NEAR(fluid.GetPressure(T, vg), p, 1e-3 * p);
            EXPECT_GT(fluid.GetPressure(T, 0.999 * vg), fluid.GetPressure(T, vg));
            EXPECT_GT(vg, fluid.GetCritVolume());
        }
        if (AllValuesValid({vg, vl})) {
            EXPECT_GT(vg, vl);
        }
        // No equation of state makes it vanish much faster than the root of the distance to Tc;
        // a blend's dew line bends a little, for it does not end at Tc.
        if (AllValuesValid({r, rFar})) {
            EXPECT_GT(r, 0.25 * rFar * std::sqrt((Tc - T) / 2)) << r;
        }
        if (!IsAvailable(rFar)) rFar = r;
        if (IsAvailable(r)) {
            EXPECT_GT(r, 0);
        }
        if (AllValuesValid({r, rBefore})) {
            EXPECT_GT(r, 0.5 * rBefore);
        }
        // Along the dew line the vapour grows denser as it nears the liquid.
        if (AllValuesValid({vg, vBefore})) {
            EXPECT_GT(vg, 0.9 * vBefore);
            EXPECT_LT(vg, vBefore);
        }
        if (HasFailure()) return;
        rBefore = r;
        vBefore = vg;
    }
}

// Near the critical point a fitted dew pressure may lie where the equation's isotherm has no loop
// left, and its one root is the vapour. Wherever the equation has a stable vapour at the dew
// pressure, clear of the critical volume and with less free enthalpy than any denser state there,
// that is the saturated vapour.
TEST_P(EveryFluid, AStableVapourAtTheDewPressureIsTheSaturatedVapour) {
    constexpr double ClearOfCritical = 1.1;  // critical volumes
    const double vc = fluid.GetCritVolume();

    for (double T = Tc - 3; T < Tc - 0.1; T += 0.01) {
        const double p = fluid.GetSatPressure(T);
        const std::vector<double> roots = FallingRoots(T, p);
        if (roots.empty() || roots.back() <= ClearOfCritical * vc) continue;
        const auto freeEnthalpy = [&](double v) {
            return fluid.GetEnthalpy(T, v) - T * fluid.GetEntropy(T, v);
        };
        const double vapour = roots.back();
        const bool stable = std::ranges::all_of(
            roots, [&](double v) { return freeEnthalpy(v) >= freeEnthalpy(vapour); });
        if (!stable) continue;

        SCOPED_TRACE(testing::Message() << "Tc - " << Tc - T << " K");
        EXPECT_NEAR(fluid.GetVolume(T, p), vapour, 1e-3 * vapour);
        if (HasFailure()) return;
    }
}

// Compression raises the pressure, and so does heating at constant volume: a root of the equation
// of state that breaks either law is no state, and the volume is not available there.
TEST_P(EveryFluid, VolumesAreStable) {
    const double pc = fluid.GetCritPressure();
    for (double T = 0.77 * Tc; T < 1.15 * Tc; T += 0.01 * Tc) {
        for (double p = 0.3 * pc; p < 2.5 * pc; p *= 1.05) {
            const bool compressedLiquid = T < Tc && p >= fluid.GetSatPressure(T);
            const double v = compressedLiquid ? fluid.GetLiquidVolume(T, p) : fluid.GetVolume(T, p);
            if (!IsAvailable(v)) continue;
            SCOPED_TRACE(testing::Message() << T << " K, " << p << " Pa");
            EXPECT_GT(fluid.GetPressure(T, 0.9999 * v), fluid.GetPressure(T, v));
            if (!compressedLiquid) {
                EXPECT_GT(fluid.GetPressure(T + 0.01, v), fluid.GetPressure(T, v));
            }
            if (HasFailure()) return;
        }
    }
}

// A cycle's suction gas and the readout's dew line are vapours at the dew temperature of p, which
// for a blend with fitted pressures is the equation's, not the fit's.
TEST_P(EveryFluid, AVapourAtItsDewPointIsAState) {
    for (const double T : SaturationTemperatures()) {
        const double p = fluid.GetSatPressure(T), dew = fluid.GetSatTemperature(p);
        if (dew < fluid.GetTMin()) continue;  // out of the model's range
        double found = 0;
        double v = 0;
        fluid.FindStatePH(fluid.GetEnthalpyTP(dew, p), p, found, v);
        EXPECT_NEAR(found, dew, 0.05) << p << " Pa";
    }
}

// Compression makes a liquid denser, and a liquid well below Tc lies much nearer its saturated
// volume than the critical one. Where one equation gives both the saturated and the compressed
// liquid, none is lighter than the saturated.
TEST_P(EveryFluid, CompressedLiquidIsNoLighterThanTheSaturatedOne) {
    for (const double T : SaturationTemperatures(12)) {
        const double bubble = fluid.GetBubblePressure(T), vl = fluid.GetSatLiquidVolume(T);
        const bool oneEquation = fluid.GetLiquidVolume(T, bubble) == vl;
        double before = INFINITY;
        for (double p = bubble; p < 3 * fluid.GetPMax(); p *= 1.5) {
            const double v = fluid.GetLiquidVolume(T, p);
            if (!IsAvailable(v)) continue;
            SCOPED_TRACE(testing::Message() << T << " K, " << p << " Pa");
            EXPECT_LT(v, (vl + fluid.GetCritVolume()) / 2);
            EXPECT_LE(v, before);
            if (oneEquation) {
                EXPECT_LE(v, vl);
            }
            before = v;
        }
        // Below the vapour pressure a liquid door gives a liquid or nothing.
        const double stretched = fluid.GetLiquidVolume(T, 0.5 * fluid.GetSatPressure(T));
        if (IsAvailable(stretched)) {
            EXPECT_LT(stretched, fluid.GetCritVolume()) << T << " K";
        }
    }
}

// Below Tc a dense state is a compressed liquid, whichever door gives it: the liquid's at any
// pressure from the bubble point up, the gas's above pc, which gives the liquid's too. Compression
// makes it denser than the saturated liquid, and changes its enthalpy by h - h' = ∫ v (1 - T β) dp:
// less than v' Δp, and more than -(T β - 1) v' Δp, where β is bounded by twice the saturated
// liquid's expansion along its line. One per cent of r covers the fits, three within 3 % of Tc,
// where they may also place the saturated liquid apart by a few v' p. A root beyond a pole of the
// equation, or of an equation not meant for the liquid, is lighter or lies far from h'.
TEST_P(EveryFluid, ADenseStateBelowTcIsACompressedLiquid) {
    if (fluid.GetBubblePressure(0.8 * Tc) != fluid.GetSatPressure(0.8 * Tc)) return;
    constexpr double dT = 0.05;  // K
    const double pc = fluid.GetCritPressure();
    for (int i = 0; i < 60; ++i) {
        const double T = std::lerp(fluid.GetTMin(), Tc, i / 60.0);
        const double vl = fluid.GetSatLiquidVolume(T), hl = fluid.GetSatLiquidEnthalpy(T);
        const double r = fluid.GetHeatOfEvaporation(T), bubble = fluid.GetBubblePressure(T);
        const double expansion = (vl - fluid.GetSatLiquidVolume(T - dT)) / (dT * vl);
        if (!AllValuesValid({vl, hl, r, bubble, expansion})) continue;
        for (int j = 0; j <= 30; ++j) {
            const double p = bubble * std::pow(3 * pc / bubble, j / 30.0);
            const double liquid = fluid.GetLiquidVolume(T, p);
            const double work = vl * (p - bubble);
            const double dense = p > pc ? fluid.GetVolume(T, p) : NAValue;
            for (const double v : {liquid, dense}) {
                if (!IsAvailable(v)) continue;
                SCOPED_TRACE(testing::Message() << T << " K, " << p << " Pa, " << v << " m³/kg");
                EXPECT_LE(v, 1.05 * vl);
                const double h = fluid.GetEnthalpy(T, v);
                const bool nearCritical = T >= 0.97 * Tc;
                const double band = (nearCritical ? 0.03 : 0.01) * r;
                EXPECT_LE(h, hl + band + work);
                const double fitsApart = nearCritical ? 3 * vl * p : 0;
                EXPECT_GE(h, hl - band - std::max(2 * T * expansion - 1, 0.0) * work - fitsApart);
            }
            if (p > pc && IsAvailable(liquid)) {
                EXPECT_NEAR(dense, liquid, 1e-3 * liquid) << T << " K, " << p << " Pa";
            }
            if (HasFailure()) return;
        }
    }
}

// A compressed liquid that one door gives, every other finds again from its own pair of values.
// A blend's equation has breaks in T, where an isobar folds back by a few tenths of a kelvin and
// two temperatures share an enthalpy. Water is taken from its freezing point up: near its density
// maximum its entropy hardly depends on the volume.
class EveryDoor : public EveryFluid {
protected:
    void ExpectEveryDoorFinds(double T, double p, double v) {
        SCOPED_TRACE(testing::Message() << T << " K, " << p << " Pa, " << v << " m³/kg");
        const double dT = hasGlide ? 0.5 : 0.02;
        const double h = fluid.GetEnthalpy(T, v), s = fluid.GetEntropy(T, v);
        EXPECT_NEAR(fluid.GetVolumeTS(T, s), v, 1e-3 * v);
        EXPECT_NEAR(fluid.GetStatePressure(T, v), p, 1e-3 * p);
        EXPECT_NEAR(fluid.GetTemperaturePV(v, p), T, 0.1);
        EXPECT_NEAR(fluid.GetTemperatureVS(s, v), T, dT);
        EXPECT_NEAR(fluid.GetTemperatureVH(h, v), T, dT);
        double foundT, foundV;
        fluid.FindStatePH(h, p, foundT, foundV);
        EXPECT_NEAR(foundT, T, dT);
        EXPECT_NEAR(foundV, v, 1e-3 * v);
        fluid.FindStatePS(s, p, foundT, foundV);
        EXPECT_NEAR(foundT, T, dT);
        EXPECT_NEAR(foundV, v, 1e-3 * v);
    }

    double Coldest() const {
        constexpr double Freezing = 273.16;  // K, of water
        return GetParam() == "R718" ? Freezing : fluid.GetTMin();
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryDoor, testing::ValuesIn(RNumbers()),
                         [](const auto& info) { return info.param; });

TEST_P(EveryDoor, FindsTheSameCompressedLiquidAboveTheCriticalPressure) {
    const double pc = fluid.GetCritPressure();
    for (int i = 1; i < 30; ++i) {
        const double T = std::lerp(Coldest(), Tc, i / 30.0);
        for (const double p : {1.01 * pc, 1.5 * pc, 2.5 * pc}) {
            const double v = fluid.GetVolume(T, p);
            if (!IsAvailable(v)) continue;
            ExpectEveryDoorFinds(T, p, v);
            if (HasFailure()) return;
        }
    }
}

// Below pc the liquid door gives the liquid from the bubble pressure up.
TEST_P(EveryDoor, FindsTheSameCompressedLiquidBelowTheCriticalPressure) {
    const double pc = fluid.GetCritPressure();
    for (int i = 0; i <= 8; ++i) {
        const double T = (0.5 + 0.05 * i) * Tc;
        if (T < Coldest()) continue;
        const double bubble = fluid.GetBubblePressure(T);
        for (int j = 0; j <= 7; ++j) {
            const double p = (1.1 + 0.6 * j) * bubble;
            const double v = p < pc ? fluid.GetLiquidVolume(T, p) : NAValue;
            if (!IsAvailable(v)) continue;
            ExpectEveryDoorFinds(T, p, v);
            if (HasFailure()) return;
        }
    }
}

// Liquids that the equations hold, below and above pc: a band that is too strict, or a door that
// refuses them, turns them N/A.
TEST(CompressedLiquids, ThoseTheEquationsHoldAreGivenByEveryDoor) {
    for (const auto& [rNumber, T, p, v] : {
             std::tuple("R290", 293.15, 16.644e5, 0.0019963547),
             std::tuple("R718", 293.15, 1e5, 0.0010017371),
             std::tuple("R744", 253.15, 39.44e5, 0.00096088252),
             std::tuple("R407C", 273.15, 12e5, 0.00084038696),
             std::tuple("R410A", 273.15, 15.973e5, 0.00083645158),
             std::tuple("R22", 332.24, 74.661e5, 0.00088682749),
             std::tuple("R502", 319.82, 61.227e5, 0.00085723105),
             // Near Tc, beyond a stretch of the isotherm where the pressure is below zero.
             std::tuple("R290", 366.1218, 99.384972e5, 0.0023924401),
             std::tuple("R717", 403.4725, 273.7726e5, 0.0021905349),
             std::tuple("R134a", 374.25, 60.982879e5, 0.0011633261),
         }) {
        SCOPED_TRACE(rNumber);
        TRefrigerant fluid = Fluid(rNumber);
        EXPECT_NEAR(fluid.GetLiquidVolume(T, p), v, 1e-7 * v);
        double foundT, foundV;
        fluid.FindStatePH(fluid.GetEnthalpy(T, v), p, foundT, foundV);
        EXPECT_NEAR(foundT, T, 0.5);
        EXPECT_NEAR(fluid.GetStatePressure(T, v), p, 1e-3 * p);
    }
    // Too low in enthalpy by 4 to 7 % of r: an equation not meant for the liquid.
    for (const auto& [rNumber, T, p] :
         {std::tuple("R717", 342.58, 34.322e5), std::tuple("R717", 337.15, 179e5),
          std::tuple("R22", 332.6, 25e5), std::tuple("R502", 305.4, 15.3e5)}) {
        EXPECT_EQ(Fluid(rNumber).GetLiquidVolume(T, p), NAValue) << rNumber << ' ' << T << " K";
    }
}

// A liquid warmed at constant volume takes up heat. Beside a pole an equation can give a root whose
// pressure falls with the volume, and which gives off heat when warmed.
TEST_P(EveryFluid, ALiquidHasAPositiveHeatCapacity) {
    if (hasGlide) return;        // a blend's equation has breaks in T, which a difference may cross
    constexpr double dT = 0.05;  // K
    for (int i = 0; i < 60; ++i) {
        const double T = std::lerp(fluid.GetTMin(), Tc, i / 60.0);
        const double bubble = fluid.GetBubblePressure(T);
        if (!IsAvailable(bubble)) continue;
        for (int j = 0; j <= 30; ++j) {
            const double p = bubble * std::pow(3 * fluid.GetCritPressure() / bubble, j / 30.0);
            const double v = fluid.GetLiquidVolume(T, p);
            if (!IsAvailable(v)) continue;
            const double dpdT = (fluid.GetPressure(T + dT, v) - fluid.GetPressure(T, v)) / dT;
            const double cv =
                (fluid.GetEnthalpy(T + dT, v) - fluid.GetEnthalpy(T, v)) / dT - v * dpdT;
            ASSERT_GT(cv, 0) << T << " K, " << p << " Pa, " << v << " m³/kg";
        }
    }
}

// Just above pc, below Tc, there is the dense fluid that lies a little higher up.
TEST_P(EveryFluid, JustAboveTheCriticalPressureIsTheDenseFluid) {
    const double pc = fluid.GetCritPressure();
    for (int i = 0; i < 100; ++i) {
        const double T = std::lerp(std::max(0.7 * Tc, fluid.GetTMin()), Tc, i / 100.0);
        const double above = fluid.GetVolume(T, 1.002 * pc);
        if (!IsAvailable(above)) continue;
        for (const double p : {1.00001 * pc, 1.0003 * pc, 1.0009 * pc}) {
            const double v = fluid.GetVolume(T, p);
            ASSERT_TRUE(IsAvailable(v)) << T << " K, " << p << " Pa";
            EXPECT_GT(v, above);
        }
    }
}

// Below the critical pressure an enthalpy or an entropy between those of the two saturated phases
// belongs to a two-phase state, never to a gas.
TEST_P(EveryFluid, InsideTheDomeThereIsNoGas) {
    for (double p = std::max(fluid.GetPMin(), 1.0); p < 0.97 * fluid.GetCritPressure(); p *= 1.6) {
        const double dewT = fluid.GetSatTemperature(p), bubbleT = fluid.GetBubbleTemperature(p);
        const double hl = fluid.GetSatLiquidEnthalpy(bubbleT),
                     sl = fluid.GetSatLiquidEntropy(bubbleT);
        const double hv = fluid.GetEnthalpyTP(dewT, p), sv = fluid.GetEntropyTP(dewT, p);
        const double vl = fluid.GetSatLiquidVolume(bubbleT), vv = fluid.GetVolume(dewT, p);
        if (!AllValuesValid({hl, sl, hv, sv, vl, vv})) continue;
        for (const double q : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(testing::Message() << p << " Pa, quality " << q);
            EXPECT_EQ(fluid.GetTemperaturePV(vl * std::pow(vv / vl, q), p), NAValue);
            double T, v;
            fluid.FindStatePH(std::lerp(hl, hv, q), p, T, v);
            EXPECT_EQ(T, NAValue);
            EXPECT_EQ(v, NAValue);
            fluid.FindStatePS(std::lerp(sl, sv, q), p, T, v);
            EXPECT_EQ(T, NAValue);
            EXPECT_EQ(v, NAValue);
        }
        if (HasFailure()) return;
    }
}

// Below Tc and pc a gas at a pressure above its dew pressure would condense: a root of the equation
// there lies on the vapour branch of a loop, far into the liquid. For a blend whose dew pressure is
// fitted, the equation's own dew point decides.
TEST_P(EveryFluid, AboveTheDewPressureThereIsNoGas) {
    for (const double T : SaturationTemperatures()) {
        const double dew = fluid.GetSatPressure(T);
        SCOPED_TRACE(testing::Message() << T << " K");
        EXPECT_EQ(fluid.GetGasVolume(T, 0.99 * dew), fluid.GetVolume(T, 0.99 * dew));
        for (const double factor : {1.01, 1.3, 3.0, 10.0, 100.0}) {
            const double p = factor * dew, dewT = fluid.GetSatTemperature(p);
            if (p >= fluid.GetCritPressure()) continue;
            if (T < dewT - 0.05) {
                EXPECT_EQ(fluid.GetGasVolume(T, p), NAValue) << factor << " times the dew pressure";
            } else if (T > dewT + 0.05) {  // the equation's dew point lies below the fit's
                EXPECT_EQ(fluid.GetGasVolume(T, p), fluid.GetVolume(T, p)) << factor;
            }
        }
        if (HasFailure()) return;
    }
}

// A liquid's heat capacity is positive: where the fits give a falling h', there is no h'.
TEST_P(EveryFluid, SaturatedLiquidEnthalpyRisesWithTemperature) {
    double before = NAValue;
    for (double T = fluid.GetTMin(); T < Tc - 1; T += 0.5) {
        const double h = fluid.GetSatLiquidEnthalpy(T);
        if (AllValuesValid({h, before})) {
            ASSERT_GT(h, before) << T;
        }
        before = h;
    }
}

// Where the vapour is thin, a liquid takes more heat to warm than its vapour does.
TEST_P(EveryFluid, ALiquidsHeatCapacityExceedsItsThinVapours) {
    for (double T = fluid.GetTMin(); T < 0.5 * Tc; T += 0.5) {
        const double liquid = fluid.GetLiquidCp(T);
        const double vapour = fluid.GetGasCp(T, fluid.GetSatPressure(T));
        if (AllValuesValid({liquid, vapour})) {
            ASSERT_GT(liquid, vapour) << T;
        }
    }
}

// For an entropy that no saturated vapour has, there is no state, rather than one above Tc.
TEST_P(EveryFluid, TheSaturatedVapourOfAnEntropyLiesOnTheDewLine) {
    const double T0 = 0.9 * Tc, s0 = fluid.GetEntropyTP(T0, fluid.GetSatPressure(T0));
    for (double s = 0.5 * s0; s < 1.5 * s0; s += 0.02 * s0) {
        double T, p, v;
        fluid.GetSatStateFromEntropy(s, T, p, v);
        if (!IsAvailable(T)) continue;
        SCOPED_TRACE(testing::Message() << s << " J/(kg K)");
        EXPECT_LT(T, Tc);
        EXPECT_NEAR(p, fluid.GetSatPressure(T), 0.01 * p);
        EXPECT_NEAR(fluid.GetEntropy(T, v), s, 2);
        if (HasFailure()) return;
    }
}

// Every entropy of the dew line has a saturated vapour, up to a hair below Tc, whose temperature,
// pressure and volume belong together. Its temperature is that of the entropy, unless the dew
// line's entropy is that level that another temperature nearby has the same.
TEST_P(EveryFluid, TheDewLinesOwnEntropyFindsItsSaturatedVapour) {
    constexpr int Points = 40;
    const double lowest = std::max(0.6 * Tc, fluid.GetTMin());
    std::vector<double> temperatures{Tc - 0.6, Tc - 0.3, Tc - 0.1};
    for (int i = 0; i <= Points; ++i)
        temperatures.push_back(std::lerp(lowest, Tc - 1, 1.0 * i / Points));
    for (const double dewT : temperatures) {
        const double s = fluid.GetEntropyTP(dewT, fluid.GetSatPressure(dewT));
        if (!IsAvailable(s)) continue;
        SCOPED_TRACE(testing::Message() << "the entropy at " << dewT << " K, " << s << " J/(kg K)");

        double T, p, v;
        fluid.GetSatStateFromEntropy(s, T, p, v);
        ASSERT_TRUE(AllValuesValid({T, p, v}));
        EXPECT_GE(T, fluid.GetTMin() - SearchRounding);
        EXPECT_LT(T, Tc);
        EXPECT_NEAR(p, fluid.GetSatPressure(T), 1e-9 * p);
        EXPECT_NEAR(v, fluid.GetVolume(T, p), 1e-9 * v);
        EXPECT_NEAR(fluid.GetEntropy(T, v), s, 1);
        const bool sameT = std::abs(T - dewT) <= 0.005;
        EXPECT_TRUE(sameT || std::abs(fluid.GetEntropy(T, v) - s) <= 1e-3) << T;
        if (HasFailure()) return;
    }
}

// The steps are shorter than those of the difference quotients, so that no spike can hide.
TEST_P(EveryFluid, HeatCapacitiesHaveNoSpikes) {
    double before[3] = {};
    for (double T = std::max(0.6 * Tc, fluid.GetTMin()); T < 0.85 * Tc; T += 0.045) {
        const double p = 0.9 * fluid.GetSatPressure(T);
        const double now[] = {fluid.GetLiquidCp(T), fluid.GetGasCp(T, p),
                              fluid.GetGasCv(T, fluid.GetVolume(T, p))};
        for (int i = 0; i < 3; ++i) {
            ASSERT_GT(now[i], 0) << T;
            if (before[i] != 0) {
                ASSERT_NEAR(now[i] / before[i], 1, hasGlide ? 0.05 : 0.002)
                    << T << " K, property " << i;
            }
            before[i] = now[i];
        }
    }
}

// For a fluid of one component no single phase has the volume, the entropy or the enthalpy of a
// two-phase state, whichever two of them and of T and p are given: neither a vapour nor, with a
// little vapour, a compressed liquid.
TEST_P(EveryFluid, NoSinglePhaseHasTheValuesOfATwoPhaseState) {
    if (fluid.GetBubblePressure(0.8 * Tc) != fluid.GetSatPressure(0.8 * Tc)) return;
    std::vector<double> qualities{0.01, 0.02};
    for (int k = 1; k < 20; ++k) qualities.push_back(k / 20.0);
    for (int i = 0; i < 60; ++i) {
        const double T = std::lerp(0.6 * Tc, 0.97 * Tc, i / 59.0);
        const double p = fluid.GetSatPressure(T), vg = fluid.GetVolume(T, p);
        const double vl = fluid.GetSatLiquidVolume(T);
        const double hl = fluid.GetSatLiquidEnthalpy(T), sl = fluid.GetSatLiquidEntropy(T);
        const double hg = fluid.GetEnthalpy(T, vg), sg = fluid.GetEntropy(T, vg);
        if (T < fluid.GetTMin() || !AllValuesValid({p, vg, vl, hl, sl, hg, sg})) continue;
        for (const double q : qualities) {
            const double v = std::lerp(vl, vg, q), h = std::lerp(hl, hg, q);
            const double s = std::lerp(sl, sg, q);
            SCOPED_TRACE(testing::Message() << T << " K, quality " << q);
            EXPECT_EQ(fluid.GetVolumeTS(T, s), NAValue);
            EXPECT_EQ(fluid.GetTemperatureVS(s, v), NAValue);
            EXPECT_EQ(fluid.GetTemperatureVH(h, v), NAValue);
            double foundT, foundV;
            fluid.FindStatePH(h, p, foundT, foundV);
            EXPECT_EQ(foundT, NAValue);
            if (HasFailure()) return;
        }
    }
}

// A pole of the equation of state can look like a dense root. The fluid's enthalpies reach from
// its coldest liquid to its hottest thin gas; a root far beyond them is no state, nor is one
// without a heat capacity or a speed of sound.
TEST_P(EveryFluid, EveryVolumeHasTheQuantitiesOfAState) {
    double coldest = fluid.GetTMin();
    while (!IsAvailable(fluid.GetSatLiquidEnthalpy(coldest)) && coldest < 0.6 * Tc) coldest += 1;
    const double r = fluid.GetHeatOfEvaporation(coldest);
    const double low = fluid.GetSatLiquidEnthalpy(coldest) - r;
    const double high = fluid.GetEnthalpyTP(1.5 * Tc, fluid.GetPMin()) + r;
    ASSERT_TRUE(AllValuesValid({low, high}));
    const double pMin = fluid.GetPMin(), pMax = fluid.GetPMax();
    for (int i = 0; i <= 80; ++i) {
        const double T = std::lerp(fluid.GetTMin(), 1.5 * Tc, i / 80.0);
        for (int j = 0; j <= 80; ++j) {
            const double p = pMin * std::pow(pMax / pMin, j / 80.0);
            const double v = fluid.GetVolume(T, p);
            if (!IsAvailable(v)) continue;
            const double h = fluid.GetEnthalpy(T, v);
            ASSERT_TRUE(h >= low && h <= high) << T << " K, " << p << " Pa: " << h;
            ASSERT_TRUE(AllValuesValid({fluid.GetGasCv(T, v), fluid.GetSoundVelocity(T, v, p)}))
                << T << " K, " << p << " Pa";
        }
    }
}

// The search's own rounding may put a state at TMin a little below it; one clearly below is none.
TEST_P(EveryFluid, AStateIsNoColderThanTheModelReaches) {
    const double TMin = fluid.GetTMin(), p = 0.5 * fluid.GetPMin();
    for (const auto& [T, found] :
         {std::pair(TMin, true), std::pair(TMin + 0.5, true), std::pair(TMin - 0.5, false)}) {
        const double h = fluid.GetEnthalpy(T, fluid.GetVolume(T, p));
        double foundT, foundV;
        fluid.FindStatePH(h, p, foundT, foundV);
        if (found) {
            EXPECT_NEAR(foundT, T, 2 * SearchRounding) << T;
        } else {
            EXPECT_EQ(foundT, NAValue) << T;
        }
    }
}

// A fluid whose model has no positive cv is no state, whichever door asks for it: thin gases at
// any (T, v), and dense ones above the dome, near the poles of an equation. Those whose cv is
// nearly zero are left out.
TEST_P(EveryFluid, AFluidWithoutAPositiveHeatCapacityIsNoState) {
    constexpr double dT = 0.05;  // K
    const double TMin = fluid.GetTMin(), vc = fluid.GetCritVolume();
    const double R = fluid.GetPressure(TMin, 1e3) * 1e3 / TMin;
    const auto check = [&](double T, double v, bool thin) {
        const double p = fluid.GetPressure(T, v), h = fluid.GetEnthalpy(T, v);
        const double dpdT = (fluid.GetPressure(T + dT, v) - p) / dT;
        const double dpdv = (fluid.GetPressure(T, 1.001 * v) - p) / (0.001 * v);
        const double cv = (fluid.GetEnthalpy(T + dT, v) - h) / dT - v * dpdT;
        const bool aboveDome = T > Tc || p > fluid.GetCritPressure();
        if (std::abs(cv) < 0.05 * R || !(p > 0 && dpdT > 0 && dpdv < 0)) return;
        if (!thin && (cv > 0 || !aboveDome)) return;
        SCOPED_TRACE(testing::Message() << T << " K, " << v << " m³/kg, cv " << cv);
        // Another state may have the same pair of values; this one is not found.
        const auto isThis = [&](double foundT, double foundV) {
            return std::abs(foundT - T) < 0.1 && std::abs(foundV / v - 1) < 0.01;
        };
        double foundT, foundV;
        fluid.FindStatePH(h, p, foundT, foundV);
        EXPECT_EQ(isThis(foundT, foundV), cv > 0);
        EXPECT_EQ(isThis(fluid.GetTemperatureVH(h, v), v), cv > 0);
        if (thin) {
            EXPECT_EQ(isThis(T, fluid.GetVolume(T, p)), cv > 0);
        }
    };
    for (double T = TMin; T < TMin + 50 && !HasFailure(); T += 1)
        check(T, R * T / (0.5 * fluid.GetSatPressure(T)), true);
    for (double T = TMin; T < 1.5 * Tc && !HasFailure(); T += 0.01 * Tc)
        for (double v = 0.2 * vc; v < vc && !HasFailure(); v *= 1.05) check(T, v, false);
}

// From the critical temperature up there is a gas at every pressure, also on the nearly level
// isotherms there.
TEST_P(EveryFluid, AboveTheCriticalPointEveryPressureHasAGas) {
    for (double T = Tc; T < 1.05 * Tc; T *= 1.002) {
        for (double p = fluid.GetPMin(); p < fluid.GetPMax(); p *= 1.1) {
            const double v = fluid.GetVolume(T, p);
            ASSERT_TRUE(IsAvailable(v)) << T << " K, " << p << " Pa";
            ASSERT_NEAR(fluid.GetPressure(T, v), p, 1e-3 * p);
        }
    }
}

// States reported wrong once, each of the kind that a sweep above holds all over the fluids.
TEST(ReportedStates, AreRightOrNotAvailable) {
    // Wet states at a given p and v.
    for (const auto& [rNumber, v, p] :
         {std::tuple("R134a", 0.1, 1e5), std::tuple("R134a", 0.15, 1e5),
          std::tuple("R717", 0.13, 366252.0), std::tuple("R11", 0.032823, 194857.0)}) {
        EXPECT_EQ(Fluid(rNumber).GetTemperaturePV(v, p), NAValue) << rNumber << ' ' << v;
    }
    // Liquids at a given T and p, where the equation has a vapour branch.
    TRefrigerant r134a = Fluid("R134a");
    for (const auto& [T, p] :
         {std::pair(233.15, 3e5), std::pair(293.15, 8e5), std::pair(293.15, 12e5)})
        EXPECT_EQ(r134a.GetGasVolume(T, p), NAValue) << T << " K, " << p << " Pa";
    EXPECT_NEAR(r134a.GetGasVolume(233.15, 0.5e5), 0.3690, 1e-4);
    // Above the fitted dew pressure, but below the equation's own.
    TRefrigerant r407c = Fluid("R407C");
    const double p = 1.002 * r407c.GetSatPressure(352.1);
    EXPECT_LT(r407c.GetSatTemperature(p), 352.1 - 0.2);
    EXPECT_EQ(r407c.GetGasVolume(352.1, p), r407c.GetVolume(352.1, p));
    EXPECT_NEAR(r407c.GetGasVolume(352.1, p), 0.004431, 1e-5);

    // The saturated vapours of two entropies, to the accuracy of the search.
    for (const auto& [rNumber, s, T] : {std::tuple("R134a", 1708.0024611705035, 309.911884),
                                        std::tuple("R11", 1082.60294329258, 344.057646)}) {
        double foundT, p, v;
        Fluid(rNumber).GetSatStateFromEntropy(s, foundT, p, v);
        EXPECT_NEAR(foundT, T, 1e-3) << rNumber;
    }
}

}  // namespace
}  // namespace tarvone
