/*
 * Finds an enzyme's number from typed text. Each enzyme in table order is matched without regard
 * to letter case, first against its full name and then, for one-character text, against its
 * letter.
 */
#include "core/bench/enzymes.h"

#include <cctype>

namespace bandex {

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts to unsigned char keep std::tolower within the values it is defined for.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

std::optional<int32_t> EnzymeNumberFromText(std::string_view text) {
    for (int32_t e = 1; e <= kEnzymeCount; ++e) {
        const Enzyme& enzyme = EnzymeTable[e - 1];
        if (SameLetters(text, enzyme.name)) return e;
        // "h" matches HindIII's letter 'H' and gives 6.
        if (text.size() == 1 && SameLetters(text, std::string_view(&enzyme.letter, 1))) return e;
    }
    return std::nullopt;
}

} // namespace bandex
