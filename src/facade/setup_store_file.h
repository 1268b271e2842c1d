#pragma once

// Where the class's set-up store lives and reading its text. An instructor
// sets up one computer, or a whole lab at once through the system folder:
//   1. the file given with --setup FILE (overrides all the others);
//   2. the user's configuration folder: <config>/Bandex/bandex-setup.txt;
//   3. the system configuration folders: <xdg>/Bandex/bandex-setup.txt;
//   4. the lab's set-up file (below), where the system folders do not hold it;
//   5. bandex-setup.txt beside the executable.
// The lab's set-up file is the one place of the computer that no user moves:
// Bandex/bandex-setup.txt in the system configuration folder of the
// installation, fixed when Bandex is built (/etc/xdg/Bandex/bandex-setup.txt
// for the prefix /usr). Whatever stands there is checked first: a file that
// holds the lab's lock (S1041/13/1) is then the only set-up of the computer,
// and the user's own file and --setup are passed over; a file there that is
// refused is refused for the computer, since a damaged lock cannot be told
// from none. The workbench and the instructor's command line both search
// here, so they always read the same set-up; the search needs no application
// object. Qt-free: the logic includes it; the source uses Qt's standard paths.

#include "core/strings/setup_store_reader.h"

#include <optional>
#include <string>

namespace bandex {

inline constexpr const char* kSetupStoreFileName = "bandex-setup.txt";
// The program's own folder within each configuration folder.
inline constexpr const char* kSetupStoreFolderName = "Bandex";

// The lab's set-up file of this computer.
std::string LabSetupFile();

// For tests only: the lab's set-up file at path instead of the
// installation's (nothing: the installation's). The program never calls it,
// and ResetProgramState puts the installation's back.
void SetLabSetupFileOverride(std::optional<std::string> path);

// The file named with --setup; nothing to search the usual places again.
void SetSetupStoreOverride(std::optional<std::string> path);

// The set-up store file in use: the lab's set-up file when it locks the
// computer's set-up or is refused, else the --setup file (whether or not it
// exists), else the first name of the search order that something stands at
// (a folder there is in use too, and refused when read); nothing when none
// exists.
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
    SetupStoreRead::Status refusedAs = SetupStoreRead::Status::Read; // when refused: the check's verdict
    // The file is the lab's set-up file and locks the computer's set-up.
    bool lockedByLab = false;
    // A file named with --setup was passed over for the lab's locked set-up.
    bool namedFileUnused = false;
};

// Reads the set-up file at path (at most kSetupStoreMaxBytes, never waiting
// on a pipe) and checks it, as the workbench and the command line both do.
SetupStoreRead ReadSetupStoreText(const std::string& path);

// The instructor's command line: the named file alone when one is named
// (its class's password is asked for anyway, so a lock does not stand in
// the way), else the set-up the workbench would read without --setup (the
// lab's locked set-up included). A named file that is missing, and any file
// that the reader refuses, is Refused.
SetupStoreText ReadSetupStoreFile(const std::optional<std::string>& named);

// The workbench: the lab's locked set-up, else the file named with --setup,
// else the first of the search order; read with ReadSetupStoreText.
SetupStoreText ReadSetupStoreFile();

} // namespace bandex
