#pragma once

// The caption line of an exported picture, dated the day it is made.

#include "core/graphics/picture_caption.h"

#include <string>

namespace bandex {

// PictureCaption of `facts` with today's date.
std::string CaptionOfToday(CaptionFacts facts);

} // namespace bandex
