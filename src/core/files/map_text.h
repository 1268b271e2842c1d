#pragma once

// The map as text, the block that the answers file receives for every map
// drawn while it is open. Lines end with CR LF.

#include "core/bench/molecule.h"
#include "core/graphics/map_settings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bandex {

constexpr std::size_t kAnswersRecordTextMax = 30;

// Who the map belongs to: a trial sequence, or a student (the name may be empty).
struct MapTextHeader {
    bool trial = false;
    std::string studentName;
    int32_t studentNumber = 0;
};

// Appends one map block: "$", the heading, length and form, the site listing
// (only shown sites; walking from the origin on a circle, from the left or,
// mirrored, from the right end on a line) and the sites per shown enzyme.
void AppendMapText(std::string& out, const Molecule& molecule, const MapSettings& settings,
    const MapResult& result, const MapTextHeader& header);

// The block that teacher answers mode appends for a student's first map: the
// origin at the first site of the apex enzyme (occurrence 0, then advanced).
// settings keeps what the drawing changed, as the program's map settings do.
void AppendTeacherAnswers(
    std::string& out, const Molecule& molecule, MapSettings& settings, const MapTextHeader& header);

} // namespace bandex
