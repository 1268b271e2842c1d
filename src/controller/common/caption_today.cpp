/*
 * Stamps a copy of the caption facts with today's local date, then builds the caption.
 */
#include "controller/common/caption_today.h"

#include "facade/facade.h"

namespace bandex {

std::string CaptionOfToday(CaptionFacts facts) {
    const LocalDate today = Today();
    facts.year = today.year;
    facts.month = today.month;
    facts.day = today.day;
    return PictureCaption(facts);
}

} // namespace bandex
