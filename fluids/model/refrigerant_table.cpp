/*
 * Holds the built-in fluids as one constant array and hands it out as a read-only view. Each row
 * joins a fluid's names, category, critical constants, limits, source and diagram defaults; small
 * constants and a helper function above the array supply the parts that many rows share.
 * Everything is built at compile time, so there is no set-up call and no state that changes. The
 * order of the rows is part of the stored data format, because plot files refer to a fluid by its
 * place.
 */
#include "fluids/model/refrigerant_table.h"

namespace tarvone {
namespace {

// Categories are sets of flags joined with |, so a row can add one more to a shared set: R410B is
// Zeotrope | catPseudoPure. Test for a flag with &, since a comparison with a whole set would miss
// such a row.
constexpr RefrigCategory Halocarbon = catPure | catFluorinated;
constexpr RefrigCategory Natural = catPure | catNatural;
// Differs from Zeotrope in its last flag alone; catMixture is in both and finds every blend of the
// table.
constexpr RefrigCategory Azeotrope = catFluorinated | catMixture | catAzeotrope;
constexpr RefrigCategory Zeotrope = catFluorinated | catMixture | catZeotrope;

// Stands in the reference column of blends whose critical constants are left empty. Those
// constants then read as 0, so a caller must not divide by a row's Tc, pc or M without looking.
constexpr std::string_view PengRobinson = "Peng-Robinson-Stryjek-Vera equation";

/// The defaults of a diagram, in bar, °C, J/(kg K) and kJ/kg.
constexpr LogPhDefaults Diagram(double pMin, double pMax, double tMax, double sStep, double hStep,
                                double tStep = 10) {
    // Two spacings follow from the arguments: a tStep of 10 gives TNumInt 20, and the 5 passed for
    // R744 gives 10, while HNumInt equals hStep. IsochoreSeries is not set here and keeps the
    // default of its type. Pressures are in bar, but a row's limits are in Pa: for R404A, pMax 40
    // and PMax 4e6 are the same pressure.
    return {.PMin = pMin,
            .PMax = pMax,
            .TMax = tMax,
            .TStep = tStep,
            .TNumInt = 2 * tStep,
            .SStep = sStep,
            .HStep = hStep,
            .HNumInt = hStep};
}

// Written out because Diagram() cannot give these ratios: TNumInt is 2.5 times TStep, HNumInt is
// half of HStep, and IsochoreSeries is set.
constexpr LogPhDefaults SteamDiagram{.PMin = 0.005,
                                     .PMax = 5,
                                     .TMax = 300,
                                     .TStep = 20,
                                     .TNumInt = 50,
                                     .SStep = 300,
                                     .HStep = 200,
                                     .HNumInt = 100,
                                     .IsochoreSeries = 2};

// clang-format off
constexpr RefrigerantRow Rows[] = {
    {"R12", "CCl2F2", "Dichlorodifluoromethane", Halocarbon,
     {.Tc = 385.15, .pc = 4157600, .vc = 0.001792, .M = 120.92}, {.TMin = 183.15, .PMax = 7.5e6},
     "ASHRAE Transactions 1974. Paper No. 2313.", Diagram(0.5, 80, 200, 50, 20)},
    {"R22", "CHClF2", "Chlorodifluoromethane", Halocarbon,
     {.Tc = 369.15, .pc = 4977400, .vc = 0.001906, .M = 86.48}, {.TMin = 123.15, .PMax = 30e6},
     "ASHRAE Transactions 1974. Paper No.2313.", Diagram(0.5, 80, 200, 50, 20)},
    {"R502", "R22/115 (48.8/51.2)", "R502", Azeotrope,
     {.Tc = 355.35, .pc = 4081800, .vc = 0.001783, .M = 111.6}, {.TMin = 203.15, .PMax = 7.5e6},
     "ASHRAE Transactions 1974. Paper No. 2313.", Diagram(1, 50, 100, 50, 20)},
    {"R134a", "CH2FCF3", "1,1,1,2-tetrafluoroethane", Halocarbon,
     {.Tc = 374.25, .pc = 4067000, .vc = 0.0019523, .M = 102.03}, {.TMin = 169.85, .PMax = 7.5e6},
     "ASHRAE TRANSACTIONS 1988, Vol. 94 part 2.", Diagram(0.5, 50, 150, 50, 20)},
    {"R717", "NH3", "Ammonia", Natural,
     {.Tc = 405.5, .pc = 11353000, .vc = 0.0042735, .M = 17.032}, {.TMin = 195.49, .PMax = 20e6},
     "Klima+Kälte ingenieur Ki-Extra 5, 1978", Diagram(0.5, 200, 200, 250, 100)},
    {"R11", "CCl3F", "Trichlorofluoromethane", Halocarbon,
     {.Tc = 471.16, .pc = 4402600, .vc = 0.001824, .M = 137.381222}, {.TMin = 203.15, .PMax = 7.5e6},
     "ASHRAE Transactions 1974. Paper No. 2314.", Diagram(0.05, 60, 250, 50, 20)},
    {"R290", "CH3CH2CH3", "Propane", Natural,
     {.Tc = 369.82, .pc = 4235930, .vc = 0.005066, .M = 44.09}, {.TMin = 143.15, .PMax = 7.5e6},
     "Thermodynamic Properties in SI", Diagram(0.5, 50, 200, 100, 50)},
    {"R600", "CH3CH2CH2CH3", "Butane", Natural,
     {.Tc = 423.95, .pc = 3718095.9, .vc = 0.004902, .M = 58.12}, {.TMin = 134.86, .PMax = 5e6},
     "Thermodynamic Properties in SI", Diagram(0.5, 50, 150, 100, 40)},
    {"R600a", "CH(CH3)3", "Iso-Butane", Natural,
     {.Tc = 409.07, .pc = 3684547, .vc = 0.0051412, .M = 58.12}, {.TMin = 113.55, .PMax = 5e6},
     "Thermodynamic Properties in SI", Diagram(0.5, 50, 150, 100, 50)},
    {"R152a", "CH3CHF2", "1,1-difluoroethane", Halocarbon,
     {.Tc = 386.65, .pc = 4495000, .vc = 0.0027397, .M = 66.05}, {.TMin = 154.56, .PMax = 3.4e6},
     "ASHRAE Thermodynamic properties of Refrigerants 1986", Diagram(0.5, 30, 200, 100, 25)},
    {"R744", "CO2", "Carbon dioxide", Natural,
     {.Tc = 304.21, .pc = 7383400, .vc = 0.002155172, .M = 44.01}, {.TMin = 216.58, .PMax = 20e6},
     "Thermophysical properties of Refrigerants. ASHRAE 1976", Diagram(20, 120, 100, 50, 20, 5)},
    {"R401A", "R22/152a/124 (53/13/34)", "R401A", Zeotrope, {},
     {.TMin = 173.15, .PMax = 6e6}, PengRobinson, Diagram(0.5, 60, 150, 50, 20)},
    {"R401B", "R22/152a/124 (61/11/28)", "R401B", Zeotrope, {},
     {.TMin = 173.15, .PMax = 3e6}, PengRobinson, Diagram(0.5, 30, 150, 50, 20)},
    {"R401C", "R22/152a/124 (33/15/52)", "R401C", Zeotrope, {},
     {.TMin = 173.15, .PMax = 2.5e6}, PengRobinson, Diagram(0.5, 25, 150, 50, 20)},
    {"R402A", "R125/290/22 (60/2/38)", "R402A", Zeotrope, {},
     {.TMin = 173.15, .PMax = 5e6}, PengRobinson, Diagram(0.5, 50, 150, 50, 20)},
    {"R402B", "R125/290/22 (38/2/60)", "R402B", Zeotrope, {},
     {.TMin = 173.15, .PMax = 3.5e6}, PengRobinson, Diagram(0.5, 35, 150, 50, 20)},
    {"R404A", "R125/143a/134a (44/52/4)", "R404A", Zeotrope, {},
     {.TMin = 173.15, .PMax = 4e6}, PengRobinson, Diagram(0.5, 40, 150, 50, 20)},
    {"R407A", "R32/125/134a (20/40/40)", "R407A", Zeotrope, {},
     {.TMin = 173.15, .PMax = 3e6}, PengRobinson, Diagram(0.5, 30, 150, 50, 20)},
    {"R407B", "R32/125/134a (10/70/20)", "R407B", Zeotrope, {},
     {.TMin = 173.15, .PMax = 3e6}, PengRobinson, Diagram(0.5, 30, 150, 50, 20)},
    {"R407C", "R32/125/134a (23/25/52)", "R407C", Zeotrope, {},
     {.TMin = 173.15, .PMax = 5.5e6}, PengRobinson, Diagram(0.5, 50, 150, 50, 20)},
    {"R410A", "R32/125 (50/50)", "R410A", Zeotrope, {},
     {.TMin = 173.15, .PMax = 4e6}, "Patel-Teja equation", Diagram(0.5, 40, 150, 50, 20)},
    {"R410B", "R32/125 (45/55)", "R410B", Zeotrope | catPseudoPure,
     {.Tc = 344.18, .pc = 4779500, .vc = 0.002018204, .M = 75.57}, {.TMin = 173.15, .PMax = 4e6},
     "DuPont SUVA 9100", Diagram(0.5, 40, 150, 50, 20)},
    {"R718", "H2O", "Water", Natural,
     {.Tc = 647.286, .pc = 22089000, .vc = 0.003155, .M = 18.016}, {.TMin = 173.15, .PMax = 20e6},
     "Thermodynamic properties in SI", SteamDiagram},
    {"R23", "CHF3", "Trifluoromethane", Halocarbon,
     {.Tc = 299.05, .pc = 4830000, .vc = 0.001905, .M = 70.01}, {.TMin = 173.15, .PMax = 10e6},
     "Refrigerant Equations. ASHRAE Trans. 1974 paper no. 2313", Diagram(1, 60, 100, 100, 20)},
};
// clang-format on

}  // namespace

std::string RefrigerantRow::FullName() const {
    // For R12 this gives "R12, CCl2F2, Dichlorodifluoromethane". The first view is turned into a
    // string so that append can take the other views directly.
    return std::string(RNumber).append(", ").append(Formula).append(", ").append(ChemicalName);
}

// The view counts from 0 and the stored index from 1: R717, the fifth row, is element 4 here and 5
// in a plot file. Inserting, removing or sorting rows would make saved plots open with another
// fluid.
std::span<const RefrigerantRow> RefrigerantTable() {
    // The span takes its length from the array, so a new row needs no count changed. The array has
    // static storage, so the view and the texts in it stay valid for the whole run.
    return Rows;
}

}  // namespace tarvone
