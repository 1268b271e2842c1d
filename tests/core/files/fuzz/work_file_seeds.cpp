// Writes valid work files into the folder given, as the fuzzer's starting corpus.

#include "core/files/work_file_codec.h"
#include "core/files/work_file_trailer.h"
#include "files/work_file_examples.h"
#include "support/program_usage.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace bandex;

// The seeds are pairs of a file name and the contents to encode: an empty file, Ann's file, one
// with non-ASCII student and sample names, one holding a photograph of every allowed track count,
// and the largest file.
std::vector<std::pair<std::string, WorkFileContents>> Seeds() {
    std::vector<std::pair<std::string, WorkFileContents>> seeds;
    WorkFileContents empty;
    seeds.emplace_back("nothing-yet", empty);
    seeds.emplace_back("ann", test_support::AnnContents());

    WorkFileContents samples = test_support::AnnContents();
    // The student name and sample names mix two- and three-byte UTF-8 characters, so the seeds
    // include code points beyond ASCII.
    samples.studentName = "Zoë 张";
    samples.samples.sampleCount = 3;
    samples.samples.samples[1] = { "1.1", 0, 1, { Piece { 2, 9, false } } };
    samples.samples.samples[2] = { "断片 é", 1, 2, { Piece { 0, 3, false }, Piece { 4, 4, true } } };
    samples.samples.samples[3] = { "3.2", 2, 5, {} };
    seeds.emplace_back("samples", samples);

    WorkFileContents photos = test_support::AnnContents();
    // One photograph for each track count, with only the odd tracks loaded and track k holding k
    // bands at 30*j+k. For example, 4 tracks give track 1 at 1 and track 3 at 3, 33 and 63.
    for (int32_t tracks = kMinPhotoTracks; tracks <= kMaxPhotoTracks; ++tracks) {
        Photo photo;
        photo.trackCount = tracks;
        photo.gelNumber = tracks;
        for (int32_t k = 1; k <= tracks; k += 2) {
            photo.loaded[k] = true;
            photo.bandCount[k] = k;
            for (int32_t j = 0; j < k; ++j) photo.positions.push_back(30 * j + k);
        }
        // The band total is taken from the positions actually pushed, so it always equals the band
        // counts of the loaded tracks.
        photo.bandTotal = static_cast<int32_t>(photo.positions.size());
        photos.photos.push_back(photo);
    }
    seeds.emplace_back("photos", photos);
    seeds.emplace_back("largest", test_support::LargestContents());
    return seeds;
}

} // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kUsage = "usage: work_file_seeds FOLDER\n"
                                        "Writes the work file fuzzer's seed inputs into FOLDER.\n";
    // A request for help prints kUsage and ends successfully.
    if (bandex::test_support::PrintedUsageOnRequest(argc, argv, kUsage)) return 0;
    if (argc != 2) {
        std::cerr << kUsage;
        // Any argument count other than one folder prints the usage to stderr and exits with 2.
        return 2;
    }
    for (const auto& [name, contents] : Seeds()) {
        const EncodedWorkFile encoded = EncodeWorkFile(contents);
        // Contents the encoder refuses stop the program with exit code 1, naming the seed and the
        // problem.
        if (encoded.problem) {
            std::fprintf(
                stderr, "seed %s: %s\n", name.c_str(), WorkFileProblemText(*encoded.problem).c_str());
            return 1;
        }
        // Each as the layout alone and as this program writes it, with its trailer.
        const std::pair<std::string, std::vector<std::uint8_t>> files[]
            = { { name, encoded.bytes }, { name + "-trailer", WithWorkFileTrailer(encoded.bytes, 583907) } };
        for (const auto& [fileName, bytes] : files) {
            // The file is opened in binary mode inside the folder given, so no newline translation
            // alters the bytes.
            std::ofstream out(std::string(argv[1]) + "/" + fileName, std::ios::binary);
            out.write(
                reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // The stream state is checked after the write, so a failure to open or to write both
            // end the program with code 1.
            if (!out) {
                std::fprintf(stderr, "cannot write seed %s\n", fileName.c_str());
                return 1;
            }
        }
    }
    return 0;
}
