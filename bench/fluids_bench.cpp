/*
 * Times single property calls of the refrigerants and of humid air. Sweep makes the fluid once,
 * outside the timed loop, and hands a changing share to the benchmark's callback, which maps it to
 * a pressure, temperature or enthalpy and returns one number to be checked.
 */
#include <benchmark/benchmark.h>

#include "fluids/humid_air.h"
#include "fluids/refrigerant.h"

namespace tarvone {
namespace {

/// Times `call(fluid, share)`. The share creeps from 0 to 1, so that no call repeats the one
/// before.
void Sweep(benchmark::State& state, const char* rNumber, auto call) {
    // The shares are 0, 1/64 and so on to 63/64, then 0 again, so the upper end of a range is not
    // reached: 230 + 120 * share ends at 348.125.
    constexpr int Steps = 64;
    TRefrigerant fluid;
    fluid.SetRNumber(rNumber);
    int step = 0;
    for (auto _ : state) {
        // The check also uses the result, which keeps the call from being optimised away.
        if (!IsAvailable(call(fluid, double(step) / Steps))) {
            state.SkipWithError("not available");
            // SkipWithError does not leave the loop body by itself.
            break;
        }
        step = (step + 1) % Steps;
    }
}

double FlashTemperature(TRefrigerant& fluid, double p, double h) {
    double T, x;
    fluid.FlashPH(p, h, T, x);
    // The second output x is dropped, since Sweep checks a single number.
    return T;
}

void R134aSatPressure(benchmark::State& state) {
    Sweep(state, "R134a",
          [](auto& fluid, double share) { return fluid.GetSatPressure(230 + 120 * share); });
}
BENCHMARK(R134aSatPressure);

void R134aVolume(benchmark::State& state) {
    Sweep(state, "R134a",
          [](auto& fluid, double share) { return fluid.GetVolume(330, 1e5 + 12e5 * share); });
}
BENCHMARK(R134aVolume);

void R134aFindStatePH(benchmark::State& state) {
    Sweep(state, "R134a", [](auto& fluid, double share) {
        double T, v;
        fluid.FindStatePH(440e3, 1e5 + 12e5 * share, T, v);
        return T;
    });
}
BENCHMARK(R134aFindStatePH);

/// A compressed liquid of a blend without a fitted dew pressure, judged a state by the range of its
/// enthalpies, which its dew points at TMin give.
void R401BDenseVolume(benchmark::State& state) {
    Sweep(state, "R401B",
          [](auto& fluid, double share) { return fluid.GetVolume(330, 60e5 + 40e5 * share); });
}
BENCHMARK(R401BDenseVolume);

void R407CSatTemperature(benchmark::State& state) {
    Sweep(state, "R407C",
          [](auto& fluid, double share) { return fluid.GetSatTemperature(1e5 + 20e5 * share); });
}
BENCHMARK(R407CSatTemperature);

// Here the pressure changes with each call at a fixed enthalpy. The next benchmark holds the
// pressure at 5 bar and moves the enthalpy instead, so comparing them shows what a new pressure
// costs.
void R407CFlashPH(benchmark::State& state) {
    Sweep(state, "R407C", [](auto& fluid, double share) {
        return FlashTemperature(fluid, 1e5 + 20e5 * share, 330e3);
    });
}
BENCHMARK(R407CFlashPH);

void R407CFlashPHOnOneIsobar(benchmark::State& state) {
    Sweep(state, "R407C", [](auto& fluid, double share) {
        return FlashTemperature(fluid, 5e5, 220e3 + 180e3 * share);
    });
}
BENCHMARK(R407CFlashPHOnOneIsobar);

// The temperatures cross 0 °C between steps 14 and 15, at 273.125 K and 274.0625 K, so states over
// ice and over water are both timed.
void AirStateAtRelHum(benchmark::State& state) {
    Sweep(state, "", [](auto&, double share) {
        double x, I;
        StateAtRelHum(260 + 60 * share, 101325, 0.5, x, I);
        return I;
    });
}
BENCHMARK(AirStateAtRelHum);

}  // namespace
}  // namespace tarvone
