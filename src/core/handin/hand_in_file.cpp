#include "core/handin/hand_in_file.h"

#include "core/handin/hand_in_texts.h"
#include "core/strings/number_text.h"
#include "core/strings/short_text.h"
#include "core/strings/utf8_text.h"

#include <algorithm>
#include <array>

namespace bandex {

namespace {

namespace text = hand_in_text;

constexpr std::string_view kHeading = "Bandex map";
constexpr std::string_view kStudentKey = "Student:";
constexpr std::string_view kNumberKey = "Number:";
constexpr std::string_view kFormKey = "Form:";
constexpr std::string_view kLengthKey = "Length:";
constexpr std::string_view kLinear = "linear";
constexpr std::string_view kCircular = "circular";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A value quoted in a message keeps this many characters: a line may be as
// long as the whole file.
constexpr std::size_t kQuotedMax = 40;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only spaces and tabs are trimmed; carriage returns are removed separately in ParseHandIn.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsUtf8(std::string_view s) {
    // Walks character by character using CharacterAt's length; one ill-formed sequence fails the
    // whole line.
    for (std::size_t at = 0; at < s.size();) {
        const Utf8Character character = CharacterAt(s, at);
        if (!character.wellFormed) return false;
        at += character.length;
    }
    return true;
}

std::size_t CharacterCount(std::string_view s) {
    std::size_t count = 0;
    // Counts bytes that are not continuation bytes, so a name is measured in characters: a
    // two-byte accented letter counts once.
    for (const char c : s) count += IsUtf8Continuation(c) ? 0 : 1;
    return count;
}

std::string Quoted(std::string_view value) {
    return FirstCharacters(value, kQuotedMax);
}

// The value after a key at the start of a trimmed line; nothing when the
// line starts otherwise.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
    // The key must match exactly, case included; "Number:1234" and "Number: 1234" both give
    // "1234".
    if (!line.starts_with(key)) return std::nullopt;
    return Trimmed(line.substr(key.size()));
}

// Reads the lines in order: the heading, the name when given, the number,
// the form, the length, then the sites.
class HandInReader {
public:
    // Empty when the line is good; otherwise why it is not.
    std::string Take(std::string_view rawLine) {
        // TakeName is given the raw line instead, because trimming would change the name's
        // trailing blanks.
        const std::string_view line = Trimmed(rawLine);
        switch (expected_) {
        case Expected::Heading:
            if (line != kHeading) return HandInText(text::kNoHeading);
            expected_ = Expected::NameOrNumber;
            return {};
        case Expected::NameOrNumber:
            // Any other line is read as the number, which makes the Student line optional; after a
            // name, state Number allows only one.
            if (line.starts_with(kStudentKey)) return TakeName(rawLine);
            return TakeNumber(line);
        case Expected::Number:
            return TakeNumber(line);
        case Expected::Form:
            return TakeForm(line);
        case Expected::Length:
            return TakeLength(line);
        case Expected::Sites:
            return TakeSite(line);
        }
        return {};
    }

    // The hand-in once every line is read, or why the file ended too soon.
    HandInParse End() {
        switch (expected_) {
        case Expected::Heading:
            // A file that ends before the Sites state is refused; one that ends right after its
            // length is accepted with no sites.
            return { std::nullopt, { 0, HandInText(text::kNoMap) } };
        case Expected::NameOrNumber:
        case Expected::Number:
            return { std::nullopt, { 0, HandInText(text::kEndsBeforeNumber) } };
        case Expected::Form:
            return { std::nullopt, { 0, HandInText(text::kEndsBeforeForm) } };
        case Expected::Length:
            return { std::nullopt, { 0, HandInText(text::kEndsBeforeLength) } };
        case Expected::Sites:
            break;
        }
        return { std::move(handIn_), {} };
    }

private:
    enum class Expected { Heading, NameOrNumber, Number, Form, Length, Sites };

