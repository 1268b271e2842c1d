#pragma once

// Running the gel.

namespace bandex {

void RunGelCommand();

} // namespace bandex
