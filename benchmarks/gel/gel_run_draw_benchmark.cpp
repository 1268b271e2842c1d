// A full gel run as Run the gel does it: 7 lanes of circular partial digests
// (near 600 fragments each) moved by the migration formula and drawn into
// the bench picture, on an offscreen window.

#include "core/bench/gel_run.h"
#include "core/bench/gel_run_step.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "facade/application.h"
#include "facade/facade.h"
#include "facade/program_drawing.h"
#include "facade/qt_canvas.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <span>

namespace {

using namespace bandex;

// A circle of 48.5 kb with 25 EcoRI sites at uneven spacings: its partial
// digest fills a lane to the 598-fragment bound, and the uncut circles add one.
Molecule CrowdedCircle() {
    Molecule m;
    m.circular = true;
    m.siteCount = 25;
    int32_t position = 0;
    for (int32_t i = 1; i <= m.siteCount; ++i) {
        position += 700 + (i * 733) % 2100;
        m.sitePositions[i] = position;
        m.siteEnzymes[i] = 5;
    }
    m.length = position + 900;
    m.sitePositions[m.siteCount + 1] = m.length;
    m.sitesPerEnzyme[5] = m.siteCount;
    m.circularShift = -1000;
    return m;
}

// Seven tracks, each loaded with a partial digest of the whole circle.
void LoadSevenPartialLanes(const Molecule& molecule, GelState& gel) {
    SampleTable samples;
    samples.samples[0] = WholeDnaSample(molecule);
    PipetteLoad load;
    load.enzymes[4] = true;
    load.partial = true;
    gel.trackCount = 7;
    gel.gelCount = 1;
    for (Lane& lane : std::span(gel.lanes).subspan(1)) {
        lane.partial = true;
        DigestIntoLane(lane, load, samples, molecule);
        lane.loaded = true;
    }
}

void BM_GelRunAndDrawSevenPartialLanes(benchmark::State& state) {
    const Molecule molecule = CrowdedCircle();
    GelState loaded;
    LoadSevenPartialLanes(molecule, loaded);

    LaggedGenerator generator;
    SeedGenerator(generator, 583907);
    Drawing& drawing = ProgramDrawing();
    SelectControl(window::kMain, control::main_window::kBenchPicture);
    BeginImage(drawing);
    DrawGel(drawing, kNewGelColours, loaded, generator);
    EndImage(drawing);

    int64_t bands = 0;
    for (auto _ : state) {
        GelState gel = loaded; // each run starts from the loading
        const auto distances = RunLoadedLanes(gel, molecule, 100, 6000);
        SelectControl(window::kMain, control::main_window::kBenchPicture);
        BeginImage(drawing);
        DrawGel(drawing, kSameGelColours, gel, generator);
        DrawBandsOn(drawing, gel.geometry, gel.colours, distances);
        EndImage(drawing);
        for (const auto& track : distances) bands += static_cast<int64_t>(track.size());
    }
    state.counters["fragments per lane"] = static_cast<double>(loaded.lanes[1].fragments.size() + 1);
    state.counters["bands drawn per run"]
        = static_cast<double>(bands) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_GelRunAndDrawSevenPartialLanes)->Unit(benchmark::kMillisecond);

// The run alone: distances and cuttable marks, nothing drawn.
void BM_GelRunOnlySevenPartialLanes(benchmark::State& state) {
    const Molecule molecule = CrowdedCircle();
    GelState loaded;
    LoadSevenPartialLanes(molecule, loaded);
    for (auto _ : state) {
        GelState gel = loaded;
        benchmark::DoNotOptimize(RunLoadedLanes(gel, molecule, 100, 6000));
    }
}
BENCHMARK(BM_GelRunOnlySevenPartialLanes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CreateMainWindow();
    InstallQtCanvasProvider();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