    // The name is kept whole after the one blank that follows the key: a
    // blank at either end changes the number it gives.
    std::string TakeName(std::string_view rawLine) {
        while (!rawLine.empty() && IsBlank(rawLine.front())) rawLine.remove_prefix(1);
        std::string_view name = rawLine.substr(kStudentKey.size());
        // Only one space after the key is dropped: "Student:  Ann " keeps " Ann ", trailing blank
        // included.
        if (name.starts_with(' ')) name.remove_prefix(1);
        if (name.empty()) return HandInText(text::kEmptyName);
        // The limit is in characters, not bytes.
        if (CharacterCount(name) > kHandInNameMax)
            return HandInText(text::kNameTooLong, { std::to_string(kHandInNameMax) });
        handIn_.studentName = std::string(name);
        expected_ = Expected::Number;
        return {};
    }

    std::string TakeNumber(std::string_view line) {
        const std::optional<std::string_view> value = ValueOf(line, kNumberKey);
        if (!value) return HandInText(text::kNoNumber);
        const std::optional<int32_t> number = ParseWholeNumber(*value);
        // The number must be a whole number from kLowestStudentNumber to kHighestStudentNumber.
        if (!number || *number < kLowestStudentNumber || *number > kHighestStudentNumber)
            return HandInText(text::kBadNumber, { Quoted(*value) });
        handIn_.studentNumber = *number;
        expected_ = Expected::Form;
        return {};
    }

    std::string TakeForm(std::string_view line) {
        const std::optional<std::string_view> value = ValueOf(line, kFormKey);
        if (!value) return HandInText(text::kNoForm);
        // Only the exact lowercase words are accepted.
        if (*value != kLinear && *value != kCircular) return HandInText(text::kBadForm, { Quoted(*value) });
        handIn_.circular = *value == kCircular;
        expected_ = Expected::Length;
        return {};
    }

    std::string TakeLength(std::string_view line) {
        const std::optional<std::string_view> value = ValueOf(line, kLengthKey);
        if (!value) return HandInText(text::kNoLength);
        const std::optional<int32_t> length = ParseWholeNumber(*value);
        // The length must be from 1 to kHandInLengthMax.
        if (!length || *length < 1 || *length > kHandInLengthMax)
            return HandInText(text::kBadLength, { std::to_string(kHandInLengthMax), Quoted(*value) });
        handIn_.length = *length;
        expected_ = Expected::Sites;
        return {};
    }

    std::string TakeSite(std::string_view line) {
        std::size_t blank = 0;
        while (blank < line.size() && !IsBlank(line[blank])) ++blank;
        const std::string_view name = line.substr(0, blank);
        const std::string_view position = Trimmed(line.substr(blank));
        // The name runs to the first blank and the rest must be a single word: "EcoRI 1200" is
        // taken, but "EcoRI 12 00" and "EcoRI" alone are not.
        if (position.empty() || std::any_of(position.begin(), position.end(), IsBlank))
            return HandInText(text::kNotASite);
        // Names only: a one-letter code is the map's label, not a name.
        const std::optional<int32_t> enzyme = name.size() > 1 ? EnzymeNumberFromText(name) : std::nullopt;
        if (!enzyme) return HandInText(text::kUnknownEnzyme, { Quoted(name) });
        const std::optional<int32_t> at = ParseWholeNumber(position);
        // The position may equal the length, which MoleculeOfHandIn turns into 0 on a circle.
        if (!at || *at < 0 || *at > handIn_.length)
            return HandInText(text::kBadPosition, { std::to_string(handIn_.length), Quoted(position) });
        int32_t& count = sitesPerEnzyme_[static_cast<std::size_t>(*enzyme)];
        // Identical sites are each counted, so repeating one still uses up the enzyme's allowance.
        if (count == kHandInSitesPerEnzymeMax) {
            return HandInText(
                text::kTooManySites, { std::to_string(kHandInSitesPerEnzymeMax), EnzymeName(*enzyme) });
        }
        count += 1;
        handIn_.sites.push_back({ *enzyme, *at });
        return {};
    }

