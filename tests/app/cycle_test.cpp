/*
 * Checks the refrigeration cycle calculation, the curve drawn from it and its report, for
 * one-stage and two-stage cycles. Most cases send a CycleRecord of inputs through Outcome, which
 * gives back either the record with its results or a CycleFault; Calculated unwraps the record,
 * and Lossy supplies inputs. Calculated cycles then go on to TestFrom and to the reports. Inputs
 * are in °C, K and bar, while the cycle's points hold Pa and J/kg; Qe and the works are in kJ/kg
 * unless loads are given.
 */
#include <gmock/gmock.h>

#include "app/common/units.h"
#include "app/cycle/calculation.h"
#include "app/cycle/cycle_curve.h"
#include "app/cycle/report.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

using ::testing::HasSubstr;
using enum CycleType;

// A name that belongs to no refrigerant is not caught here: it reaches CalculateCycle and comes
// back as StateNotAvailable.
std::variant<CycleRecord, CycleFault> Outcome(const CycleRecord& inputs,
                                              const char* name = "R134a") {
    TRefrigerant fluid;
    fluid.SetRNumber(name);
    return CalculateCycle(inputs, fluid);
}

// Expects success: on a CycleFault std::get throws, and the test fails without naming the fault.
CycleRecord Calculated(const CycleRecord& inputs, const char* name = "R134a") {
    return std::get<CycleRecord>(Outcome(inputs, name));
}

/// With every loss that a cycle can have.
CycleRecord Lossy(CycleType type) {
    // The pressure drops all differ, so that one applied at the wrong place shows. Qe and QInt are
    // the loads that IntermediateLoad takes as inputs.
    return {.CycleType = type,
            .Tc = 35,
            .DtSub = 3,
            .DpCond = 0.3,
            .DpSucHigh = 0.2,
            .DpDiscHigh = 0.4,
            .NisHigh = 0.75,
            .Te = -25,
            .DtSup = 6,
            .DpEvap = 0.1,
            .DpSucLow = 0.05,
            .DpDiscLow = 0.15,
            .NisLow = 0.7,
            .Qe = 50,
            .NeffHXInt = 0.8,
            .DpEvapInt = 0.25,
            .DtSupInt = 4,
            .QInt = 20};
}

TEST(Cycle, OneStageMatchesAnIndependentEvaluation) {
    const std::tuple<const char*, double, double, double> cases[] = {
        {"R134a", 142.50, 49.26, 2.893},
        {"R717", 1084.99, 361.89, 2.998},
        {"R407C", 160.84, 57.14, 2.815}};
    for (const auto& [name, Qe, W, COP] : cases) {
        const CycleRecord c =
            Calculated({.Tc = 40, .DtSub = 2, .Te = -10, .DtSup = 5, .NisLow = 0.7}, name);
        EXPECT_NEAR(c.Qe, Qe, 0.02) << name;
        EXPECT_NEAR(c.WLow, W, 0.02) << name;
        EXPECT_NEAR(c.COP, COP, 0.001) << name;
    }
}

TEST(Cycle, TheEnergyBalanceClosesForEveryType) {
    for (const char* name : {"R717", "R404A"}) {
        for (const CycleType type :
             {OneStage, OpenIntercooler, ClosedIntercooler, IntermediateLoad}) {
            const CycleRecord c = Calculated(Lossy(type), name);
            // Qc and WHigh count per kg through the high stage, Qe and WLow per kg through the low
            // one, so the ratio of the flows scales the former. Given loads make the values
            // totals, and a single stage has one flow, hence 1.
            const double highFlow = c.IsTwoStage() && !c.HasLoads() ? c.MHighMLow : 1;
            const double loads = c.Qe + (c.HasLoads() ? c.QInt : 0);
            const double works = c.WLow + highFlow * c.WHigh;
            EXPECT_NEAR(highFlow * c.Qc, loads + works, 1e-9);
            EXPECT_NEAR(c.COP, loads / works, 1e-12);
            // With pressures in bar, both fluids stay above 1 at −25 °C even after the suction
            // losses, so a point left at zero fails here.
            for (const TCoordinate point : CycleCurve(c, 1, 1e5)) EXPECT_GT(point.y, 1) << name;
        }
    }
}

