/*
 * Builds a caption by joining its non-empty parts with three spaces, in the order: who, what,
 * which gel, date.
 */
#include "core/graphics/picture_caption.h"

#include <cstdio>

namespace bandex {

std::string PictureCaption(const CaptionFacts& facts) {
    std::string caption;
    auto add = [&caption](const std::string& part) {
        if (part.empty()) return;
        if (!caption.empty()) caption += "   ";
        caption += part;
    };
    // A number of 0 or below counts as none. With a name it goes in brackets after it; without one
    // the text reads "Student" and the number.
    const std::string number = facts.studentNumber > 0 ? std::to_string(facts.studentNumber) : std::string();
    if (!facts.studentName.empty())
        add(number.empty() ? facts.studentName : facts.studentName + " (" + number + ")");
    else if (!number.empty())
        add("Student " + number);
    add(facts.what);
    if (facts.gelNumber > 0) add("Gel " + std::to_string(facts.gelNumber));
    if (facts.year > 0) {
        char date[48];
        // The parts are zero-padded; a month or day of 0 is printed as given.
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", static_cast<int>(facts.year),
            static_cast<int>(facts.month), static_cast<int>(facts.day));
        add(date);
    }
    return caption;
}

} // namespace bandex
