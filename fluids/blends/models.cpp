// The data of the zeotropic blends. Each family was fitted on its own, so a substance may have
// slightly different constants in two of them.

#include "fluids/blends/models.h"

#include <utility>

#include "fluids/blends/blend.h"

namespace tarvone {
namespace {

constexpr FluidConstants R22{.Tc = 369.16, .pc = 4977000, .vc = 0.001904, .M = 86.48};
constexpr FluidConstants R152a{.Tc = 386.44, .pc = 4519800, .vc = 0.002741, .M = 66.05};
constexpr FluidConstants R124{.Tc = 395.39, .pc = 3616000, .vc = 0.0017699, .M = 136.47};
constexpr FluidConstants R125{.Tc = 339.19, .pc = 3595000, .vc = 0.00185, .M = 120.03};
constexpr FluidConstants R290{.Tc = 369.9, .pc = 4257000, .vc = 0.004545, .M = 44.09};
// No critical volume is given for this substance; the one of the R404A blend as a whole stands in
// R404aFit.
constexpr FluidConstants R143a{.Tc = 346.25, .pc = 3758100, .vc = Undefined, .M = 84.04};
constexpr FluidConstants R134a{.Tc = 374.2, .pc = 4056000, .vc = 0.0019523, .M = 102.03};
constexpr FluidConstants R32{.Tc = 350.6, .pc = 5830000, .vc = 0.002326, .M = 52.02};

// Shared by R401, as the first component, and R402, as the third, so a change here moves both
// families.
constexpr Component R22Component = PengRobinson(
    R22, 0.2214, 0.036, {6.16437, 0.0173407, 5.57618e-05, -1.40596e-07, 1.20557e-10, -3.68814e-14});

/// The equation of three components that share their reference values, in kJ/kmol and kJ/(kmol K).
CubicEquation Family(std::array<Component, 3> components, const std::array<double, 3>& interactions,
                     double hRef, double sRef) {
    // The components came by value, so the shared constant R22Component keeps its own reference
    // values.
    for (Component& component : components) {
        component.hRef = hRef;
        component.sRef = sRef;
    }
    return {components, interactions};
}

// The order of the components, here R22, R152a and R124, is also the order in which the Create
// functions must list the mole fractions.
CubicEquation R401() {
    return Family(
        {R22Component, PengRobinson(R152a, 0.2752, -0.04, {2.072, 0.05722, -3.48e-05, 8.107e-09}),
         PengRobinson(R124, 0.2859, 0.049,
                      {-41.3059, 0.587312, -0.00233021, 5.17788e-06, -5.99647e-09, 2.87937e-12})},
        {-0.02652, 0.00052, -0.01314}, 36621.94, 264.6492);
}

// R22 comes last here, not first as in R401. Its acentric factor and the other arguments come from
// the shared constant, while R125 has values that differ from those in R404 and R407.
CubicEquation R402() {
    return Family(
        {PengRobinson(R125, 0.301, 0.039, {11.7014, 0.0216411, 8.68526e-05, -1.127756e-07}),
         PengRobinson(R290, 0.152, 0.032, {-1.009, 0.07315, -3.789e-05, 7.678e-09}), R22Component},
        {0.1478, 0.0158, 0.0839}, 35284.563, 267.81786);
}

// R125 and R134a differ from their entries in R407 only in the last digits of their coefficients.
// Sharing one entry would shift the results of a family.
CubicEquation R404() {
    return Family(
        {PengRobinson(R125, 0.3023, 0.031, {11.70144, 0.0216411, 8.685258e-05, -1.127756e-07}),
         PengRobinson(R143a, 0.2529, 0.045, {1.372849, 0.0750717, -6.206979e-05, 2.011233e-08}),
         PengRobinson(R134a, 0.3266, -0.006, {4.636855, 0.0617904, -3.09907e-05})},
        {-0.0111, -0.0024, 0.0013}, 34578.56, 264.04704);
}

// Order of the mole fractions: R32, R125, R134a.
CubicEquation R407() {
    return Family(
        {PengRobinson(R32, 0.2763, -0.025,
                      {12.2688, -0.0699113, 0.000394642, -8.37462e-07, 8.59548e-10}),
         PengRobinson(R125, 0.3023, 0.031, {11.7014, 0.0216411, 8.68526e-05, -1.12776e-07}),
         PengRobinson(R134a, 0.3266, -0.006, {4.63685, 0.0617904, -3.09907e-05})},
        {-0.00028, -0.00815, -0.0024}, 33863.67, 257.54836);
}

/// R32 and R125 in the equation of Patel and Teja.
CubicEquation R410() {
    // Here the coefficients of the cubic are given outright and not derived by PengRobinson. R32
    // has its own critical data, with 351.56 K against the 350.6 K of the constant above, while
    // R125 reuses the shared constants. Family is not used, so the reference values are set on the
    // second component alone.
    static constexpr Component Components[] = {
        {.constants = {.Tc = 351.56, .pc = 5857900, .vc = 0.002326, .M = 52.02},
         .cubic = {.ac = 712847.760676289,
                   .b = 0.034512960612104,
                   .c = 0.0776461307558138,
                   .kappa0 = 0.65097189},
         .cp0 = {29.212743, 0.01929029, 8.914286e-05}},
        {.constants = R125,
         .cubic = {.ac = 1017168.80511109,
                   .b = 0.0604589233871542,
                   .c = 0.0660973265426691,
                   .kappa0 = 0.80579056},
         .cp0 = {22.65024, 0.2956679, -0.0001694896},
         .hRef = 44556.84,
         .sRef = 324.02},
    };
    // Two components form a single pair, hence one interaction coefficient where the families of
    // three have three.
    return {Components, std::array{0.0}};
}

// A fit holds for one composition. Its molar mass is the mean over the mole fractions in
// CreateR401a: 0.57885 * 86.48 + 0.18587 * 66.05 + 0.23528 * 136.47 = 94.44. Whoever changes those
// fractions has to replace the fit as well.
constexpr BlendFit R401aFit{
    .constants = {.Tc = 381.16, .pc = 4603800, .vc = 0.00196, .M = 94.44},
    .bubble = {56.2796, -3860.68, -6.60554, 1.07509e-05},
    .dew = {75.2641, -4635.81, -9.58694, 1.58459e-05},
};

constexpr BlendFit R402aFit{
    .constants = {.Tc = 348.65, .pc = 4134700, .vc = 0.00184604, .M = 101.55},
    .bubble = {51.0069, -3438.29, -5.84437, 1.15066e-05},
    .dew = {68.4431, -4046.59, -8.62823, 1.6459e-05},
};

constexpr BlendFit R404aFit{
    .constants = {.Tc = 345.22, .pc = 3731500, .vc = 0.002063983, .M = 97.6},
    .bubble = {55.6487, -3623.85, -6.58061, 1.27711e-05},
    .dew = {68.9227, -4061.71, -8.71773, 1.68264e-05},
};

constexpr BlendFit R407cFit{
    .constants = {.Tc = 359.89, .pc = 4619100, .vc = 0.0019, .M = 86.2},
    .bubble = {42.7103, -3344.6, -4.39387, 6.86997e-06},
    .dew = {74.6912, -4500.59, -9.51789, 1.73528e-05},
};

// The equation is taken by value and moved into the model, so each fluid owns its own. Without a
// fit the optional stays empty.
std::unique_ptr<TKm> Blend(const RefrigerantRow& row, CubicEquation equation,
                           const CompositionArray& moleFractions,
                           const std::optional<BlendFit>& fit = {}) {
    return std::make_unique<TKmMixture>(row, std::move(equation), moleFractions, fit);
}

}  // namespace

// These are mole fractions, not mass fractions: 0.57885 * 86.48 / 94.44 gives 0.53 of R22 by mass.
std::unique_ptr<TKm> CreateR401a(const RefrigerantRow& row) {
    return Blend(row, R401(), {0.57885, 0.18587, 0.23528}, R401aFit);
}

// The mean molar mass of this composition is 92.84, not 94.44, so the fit of R401A does not belong
// to it and none is passed.
std::unique_ptr<TKm> CreateR401b(const RefrigerantRow& row) {
    return Blend(row, R401(), {0.65488721933, 0.1546223338, 0.19049044687});
}

std::unique_ptr<TKm> CreateR401c(const RefrigerantRow& row) {
    return Blend(row, R401(), {0.3855515333, 0.2294576877, 0.38499077901});
}

// R125, R290 and R22, in the order of R402.
std::unique_ptr<TKm> CreateR402a(const RefrigerantRow& row) {
    return Blend(row, R402(), {0.50766, 0.04606, 0.44628}, R402aFit);
}

std::unique_ptr<TKm> CreateR402b(const RefrigerantRow& row) {
    return Blend(row, R402(), {0.29986940608, 0.04296633061, 0.65716426332});
}

std::unique_ptr<TKm> CreateR404a(const RefrigerantRow& row) {
    return Blend(row, R404(), {0.35782, 0.60392, 0.03826}, R404aFit);
}

// By mass this is 20 % R32, as 0.34644 * 52.02 = 18.02 out of 90.11, and 40 % of each of the
// others.
std::unique_ptr<TKm> CreateR407a(const RefrigerantRow& row) {
    return Blend(row, R407(), {0.34644231893, 0.3002904179, 0.35326726317});
}

// The same equation as for R407A; the larger share of R125, 0.60033 * 120.03 = 72.06 out of
// 102.94, makes 70 % by mass.
std::unique_ptr<TKm> CreateR407b(const RefrigerantRow& row) {
    return Blend(row, R407(), {0.19788494034, 0.60033176853, 0.20178329112});
}

std::unique_ptr<TKm> CreateR407c(const RefrigerantRow& row) {
    return Blend(row, R407(), {0.3811, 0.17956, 0.43934}, R407cFit);
}

// Equal masses of both: 0.69765 * 52.02 and 0.30235 * 120.03 are both 36.29. The places after the
// second are filled with 0.
std::unique_ptr<TKm> CreateR410a(const RefrigerantRow& row) {
    return Blend(row, R410(), {0.69764603313, 0.30235396687});
}

}  // namespace tarvone
