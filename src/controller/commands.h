#pragma once

// The commands the dispatcher's rules call. Each belongs to the part of the
// program that owns its state (workbench, photographs, map, files, trial,
// teacher mode, start-up).

#include <cstdint>

namespace bandex {

// Start-up and session
void RunStartup();
void NewExerciseCommand();
// Ends the program; a non-zero status says it refused to run (a refused set-up).
void Quit(int exitStatus = 0);
// The instructor's way into the set-up from the welcome window (Alt held).
void ControlModeEntry();
// The instructor's set-up: ends the program unless "Answers" is chosen.
void SetupFlow();

// Workbench
void PourGelCommand();
void CutDnaCommand();
void SizeMarkersCommand();
void LoadDnaCommand();
void ThrowOutDnaCommand();
void RunGelCommand();
void NewGelCommand();
void GelInfoCommand();
// Empties the bench of the gel (also when a trial starts or ends).
void ClearTheGel();
// The gel cutter: placed after a run; a press on it drags it and checks what
// lies under it; Activate gel cutter explains; Cut out fragment stores a sample.
void PlaceCutter();
void CutterDrag();
void ActivateCutterCommand();
void CutOutCommand();

// Photographs
void TakePhoto();
void RetrievePhoto();
void PutAwayPhoto();
void ThrowOutPhoto();

// Trial mode and the map
void StartTrial();
// The Answers menu as trial and show-answers modes use it.
void ArrangeAnswersMenu();
void EndTrial();
void NewSequence();
void ShowMap();
void HideMap();
// The map options dialog: which enzymes the map shows and which is at its
// top. The number of enzymes shown, or -1 when it was cancelled (the map's
// settings then stay as they were).
int32_t ChooseMapEnzymes();
// Draws the map of the molecule in the map window, opening it when needed.
void DrawMap();
void FlipMap();
void ChangeOrigin();
// Fragment sizes in the unit of the submenu item chosen.
void SetSizeUnit();

// Files and teacher mode
void SaveAsCommand();
void OpenWorkFileCommand();
// Save to Answers file: the map on show is added to the answers file,
// which is asked for the first time.
void SaveToAnswersFile();
// The answers file is no longer used (the program ends); what it holds stays.
void CloseAnswersFile();
// Appends the map just drawn to the open answers file.
void AppendMapToAnswersFile();
// The instructor names the next student and sees that student's map.
void TeacherAnswersStep();
// Next student: the map goes and the next student's entry is due at once.
void NextStudent();
// A student's map is on show in teacher answers mode.
bool MapOfTeacherMode();

// Help and text pages
void ShowHelp(int window);
void ShowPage(int window, int control, int page);

} // namespace bandex
