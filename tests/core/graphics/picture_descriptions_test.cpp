/*
 * Checks the plain-text descriptions given for a gel, a photograph and a map. Each is read track
 * by track or site by site from the structure passed in.
 */
#include "core/graphics/picture_descriptions.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

TEST(PictureDescriptions, TellTheGelTrackByTrack) {
    struct Case {
        const char* what;
        GelDescription gel;
        std::string expected;
    };
    // Lane labels carry a leading space and doubled spaces; the description trims the first and
    // collapses the others. Every gel lists four tracks. An unloaded lane reads "empty", and a
    // lane on a run gel with no bands reads "no band on the gel".
    const std::vector<Case> cases = {
        { "no gel", {}, "No gel on the bench." },
        { "poured, one track loaded", { true, false, 2, { { true, " Whole DNA", {} }, {}, {}, {} } },
            "Gel 2, 4 tracks, not run yet. Track 1: Whole DNA. Track 2: empty. Track 3: empty. Track 4: "
            "empty." },
        { "run, with a lane whose bands all ran off",
            { true, true, 3,
                { { true, " Whole DNA  EcoRI BamHI (P)", { 120, 200 } }, { true, " Marker 1", {} }, {},
                    {} } },
            "Gel 3, 4 tracks, run. Track 1: Whole DNA EcoRI BamHI (P); bands at 120, 200. Track 2: Marker 1; "
            "no band on the gel. Track 3: empty. Track 4: empty." },
    };
    for (const auto& c : cases) EXPECT_EQ(DescribeGel(c.gel), c.expected) << c.what;
}

TEST(PictureDescriptions, TellAPhotographsBands) {
    Photo photo;
    photo.trackCount = 4;
    photo.gelNumber = 5;
    photo.loaded[1] = photo.loaded[3] = true;
    photo.bandCount[1] = 2;
    photo.bandCount[3] = 1;
    photo.positions = { 40, 90, 300 };
    photo.bandTotal = 3;
    // Positions are split by bandCount in track order: two for track 1, then one for track 3.
    // Unloaded tracks read "no DNA".
    EXPECT_EQ(DescribePhoto(photo),
        "Photograph of gel 5, 4 tracks. Track 1: bands at 40, 90. Track 2: no DNA. Track 3: bands at 300. "
        "Track 4: no DNA.");
}

TEST(PictureDescriptions, TellTheShownSitesAndTheFragments) {
    Molecule molecule;
    molecule.length = 10000;
    molecule.circular = true;
    molecule.siteCount = 3;
    molecule.sitePositions[1] = 1000;
    molecule.siteEnzymes[1] = 5; // EcoRI
    molecule.sitePositions[2] = 4000;
    molecule.siteEnzymes[2] = 2; // BamHI
    molecule.sitePositions[3] = 7000;
    molecule.siteEnzymes[3] = 12; // XhoI, not shown
    MapSettings settings;
    // Flags are indexed by enzyme code minus 1, so flags 4 and 1 show codes 5 and 2. Site 3's
    // enzyme stays unshown and is left out.
    settings.shownEnzymes[4] = settings.shownEnzymes[1] = true;
    MapResult result;
    result.fragmentSizes = { 7000, 3000 };
    // The fragment list comes from the MapResult as given; it is not recomputed from the sites.
    EXPECT_EQ(DescribeMap(molecule, settings, result),
        "Circular map, 10000 base pairs. Sites: EcoRI at 1000, BamHI at 4000. Fragments: 7000, 3000.");
    // With nothing shown and an empty result, the sites sentence becomes "No sites shown." and no
    // fragment sentence follows.
    EXPECT_EQ(DescribeMap(molecule, MapSettings {}, MapResult {}),
        "Circular map, 10000 base pairs. No sites shown.");
}

} // namespace
} // namespace bandex
