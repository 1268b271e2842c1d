#include "controller/common/program_end.h"

#include "controller/common/session.h"
#include "facade/facade.h"

namespace bandex {

void Quit(int exitStatus) {
    // The answers file is no longer used: every block went to the disk as it
    // was written, so nothing is left to flush.
    Session().AnswersFileOpen = false;
    QuitProgram(exitStatus);
}

} // namespace bandex
