/*
 * Turns WorkFileContents into the work file's little-endian 32-bit integers and back again. Reader
 * walks a byte span and stops at the first field that is short or out of range. It keeps that one
 * problem with the field's byte offset and a name built from the current prefix. ReadContents
 * drives it in file order through the gel number, photographs, identity and samples, and refuses
 * trailing bytes. Writer appends the same integers in the same order, and EncodeWorkFile decodes
 * its own output before returning it. CheckSitesAgainst adds the site bounds that only the
 * regenerated molecule gives.
 */
#include "core/files/work_file_codec.h"

#include "core/strings/utf8_text.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

namespace bandex {

namespace {

constexpr std::size_t kIntBytes = 4;
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
// Site indices run 0..N + 1; before the molecule is regenerated only the
// largest molecule's bound is known.
constexpr int32_t kLargestSiteIndex = kMaxSites + 1;

// A field's name, put together only when it is reported: label, optional
// item number, suffix ("track", 3, " band count").
struct Field {
    std::string_view label;
    int32_t item = -1;
    std::string_view suffix = {};
};

std::string Bounds(int32_t lowest, int32_t highest) {
    // An upper bound of kIntMax is shown as open-ended: Bounds(0, kIntMax) gives "at least 0".
    if (highest == kIntMax) return "at least " + std::to_string(lowest);
    return std::to_string(lowest) + " to " + std::to_string(highest);
}

// Each reading method returns false once it has failed, and every caller returns at once, so
// problem_ holds the first problem found in the file.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : bytes_(bytes) { }

    bool Failed() const { return problem_.has_value(); }
    // Only meaningful after a read has returned false; with no problem set it would dereference an
    // empty optional.
    WorkFileProblem TakeProblem() { return std::move(*problem_); }
    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    // Field names below are given relative to this prefix, e.g. "photograph 2, ".
    void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }

    bool Int(int32_t& value, const Field& field) {
        if (Remaining() < kIntBytes) {
            // Tells a file that stops exactly where the field begins from one that stops partway
            // through its four bytes.
            const char* where = Remaining() == 0 ? "the file ends before " : "the file ends inside ";
            return Fail(offset_, where + Name(field));
        }
        const std::uint8_t* b = bytes_.data() + offset_;
        // The bytes are taken least significant first, and the cast back to int32_t makes a set
        // top bit negative: FF FF FF FF reads as -1.
        value = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8
            | static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
        offset_ += kIntBytes;
        return true;
    }

    bool Flag(bool& value, const Field& field) {
        int32_t stored = 0;
        if (!Int(stored, field)) return false;
        // Any stored value other than 1, such as 2 or -1, reads as false.
        value = stored == 1;
        return true;
    }

    bool Ranged(int32_t& value, const Field& field, int32_t lowest, int32_t highest) {
        if (!Int(value, field)) return false;
        if (value >= lowest && value <= highest) return true;
        // The offset points back to the start of the integer just read, not to the byte after it.
        return Fail(offset_ - kIntBytes,
            Name(field) + " is " + std::to_string(value) + "; it must be " + Bounds(lowest, highest));
    }

    // A length of at most maxCharacters, then one code point per character.
    bool Text(
        std::string& text, const Field& lengthField, std::string_view characterLabel, int32_t maxCharacters) {
        int32_t length = 0;
        // The limit counts characters (code points), not the bytes the UTF-8 text will take.
        if (!Ranged(length, lengthField, 0, maxCharacters)) return false;
        text.clear();
        for (int32_t i = 1; i <= length; ++i) {
            int32_t code = 0;
            const Field field { characterLabel, i };
            if (!Int(code, field)) return false;
            if (!IsUnicodeScalarValue(code))
                return Fail(offset_ - kIntBytes,
                    Name(field) + " is " + std::to_string(code) + ", which is not a Unicode character");
            // Each code point becomes one to four UTF-8 bytes, so text.size() may exceed length.
            AppendUtf8(text, code);
        }
        return true;
    }

    // Fail always returns false so that callers can return its result directly.
    bool Fail(std::size_t offset, std::string message) {
        problem_ = WorkFileProblem { std::move(message), offset };
        return false;
    }

