#include "core/identity/name_to_number.h"

#include "core/bench/lagged_generator.h"
#include "core/strings/number_text.h"

namespace bandex {

namespace {

int32_t CharacterValue(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 32; // case does not matter
    if (c >= '1' && c <= ':') return c; // "0" counts 0 like a blank
    if (c >= 'A' && c <= 'Z') return c;
    return 0;
}

} // namespace

int32_t NumberOfName(std::string_view name) {
    int32_t v = 17;
    for (const char c : name) v = WrapAdd(WrapMultiply(3, v), CharacterValue(static_cast<unsigned char>(c)));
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
