/*
 * Writes the plain-text answer block for one molecule: a heading (a trial line, or an optional
 * name and the student number), the length and shape, a listing that alternates fragment sizes
 * with cut sites, and a table of sites per shown enzyme. Numbers are right-aligned in fixed widths
 * and every line ends in CR LF. A linear molecule is listed from its left end, or from its right
 * end when mirrored; a circular one runs round from the origin site that the map result picks.
 * AppendTeacherAnswers sets the settings that choose that origin, computes the result and then
 * writes the block.
 */
#include "files/map_text.h"

#include "bench/enzymes.h"
#include "graphics/map_origin.h"

#include <charconv>

namespace bandex {

namespace {

// Every line ends in CR LF, also on systems whose own line end is LF alone.
constexpr std::string_view kLineEnd = "\r\n";

// A number right-aligned in width; a longer number is written whole.
void AppendRight(std::string& out, int64_t value, std::size_t width) {
    // 24 bytes hold any int64_t in decimal with its sign (at most 20 characters), so to_chars
    // always has room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    // For example, 2309 at width 6 gives two spaces and then 2309.
    if (length < width) out.append(width - length, ' ');
    out.append(digits, length);
}

void AppendLine(std::string& out, std::string_view text) {
    out += text;
    out += kLineEnd;
}

// The position fills 12 columns, so position 0 is written as eleven spaces and then 0.
void AppendSiteLine(std::string& out, int64_t position, int32_t enzyme) {
    AppendRight(out, position, 12);
    out += "   ";
    AppendLine(out, EnzymeName(enzyme));
}

void AppendFragmentLine(std::string& out, int64_t size) {
    AppendRight(out, size, 25);
    out += kLineEnd;
}

// Sites are counted from 1; an enzyme number outside 1..kEnzymeCount counts as not shown instead
// of indexing shownEnzymes out of range.
bool Shown(const Molecule& m, const MapSettings& settings, int32_t site) {
    const int32_t enzyme = m.siteEnzymes[site];
    return enzyme >= 1 && enzyme <= kEnzymeCount && settings.shownEnzymes[enzyme - 1];
}

// Index 0 of sitePositions stands for the left end and n+1 for the right end. Hidden sites are
// skipped, so a fragment runs from the last shown site. For example, length 1000 with shown sites
// at 300 and 700 lists 300, site 300, 400, site 700, 300.
void AppendLinearListing(std::string& out, const Molecule& m, const MapSettings& settings) {
    const int32_t n = m.siteCount;
    if (settings.mirror >= 0) {
        int32_t previous = 0; // the left end
        for (int32_t j = 1; j <= n; ++j) {
            if (!Shown(m, settings, j)) continue;
            AppendFragmentLine(out, m.sitePositions[j] - m.sitePositions[previous]);
            AppendSiteLine(out, m.sitePositions[j], m.siteEnzymes[j]);
            previous = j;
        }
        AppendFragmentLine(out, m.length - m.sitePositions[previous]);
        return;
    }
    // Mirrored, the walk starts at the right end and positions are written as distances from it:
    // with the right end at 1000, the sites above print as 300 and 700 and the fragments as 300,
    // 400, 300.
    int32_t previous = n + 1; // the right end
    for (int32_t j = n; j >= 1; --j) {
        if (!Shown(m, settings, j)) continue;
        AppendFragmentLine(out, m.sitePositions[previous] - m.sitePositions[j]);
        AppendSiteLine(out, m.length - m.sitePositions[j], m.siteEnzymes[j]);
        previous = j;
    }
    AppendFragmentLine(out, m.sitePositions[previous]);
}

// From the origin at position 0 round the circle to the origin again; the
// origin closes the listing at L only when its own enzyme is shown.
void AppendCircularListing(std::string& out, const Molecule& m, const MapSettings& settings, int32_t origin) {
    const int32_t n = m.siteCount;
    // The origin's line at position 0 comes first in every circular listing.
    AppendSiteLine(out, 0, m.siteEnzymes[origin]);
    if (n < 1 || origin < 1 || origin > n) return;
    const int32_t direction = settings.mirror >= 0 ? 1 : -1;
    int64_t total = 0;
    int32_t previous = origin;
    int32_t j = origin;
    // The n steps wrap j round the sites, and the last step lands back on the origin. For example,
    // with length 1000, sites at 200 and 600, the origin being the second and the walk going
    // forward: 200 is reached at -400 + 1000 = 600, then the origin 400 further on, for a total of
    // 1000.
    for (int32_t step = 0; step < n; ++step) {
        j += direction;
        if (j > n) j = 1;
        if (j < 1) j = n;
        if (!Shown(m, settings, j)) continue;
        // Multiplying by direction gives the step its sign for the direction of travel before the
        // wrap is added.
        int64_t distance = direction * static_cast<int64_t>(m.sitePositions[j] - m.sitePositions[previous]);
        // Crossing position 0 (or going round once to the origin) adds the whole length.
        const bool crossed = direction > 0 ? j <= previous : j >= previous;
        if (crossed) distance += m.length;
        total += distance;
        AppendFragmentLine(out, distance);
        AppendSiteLine(out, total, m.siteEnzymes[j]);
        previous = j;
    }
}

} // namespace

void AppendMapText(std::string& out, const Molecule& molecule, const MapSettings& settings,
    const MapResult& result, const MapTextHeader& header) {
    // Two blank lines and a $ line open every block, so blocks written one after another stay
    // apart.
    out += kLineEnd;
    out += kLineEnd;
    AppendLine(out, "$");
    if (header.trial) {
        AppendLine(out, "TRIAL SEQUENCE");
    } else {
        if (!header.studentName.empty()) {
            out += "Student Name:  ";
            // The name is cut to kAnswersRecordTextMax bytes.
            AppendLine(out, std::string_view(header.studentName).substr(0, kAnswersRecordTextMax));
        }
        out += "Student No.  ";
        // Padded to 6 columns, so 2309 reads as "Student No.    2309".
        AppendRight(out, header.studentNumber, 6);
        out += kLineEnd;
    }
    out += kLineEnd;
    out += "Length =";
    AppendRight(out, molecule.length, 6);
    out += kLineEnd;
    AppendLine(out, molecule.circular ? "CIRCULAR" : "LINEAR");
    out += kLineEnd;

    if (molecule.circular) {
        AppendCircularListing(out, molecule, settings, result.originSite);
    } else {
        AppendLinearListing(out, molecule, settings);
    }

    out += kLineEnd;
    AppendLine(out, "Number of sites per enzyme");
    out += kLineEnd;
    // Only shown enzymes add to the total.
    int32_t total = 0;
    for (int32_t e = 1; e <= kEnzymeCount; ++e) {
        if (!settings.shownEnzymes[e - 1]) continue;
        const std::string_view name = EnzymeName(e);
        out += "   ";
        out += name;
        // Names shorter than 12 characters are padded so the counts line up; a longer name pushes
        // its count to the right.
        if (name.size() < 12) out.append(12 - name.size(), ' ');
        AppendRight(out, molecule.sitesPerEnzyme[e], 3);
        out += kLineEnd;
        total += molecule.sitesPerEnzyme[e];
    }
    out += "   Total       ";
    AppendRight(out, total, 3);
    out += kLineEnd;
}

void AppendTeacherAnswers(
    std::string& out, const Molecule& molecule, MapSettings& settings, const MapTextHeader& header) {
    // The caller's settings are changed too: the apex becomes the lowest shown enzyme at its first
    // occurrence, and the origin advances, before the result that picks the origin is computed.
    settings.defaultApex = LowestShownEnzyme(settings.shownEnzymes);
    settings.apexOccurrence = 0;
    settings.advanceOrigin = true;
    const MapResult result = ComputeMapResult(settings, molecule);
    AppendMapText(out, molecule, settings, result, header);
}

} // namespace bandex
