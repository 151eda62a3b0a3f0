/*
 * Checks the table's calculations on the fluid models first, then the table window as a user works
 * it. StateFromInputs() turns two typed inputs into a state in kelvin and pascal, and
 * ComputeDependentProperty() turns that state into a column's value in display units; NAValue
 * marks what does not exist at either step. Several tests run over all fluids by internal number
 * and take their expected values from the same model. In the window tests the answers to dialogs
 * and questions are registered before the command that opens them, because the command does not
 * return until they are dealt with.
 */
#include "app/tables/property_table.h"

#include <set>

#include <QTest>

#include "app/tables/property_grid.h"
#include "app/tables/property_table_dialog.h"
#include "tests/app/table_support.h"

namespace tarvone::testing {
namespace {

// Looks a column up by its name. An unknown name throws instead of returning NAValue, so a
// misspelt name cannot pass for a property that is not available.
double Property(TRefrigerant& fluid, const QString& name, const TVarObj& state) {
    for (const DependentProperty& property : DependentProperties) {
        if (property.name == name) return ComputeDependentProperty(fluid, property, state);
    }
    throw std::logic_error("no property " + name.toStdString());
}

TEST(Properties, EveryPairFindsTheSameState) {
    TRefrigerant fluid = Fluid("R134a");
    const double t = 40, p = 3;
    // The volume, entropy and enthalpy are worked out at 40 °C and 3 bar, so whichever two of them
    // are typed have to lead back to 313.15 K and 3e5 Pa. The models calculate in kelvin, pascal
    // and joules; enthalpies are typed in kJ/kg, hence the division by 1000.
    const double v = fluid.GetVolume(313.15, 3e5);
    const double s = fluid.GetEntropy(313.15, v);
    const double h = fluid.GetEnthalpy(313.15, v) / 1000;
    // One row for each entry of VariablePairs, in its order. The loop takes its length from
    // VariablePairs, so a pair added there needs a row here too.
    const double inputs[][2] = {{t, p}, {t, v}, {t, s}, {p, v}, {p, s}, {p, h}, {v, s}, {v, h}};
    for (std::size_t i = 0; i < VariablePairs.size(); ++i) {
        const TVarObj state = StateFromInputs(fluid, VariablePairs[i], inputs[i][0], inputs[i][1]);
        EXPECT_NEAR(state.T, 313.15, 0.05) << VariablePairs[i].caption;
        EXPECT_NEAR(state.p, 3e5, 300) << VariablePairs[i].caption;
    }
}

TEST(Properties, AllNineteenAreCloseToKnownValuesInTheirUnits) {
    // R134a at 20 °C and 2 bar, in the order of the list.
    const double known[] = {5.717,   5.717,   -10.08, -10.08, 418.3, 227.5, 1.827,
                            1.096,   0.8161,  0.1142, 1.405,  0.862, 0.766, 156.6,
                            2.07e-4, 1.16e-5, 0.0833, 0.0130, 182.3};
    TRefrigerant fluid = Fluid("R134a");
    for (std::size_t i = 0; i < DependentProperties.size(); ++i) {
        // Entries 14 to 17 are the viscosities and conductivities, which are allowed 30 per cent;
        // the others have to be within 5.
        const bool isTransport = i >= 14 && i <= 17;
        // The quotient is compared with 1, so one relative tolerance serves values from about 1e-5
        // to 400.
        EXPECT_NEAR(
            ComputeDependentProperty(fluid, DependentProperties[i], {293.15, 2e5}) / known[i], 1,
            isTransport ? 0.3 : 0.05)
            << DependentProperties[i].name;
    }

    TRefrigerant blend = Fluid("R407C");
    const TVarObj state{273.15, 4e5};
    // In this blend the liquid and the vapour have different saturation curves: at one temperature
    // the liquid's pressure is the higher, and at one pressure the liquid's temperature is the
    // lower.
    EXPECT_GT(Property(blend, "P saturated liquid", state),
              Property(blend, "P saturated vapour", state));
    EXPECT_LT(Property(blend, "T saturated liquid", state),
              Property(blend, "T saturated vapour", state));
}

TEST(Properties, WhatDoesNotExistIsNotAvailable) {
    // Each state is a temperature in kelvin and a pressure in pascal, passed straight to the
    // property without going through typed inputs.
    const std::tuple<const char*, const char*, TVarObj> cases[] = {
        {"R407C", "Viscosity gas", {300, 1e5}},
        {"R22", "H gas", {NAValue, 1e5}},
        {"R22", "S gas", {280, -1e5}},
        {"R22", "H gas", {2500, 1e6}},               // far beyond the correlations
        {"R22", "P saturated vapour", {400, 1e5}},   // above the critical temperature
        {"R22", "T saturated vapour", {400, 60e5}},  // above the critical pressure
        {"R290", "H gas", {243.15, 9e5}},            // a liquid
        {"R152a", "Cv gas", {1270, 9e5}},            // negative by the fit
        {"R134a", "H gas", {233.15, 3e5}},           // liquid, 5.8 times the dew pressure
        {"R134a", "v gas", {233.15, 3e5}},
        {"R134a", "Cp gas", {233.15, 3e5}},
        {"R134a", "Cv gas", {233.15, 3e5}},
        {"R134a", "Sound velocity", {233.15, 3e5}},
        {"R134a", "H gas", {293.15, 8e5}},
        {"R134a", "H gas", {293.15, 12e5}},
        {"R744", "T saturated vapour", {300, 2e5}},  // below the triple point's 5.18 bar
        {"R744", "T saturated liquid", {300, 2e5}},
    };
    for (const auto& [rNumber, name, state] : cases) {
        TRefrigerant fluid = Fluid(rNumber);
        // The comparison is exact: NAValue has to come through unchanged, without the conversion
        // to display units that a real value gets.
        EXPECT_EQ(Property(fluid, name, state), NAValue) << rNumber << ' ' << name;
    }
}

// Rows once shown as gases tens of kelvin off, with the gases beside them, which stay.
TEST(Properties, AWetStateTypedInIsNotAvailable) {
    // Each row holds the fluid, the index into VariablePairs, the two typed inputs and whether
    // they make a state. Index 1 is temperature and volume, index 3 pressure and volume. For R134a
    // at 0 °C the limit lies between 0.06 and 0.07 m³/kg, and at 1 bar between 0.18 and 0.20.
    const std::tuple<const char*, int, double, double, bool> rows[] = {
        {"R134a", 1, 0, 0.01, false},
        {"R134a", 1, 0, 0.03, false},
        {"R134a", 1, 0, 0.06, false},
        {"R134a", 1, 0, 0.07, true},
        {"R717", 1, -10, 0.1, false},
        {"R134a", 3, 1, 0.10, false},
        {"R134a", 3, 1, 0.18, false},
        {"R134a", 3, 1, 0.20, true},
        // A compressed liquid would lie above its vapour pressure, 32.4 bar; this gives 17.3.
        {"R134a", 1, 90, 0.99 * 0.0010766, false},
    };
    for (const auto& [rNumber, pair, x1, x2, isState] : rows) {
        TRefrigerant fluid = Fluid(rNumber);
        const TVarObj state = StateFromInputs(fluid, VariablePairs[pair], x1, x2);
        SCOPED_TRACE(::testing::Message()
                     << rNumber << ' ' << VariablePairs[pair].caption << ' ' << x1 << ", " << x2);
        EXPECT_EQ(IsAvailable(Property(fluid, "H gas", state)), isState);
        // A wet state lacks its temperature or its pressure, so asking for both tells it from a
        // gas.
        EXPECT_EQ(AllValuesValid({state.T, state.p}), isState);
    }
    TRefrigerant fluid = Fluid("R134a");
    // At 233.15 K the dew pressure is 3 bar / 5.8, about 0.52 bar, so 0.5 bar is still just a gas
    // and must keep its enthalpy.
    EXPECT_NEAR(Property(fluid, "H gas", {233.15, 0.5e5}), 372.94, 0.01);

    // Above the critical pressure below Tc there is no dome: the dense fluid has its gas columns.
    TRefrigerant dense = Fluid("R744");
    const TVarObj above{293.15, 90e5};
    EXPECT_NEAR(Property(dense, "v gas", above), dense.GetVolume(above.T, above.p), 1e-9);
    for (const char* name : {"H gas", "S gas", "Cv gas", "Sound velocity"})
        EXPECT_TRUE(IsAvailable(Property(dense, name, above))) << name;

    // A compressed liquid that the model has stays.
    TRefrigerant carbonDioxide = Fluid("R744");
    // A volume 3 per cent below the saturated liquid's takes more than twice the vapour pressure.
    // Putting the pressure found back into the liquid model has to return the volume typed.
    const double T = 256.15, v = 0.97 * carbonDioxide.GetSatLiquidVolume(T);
    const TVarObj liquid = StateFromInputs(carbonDioxide, VariablePairs[1], T - ZeroCelsius, v);
    EXPECT_GT(liquid.p, 2 * carbonDioxide.GetSatPressure(T));
    EXPECT_NEAR(carbonDioxide.GetLiquidVolume(T, liquid.p), v, 1e-6 * v);
}

// A wet row from "p , h" has no temperature, one from "T , s" no pressure. Each property that
// depends on the other alone reads as in the superheated rows beside them; the rest are not
// available.
TEST(Properties, AWetRowShowsWhatDependsOnItsTemperatureOrItsPressureAlone) {
    const std::set<std::string> ofPressure{"T saturated vapour", "T saturated liquid"};
    const std::set<std::string> ofTemperature{
        "P saturated vapour", "P saturated liquid", "H saturated liquid", "S saturated liquid",
        "v liquid",           "Cp liquid",          "Viscosity liquid",   "Conductivity liquid",
        "Heat of evap."};
    TRefrigerant ammonia = Fluid("R717");
    // The pair counts from 1 here, not from 0 as in the other tests: 6 is pressure and enthalpy, 3
    // is temperature and entropy.
    const auto row = [&](int pair, double x1, double x2) {
        return StateFromInputs(ammonia, VariablePairs[pair - 1], x1, x2);
    };
    // Both rows are at 3.6 bar: 1200 kJ/kg lies inside the dome and 1800 in the gas, so what
    // depends on pressure alone has to agree. The next two rows do the same at -5 °C.
    const TVarObj wetPH = row(6, 3.6, 1200), gasPH = row(6, 3.6, 1800);
    const TVarObj wetTS = row(3, -5, 4000), gasTS = row(3, -5, 7000);
    // The comparisons below mean something only if each wet row lacks exactly one of its two
    // values and its neighbour has that one.
    ASSERT_TRUE(!IsAvailable(wetPH.T) && IsAvailable(wetPH.p));
    ASSERT_TRUE(IsAvailable(wetTS.T) && !IsAvailable(wetTS.p));
    ASSERT_TRUE(AllValuesValid({gasPH.T, gasTS.p}));
    for (const DependentProperty& property : DependentProperties) {
        SCOPED_TRACE(property.name);
        // Gives the neighbour's value for a property in the set and NAValue for the rest. The same
        // function then gets the same pressure or temperature, so the results are compared
        // exactly.
        const auto expected = [&](const std::set<std::string>& depends, const TVarObj& beside) {
            return depends.contains(property.name)
                       ? ComputeDependentProperty(ammonia, property, beside)
                       : NAValue;
        };
        EXPECT_EQ(ComputeDependentProperty(ammonia, property, wetPH), expected(ofPressure, gasPH));
        EXPECT_EQ(ComputeDependentProperty(ammonia, property, wetTS),
                  expected(ofTemperature, gasTS));
    }
    // Fixed values as well, since the loop would not notice if a wet row and its neighbour were
    // wrong alike.
    EXPECT_NEAR(Property(ammonia, "T saturated vapour", wetPH), -4.63, 0.005);
    EXPECT_NEAR(Property(ammonia, "P saturated vapour", wetTS), 3.548, 0.0005);
    EXPECT_NEAR(Property(ammonia, "H saturated liquid", wetTS), 477.64, 0.005);
    EXPECT_NEAR(Property(ammonia, "Heat of evap.", wetTS), 1277.98, 0.005);
}

TEST(Properties, TheWetRowsOfEveryFluidShowTheirSaturation) {
    for (int index = 1; index <= RefrigerantCount; ++index) {
        TRefrigerant fluid;
        fluid.SetInternalNumber(index);
        const double Tc = fluid.GetCritTemperature();
        // Starts at the model's lowest temperature or 0.6 Tc, whichever is higher, and stops short
        // of 0.95 Tc, so the dome is still wide enough for its middle to lie clearly inside.
        for (double T = std::max(fluid.GetTMin(), 0.6 * Tc); T < 0.95 * Tc; T += 0.05 * Tc) {
            SCOPED_TRACE(::testing::Message() << fluid.GetRNumber() << ' ' << T << " K");
            const double p = fluid.GetSatPressure(T);
            const double TDew = fluid.GetSatTemperature(p);
            // Halfway between the saturated liquid and the vapour, hence wet. The vapour is taken
            // 0.01 K above saturation, which keeps it on the gas side of the dew line.
            const double s = (fluid.GetSatLiquidEntropy(T) + fluid.GetEntropyTP(T + 0.01, p)) / 2;
            // At one pressure a blend's liquid boils at the bubble temperature and its vapour
            // condenses at the dew temperature, so the two ends of the average are taken at
            // different temperatures.
            const double h = (fluid.GetSatLiquidEnthalpy(fluid.GetBubbleTemperature(p)) +
                              fluid.GetEnthalpyTP(TDew + 0.01, p)) /
                             2;
            const TVarObj wetTS = StateFromInputs(fluid, VariablePairs[2], T - ZeroCelsius, s);
            const TVarObj wetPH = StateFromInputs(fluid, VariablePairs[5], p / 1e5, h / 1000);
            ASSERT_FALSE(IsAvailable(wetTS.p) || IsAvailable(wetPH.T));
            // The tolerance is in bar but scaled by a pressure in pascal: at 2e5 Pa it is 2e-4 on
            // a value of 2 bar, that is 1 part in 10000.
            EXPECT_NEAR(Property(fluid, "P saturated vapour", wetTS), p / 1e5, 1e-9 * p);
            EXPECT_NEAR(Property(fluid, "T saturated vapour", wetPH), TDew - ZeroCelsius, 1e-6);
        }
    }
}

// Below its lowest pressure a fluid has no saturation that its model holds, though the vapour
// pressure fits give a temperature below the lowest one there.
TEST(Properties, NoFluidBoilsBelowItsLowestTemperature) {
    for (int index = 1; index <= RefrigerantCount; ++index) {
        TRefrigerant fluid;
        fluid.SetInternalNumber(index);
        SCOPED_TRACE(fluid.GetRNumber());
        // A blend's liquid boils at a higher pressure than its vapour condenses.
        const double T = fluid.GetCritTemperature() + 20;
        const std::pair<const char*, double> lowest[] = {
            {"T saturated vapour", fluid.GetPMin()},
            {"T saturated liquid", fluid.GetBubblePressure(fluid.GetTMin())}};
        for (const auto& [name, p] : lowest) {
            // Half the lowest pressure must give nothing, and 5 per cent above it a temperature
            // not below the model's lowest, apart from rounding.
            EXPECT_EQ(Property(fluid, name, {T, 0.5 * p}), NAValue) << name;
            EXPECT_GE(Property(fluid, name, {T, 1.05 * p}),
                      fluid.GetTMin() - ZeroCelsius - RoundingError)
                << name;
        }
    }
}

// "T , v" gives the state whose volume was typed: typed back, the volume of a gas or of a
// compressed liquid that the model has at a (T, p) gives that pressure again, up to the last kelvin
// below Tc, where some saturated vapours are not available. Below 0.99 Tc a volume between those of
// the saturated liquid and vapour is a two-phase state, which is not taken for a gas at the
// pressure of the equation's loop.
TEST(Properties, ATypedVolumeGivesItsOwnStateOrNone) {
    // Types a volume in at T, converted from kelvin to °C, and returns the pressure found in
    // pascal, or NAValue if there is no such state.
    const auto pressure = [](TRefrigerant& fluid, double T, double v) {
        return StateFromInputs(fluid, VariablePairs[1], T - ZeroCelsius, v).p;
    };
    for (int index = 1; index <= RefrigerantCount; ++index) {
        TRefrigerant fluid;
        fluid.SetInternalNumber(index);
        const std::string rNumber = fluid.GetRNumber();
        const double Tc = fluid.GetCritTemperature(), pc = fluid.GetCritPressure();
        // Three temperatures within 2 K below Tc and two above it, where the isotherm is flattest;
        // the loop adds coarser steps from half of Tc up to 0.99 Tc.
        std::vector<double> temperatures{Tc - 2, Tc - 0.5, Tc - 1e-3, Tc + 1, 1.1 * Tc};
        for (double T = std::max(fluid.GetTMin(), 0.5 * Tc); T < 0.99 * Tc; T += 0.049 * Tc)
            temperatures.push_back(T);
        for (const double T : temperatures) {
            SCOPED_TRACE(::testing::Message() << rNumber << ' ' << T << " K");
            // Above Tc a volume is the fluid's at any pressure.
            if (T > Tc) {
                for (const double p : {0.5e5, 0.5 * pc, pc, 2 * pc}) {
                    const double v = fluid.GetVolume(T, p);
                    if (IsAvailable(v)) {
                        EXPECT_NEAR(pressure(fluid, T, v), p, 1e-4 * p) << v;
                    }
                }
                continue;
            }
            const double dew = fluid.GetSatPressure(T), bubble = fluid.GetBubblePressure(T);
            // Two pressures below the dew line and two above the bubble line. For a blend the
            // range between the lines is two-phase and left out: with 4 bar and 5 bar these are 2,
            // 3.6, 5.5 and 10 bar.
            for (const double p : {0.5 * dew, 0.9 * dew, 1.1 * bubble, 2 * bubble}) {
                const bool gas = p < dew;
                const double v = gas ? fluid.GetGasVolume(T, p) : fluid.GetLiquidVolume(T, p);
                // Passes over volumes that the model does not have, and liquids above the critical
                // pressure.
                if (!IsAvailable(v) || (!gas && p > pc)) continue;
                EXPECT_NEAR(pressure(fluid, T, v), p, 1e-4 * p) << v << " m³/kg";
            }
            // Nearer Tc the isotherm is so flat that a vapour a per cent denser than the saturated
            // one lies within the rounding of the dew pressure.
            const double vl = fluid.GetSatLiquidVolume(T), vg = fluid.GetSatVapourVolume(T);
            if (T > 0.99 * Tc || !AllValuesValid({vl, vg})) continue;
            for (const double q : {0.02, 0.3, 0.7, 0.98}) {
                // Divides the dome by ratio and not by difference, since vl and vg can be orders
                // of magnitude apart. If vg is 100 times vl, q = 0.3 gives about 4 vl; 0.02 and
                // 0.98 lie close to the two edges.
                const double v = vl * std::pow(vg / vl, q);
                EXPECT_EQ(pressure(fluid, T, v), NAValue) << v;
            }
        }
    }
}

TEST(TableRange, TheLimitsAdmitTheFluidsOwnEnthalpiesAndEntropies) {
    for (int index = 1; index <= RefrigerantCount; ++index) {
        TRefrigerant fluid;
        fluid.SetInternalNumber(index);
        const Limits s = DefaultVariableRange(fluid, Variable::Entropy).values;
        const Limits h = DefaultVariableRange(fluid, Variable::Enthalpy).values;
        // The saturation temperature at 0.1 bar above the fluid's lowest pressure, a cold state
        // that the lower limits have to let in.
        const double cold = fluid.GetSatTemperature(fluid.GetPMin() + 1e4);
        SCOPED_TRACE(fluid.GetRNumber());
        EXPECT_LE(s.lowest, fluid.GetSatLiquidEntropy(cold));
        EXPECT_LE(h.lowest, fluid.GetSatLiquidEnthalpy(cold) / 1000);
        // Entropy grows with temperature and with falling pressure, so a hot gas at the lowest
        // pressure tests the upper limit.
        EXPECT_GE(s.highest, fluid.GetEntropyTP(600, fluid.GetPMin()));
    }
}

class PropertyTableWindow : public TableWindowTest {
protected:
    /// R134a at 1 bar, and 90 to 110 °C: the last two rows are above its critical temperature.
    void Open(const char* lowest = "90") {
        // The handler fills in the dialog while Run() has it open. From 90 to 110 in steps of 5
        // makes five rows, all at 1 bar; a lowest value of 110 makes a single row.
        user.Expect([=](QDialog& dialog) {
            PickFluid(dialog, "R134a");
            TypeInto(
                dialog,
                {{"Edit1Min", lowest}, {"Edit1Max", "110"}, {"Edit1Step", "5"}, {"Edit2Max", "1"}});
            Click(dialog, "OK");
        });
        Run("File>New>Table");
    }

