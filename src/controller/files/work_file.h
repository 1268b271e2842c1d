#pragma once

// The student's work saved to a file and opened again: the photographs, the
// stored samples, the molecule's identity, the name and the gel counter. The
// commands of the longer File menu (Save As..., Open...) call these.

#include <string>

namespace bandex {

// Asks for a file name (starting from "<name>'s gels") and writes the work
// there. The work counts as saved only once the file is written; a failure
// is shown and changes nothing, not even a file already there.
void SaveWork();

// Reads the whole file, checks it against the limits of the data and the
// molecule it names, and only then replaces the session's work with it and
// shows window 420. A file refused is named in a message and changes nothing.
// True when the work was opened.
bool OpenWork(const std::string& fileName);

} // namespace bandex
