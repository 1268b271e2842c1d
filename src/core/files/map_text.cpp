#include "core/files/map_text.h"

#include "core/bench/enzymes.h"
#include "core/graphics/map_origin.h"
#include "core/numbers/messages.h"
#include "core/strings/short_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace bandex {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The widest right-aligned field, and the room every short write may use:
// pieces are copied with stores of a fixed size that may run past the piece
// (the next write covers the overrun), which beats a copy of the exact size
// for a class's answer key of close to a million short lines.
constexpr std::size_t kWidestField = 32;
constexpr std::size_t kPieceRoom = 32;
constexpr std::size_t kLineRoom = 4 * kWidestField;

constexpr std::array<uint64_t, 20> kPowersOfTen = [] {
    std::array<uint64_t, 20> powers {};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// "00" to "99", the digits of a number are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs {};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The two characters of 0..99 in the low bytes, the first the lowest.
uint64_t DigitPair(uint32_t value) {
    uint16_t pair = 0;
    std::memcpy(&pair, kDigitPairs.data() + 2 * value, 2);
    return pair;
}

// Characters of value written in full: digits and a minus sign.
std::size_t WrittenLength(int64_t value, uint64_t magnitude) {
    std::size_t length = value < 0 ? 2 : 1;
    for (std::size_t power = 1; power < kPowersOfTen.size() && magnitude >= kPowersOfTen[power]; ++power)
        ++length;
    return length;
}

// value right-aligned in width (at most kWidestField) at to, which has
// kWidestField bytes of room; a longer number is written whole. Returns the
// end of what was written. The blanks go down in one store of a fixed size,
// the digits over them from the right, two at a time.
char* PutRight(char* to, int64_t value, std::size_t width) {
    // Most numbers of a map (positions and fragment sizes) have at most 8
    // digits in a field of 8 or more: those are made as 8 characters at once,
    // the digits with their leading zeros turned into blanks.
    if (std::endian::native == std::endian::little && value >= 0 && value < 100000000 && width >= 8) {
        const auto n = static_cast<uint32_t>(value);
        const uint32_t high = n / 10000, low = n % 10000;
        // The first character goes in the lowest byte.
        uint64_t word = DigitPair(high / 100) | DigitPair(high % 100) << 16 | DigitPair(low / 100) << 32
            | DigitPair(low % 100) << 48;
        // Leading zeros are the low bytes whose digit is 0; a lone 0 keeps its last.
        const uint64_t digits = word - 0x3030303030303030u;
        const int leadingZeros = std::min(std::countr_zero(digits | (uint64_t { 1 } << 56)) / 8, 7);
        const uint64_t blanks = (uint64_t { 1 } << (8 * leadingZeros)) - 1;
        word = (word & ~blanks) | (0x2020202020202020u & blanks);
        std::memset(to, ' ', kWidestField);
        std::memcpy(to + width - 8, &word, 8);
        return to + width;
    }
    uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // A number of at most 19 digits, and no sign, fits when its width is 19 or more.
    const bool fits = value >= 0 && (width >= 19 || magnitude < kPowersOfTen[width]);
    const std::size_t size = fits ? width : std::max(width, WrittenLength(value, magnitude));
    std::memset(to, ' ', kWidestField);
    char* first = to + size;
    while (magnitude >= 100) {
        first -= 2;
        std::memcpy(first, kDigitPairs.data() + 2 * (magnitude % 100), 2);
        magnitude /= 100;
    }
    if (magnitude >= 10) {
        first -= 2;
        std::memcpy(first, kDigitPairs.data() + 2 * magnitude, 2);
    } else {
        *--first = static_cast<char>('0' + magnitude);
    }
    if (value < 0) *--first = '-';
    return to + size;
}

char* PutLineEnd(char* to) {
    to[0] = '\r';
    to[1] = '\n';
    return to + 2;
}

// A piece of text padded to kPieceRoom, so that its copy has a fixed size.
struct Piece {
    std::array<char, kPieceRoom> text {};
    std::size_t size = 0;
};

char* PutPiece(char* to, const Piece& piece) {
    std::memcpy(to, piece.text.data(), kPieceRoom);
    return to + piece.size;
}

constexpr Piece MakePiece(
    std::string_view start, std::string_view name = {}, std::size_t padTo = 0, std::string_view end = {}) {
    Piece piece;
    for (const char c : start) piece.text[piece.size++] = c;
    for (const char c : name) piece.text[piece.size++] = c;
    while (piece.size < padTo) piece.text[piece.size++] = ' ';
    for (const char c : end) piece.text[piece.size++] = c;
    return piece;
}

// What follows a site's position ("   EcoRI\r\n"), and what comes before an
// enzyme's site count ("   EcoRI" and blanks to 15 columns), for enzymes
// 1..12 and for 0, which has no name.
struct EnzymePieces {
    std::array<Piece, kEnzymeCount + 1> siteLineEnd;
    std::array<Piece, kEnzymeCount + 1> countLineStart;
};

constexpr EnzymePieces kEnzymePieces = [] {
    EnzymePieces pieces;
    for (int32_t e = 0; e <= kEnzymeCount; ++e) {
        pieces.siteLineEnd[e] = MakePiece("   ", EnzymeName(e), 0, kLineEnd);
        pieces.countLineStart[e] = MakePiece("   ", EnzymeName(e), 15);
    }
    return pieces;
}();

const Piece& SiteLineEnd(int32_t enzyme) {
    return kEnzymePieces.siteLineEnd[enzyme >= 1 && enzyme <= kEnzymeCount ? enzyme : 0];
}

// The fixed texts of a block, each with the line ends around it.
constexpr Piece kBlockStart = MakePiece("\r\n\r\n$\r\n");
constexpr Piece kCaptionGap = MakePiece("  "); // between a heading's caption and its value
constexpr Piece kCountsHeading = MakePiece("\r\nNumber of sites per enzyme\r\n\r\n");
constexpr Piece kTotalLabel = MakePiece("   Total       ");

// Writes a block straight into the output string. The string is made long
// enough for the whole block up front (it grows if the guess falls short) and
// cut to what was written at the end. A line is written through Line(), which
// guarantees kLineRoom bytes, and Commit(), which keeps what was written.
class BlockWriter {
public:
    BlockWriter(std::string& out, std::size_t expectedSize)
        : out_(out)
        , used_(out.size()) {
        out_.resize(used_ + expectedSize + kLineRoom);
    }
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;
    ~BlockWriter() { out_.resize(used_); }

    char* Line() {
        if (out_.size() - used_ < kLineRoom) out_.resize(used_ + 64 * kLineRoom);
        return out_.data() + used_;
    }
    void Commit(char* end) { used_ = static_cast<std::size_t>(end - out_.data()); }

    void Text(std::string_view text) {
        while (!text.empty()) {
            const std::size_t part = std::min(text.size(), kLineRoom);
            char* to = Line();
            std::memcpy(to, text.data(), part);
            Commit(to + part);
            text.remove_prefix(part);
        }
    }
    void Fixed(const Piece& piece) { Commit(PutPiece(Line(), piece)); }
    void Right(int64_t value, std::size_t width) { Commit(PutRight(Line(), value, width)); }
    void LineEnd() { Commit(PutLineEnd(Line())); }

private:
    std::string& out_;
    std::size_t used_;
};

void AppendSiteLine(BlockWriter& out, int64_t position, int32_t enzyme) {
    out.Commit(PutPiece(PutRight(out.Line(), position, 12), SiteLineEnd(enzyme)));
}

// The fragment before a site and the site itself, as one write.
void AppendFragmentAndSite(BlockWriter& out, int64_t size, int64_t position, int32_t enzyme) {
    char* to = PutLineEnd(PutRight(out.Line(), size, 25));
    out.Commit(PutPiece(PutRight(to, position, 12), SiteLineEnd(enzyme)));
}

void AppendFragmentLine(BlockWriter& out, int64_t size) {
    out.Commit(PutLineEnd(PutRight(out.Line(), size, 25)));
}

bool Shown(const Molecule& m, const MapSettings& settings, int32_t site) {
    const int32_t enzyme = m.siteEnzymes[site];
    return enzyme >= 1 && enzyme <= kEnzymeCount && settings.shownEnzymes[enzyme - 1];
}

void AppendLinearListing(BlockWriter& out, const Molecule& m, const MapSettings& settings) {
    const int32_t n = m.siteCount;
    if (settings.mirror >= 0) {
        int32_t previous = 0; // the left end
        for (int32_t j = 1; j <= n; ++j) {
            if (!Shown(m, settings, j)) continue;
            AppendFragmentAndSite(
                out, m.sitePositions[j] - m.sitePositions[previous], m.sitePositions[j], m.siteEnzymes[j]);
            previous = j;
        }
        AppendFragmentLine(out, m.length - m.sitePositions[previous]);
        return;
    }
    int32_t previous = n + 1; // the right end
    for (int32_t j = n; j >= 1; --j) {
        if (!Shown(m, settings, j)) continue;
        AppendFragmentAndSite(out, m.sitePositions[previous] - m.sitePositions[j],
            m.length - m.sitePositions[j], m.siteEnzymes[j]);
        previous = j;
    }
    AppendFragmentLine(out, m.sitePositions[previous]);
}

bool AnySiteShown(const Molecule& m, const MapSettings& settings) {
    for (int32_t j = 1; j <= m.siteCount; ++j)
        if (Shown(m, settings, j)) return true;
    return false;
}

// From the origin at position 0 round the circle to the origin again, whose
// line closes the listing at L whether or not its own enzyme is shown, so
// the fragments add up to the whole circle. With no site shown at all the
// origin's line stands alone.
void AppendCircularListing(BlockWriter& out, const Molecule& m, const MapSettings& settings, int32_t origin) {
    const int32_t n = m.siteCount;
    AppendSiteLine(out, 0, m.siteEnzymes[origin]);
    if (n < 1 || origin < 1 || origin > n || !AnySiteShown(m, settings)) return;
    const int32_t direction = settings.mirror >= 0 ? 1 : -1;
    int64_t total = 0;
    int32_t previous = origin;
    int32_t j = origin;
    for (int32_t step = 0; step < n; ++step) {
        j += direction;
        if (j > n) j = 1;
        if (j < 1) j = n;
        if (j != origin && !Shown(m, settings, j)) continue;
        int64_t distance = direction * static_cast<int64_t>(m.sitePositions[j] - m.sitePositions[previous]);
        // Crossing position 0 (or going round once to the origin) adds the whole length.
        const bool crossed = direction > 0 ? j <= previous : j >= previous;
        if (crossed) distance += m.length;
        total += distance;
        AppendFragmentAndSite(out, distance, total, m.siteEnzymes[j]);
        previous = j;
    }
}

} // namespace