TEST(Cycle, SaturatedSuctionGasOfEveryFluidIsAState) {
    for (int index = 1; index <= RefrigerantCount; ++index) {
        TRefrigerant fluid;
        fluid.SetInternalNumber(index);
        // Fluids with a low critical temperature condense 10 K below it: one of 31 °C gives Tc =
        // 21 and Te = −29, keeping the lift of 50 K.
        const double Tc = std::min(40.0, fluid.GetCritTemperature() - ZeroCelsius - 10);
        const auto outcome = CalculateCycle({.Tc = Tc, .Te = Tc - 50}, fluid);
        EXPECT_TRUE(std::holds_alternative<CycleRecord>(outcome)) << fluid.GetRNumber();
    }
}

// Compressing a saturated vapour of butane or isobutane isentropically ends inside the dome.
TEST(Cycle, AnIsentropeThatEndsInsideTheDomeEndsAtItsTwoPhaseState) {
    for (const char* name : {"R600", "R600a"}) {
        const CycleRecord c = Calculated({.Tc = 40, .Te = -10, .NisLow = 0.7}, name);
        TRefrigerant fluid;
        fluid.SetRNumber(name);
        double T = 0;
        double v = 0;
        fluid.FindStatePH(c.H[1], c.P[1], T, v);
        double TWet = 0;
        double quality = 0;
        fluid.FlashPS(c.P[2], fluid.GetEntropy(T, v), TWet, quality);
        // Protects the premise: at a quality of 1 the isentrope would have left the dome, and the
        // mixture formula below would prove nothing.
        ASSERT_GT(quality, 0.9) << name;
        ASSERT_LT(quality, 1) << name;
        const double isentropic =
            fluid.GetSatLiquidEnthalpy(TWet) + quality * fluid.GetHeatOfEvaporation(TWet);
        // The efficiency stretches the isentropic rise: 35 kJ/kg at 0.7 become 50.
        EXPECT_NEAR(c.H[2], c.H[1] + (isentropic - c.H[1]) / 0.7, 1) << name;
    }
}

// A zeotrope's dome is not isothermal at a pressure, so that its two-phase state does not follow
// from the entropy alone. A blend rich in R124 has an isentrope that ends inside the dome.
TEST(Cycle, AZeotropeWhoseIsentropeEndsInsideTheDomeHasNoCycle) {
    TRefrigerant fluid;
    fluid.SetRNumber("R401C");
    // Shares of the three components, R124 last, adding up to 1. Outcome takes only a name, so the
    // fluid is set up here.
    fluid.SetComposition({0.05, 0.05, 0.9});
    const auto outcome = CalculateCycle({.Tc = 38, .Te = -10}, fluid);
    ASSERT_TRUE(std::holds_alternative<CycleFault>(outcome));
    EXPECT_EQ(std::get<CycleFault>(outcome), CycleFault::StateNotAvailable);
}

TEST(Cycle, EachPressureDropActsWhereItLies) {
    const CycleRecord c = Calculated(Lossy(IntermediateLoad));
    // Two points and the drop from the first to the second in bar, while P is in Pa: 6 to 1 is
    // DpSucLow, 5 to 6 DpEvap, 9 to 10 DpCond and 13 to 14 DpEvapInt.
    const std::tuple<int, int, double> drops[] = {{6, 1, 0.05},  {2, 3, 0.15}, {5, 6, 0.1},
                                                  {12, 7, 0.2},  {8, 9, 0.4},  {9, 10, 0.3},
                                                  {13, 14, 0.25}};
    for (const auto& [from, to, bar] : drops) EXPECT_NEAR(c.P[from] - c.P[to], bar * 1e5, 1e-6);

    CycleRecord closed = Lossy(ClosedIntercooler);
    // At full efficiency the liquid leaves the coil with the enthalpy of point 13 but keeps the
    // pressure of the condenser's outlet, point 10.
    closed.NeffHXInt = 1;
    closed = Calculated(closed);
    EXPECT_NEAR(closed.H[4], closed.H[13], 1e-6);
    EXPECT_EQ(closed.P[4], closed.P[10]);
}

