#pragma once

// Gel Info: what the gel on the bench holds.

namespace bandex {

void GelInfoCommand();

} // namespace bandex
