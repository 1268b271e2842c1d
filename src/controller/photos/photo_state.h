#pragma once

#include "core/graphics/photo_store.h"

namespace bandex {

// The photographs of this exercise (at most 20).
PhotoStore& Photos();

} // namespace bandex