/// R12 between −10 and 40 °C, with its intermediate pressure sqrt(pe pc) and the saturated states
/// there, evaluated here from the fluid's own saturation states.
struct TwoStageR12 : ::testing::Test {
    // Members are initialised in the order of their declaration, so fluid has to stay first, and
    // pe and pc ahead of Tint, on which the intercooler's enthalpies depend.
    TRefrigerant fluid = [] {
        TRefrigerant r12;
        r12.SetRNumber("R12");
        return r12;
    }();
    const double pe = fluid.GetSatPressure(263.15);
    const double pc = fluid.GetSatPressure(313.15);
    const double Tint = fluid.GetSatTemperature(std::sqrt(pe * pc));
    const double suctionGas = fluid.GetEnthalpyTP(263.15, pe);  // J/kg
    const double liquidAt40 = fluid.GetSatLiquidEnthalpy(313.15);
    const double liquidAt35 = fluid.GetSatLiquidEnthalpy(308.15);
    const double intercoolerLiquid = fluid.GetSatLiquidEnthalpy(Tint);
    const double intercoolerVapour = fluid.GetEnthalpyTP(Tint, std::sqrt(pe* pc));

    CycleRecord Cycle(CycleType type, double subcooling, double efficiency = 1) {
        return std::get<CycleRecord>(CalculateCycle(
            {.CycleType = type, .Tc = 40, .DtSub = subcooling, .Te = -10, .NeffHXInt = efficiency},
            fluid));
    }
};

// The condenser's subcooling reaches the intercooler, whose saturated liquid alone feeds the low
// stage's evaporator: it lowers the high stage's flash gas, not the low stage's inlet.
TEST_F(TwoStageR12, AnOpenIntercoolerFeedsItsSaturatedLiquidWhateverTheSubcooling) {
    ASSERT_GT(Tint, 263.15 + 10);
    ASSERT_LT(Tint, 313.15 - 10);
    const CycleRecord plain = Cycle(OpenIntercooler, 0);
    const CycleRecord subcooled = Cycle(OpenIntercooler, 5);
    for (const CycleRecord& c : {plain, subcooled}) {
        EXPECT_NEAR(c.Qe, (suctionGas - intercoolerLiquid) / 1000, 0.01);
    }
    // Per kg in the low stage, both cycles bring the intercooler the same discharge gas and draw
    // the same liquid from it. The heat that the high stage's flow removes is therefore equal, and
    // colder liquid from the condenser needs less flow for it.
    EXPECT_NEAR(plain.MHighMLow * (intercoolerVapour - liquidAt40),
                subcooled.MHighMLow * (intercoolerVapour - liquidAt35), 1);
    EXPECT_GT(subcooled.COP, plain.COP);
}

// The closed intercooler's coil cools the condenser's liquid toward the intercooler's saturation
// temperature by the share of the way that its efficiency gives.
TEST_F(TwoStageR12, AClosedIntercoolerCoolsTheLiquidByItsEfficiency) {
    for (const double efficiency : {1.0, 0.8, 0.5}) {
        const CycleRecord c = Cycle(ClosedIntercooler, 0, efficiency);
        // The share is taken in enthalpy: 0.5 stops halfway between the two liquids.
        const double liquid = liquidAt40 - efficiency * (liquidAt40 - intercoolerLiquid);
        EXPECT_NEAR(c.H[4], liquid, 1) << efficiency;
        EXPECT_NEAR(c.Qe, (suctionGas - liquid) / 1000, 0.01) << efficiency;
    }
    EXPECT_LT(Cycle(ClosedIntercooler, 0, 0.5).COP, Cycle(ClosedIntercooler, 0, 0.8).COP);
}

