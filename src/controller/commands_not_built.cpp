// Commands whose owning part of the program is not built yet: each does
// nothing, so every rule of the dispatcher already has its entry point.

#include "controller/commands.h"

namespace bandex {

void ControlModeEntry() { }
void SetupFlow() { }
void StartTrial() { }
void ArrangeAnswersMenu() { }
void EndTrial() { }
void NewSequence() { }
void ShowMap() { }
void HideMap() { }
void DrawMap() { }
void SaveAsCommand() { }
void OpenWorkFileCommand() { }
void SaveToAnswersFile() { }
void CloseAnswersFile() { }
void TeacherAnswersStep() { }

} // namespace bandex