    // Prefix "photograph 2, ", label "track", item 3 and suffix " band count" give "photograph 2,
    // track 3 band count"; an item of -1 leaves the number out.
    std::string Name(const Field& field) const {
        std::string name = prefix_;
        name += field.label;
        if (field.item >= 0) name += " " + std::to_string(field.item);
        name += field.suffix;
        return name;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::string prefix_;
    std::optional<WorkFileProblem> problem_;
};

bool ReadPhoto(Reader& in, Photo& photo) {
    // The band total is the photograph's second integer, so its offset is one integer past the
    // start; the offset is saved now because the total is only checked after the track loop.
    const std::size_t totalOffset = in.Offset() + kIntBytes;
    if (!in.Ranged(photo.trackCount, { "track count" }, kMinPhotoTracks, kMaxPhotoTracks)
        || !in.Ranged(photo.bandTotal, { "band total" }, 0, kMaxPhotoPositions)
        || !in.Ranged(photo.gelNumber, { "gel number" }, 0, kMaxGelNumber))
        return false;
    int32_t counted = 0;
    // Tracks are numbered from 1, and bandCount and loaded are indexed by that number.
    for (int32_t k = 1; k <= photo.trackCount; ++k) {
        int32_t& bands = photo.bandCount[k];
        bool& loaded = photo.loaded[k];
        if (!in.Ranged(bands, { "track", k, " band count" }, 0, kMaxTrackBands)
            || !in.Flag(loaded, { "track", k, " loaded flag" }))
            return false;
        if (loaded) counted += bands;
    }
    // The photograph keeps the bands of its loaded tracks, as far as it has room.
    const int32_t expected = std::min(counted, kMaxPhotoPositions);
    if (photo.bandTotal != expected)
        return in.Fail(totalOffset,
            in.Name({ "band total" }) + " is " + std::to_string(photo.bandTotal)
                + " but the band counts of its loaded tracks call for " + std::to_string(expected));
    // Resized only after the total has been checked, so a damaged count cannot ask for an outsized
    // vector.
    photo.positions.resize(static_cast<std::size_t>(photo.bandTotal));
    for (int32_t j = 1; j <= photo.bandTotal; ++j)
        if (!in.Ranged(photo.positions[j - 1], { "band position", j }, 0, kIntMax)) return false;
    return true;
}

bool ReadSample(Reader& in, Sample& sample) {
    if (!in.Ranged(sample.pieceCount, { "piece count" }, 0, kMaxPieces)) return false;
    // Every one of the kMaxPieces slots is read, whatever the piece count, because the layout
    // gives each sample a fixed number of slots.
    for (int32_t i = 1; i <= kMaxPieces; ++i) {
        Piece& piece = sample.pieces[i - 1];
        const Field from { "piece", i, " from-site" };
        const Field to { "piece", i, " to-site" };
        // Slots beyond the piece count carry whatever the sample held: kept, never used.
        const bool used = i <= sample.pieceCount;
        // Used pieces are held only to the largest molecule's bound here; CheckSitesAgainst
        // applies the molecule's own bound later.
        if (used ? !in.Ranged(piece.fromSite, from, 0, kLargestSiteIndex) : !in.Int(piece.fromSite, from))
            return false;
        if (used ? !in.Ranged(piece.toSite, to, 0, kLargestSiteIndex) : !in.Int(piece.toSite, to))
            return false;
        if (!in.Flag(piece.circular, { "piece", i, " circular flag" })) return false;
    }
    // The sample's uses and name come after all of its piece slots.
    return in.Ranged(sample.uses, { "uses" }, 0, kMaxSampleUses)
        && in.Text(sample.name, { "name length" }, "name character", kMaxSampleNameCharacters);
}

bool ReadContents(Reader& in, WorkFileContents& contents) {
    // Gels poured after opening count on from the gel number: bounded, it never overflows.
    if (!in.Ranged(contents.gelNumber, { "gel number" }, 0, kMaxGelNumber)) return false;
    int32_t photoCount = 0;
    // The count is bounded before the resize below, which keeps a damaged count from allocating
    // without limit.
    if (!in.Ranged(photoCount, { "photograph count" }, 0, kMaxPhotos)) return false;
    contents.photos.resize(static_cast<std::size_t>(photoCount));
    for (int32_t p = 1; p <= photoCount; ++p) {
        in.SetPrefix("photograph " + std::to_string(p) + ", ");
        if (!ReadPhoto(in, contents.photos[p - 1])) return false;
    }
    // Clearing the prefix keeps the identity fields from being named as parts of the last
    // photograph.
    in.SetPrefix({});
    if (!in.Flag(contents.trial, { "trial flag" }) || !in.Int(contents.trialNumber, { "trial number" })
        || !in.Int(contents.studentNumber, { "student number" })
        || !in.Text(contents.studentName, { "student name length" }, "student name character",
            kMaxStudentNameCharacters))
        return false;
    SampleTable& table = contents.samples;
    if (!in.Ranged(table.sampleCount, { "sample count" }, 0, kMaxStoredSamples)) return false;
    // The loop runs 0..sampleCount inclusive, so sampleCount + 1 samples are read, entry 0 among
    // them.
    for (int32_t s = 0; s <= table.sampleCount; ++s) {
        in.SetPrefix("sample " + std::to_string(s) + ", ");
        if (!ReadSample(in, table.samples[s])) return false;
    }
    in.SetPrefix({});
    // The offset reported is that of the first byte beyond the last sample.
    if (in.Remaining() > 0)
        return in.Fail(in.Offset(),
            "the file goes on for " + std::to_string(in.Remaining())
                + (in.Remaining() == 1 ? " byte" : " bytes") + " after the last sample");
    return true;
}

class Writer {
public:
    // The bytes go out in the order that Reader::Int reads them back.
    void Int(int32_t value) {
        const auto v = static_cast<uint32_t>(value);
        bytes_.insert(bytes_.end(),
            { static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24) });
    }
    void Flag(bool value) { Int(value ? 1 : 0); }
    // A text checked to be UTF-8 by the caller.
    void Text(const std::vector<int32_t>& codes) {
        // The length written is the number of code points, which is the character count the reader
        // checks against its limit.
        Int(static_cast<int32_t>(codes.size()));
        for (const int32_t code : codes) Int(code);
    }
    // Only a capacity hint: a wrong estimate changes how often the vector grows, not what it
    // holds.
    void Reserve(std::size_t ints) { bytes_.reserve(ints * kIntBytes); }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

EncodedWorkFile Refused(std::string message) {
    return { {}, WorkFileProblem { std::move(message), std::nullopt } };
}

std::size_t IntsOf(const WorkFileContents& contents) {
    // Seven integers stand outside the photographs and samples; the name's byte size is at least
    // its character count, and every sample slot is counted at its largest, so the figure tends
    // high.
    std::size_t ints = 7 + contents.studentName.size();
    for (const Photo& photo : contents.photos) ints += 3 + 2 * kMaxPhotoTracks + photo.positions.size();
    return ints + (kMaxStoredSamples + 1) * (18 + kMaxSampleNameCharacters);
}

} // namespace