// The liquid may be subcooled down to the temperature at which it next evaporates, and no further.
TEST_F(TwoStageR12, SubcoolingIsRefusedOnlyBeyondTheNextEvaporatingTemperature) {
    const double toIntermediate = 313.15 - Tint;
    const std::tuple<CycleType, double, CycleFault> borders[] = {
        {OneStage, 50, CycleFault::SubcooledToEvaporation},
        {OpenIntercooler, toIntermediate, CycleFault::SubcooledToIntermediate},
        {ClosedIntercooler, toIntermediate, CycleFault::SubcooledToIntermediate}};
    for (const auto& [type, border, fault] : borders) {
        SCOPED_TRACE(static_cast<int>(type));
        const CycleRecord inputs{.CycleType = type, .Tc = 40, .Te = -10};
        CycleRecord within = inputs;
        // Half a kelvin to either side pins the border: one stage accepts 49.5 K and refuses 50.5
        // K.
        within.DtSub = border - 0.5;
        const auto sound = CalculateCycle(within, fluid);
        ASSERT_TRUE(std::holds_alternative<CycleRecord>(sound));
        const double liquid = fluid.GetSatLiquidEnthalpy(313.15 - within.DtSub);
        // The condenser's liquid is at point 4 with one stage and at point 10 with two.
        EXPECT_NEAR(std::get<CycleRecord>(sound).H[type == OneStage ? 4 : 10], liquid, 10);

        CycleRecord beyond = inputs;
        beyond.DtSub = border + 0.5;
        const auto refused = CalculateCycle(beyond, fluid);
        ASSERT_TRUE(std::holds_alternative<CycleFault>(refused));
        EXPECT_EQ(std::get<CycleFault>(refused), fault);
    }
}

TEST(Cycle, TheIntermediatePressureFollowsItsRule) {
    const auto pint = [](PIntRule rule, PIntUnit unit = PIntUnit::Bar, double value = 0) {
        return Calculated({.CycleType = OpenIntercooler,
                           .Tc = 40,
                           .Te = -10,
                           .PIntRule = rule,
                           .PIntUnit = unit,
                           .PInt = value})
            .PInt;
    };
    // R134a has about 2.01 bar at −10 °C and 10.17 bar at 40 °C: sqrt(2.01 · 10.17) = 4.52. SqrtDp
    // adds 0.35 bar, giving 4.87; SqrtTeTc multiplies by the ratio of the absolute temperatures,
    // giving about 5.38.
    const double mean = pint(PIntRule::Sqrt);
    EXPECT_NEAR(mean, 4.52, 0.01);
    EXPECT_NEAR(pint(PIntRule::SqrtDp), mean + 0.35, 1e-12);
    EXPECT_NEAR(pint(PIntRule::SqrtTeTc), mean * 313.15 / 263.15, 1e-12);
    EXPECT_DOUBLE_EQ(pint(PIntRule::Specified, PIntUnit::Bar, 5), 5);
    EXPECT_NEAR(pint(PIntRule::Specified, PIntUnit::Celsius, 0), 2.93, 0.01);
}

