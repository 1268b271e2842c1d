// The restriction map drawn into the map window's picture as Show map, Flip
// and Change origin do: the label placement and the painting with the real
// Qt canvas, for a student's molecule with all twelve enzymes shown.

#include "controller/bench/bench_state.h"
#include "controller/common/session.h"
#include "controller/map/map_commands.h"
#include "controller/map/map_state.h"
#include "core/bench/molecule_generation.h"
#include "core/numbers/windows.h"
#include "facade/facade.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bandex;

void UseMolecule(int32_t seed) {
    CurrentBench().molecule = GenerateMoleculeFromSeed(seed, MoleculeParameters {});
    Session().StudentNumber = seed;
    MapSettings& settings = CurrentMap().settings;
    settings = MapSettings {};
    settings.shownEnzymes.fill(true);
}

// A whole redraw: the origin chosen, every label placed, the picture painted.
void BM_MapDrawnAllEnzymes(benchmark::State& state) {
    UseMolecule(static_cast<int32_t>(state.range(0)));
    DrawMap(); // opens the window once, as Show map does
    for (auto _ : state) DrawMap();
    state.counters["sites"] = CurrentBench().molecule.siteCount;
    state.counters["circular"] = CurrentBench().molecule.circular ? 1 : 0;
    CloseWindow(window::kMap);
    CurrentMap().settings.mapWindowOpen = false;
}
BENCHMARK(BM_MapDrawnAllEnzymes)->Arg(1007)->Arg(1014)->Unit(benchmark::kMillisecond);

// Flip and Change origin, one after the other, each a redraw.
void BM_MapFlipAndChangeOrigin(benchmark::State& state) {
    UseMolecule(static_cast<int32_t>(state.range(0)));
    DrawMap();
    for (auto _ : state) {
        FlipMap();
        ChangeOrigin();
    }
    state.SetItemsProcessed(state.iterations() * 2);
    CloseWindow(window::kMap);
    CurrentMap().settings.mapWindowOpen = false;
}
BENCHMARK(BM_MapFlipAndChangeOrigin)->Arg(1007)->Unit(benchmark::kMillisecond);

} // namespace
