#pragma once

// The work file's bytes: a headerless sequence of little-endian signed 32-bit
// integers whose meaning follows from their place and the counts before them.
// Texts are a length and one Unicode code point per character.
//
// Reading checks the whole file against the limits of the data it restores
// before returning anything, so a damaged file is refused whole; the one check
// that needs the regenerated molecule is CheckSitesAgainst, run by the caller.

#include "core/files/work_file.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bandex {

// Why bytes or contents are refused: the first field found out of bounds.
struct WorkFileProblem {
    std::string message; // names the field, e.g. "photograph 2, track count is 9; it must be 4 to 7"
    std::optional<std::size_t> byteOffset; // where that field starts in the file, when known
};

// The message with its byte offset, for showing to the user.
std::string WorkFileProblemText(const WorkFileProblem& problem);

struct EncodedWorkFile {
    std::vector<std::uint8_t> bytes; // empty when problem is set
    std::optional<WorkFileProblem> problem;
};

struct DecodedWorkFile {
    std::optional<WorkFileContents> contents; // nothing when the bytes are refused
    WorkFileProblem problem; // why, when contents is empty
};

// The file's bytes for the contents. Contents that DecodeWorkFile would
// refuse (a count out of bounds, a name that is not UTF-8 or too long) are
// refused here too, so that every file written can be opened again.
EncodedWorkFile EncodeWorkFile(const WorkFileContents& contents);

// The contents of a whole file, or the first problem found. Booleans are true
// exactly when stored as 1; sample pieces beyond a sample's piece count are
// kept as stored and never checked.
DecodedWorkFile DecodeWorkFile(std::span<const std::uint8_t> bytes);

// The stored samples' pieces (1..sampleCount, pieces 1..pieceCount) against
// the molecule regenerated from the contents' identity, whose site indices
// run 0..siteCount + 1. Entry 0 is not checked: the caller rebuilds it from
// the molecule.
std::optional<WorkFileProblem> CheckSitesAgainst(const WorkFileContents& contents, int32_t siteCount);

} // namespace bandex