    Expected expected_ = Expected::Heading;
    HandIn handIn_;
    // Indexed by enzyme number, hence one more slot than kEnzymeCount.
    std::array<int32_t, kEnzymeCount + 1> sitesPerEnzyme_ {};
};

bool IsNote(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    return trimmed.empty() || trimmed.front() == '#';
}

} // namespace

HandInParse ParseHandIn(std::string_view fileText) {
    // The size is checked before any line is read.
    if (fileText.size() > kHandInFileMaxBytes)
        return { std::nullopt, { 0, HandInText(text::kTooLarge, { std::to_string(kHandInFileMaxBytes) }) } };
    if (fileText.starts_with(kByteOrderMark)) fileText.remove_prefix(kByteOrderMark.size());
    HandInReader reader;
    int32_t lineNumber = 0;
    while (!fileText.empty()) {
        const std::size_t end = fileText.find('\n');
        std::string_view line = fileText.substr(0, end);
        // A last line without a newline is still read, and a final newline ends the loop without
        // adding an empty line.
        fileText.remove_prefix(end == std::string_view::npos ? fileText.size() : end + 1);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank and note lines are counted too, so a reported number matches the file's own line.
        ++lineNumber;
        if (!IsUtf8(line)) return { std::nullopt, { lineNumber, HandInText(text::kNotUtf8) } };
        if (IsNote(line)) continue;
        std::string why = reader.Take(line);
        if (!why.empty()) return { std::nullopt, { lineNumber, std::move(why) } };
    }
    return reader.End();
}

HandInParse HandInFromFile(const FileRead& read) {
    using Status = FileRead::Status;
    const auto refused = [](std::string why) { return HandInParse { std::nullopt, { 0, std::move(why) } }; };
    switch (read.status) {
    case Status::Read:
        return ParseHandIn(read.bytes);
    case Status::Missing:
        return refused(HandInText(text::kMissing));
    case Status::Unreadable:
    case Status::ReadFailed:
        return refused(HandInText(text::kUnreadable));
    case Status::Folder:
        return refused(HandInText(text::kFolder));
    case Status::NotRegular:
        return refused(HandInText(text::kNotRegular));
    case Status::TooLarge:
        return refused(HandInText(text::kTooLarge, { std::to_string(kHandInFileMaxBytes) }));
    }
    // Reached only for a status outside the listed ones.
    return refused(HandInText(text::kUnreadable));
}

std::string FormatHandIn(const HandIn& handIn) {
    std::string out;
    out.reserve(64 + handIn.studentName.size() + handIn.sites.size() * 16);
    out.append(kHeading).append("\n");
    if (!handIn.studentName.empty()) {
        std::string name = handIn.studentName;
        for (char& c : name) {
            // Line breaks in the name become spaces, so the name stays on its one line.
            if (c == '\r' || c == '\n') c = ' ';
        }
        out.append(kStudentKey).append(" ").append(name).append("\n");
    }
    out.append(kNumberKey).append(" ").append(std::to_string(handIn.studentNumber)).append("\n");
    out.append(kFormKey).append(" ").append(handIn.circular ? kCircular : kLinear).append("\n");
    out.append(kLengthKey).append(" ").append(std::to_string(handIn.length)).append("\n");
    for (const HandInSite& site : handIn.sites) {
        out.append(EnzymeName(site.enzyme)).append(" ").append(std::to_string(site.position)).append("\n");
    }
    return out;
}

std::string HandInProblemMessage(std::string_view path, const HandInProblem& problem) {
    if (problem.line == 0) return HandInText(text::kFileRefused, { path, problem.why });
    return HandInText(text::kLineRefused, { path, std::to_string(problem.line), problem.why });
}

} // namespace bandex