std::string WorkFileProblemText(const WorkFileProblem& problem) {
    std::string text = problem.message;
    // Messages begin with a field name in lower case, and this turns them into sentences.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    // The offset is added only for problems found in the file's bytes; refusals made while
    // encoding carry none.
    if (problem.byteOffset) text += " (byte " + std::to_string(*problem.byteOffset) + ")";
    return text + ".";
}

EncodedWorkFile EncodeWorkFile(const WorkFileContents& contents) {
    // Only what would stop the writing itself is refused here; every other
    // limit is the reader's, applied to the finished bytes below.
    const auto studentName = CodePointsOfUtf8(contents.studentName);
    // Converted before anything is written, so a name that is not UTF-8 produces no bytes at all.
    if (!studentName) return Refused("student name is not UTF-8 text");
    const SampleTable& table = contents.samples;
    // The count is checked here because the loop below indexes table.samples with it.
    if (table.sampleCount < 0 || table.sampleCount > kMaxStoredSamples)
        return Refused("sample count is " + std::to_string(table.sampleCount) + "; it must be "
            + Bounds(0, kMaxStoredSamples));

    Writer out;
    out.Reserve(IntsOf(contents));
    out.Int(contents.gelNumber);
    // The count is clamped so that it fits the field; counts above kMaxPhotos are then refused by
    // the decoding at the end.
    out.Int(static_cast<int32_t>(std::min<std::size_t>(contents.photos.size(), kIntMax)));
    for (std::size_t p = 0; p < contents.photos.size(); ++p) {
        const Photo& photo = contents.photos[p];
        const std::string which = "photograph " + std::to_string(p + 1);
        // The track count drives the indexing of bandCount and loaded below, so it is held to its
        // range before any track is written.
        if (photo.trackCount < kMinPhotoTracks || photo.trackCount > kMaxPhotoTracks)
            return Refused(which + ", track count is " + std::to_string(photo.trackCount) + "; it must be "
                + Bounds(kMinPhotoTracks, kMaxPhotoTracks));
        // positions[j] is read for every j below bandTotal, so the total may not exceed the
        // positions kept; a mismatch with the track counts is left to the decoding.
        if (photo.bandTotal < 0 || static_cast<std::size_t>(photo.bandTotal) > photo.positions.size())
            return Refused(which + ", band total is " + std::to_string(photo.bandTotal) + " but "
                + std::to_string(photo.positions.size()) + " positions are kept");
        out.Int(photo.trackCount);
        out.Int(photo.bandTotal);
        out.Int(photo.gelNumber);
        for (int32_t k = 1; k <= photo.trackCount; ++k) {
            out.Int(photo.bandCount[k]);
            out.Flag(photo.loaded[k]);
        }
        for (int32_t j = 0; j < photo.bandTotal; ++j) out.Int(photo.positions[j]);
    }
    out.Flag(contents.trial);
    out.Int(contents.trialNumber);
    out.Int(contents.studentNumber);
    out.Text(*studentName);
    out.Int(table.sampleCount);
    for (int32_t s = 0; s <= table.sampleCount; ++s) {
        const Sample& sample = table.samples[s];
        const auto name = CodePointsOfUtf8(sample.name);
        if (!name) return Refused("sample " + std::to_string(s) + ", name is not UTF-8 text");
        out.Int(sample.pieceCount);
        // Every slot is written, used or not, so slots beyond the piece count come back unchanged
        // when the file is read.
        for (const Piece& piece : sample.pieces) {
            out.Int(piece.fromSite);
            out.Int(piece.toSite);
            out.Flag(piece.circular);
        }
        out.Int(sample.uses);
        out.Text(*name);
    }

    EncodedWorkFile encoded { out.Take(), std::nullopt };
    // A file that could not be opened again is not written.
    DecodedWorkFile check = DecodeWorkFile(encoded.bytes);
    if (!check.contents) return Refused(std::move(check.problem.message));
    return encoded;
}

