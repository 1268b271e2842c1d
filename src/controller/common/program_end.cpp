/*
 * Hands the exit status straight to the facade's QuitProgram.
 */
#include "controller/common/program_end.h"

#include "facade/facade.h"

namespace bandex {

void Quit(int exitStatus) {
    QuitProgram(exitStatus);
}

} // namespace bandex
