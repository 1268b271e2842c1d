#include "core/identity/name_to_number.h"

#include "core/bench/lagged_generator.h"
#include "core/strings/number_text.h"
#include "core/strings/utf8_text.h"

namespace bandex {

namespace {

// A character counts by its Unicode code point: only a-z, A-Z and 1..9, ":"
// count, so an accented or non-Latin letter counts 0 like a blank.
int32_t CharacterValue(char32_t c) {
    if (c >= U'a' && c <= U'z') return static_cast<int32_t>(c) - 32; // case does not matter
    if (c >= U'1' && c <= U':') return static_cast<int32_t>(c); // "0" counts 0 like a blank
    if (c >= U'A' && c <= U'Z') return static_cast<int32_t>(c);
    return 0;
}

} // namespace

int32_t NumberOfName(std::string_view name) {
    int32_t v = 17;
    // One step per character, not per byte of its UTF-8 form.
    for (std::size_t at = 0; at < name.size();) {
        const Utf8Character character = CharacterAt(name, at);
        v = WrapAdd(WrapMultiply(3, v), CharacterValue(character.code));
        at += character.length;
    }
    // |v| of the most negative value does not fit; its unsigned magnitude does.
    const uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    return static_cast<int32_t>(magnitude % 9000u) + kLowestStudentNumber;
}

StudentEntry NameToNumber(std::string_view nameText, std::string_view numberText) {
    StudentEntry entry;
    if (!nameText.empty() && !numberText.empty()) {
        entry.warning = kBothEntriesWarning;
        return entry;
    }
    entry.studentName = std::string(nameText);
    if (!nameText.empty()) {
        entry.nameEntered = true;
        entry.studentNumber = NumberOfName(nameText);
    } else {
        entry.studentNumber = NumberFromText(numberText);
        entry.numberEntered
            = entry.studentNumber >= kLowestStudentNumber && entry.studentNumber <= kHighestStudentNumber;
    }
    entry.complete = entry.nameEntered || entry.numberEntered;
    if (!entry.complete) entry.warning = kNoEntryWarning;
    return entry;
}

} // namespace bandex
