#pragma once

// The teacher's answers file: chosen once, the first time a map is saved to
// it, and from then on every map drawn is added to its end as text, so that
// stepping through a class collects all the answers in one file.

#include <string>

namespace bandex {

// Where the answers go while the file is in use (Session().AnswersFileOpen).
struct AnswersFile {
    std::string path;
};

AnswersFile& CurrentAnswersFile();

// Save to Answers file: asks for the file the first time (default name
// "Answers"; one that is there already is added to, or replaced if the
// instructor says so), then adds the map on show. A file that cannot be
// written is named in a message and left out of use: the next save asks
// again, and choosing the same file adds to it.
void WriteMapText();

// Save to Answers file: the map on show is added to the answers file,
// which is asked for the first time.
void SaveToAnswersFile();
// The answers file is no longer used (the program ends); what it holds stays.
void CloseAnswersFile();
// Appends the map just drawn to the open answers file.
void AppendMapToAnswersFile();

} // namespace bandex