TEST(Cycle, InputsThatMakeNoCycleAreRefused) {
    using enum CycleFault;
    // The borders come from the fluid itself. R134a condenses at 10.17 bar at 40 °C, so a
    // specified 11 bar lies outside. Water between 5 and 40 °C has a mean near 0.025 bar, and the
    // 0.35 bar that SqrtDp adds carry it past the condenser's 0.074 bar. A subcooling of 35 K ends
    // at 5 °C, below the 13 °C or so at which R134a boils at 4.52 bar. IntermediateLoad needs both
    // loads before its subcooling is what gets it refused.
    const std::tuple<CycleRecord, const char*, CycleFault> cases[] = {
        {{}, "R134a", NoTemperatureLift},
        {{.Tc = 40, .DpSucLow = 3}, "R134a", SuctionDropTooLarge},
        {{.Tc = 40, .DpEvap = 8}, "R134a", NoExpansion},
        {{.Tc = 100, .Te = -60}, "R134a", NoCapacity},
        // The high stage's: the condenser's outlet below the intermediate pressure of 4.52 bar,
        // and a liquid at 100 °C that holds more heat than the vapour at 0.2 bar.
        {{.CycleType = OpenIntercooler, .Tc = 40, .DpCond = 6, .Te = -10}, "R134a", NoExpansion},
        {{.CycleType = OpenIntercooler,
          .Tc = 100,
          .Te = -60,
          .PIntRule = PIntRule::Specified,
          .PInt = 0.2},
         "R134a",
         NoCapacity},
        {{.Tc = 40}, "no fluid", StateNotAvailable},
        {{.CycleType = IntermediateLoad, .Tc = 40, .Qe = 1}, "R134a", LoadsMissing},
        {{.CycleType = OpenIntercooler, .Tc = 40, .PIntRule = PIntRule::Specified, .PInt = 11},
         "R134a",
         PIntOutside},
        {{.CycleType = OpenIntercooler, .Tc = 40, .Te = 5, .PIntRule = PIntRule::SqrtDp},
         "R718",
         PIntOutside},
        // At −10 and 40 °C a subcooling of 100 K gave a COP of 7.86, above Carnot's 5.26.
        {{.Tc = 40, .DtSub = 100, .Te = -10}, "R134a", SubcooledToEvaporation},
        {{.Tc = 40, .DtSub = 55, .Te = -10}, "R407C", SubcooledToEvaporation},
        {{.CycleType = OpenIntercooler, .Tc = 40, .DtSub = 35, .Te = -10},
         "R134a",
         SubcooledToIntermediate},
        {{.CycleType = ClosedIntercooler, .Tc = 40, .DtSub = 35, .Te = -10},
         "R134a",
         SubcooledToIntermediate},
        {{.CycleType = IntermediateLoad, .Tc = 40, .DtSub = 35, .Te = -10, .Qe = 1, .QInt = 1},
         "R134a",
         SubcooledToIntermediate},
    };
    for (const auto& [inputs, name, fault] : cases) {
        const auto outcome = Outcome(inputs, name);
        ASSERT_TRUE(std::holds_alternative<CycleFault>(outcome)) << static_cast<int>(fault);
        EXPECT_EQ(std::get<CycleFault>(outcome), fault);
    }
}

TEST(Cycle, AnyTestValueGivesTheSamePlant) {
    const CycleRecord c = Calculated(Lossy(OpenIntercooler));
    // The member pointer names the measured value, here Qe = 10 kW; divided by the cycle's kJ/kg
    // it gives the flow in kg/s.
    const TestValues plant = TestFrom(&TestValues::Qe, 10, c);
    EXPECT_DOUBLE_EQ(plant.MLow, 10 / c.Qe);
    EXPECT_NEAR(plant.Qc, 10 + 10 / c.COP, 1e-9);
    for (const auto given : {&TestValues::Qc, &TestValues::MLow, &TestValues::MHigh}) {
        EXPECT_NEAR(TestFrom(given, plant.*given, c).Qe, 10, 1e-12);
    }
    EXPECT_EQ(TestFrom(&TestValues::Qe, 10, {}).MLow, 0);
}

TEST(CycleReport, ListsWhatEachTypeHas) {
    const auto text = [](CycleType type) {
        // The four test values, Qe, Qc, MLow and MHigh, differ so that a swapped one shows. A
        // one-stage report ends with the third and leaves out the fourth.
        return ClipboardText(CycleReport("R134a", Calculated(Lossy(type)), {1, 2, 3, 4}))
            .toStdString();
    };
    const std::string rule = (QString(49, '-') + '\n').toStdString();
    EXPECT_THAT(text(OneStage),
                ::testing::StartsWith("Refrigerant: R134a\nData:\nTe [°C] = -25.00\n"));
    EXPECT_THAT(text(OneStage), HasSubstr("[Bar]= 0.15\nIsentropic efficiency = 0.70\n" + rule +
                                          "Calculated:\nQe [kJ/kg] = "));
    EXPECT_THAT(text(OneStage), ::testing::EndsWith("Qc [kW] = 2.000\nm [kg/s] = 3.00000000\n"));
    EXPECT_THAT(text(ClosedIntercooler), HasSubstr("N eff HX = 0.80\n" + rule));
    EXPECT_THAT(text(ClosedIntercooler), HasSubstr("High stage:\nDp Suction valve [Bar] = 0.20\n"));
    EXPECT_THAT(text(IntermediateLoad), HasSubstr("Load [kW] = 20.000\n"));
    EXPECT_THAT(text(IntermediateLoad), ::testing::Not(HasSubstr("Test results:")));
}

