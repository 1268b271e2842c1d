#pragma once

// The gel on the bench: pouring it, loading its slots, a new gel and
// clearing the bench.

namespace bandex {

void PourGelCommand();
void LoadDnaCommand();
void NewGelCommand();
// Empties the bench of the gel (also when a trial starts or ends).
void ClearTheGel();

} // namespace bandex
