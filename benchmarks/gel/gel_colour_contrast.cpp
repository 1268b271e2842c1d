// Not a Google Benchmark: how many gels show their colours too faintly on
// white. Draws the colours of 200 000 gels one after another from one
// generator, as a long run of pouring does, and prints the share of DNA and
// gel colours below 2:1, 3:1 and 4.5:1 contrast against white, as drawn
// and as shown.
//
//   build/benchmarks/gel_colour_contrast [gels] [seed]

#include "core/graphics/colour_contrast.h"
#include "core/graphics/gel_colours.h"
#include "support/program_usage.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Shares {
    long below2 = 0, below3 = 0, below45 = 0;
    void Count(const bandex::ColourTriple& colour) {
        const double ratio = bandex::ContrastOnWhite(bandex::RgbFromTriple(colour));
        below2 += ratio < 2.0;
        below3 += ratio < 3.0;
        below45 += ratio < 4.5;
    }
    void Print(const char* what, long gels) const {
        const auto percent
            = [gels](long count) { return 100.0 * static_cast<double>(count) / static_cast<double>(gels); };
        std::printf("%-18s below 2:1 %6.2f %%   below 3:1 %6.2f %%   below 4.5:1 %6.2f %%\n", what,
            percent(below2), percent(below3), percent(below45));
    }
};

} // namespace

int main(int argc, char** argv) {
    if (bandex::test_support::PrintedUsageOnRequest(argc, argv,
            "usage: gel_colour_contrast [GELS [SEED]]\n"
            "Draws GELS gels' colours (200000 by default) from SEED (583907 by default)\n"
            "and prints the share of DNA and gel colours too faint on white, drawn and\n"
            "as shown.\n"))
        return 0;
    const long gels = argc > 1 ? std::atol(argv[1]) : 200000;
    const int seed = argc > 2 ? std::atoi(argv[2]) : 583907;
    bandex::LaggedGenerator generator;
    bandex::SeedGenerator(generator, seed);
    Shares drawnDna, drawnGel, shownDna, shownGel;
    for (long i = 0; i < gels; ++i) {
        const bandex::GelColours drawn
            = bandex::DrawGelColours([&generator] { return bandex::NextRandom(generator); });
        const bandex::GelColours shown = bandex::ShownGelColours(drawn);
        drawnDna.Count(drawn.dna);
        drawnGel.Count(drawn.gel);
        shownDna.Count(shown.dna);
        shownGel.Count(shown.gel);
    }
    std::printf("%ld gels, seed %d\n", gels, seed);
    drawnDna.Print("DNA colour, drawn", gels);
    shownDna.Print("DNA colour, shown", gels);
    drawnGel.Print("gel colour, drawn", gels);
    shownGel.Print("gel colour, shown", gels);
    return 0;
}
