#pragma once

// The bench's fixed tables: the twelve restriction enzymes (numbered 1..12 in
// this order everywhere) and the three size markers.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace bandex {

constexpr int32_t kEnzymeCount = 12;

struct Enzyme {
    std::string_view name; // at most 7 characters
    char letter; // one-letter code of the map
};

inline constexpr std::array<Enzyme, kEnzymeCount> EnzymeTable { {
    { "ApaI", 'A' },
    { "BamHI", 'B' },
    { "ClaI", 'C' },
    { "DraI", 'D' },
    { "EcoRI", 'E' },
    { "HindIII", 'H' },
    { "KpnI", 'K' },
    { "MluI", 'M' },
    { "NcoI", 'N' },
    { "PstI", 'P' },
    { "SalI", 'S' },
    { "XhoI", 'X' },
} };

// Name of enzyme 1..12; empty for any other number (the ends of the site table carry 0).
constexpr std::string_view EnzymeName(int32_t enzyme) {
    return enzyme >= 1 && enzyme <= kEnzymeCount ? EnzymeTable[enzyme - 1].name : std::string_view {};
}

// Enzyme number for a name (any letter case) or a one-letter code; nothing when unknown.
std::optional<int32_t> EnzymeNumberFromText(std::string_view text);

constexpr int32_t kMarkerCount = 3;
constexpr int32_t kMarkerSizeRoom = 15;

struct Marker {
    std::string_view name; // becomes the lane's DNA name
    std::string_view enzymeLabel; // the lane's enzyme label
    std::string_view choiceCaption; // caption of its choice in the size-marker dialog
    std::string_view pictureHeading; // its column's heading in the marker picture (UTF-8)
    int32_t count;
    std::array<int32_t, kMarkerSizeRoom> sizes; // base pairs, largest first: what the pipette is filled with
    int32_t largestTrueSize; // the marker picture's label of the first band
};

// The largest lambda fragments run as 14000 and 14130 although the picture
// shows their true sizes, 21800 and 23700: very large molecules run further
// than their size suggests.
inline constexpr std::array<Marker, kMarkerCount> MarkerTable { {
    { "SPPI", " EcoRI", " Phage SPP1 cut with EcoRI", "SPP1/EcoRI", 15,
        { 8510, 7350, 6110, 4840, 3540, 2810, 1950, 1800, 1510, 1390, 1160, 980, 720, 480, 360 }, 8510 },
    { "Lambda", " EcoRI", " Lambda phage cut with EcoRI", "\u03bb/EcoRI", 6,
        { 14000, 7520, 5930, 5540, 4800, 3410 }, 21800 },
    { "Lambda", " HindIII", " Lambda phage cut with HindIII", "\u03bb/HindIII", 8,
        { 14130, 9416, 6557, 4361, 2322, 2027, 564, 125 }, 23700 },
} };

// The size the marker picture labels band `band` (from 0) of a marker with:
// its true size, as the marker windows and Gel Info show it.
constexpr int32_t MarkerBandLabel(const Marker& marker, int32_t band) {
    return band == 0 ? marker.largestTrueSize : marker.sizes[static_cast<std::size_t>(band)];
}

// A band runs as its size says when the distance it runs follows the log of
// its size; the lambda markers' largest fragments lie beyond that range and
// run as smaller ones would (their true size is not the size they run as).
constexpr bool BandFollowsLogLaw(const Marker& marker, int32_t band) {
    return MarkerBandLabel(marker, band) == marker.sizes[static_cast<std::size_t>(band)];
}

} // namespace bandex
