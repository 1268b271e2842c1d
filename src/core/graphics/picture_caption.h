#pragma once

// The line under an exported picture (a gel, a photograph, a map pasted into
// a lab report): who made it, which gel, and when.

#include <cstdint>
#include <string>

namespace bandex {

struct CaptionFacts {
    std::string studentName; // empty when the student gave a number
    int32_t studentNumber = 0; // 0: none (a trial sequence)
    int32_t gelNumber = 0; // 0: the picture shows no gel (a map)
    std::string what; // a few words for the picture, e.g. "Photo of gel" (may be empty)
    int32_t year = 0, month = 0, day = 0; // the date the picture is made; year 0: none
};

// "Ada (2309)   Gel 3   2026-12-12"; without a name "Student 2309   ...",
// without a gel number the gel part is left out.
std::string PictureCaption(const CaptionFacts& facts);

} // namespace bandex
