#pragma once

// The hand-in file: the student's map as plain UTF-8 text, one item a line,
//
//     Bandex map
//     Student: Rosalind Franklin
//     Number: 2124
//     Form: linear
//     Length: 12970
//     EcoRI 1234
//     HindIII 5678
//
// the heading first, then the name (left out for a student known by number),
// the number, the form ("linear" or "circular") and the length in base pairs,
// then one site a line: an enzyme's name (any letter case) and its position,
// 0 to the length. Blank lines and lines whose first character other than a
// blank is "#" are notes and ignored anywhere; a UTF-8 byte-order mark and
// CR LF line ends are fine. The name is kept exactly as typed after
// "Student: ", blanks included, since every character counts towards the
// number it gives.

#include "core/files/file_read.h"
#include "core/handin/hand_in.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bandex {

struct HandInProblem {
    int32_t line = 0; // the line at fault, from 1; 0 when the file as a whole is
    std::string why; // what is wrong, a phrase without a full stop

    bool operator==(const HandInProblem&) const = default;
};

struct HandInParse {
    std::optional<HandIn> handIn; // the map, when the text is a good hand-in
    HandInProblem problem; // otherwise the first thing wrong with it
};

// Reads a hand-in from its text. A text larger than kHandInFileMaxBytes is
// refused before any line of it is read; otherwise the first line that is
// not what belongs there is named with why.
HandInParse ParseHandIn(std::string_view text);

// The same for a file as the platform's reader found it (read with at most
// kHandInFileMaxBytes bytes allowed): a file that could not be read is
// refused as a whole, saying why.
HandInParse HandInFromFile(const FileRead& read);

// The hand-in's text, as the student's window saves it (LF line ends). A
// hand-in within the bounds of hand_in.h reads back equal: ParseHandIn of
// this text gives it again. Line breaks in the name are written as blanks,
// which count as they do (nothing) towards the number the name gives.
std::string FormatHandIn(const HandIn& handIn);

// "the hand-in PATH, line N: why", or "the hand-in PATH why" for the file
// as a whole.
std::string HandInProblemMessage(std::string_view path, const HandInProblem& problem);

} // namespace bandex
