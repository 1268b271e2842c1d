#include "core/graphics/picture_caption.h"

#include <cstdio>
#include <ctime>

namespace bandex {

std::string PictureCaption(const CaptionFacts& facts) {
    std::string caption;
    auto add = [&caption](const std::string& part) {
        if (part.empty()) return;
        if (!caption.empty()) caption += "   ";
        caption += part;
    };
    const std::string number = facts.studentNumber > 0 ? std::to_string(facts.studentNumber) : std::string();
    if (!facts.studentName.empty())
        add(number.empty() ? facts.studentName : facts.studentName + " (" + number + ")");
    else if (!number.empty())
        add("Student " + number);
    add(facts.what);
    if (facts.gelNumber > 0) add("Gel " + std::to_string(facts.gelNumber));
    if (facts.year > 0) {
        char date[48];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", static_cast<int>(facts.year),
            static_cast<int>(facts.month), static_cast<int>(facts.day));
        add(date);
    }
    return caption;
}

CaptionFacts WithToday(CaptionFacts facts) {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    if (localtime_r(&now, &local)) {
        facts.year = local.tm_year + 1900;
        facts.month = local.tm_mon + 1;
        facts.day = local.tm_mday;
    }
    return facts;
}

} // namespace bandex
