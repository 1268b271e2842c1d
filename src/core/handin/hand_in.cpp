/*
 * Turns a hand-in into a Molecule: copies the sites, moves a circle's site at full length to 0,
 * sorts by position, then fills the per-enzyme and overall site tables.
 */
#include "core/handin/hand_in.h"

#include <algorithm>

namespace bandex {

Molecule MoleculeOfHandIn(const HandIn& handIn) {
    std::vector<HandInSite> sites = handIn.sites;
    for (HandInSite& site : sites) {
        if (handIn.circular && site.position == handIn.length) site.position = 0;
    }
    // The sort is stable, so sites at equal positions keep the student's order.
    std::stable_sort(sites.begin(), sites.end(),
        [](const HandInSite& a, const HandInSite& b) { return a.position < b.position; });
    Molecule m;
    m.length = handIn.length;
    m.circular = handIn.circular;
    for (const HandInSite& site : sites) {
        // Sites with an enzyme out of range or beyond the table limits are dropped.
        if (site.enzyme < 1 || site.enzyme > kEnzymeCount) continue;
        int32_t& count = m.sitesPerEnzyme[site.enzyme];
        if (count >= kMaxSitesPerEnzyme || m.siteCount >= kMaxSites) continue;
        m.positionsPerEnzyme[site.enzyme][count] = site.position;
        count += 1;
        m.siteCount += 1;
        // siteCount is raised first, so sitePositions and siteEnzymes are filled from index 1.
        m.sitePositions[m.siteCount] = site.position;
        m.siteEnzymes[m.siteCount] = site.enzyme;
    }
    // The slot after the last site holds the length.
    m.sitePositions[m.siteCount + 1] = m.length;
    return m;
}

} // namespace bandex
