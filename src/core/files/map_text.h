#pragma once

// The map as text, the block that the answers file receives for every map
// drawn while it is open. Lines end with CR LF.

#include "core/bench/molecule.h"
#include "core/graphics/map_settings.h"
#include "core/strings/indexed_strings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bandex {

// The answers record keeps this many characters of the student's name
// (characters, not bytes: a name is never cut inside a character).
constexpr std::size_t kAnswersRecordTextMax = 30;

// The captions of a block, indexed strings of the messages group: 1 "TRIAL
// SEQUENCE", 10 "Student Name:", 11 "Student No.", 12 "Length =", 13
// "CIRCULAR", 14 "LINEAR".
struct MapTextCaptions {
    std::string trial;
    std::string studentName;
    std::string studentNumber;
    std::string length;
    std::string circular;
    std::string linear;
};

// The captions as strings gives them (its overrides first, then the table).
MapTextCaptions MapTextCaptionsOf(const IndexedStrings& strings);

// The captions of the string table itself.
const MapTextCaptions& TableMapTextCaptions();

// Who the map belongs to: a trial sequence, or a student (the name may be
// empty); and the captions its heading is written with.
struct MapTextHeader {
    bool trial = false;
    std::string studentName;
    int32_t studentNumber = 0;
    MapTextCaptions captions = TableMapTextCaptions();
};

// Appends one map block: "$", the heading, length and form, the site listing
// (only shown sites; walking from the origin on a circle, from the left or,
// mirrored, from the right end on a line) and the sites per shown enzyme. A
// circle is walked all the way round: the origin's line closes the listing
// at position L even when its enzyme is not shown, so the fragments listed
// always add up to L (unless no site is shown: then the origin's line alone).
void AppendMapText(std::string& out, const Molecule& molecule, const MapSettings& settings,
    const MapResult& result, const MapTextHeader& header);

// The block that teacher answers mode appends for a student's first map: the
// origin at the first site of the apex enzyme (occurrence 0, then advanced).
// settings keeps what the drawing changed, as the program's map settings do.
void AppendTeacherAnswers(
    std::string& out, const Molecule& molecule, MapSettings& settings, const MapTextHeader& header);

} // namespace bandex