TEST(CycleReport, PrintsAlignedAndContinuesOnTheNextPage) {
    const PrintPageLayout page{
        .PhysHeightPx = 600, .LeftPx = 20, .TopPx = 10, .PixelsPerMmX = 4, .PixelsPerMmY = 4};
    RecordingCanvas canvas;
    // Holds, for each page break, how many lines were drawn before it, which is the index of the
    // next page's first line.
    std::vector<std::size_t> breaks;
    PrintReport(CycleReport("R134a", Calculated(Lossy(ClosedIntercooler)), {}), page, canvas,
                [&] { breaks.push_back(canvas.texts.size()); });

    // The 24th line has its top at 90 + 23 · 18 = 504; a 25th at 522 would pass the limit of 510.
    ASSERT_THAT(breaks, ::testing::ElementsAre(24));  // lines of 18 from 90 down to 510
    EXPECT_EQ(canvas.texts[0].topLeft, QPoint(120, 90));
    EXPECT_EQ(canvas.texts[24].topLeft, QPoint(120, 90));
    // Printed names are padded to 24 characters so that the equals signs align. The discharge
    // valve's name below fills them all, hence no space before its sign.
    EXPECT_EQ(canvas.texts[2].text, "Te [°C]                 = -25.00");
    std::vector<std::string> lines;
    lines.reserve(canvas.texts.size());
    for (const auto& text : canvas.texts) lines.push_back(text.text.toStdString());
    using ::testing::Contains;
    using ::testing::StartsWith;
    EXPECT_THAT(lines, Contains(StartsWith("Dp Suction valve [Bar]  = ")));
    EXPECT_THAT(lines, Contains(StartsWith("Dp discharge valve [Bar]= ")));
    EXPECT_THAT(lines, Contains(StartsWith("m high [kg/s]           = ")));
}

TEST(CycleReport, DrawsItsLinesCloserRatherThanLeaveAFewAloneOnAPage) {
    const Report report = CycleReport("R134a", Calculated(Lossy(ClosedIntercooler)), {});
    ASSERT_EQ(report.size(), 36);
    struct Case {
        int pageHeight;  // the lines' tops may lie from 90 down to this less 90
        int spacing;
        int pages;
    };
    // The 36 lines have 35 gaps, whose 18 pixels may shrink to 15 to save a page. At a height of
    // 800 the last top may lie at 710: 90 + 35 · 18 = 720 is too low, 90 + 35 · 17 = 685 fits. At
    // 705 a spacing of 15 ends at exactly 615; one pixel less would need 14, so the report keeps
    // 18 and takes two pages.
    for (const auto [height, spacing, pages] :
         {Case{900, 18, 1}, Case{800, 17, 1}, Case{705, 15, 1}, Case{704, 18, 2}}) {
        const PrintPageLayout page{.PhysHeightPx = height,
                                   .LeftPx = 20,
                                   .TopPx = 10,
                                   .PixelsPerMmX = 4,
                                   .PixelsPerMmY = 4};
        RecordingCanvas canvas;
        int breaks = 0;
        PrintReport(report, page, canvas, [&] { ++breaks; });
        ASSERT_EQ(canvas.texts.size(), report.size());
        EXPECT_EQ(breaks + 1, pages) << height;
        EXPECT_EQ(canvas.texts[1].topLeft.y() - canvas.texts[0].topLeft.y(), spacing) << height;
        if (pages == 1) {
            EXPECT_LE(canvas.texts.back().topLeft.y(), height - 90) << height;
        }
    }
}

}  // namespace
}  // namespace tarvone::testing
