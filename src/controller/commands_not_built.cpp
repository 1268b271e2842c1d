// Commands whose owning part of the program is not built yet: each does
// nothing, so every rule of the dispatcher already has its entry point.

#include "controller/commands.h"

namespace bandex {

void SaveToAnswersFile() { }
void CloseAnswersFile() { }
void AppendMapToAnswersFile() { }
void TeacherAnswersStep() { }

} // namespace bandex
