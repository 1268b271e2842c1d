#pragma once

// Where the class's set-up store lives and reading its text. An instructor
// sets up one computer, or a whole lab at once through the system folder:
//   1. the file given with --setup FILE (overrides all the others);
//   2. the user's configuration folder: <config>/Bandex/bandex-setup.txt;
//   3. the system configuration folders: <xdg>/Bandex/bandex-setup.txt;
//   4. bandex-setup.txt beside the executable.
// The workbench and the instructor's command line both search here, so they
// always read the same set-up; the search needs no application object.
// Qt-free: the logic includes it; the source uses Qt's standard paths.

#include "core/strings/setup_store_reader.h"

#include <optional>
#include <string>

namespace bandex {

inline constexpr const char* kSetupStoreFileName = "bandex-setup.txt";
// The program's own folder within each configuration folder.
inline constexpr const char* kSetupStoreFolderName = "Bandex";

// The file named with --setup; nothing to search the usual places again.
void SetSetupStoreOverride(std::optional<std::string> path);

// The set-up store file in use: the --setup file (whether or not it exists),
// else the first name of the search order that something stands at (a folder
// there is in use too, and refused when read); nothing when none exists.
std::optional<std::string> FindSetupStoreFile();

// Where the set-up writes the store: the file in use, else the one in the
// user's configuration folder (which the writer makes when missing); empty
// when there is no such folder.
std::string SetupStoreFileForWriting();

struct SetupStoreText {
    enum class Status { Missing, Read, Refused };
    Status status = Status::Missing;
    std::string path; // the file found (empty when missing)
    std::string text; // its whole content when read
    std::string problem; // when refused: what is wrong with it (see SetupStoreFromFile)
};

// Reads the set-up file at path (at most kSetupStoreMaxBytes, never waiting
// on a pipe) and checks it, as the workbench and the command line both do.
SetupStoreRead ReadSetupStoreText(const std::string& path);

// Finds and reads the whole set-up store with ReadSetupStoreText: the named
// file alone when one is named, else the first of the search order. A named
// file that is missing, and any file that the reader refuses, is Refused.
SetupStoreText ReadSetupStoreFile(const std::optional<std::string>& named);

// The same for the workbench: the file named with --setup, if any.
SetupStoreText ReadSetupStoreFile();

} // namespace bandex
