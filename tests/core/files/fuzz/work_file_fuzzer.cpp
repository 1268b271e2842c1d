// libFuzzer target for the work file reader. Any bytes must give either
// contents within the data's limits or a refusal with a message, never a
// crash; accepted contents must write and read back unchanged, and a trailer
// found must be the one the same layout and seed offset are written with.

#include "core/files/work_file_codec.h"
#include "core/files/work_file_trailer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bandex;
    const WorkFileParts parts = SplitWorkFileTrailer({ data, size });
    if (parts.damage) {
        Require(!parts.damage->message.empty());
        return 0;
    }
    if (parts.seedOffset) {
        Require(parts.layout.size() + kWorkFileTrailerBytes == size);
        const std::vector<std::uint8_t> rewritten
            = WithWorkFileTrailer({ parts.layout.begin(), parts.layout.end() }, *parts.seedOffset);
        Require(std::equal(rewritten.begin(), rewritten.end(), data, data + size));
    } else {
        Require(parts.layout.size() == size);
    }
    size = parts.layout.size();
    const DecodedWorkFile decoded = DecodeWorkFile(parts.layout);
    if (!decoded.contents) {
        Require(!decoded.problem.message.empty());
        Require(decoded.problem.byteOffset && *decoded.problem.byteOffset <= size);
        Require(!WorkFileProblemText(decoded.problem).empty());
        return 0;
    }
    const WorkFileContents& contents = *decoded.contents;
    const EncodedWorkFile encoded = EncodeWorkFile(contents);
    Require(!encoded.problem);
    // Booleans read as "true exactly when 1" are written back as 1 or 0, so
    // the bytes may differ from the input; the contents may not.
    const DecodedWorkFile again = DecodeWorkFile(encoded.bytes);
    Require(again.contents && *again.contents == contents);
    for (const int32_t siteCount : { 0, 7, kMaxSites }) (void)CheckSitesAgainst(contents, siteCount);
    return 0;
}