DecodedWorkFile DecodeWorkFile(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    WorkFileContents contents;
    // On failure the partly filled contents is dropped, and only the problem is returned.
    if (!ReadContents(in, contents)) return { std::nullopt, in.TakeProblem() };
    return { std::move(contents), {} };
}

std::optional<WorkFileProblem> CheckSitesAgainst(const WorkFileContents& contents, int32_t siteCount) {
    const SampleTable& table = contents.samples;
    // Computed in 64 bits so that adding 1 to the largest siteCount cannot overflow.
    const int64_t last = static_cast<int64_t>(siteCount) + 1;
    // The loop is bounded by the table's size as well as by the count, since the contents need not
    // have come through DecodeWorkFile.
    for (int32_t s = 1; s <= table.sampleCount && s <= kMaxStoredSamples; ++s) {
        const Sample& sample = table.samples[s];
        for (int32_t i = 1; i <= sample.pieceCount && i <= kMaxPieces; ++i) {
            const Piece& piece = sample.pieces[i - 1];
            const auto outside = [&](const char* end, int32_t site) {
                return WorkFileProblem { "sample " + std::to_string(s) + ", piece " + std::to_string(i) + " "
                        + end + " is " + std::to_string(site) + " but the molecule's sites run 0 to "
                        + std::to_string(last),
                    std::nullopt };
            };
            // The from-site is checked before the to-site, and only the first problem found is
            // returned.
            if (piece.fromSite < 0 || piece.fromSite > last) return outside("from-site", piece.fromSite);
            if (piece.toSite < 0 || piece.toSite > last) return outside("to-site", piece.toSite);
        }
    }
    return std::nullopt;
}

} // namespace bandex
