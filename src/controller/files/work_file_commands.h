#pragma once

// Saving the student's work in a work file and opening it again.

namespace bandex {

void SaveAsCommand();
void OpenWorkFileCommand();

} // namespace bandex
