/*
 * Picks the site a restriction map starts from and measures the fragments between its shown sites.
 * ComputeMapResult first calls SelectMapOrigin, which writes the apex enzyme and occurrence it
 * settled on back into the settings, so the next drawing starts from them. Each try looks a site
 * up with NthSiteOfEnzyme in the 1-based site table. Fragment sizes then come from the positions
 * of consecutive shown sites, and entry 0 is filled in last, once the first and last shown sites
 * are known.
 */
#include "core/graphics/map_origin.h"

namespace bandex {

// Enzymes count from 1 while `shown` is indexed from 0, so enzyme e is read at shown[e - 1].
int32_t LowestShownEnzyme(const std::array<bool, kEnzymeCount>& shown) {
    for (int32_t e = 1; e <= kEnzymeCount; ++e) {
        if (shown[e - 1]) return e;
    }
    return 1;
}

int32_t NthSiteOfEnzyme(const Molecule& molecule, int32_t enzyme, int32_t occurrence) {
    int32_t seen = 0;
    for (int32_t j = 1; j <= molecule.siteCount; ++j) {
        // The counter rises only on a match, so an occurrence of 0 or below never matches and
        // gives 0.
        if (molecule.siteEnzymes[j] == enzyme && ++seen == occurrence) return j;
    }
    return 0;
}

int32_t SelectMapOrigin(MapSettings& settings, const Molecule& molecule) {
    // An out-of-range apex, or any linear molecule, falls back to the default apex before any site
    // is looked up.
    if (settings.apexEnzyme < 1 || settings.apexEnzyme > kEnzymeCount || !molecule.circular)
        settings.apexEnzyme = settings.defaultApex;
    // Example: occurrence 3 of an enzyme with three sites advances to 4, finds nothing, and the
    // next step goes back to occurrence 1. An unchosen occurrence of 0 also finds nothing there
    // and becomes 1.
    if (settings.advanceOrigin) settings.apexOccurrence += 1;
    int32_t site = NthSiteOfEnzyme(molecule, settings.apexEnzyme, settings.apexOccurrence);
    if (site == 0) {
        settings.apexOccurrence = 1;
        site = NthSiteOfEnzyme(molecule, settings.apexEnzyme, settings.apexOccurrence);
    }
    if (site == 0) {
        settings.apexEnzyme = settings.defaultApex;
        settings.apexOccurrence = 1;
        site = NthSiteOfEnzyme(molecule, settings.apexEnzyme, settings.apexOccurrence);
    }
    // On a molecule without sites, siteCount and so the result are 0.
    return site != 0 ? site : molecule.siteCount;
}

MapResult ComputeMapResult(MapSettings& settings, const Molecule& molecule) {
    MapResult result;
    result.originSite = SelectMapOrigin(settings, molecule);
    int32_t first = 0;
    int32_t previous = 0;
    result.fragmentSizes.push_back(0); // size 0 is filled in last
    for (int32_t j = 1; j <= molecule.siteCount; ++j) {
        const int32_t enzyme = molecule.siteEnzymes[j];
        // Enzyme numbers outside 1..kEnzymeCount are skipped just like hidden enzymes.
        if (enzyme < 1 || enzyme > kEnzymeCount || !settings.shownEnzymes[enzyme - 1]) continue;
        result.shownSiteCount += 1;
        if (first == 0) {
            first = j;
        } else {
            // Example: shown sites at 100, 400 and 900 add 300 and 500 after the placeholder.
            result.fragmentSizes.push_back(molecule.sitePositions[j] - molecule.sitePositions[previous]);
        }
        previous = j;
    }
    if (first == 0) {
        // No shown site: a circle has no fragment, a line one of its whole length.
        if (molecule.circular) {
            result.fragmentSizes.clear();
        } else {
            result.fragmentSizes[0] = molecule.length;
        }
        return result;
    }
    const int32_t firstPos = molecule.sitePositions[first];
    const int32_t lastPos = molecule.sitePositions[previous];
    if (molecule.circular) {
        // Same example on a circle of 1000: 1000 + 100 - 900 = 200 wraps past the end. On a line,
        // [0] is 100 and 1000 - 900 = 100 is appended.
        result.fragmentSizes[0] = molecule.length + firstPos - lastPos;
    } else {
        result.fragmentSizes[0] = firstPos;
        result.fragmentSizes.push_back(molecule.length - lastPos);
    }
    return result;
}

} // namespace bandex
