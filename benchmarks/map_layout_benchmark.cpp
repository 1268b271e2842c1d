// How long the restriction map takes to lay out and draw: a student's
// molecule with all twelve enzymes shown, painted on a canvas that only
// counts the calls (the painting itself is the windowing side's).

#include "core/bench/molecule_generation.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/map_drawing.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace bandex;

class CountingCanvas : public Canvas {
public:
    CanvasSettings& Settings() override { return settings_; }
    int32_t Width() override { return 593; }
    int32_t Height() override { return 385; }
    void Rectangle(int32_t, int32_t, int32_t, int32_t) override { ++calls; }
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override { ++calls; }
    void Line(PolyPoint, PolyPoint) override { ++calls; }
    void Polygon(std::span<const PolyPoint>) override { ++calls; }
    void Polyline(std::span<const PolyPoint>) override { ++calls; }
    void Text(PolyPoint, std::string_view, Rgb) override { ++calls; }
    int32_t TextHeight(std::string_view) override { return 11; }
    // Roughly the 7-point font: 5 pixels a character.
    int32_t WindowTextWidth(std::string_view text) override { return 5 * static_cast<int32_t>(text.size()); }

    int64_t calls = 0;

private:
    CanvasSettings settings_;
};

void LayOutAndDraw(benchmark::State& state, const Molecule& molecule) {
    auto canvas = std::make_shared<CountingCanvas>();
    Drawing drawing;
    drawing.hooks.provider = [canvas] { return CanvasTarget { canvas, Rect { 8, 8, 393, 601 } }; };
    const MapHeading heading { false, "Ann Smith", 2309 };
    for (auto _ : state) {
        MapSettings settings;
        settings.shownEnzymes.fill(true);
        const MapLayout layout = LayOutMap(molecule, settings, heading,
            [&drawing](std::string_view text) { return TextWidthOf(drawing, text); });
        BeginImage(drawing);
        DrawMapLayout(drawing, layout);
        EndImage(drawing);
        benchmark::DoNotOptimize(layout.sizeLabels.data());
    }
    state.counters["sites"] = molecule.siteCount;
    state.counters["circular"] = molecule.circular ? 1 : 0;
}

// The usual exercise: 12 kb, sites at least 50 base pairs apart; one circular
// and one linear molecule.
void BM_MapOfAStudentsMolecule(benchmark::State& state) {
    LayOutAndDraw(
        state, GenerateMoleculeFromSeed(static_cast<int32_t>(state.range(0)), MoleculeParameters {}));
}
BENCHMARK(BM_MapOfAStudentsMolecule)->Arg(1007)->Arg(1014)->Unit(benchmark::kMicrosecond);

// A short crowded molecule (4 kb, sites 10 base pairs apart): many labels
// have to search far for a free place.
void BM_MapOfACrowdedMolecule(benchmark::State& state) {
    LayOutAndDraw(state,
        GenerateMoleculeFromSeed(static_cast<int32_t>(state.range(0)), MoleculeParameters { 4, 10, 50, 0 }));
}
BENCHMARK(BM_MapOfACrowdedMolecule)->Arg(1007)->Arg(1014)->Unit(benchmark::kMicrosecond);

// The worst a molecule can hold: every enzyme's sixteen sites, in sixteen
// clusters of twelve sites 10 base pairs apart, so letters stack deep.
Molecule FullyClustered(bool circular) {
    Molecule m;
    m.length = 12000;
    m.circular = circular;
    m.siteCount = kMaxSites;
    for (int32_t cluster = 0; cluster < kMaxSitesPerEnzyme; ++cluster) {
        for (int32_t e = 1; e <= kEnzymeCount; ++e) {
            const int32_t j = cluster * kEnzymeCount + e;
            m.sitePositions[j] = 300 + cluster * 700 + e * 10;
            m.siteEnzymes[j] = e;
            m.sitesPerEnzyme[e] += 1;
        }
    }
    m.sitePositions[kMaxSites + 1] = m.length;
    return m;
}

void BM_MapOfAFullyClusteredMolecule(benchmark::State& state) {
    LayOutAndDraw(state, FullyClustered(state.range(0) != 0));
}
BENCHMARK(BM_MapOfAFullyClusteredMolecule)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