MapTextCaptions MapTextCaptionsOf(const IndexedStrings& strings) {
    const auto caption
        = [&](int32_t index) { return FetchIndexedString(strings, message::kGroup, index, nullptr); };
    return { caption(message::kTrialSequence), caption(message::kStudentNameCaption),
        caption(message::kStudentNumberCaption), caption(message::kLengthCaption),
        caption(message::kCircular), caption(message::kLinear) };
}

const MapTextCaptions& TableMapTextCaptions() {
    static const MapTextCaptions captions = MapTextCaptionsOf(IndexedStrings {});
    return captions;
}

void AppendMapText(std::string& text, const Molecule& molecule, const MapSettings& settings,
    const MapResult& result, const MapTextHeader& header) {
    // A guess on the generous side: a site's two lines take about 50
    // characters, everything else under 512 without a long name.
    BlockWriter out(text, 512 + 56 * static_cast<std::size_t>(std::max(molecule.siteCount, 0)));
    const MapTextCaptions& captions = header.captions;
    out.Fixed(kBlockStart);
    if (header.trial) {
        out.Text(captions.trial);
        out.LineEnd();
    } else {
        if (!header.studentName.empty()) {
            out.Text(captions.studentName);
            out.Fixed(kCaptionGap);
            out.Text(FirstCharacters(header.studentName, kAnswersRecordTextMax));
            out.LineEnd();
        }
        out.Text(captions.studentNumber);
        out.Fixed(kCaptionGap);
        out.Right(header.studentNumber, 6);
        out.LineEnd();
    }
    out.LineEnd();
    out.Text(captions.length);
    out.Right(molecule.length, 6);
    out.LineEnd();
    out.Text(molecule.circular ? captions.circular : captions.linear);
    out.LineEnd();
    out.LineEnd();

    if (molecule.circular) {
        AppendCircularListing(out, molecule, settings, result.originSite);
    } else {
        AppendLinearListing(out, molecule, settings);
    }

    out.Fixed(kCountsHeading);
    int32_t total = 0;
    for (int32_t e = 1; e <= kEnzymeCount; ++e) {
        if (!settings.shownEnzymes[e - 1]) continue;
        out.Commit(PutLineEnd(
            PutRight(PutPiece(out.Line(), kEnzymePieces.countLineStart[e]), molecule.sitesPerEnzyme[e], 3)));
        total += molecule.sitesPerEnzyme[e];
    }
    out.Fixed(kTotalLabel);
    out.Right(total, 3);
    out.LineEnd();
}

void AppendTeacherAnswers(
    std::string& out, const Molecule& molecule, MapSettings& settings, const MapTextHeader& header) {
    settings.defaultApex = LowestShownEnzyme(settings.shownEnzymes);
    settings.apexOccurrence = 0;
    settings.advanceOrigin = true;
    // The text needs only the origin, not the fragment sizes of a drawing.
    MapResult result;
    result.originSite = SelectMapOrigin(settings, molecule);
    AppendMapText(out, molecule, settings, result, header);
}

} // namespace bandex