    PropertyGrid& Grid() { return InDocument<PropertyGrid>(); }
    PropertyTable& Table() { return InDocument<PropertyTable>(); }
    QComboBox& List() { return InDocument<QComboBox>(); }

    void ClickHeader(int column, int cell) {
        const TwoCellHeader& header = Grid().ColumnHeader();
        // A header view gets its mouse events through its viewport. Cell 0 of a column opens the
        // list of properties; cell 1 selects the column.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          header.CellRect(column, cell).center());
    }

    void Choose(int column, const QString& property) {
        // An index one past the last column adds that column first, so a test has to choose its
        // columns in order.
        if (column == Table().columnCount()) ToolButton(window, "Add column").trigger();
        ClickHeader(column, 0);
        EXPECT_TRUE(List().isVisible());
        EXPECT_EQ(List().geometry(), Grid().ColumnHeader().CellRect(column, 0));
        List().setCurrentText(property);
        // QComboBox emits activated() when a user picks an entry, not when code sets one, so the
        // test emits it.
        emit List().activated(List().currentIndex());
    }

    // The first input of each row, in row order and without ".000", so that a deleted row shows as
    // a gap in the sequence.
    QString Temperatures() {
        QStringList texts;
        for (int row = 0; row < Table().rowCount(); ++row) texts << Table().Inputs(row)[0];
        return texts.join(' ').remove(".000");
    }
};

TEST_F(PropertyTableWindow, TheDefaultsOfEveryFluidAndPairAreElevenByElevenStates) {
    user.Expect<TTableinitDlg>([](TTableinitDlg& dialog) {
        auto& fluids = Child<TRefrigList>(dialog);
        auto& pairs = Child<QComboBox>(dialog, "ComboIndependent");
        for (int fluid = 0; fluid < fluids.count(); ++fluid) {
            fluids.setCurrentRow(fluid);
            for (int pair = 0; pair < pairs.count(); ++pair) {
                pairs.setCurrentIndex(pair);
                const TableRange range = dialog.GetTableRange();
                SCOPED_TRACE(dialog.windowTitle().toStdString() + ", " + range.Variables().caption);
                // Eleven values of each variable: 11 times 11.
                EXPECT_EQ(range.RowCount(), 121);
                TRefrigerant& fluid = dialog.Refrigerant();
                // The lowest value of the first variable with the sixth of the second, which is
                // the middle of its eleven.
                const double x1 = range.first.min, x2 = range.second[5];
                const TVarObj state = StateFromInputs(fluid, range.Variables(), x1, x2);
                // At the lowest pressure of "p , v" some of these volumes lie inside the dome.
                const double p = 1e5 * x1;
                const bool wet = range.Variables().columns[1].variable == Variable::Volume &&
                                 range.Variables().columns[0].variable == Variable::Pressure &&
                                 x2 < fluid.GetVolume(fluid.GetSatTemperature(p), p);
                // A real state has to lie in a wide range of temperature and have a positive
                // pressure. A wet one has to fail this test, which it does through its missing
                // value.
                EXPECT_EQ(state.T > 150 && state.T < 800 && state.p > 0, !wet);
            }
        }
        // Leaves the dialog without making a table, so no document is opened.
        dialog.reject();
    });
    Run("File>New>Table");
}

TEST_F(PropertyTableWindow, TheDialogStaysOpenForAReversedOrEndlessRange) {
    user.Expect([](QDialog& dialog) {
        PickFluid(dialog, "R22");
        // Both ranges are reversed at once, and a single OK has to report both.
        TypeInto(dialog, {{"Edit1Max", "-100"}, {"Edit2Min", "12"}});
        Click(dialog, "OK");
        // The first variable now has the single value -30, and the second runs from 1 to 11 in
        // steps of 0.00001, which is 10 / 0.00001 + 1 = 1000001 rows.
        TypeInto(dialog, {{"Edit1Max", "-30"}, {"Edit2Min", "1"}, {"Edit2Step", "0.00001"}});
        Click(dialog, "OK");
        EXPECT_TRUE(dialog.isVisible());
        TypeInto(dialog, {{"Edit2Max", "2"}, {"Edit2Step", "0.1"}});
        Click(dialog, "OK");
    });
    user.ExpectMessage("Variable 1: Max < Min");
    user.ExpectMessage("Variable 2: Max < Min");
    user.ExpectMessage("1000001 rows");
    Run("File>New>Table");
    // One temperature times the eleven pressures from 1.0 to 2.0.
    ASSERT_EQ(Table().rowCount(), 11);
    EXPECT_EQ(Table().Inputs(10).join(' '), "-30.000 2.000");
}

TEST_F(PropertyTableWindow, SavesItsColumnsAsTheyStand) {
    Open("110");
    Choose(0, "P saturated vapour");
    // 110 °C is above the critical temperature, so there is no saturated vapour and the file says
    // N/A. The bar at the end comes from an empty last item.
    EXPECT_EQ(SavedLines().join('|'),
              "R134a|T [Deg. C]|p [Bar]|P saturated vapour [Bar]|110.000 1.000 N/A|");

    Choose(1, "v gas");
    // Moves the second column to the front on the screen alone; its logical index stays 1. The
    // file has to follow the order on the screen.
    Grid().ColumnHeader().moveSection(1, 0);
    EXPECT_FALSE(List().isVisible());
    const QStringList lines = SavedLines("Semicolon");
    EXPECT_EQ(lines[0], R"("T [Deg. C]";"p [Bar]";"v gas [m^3/kg]";"P saturated vapour [Bar]")");
    EXPECT_TRUE(lines[1].contains(QRegularExpression(R"(^110\.000;1\.000;0\.3\d{8,9};N/A$)")));

    // Index 0 still means the first column made, now shown second, so its list has to open one
    // column width from the left.
    ClickHeader(0, 0);
    EXPECT_EQ(List().currentText(), "P saturated vapour");
    EXPECT_EQ(List().x(), Grid().columnWidth(1));
}

TEST_F(PropertyTableWindow, DeletesTheSelectedColumnAfterAskingButNeverTheOnlyOne) {
    Open();
    Choose(0, "H gas");
    Choose(1, "S gas");
    ClickHeader(0, 1);
    // One cell in each of the five rows: the whole column is selected.
    EXPECT_EQ(Grid().selectionModel()->selectedIndexes().size(), 5);

    user.ExpectMessage("Are you shure you want to delete the selected column?", "No");
    user.ExpectMessage("Are you shure you want to delete the selected column?", "Yes");
    user.ExpectMessage("You can't delete the only column");
    // The three clicks meet the three messages in turn: "No" keeps the column, "Yes" deletes it,
    // and the last click is refused because one column is left.
    for (int i = 0; i < 3; ++i) ToolButton(window, "Delete column").trigger();
    ASSERT_EQ(Table().columnCount(), 1);
    EXPECT_EQ(Table().Title(0)[0], "S gas");

    // Return opens the list for the current column, and Down moves to the next property, which the
    // table takes over at once.
    QTest::keyClick(&Grid(), Qt::Key_Return);
    QTest::keyClick(&List(), Qt::Key_Down);
    EXPECT_EQ(Table().Title(0)[0], "S saturated liquid");
}

TEST_F(PropertyTableWindow, ADeletedRowTakesItsStateAndItsValuesWithIt) {
    Open();
    Choose(0, "v gas");
    // Row 2 is 100 °C; it becomes row 1 when the row at 95 °C is deleted.
    const QString at100 = Table().Cell(2, 0);
    Grid().SelectCell(1, 0);
    user.ExpectMessage("Are you shure you want to delete the selected row?", "Yes");
    ToolButton(window, "Delete row").trigger();
    EXPECT_EQ(Temperatures(), "90 100 105 110");

    // The new column is worked out from the states that are left, while the old one keeps its
    // stored values. They agree only if both lost the same row.
    Choose(1, "v gas");
    EXPECT_EQ(Table().Cell(1, 0), at100);
    EXPECT_EQ(Table().Cell(1, 1), at100);
}

TEST_F(PropertyTableWindow, DeleteNAKeepsTheOtherRowsAndTheColumnsLayout) {
    Open();
    Choose(0, "H gas");
    Choose(1, "v liquid");
    Grid().ColumnHeader().moveSection(1, 0);
    Grid().setColumnWidth(0, 99);
    // The current cell is in a row that is about to go, so the selection has to move to the last
    // row left, row 2.
    Grid().SelectCell(4, 0);
    // At 105 and 110 °C there is no liquid volume, so these two rows go, although their gas
    // enthalpy is there.
    Run("Edit>Delete N/A");
    EXPECT_EQ(Temperatures(), "90 95 100");
    EXPECT_EQ(Grid().ColumnOrder(), (std::vector{1, 0}));
    EXPECT_EQ(Grid().columnWidth(0), 99);
    EXPECT_EQ(Grid().currentIndex().row(), 2);
}

TEST_F(PropertyTableWindow, TheOnlyRowIsEmptiedRatherThanDeleted) {
    Open("105");
    Choose(0, "H gas");
    Choose(1, "v liquid");
    Run("Edit>Delete N/A");
    EXPECT_EQ(Temperatures(), "105");
    // A table keeps at least one row. This one has no liquid volume, so both its values are
    // cleared, the valid enthalpy too, while its inputs stay.
    EXPECT_EQ(Table().Cell(0, 0) + Table().Cell(0, 1), "");

    user.ExpectMessage("You can't delete the only Row");
    Run("Edit>Delete Row");
}

}  // namespace
}  // namespace tarvone::testing
