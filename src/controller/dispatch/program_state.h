#pragma once

// Every program-wide record of Bandex, its owner, and the one reset that puts
// all of them back to their state at load. Start-up (main) and every test
// fixture call ResetProgramState(), so a test starts from exactly the state a
// freshly started program has.
//
// Records: the program changes them as it runs.
//
//   Record                          Accessor                  Owner (file)
//   ------------------------------  ------------------------  ----------------------------------------
//   SessionState                    Session()                 controller/common/session.cpp
//     identity, mode flags, the instructor parameters, the event record;
//     which menus were arranged once: teacher mode's (MapMenusReady) and
//     the students' Answers menu's separator (AnswersSeparatorHidden)
//   GelState                        CurrentGel()              controller/bench/current_gel.cpp
//     (the type and its steps: core/bench/gel_state.h)
//     the gel on the bench, whole: stage (no gel / run / photographed),
//     gel count, track count, GelGeometry, GelColours, the lanes (LaneTable:
//     fragments, loaded, lane texts), slot marks, the last run, where the
//     pipette stands (PipettePlace), the cutter (CutterState with its last
//     CutterCheck, holes, cuts)
//   BenchState                      CurrentBench()            controller/bench/bench_state.cpp
//     what outlives every gel: generator, molecule, SampleTable, PipetteLoad
//     (what the pipette holds), whether the session's work came from a work file
//   DialogResults and the runner's  Dialog()                  controller/common/dialog_runner.cpp
//     radio/check memory
//   Opening window texts            (bound to window 410)     controller/startup/session_start.cpp
//   SetupState                      CurrentSetup()            controller/setup/setup_state.cpp
//     the instructor's set-up: password table of the first entry, the
//     password field being typed into, the parameter dialog's values
//   ViewZoomState                   CurrentViewZoom()         controller/common/view_zoom.cpp
//     whether the student was told that the zoom could not be kept
//   FacadeFields, SelectionState,   Shared(), Selection(),    facade/facade_state.cpp
//     IndexedStrings, window        Strings()
//     titles, help memo, key
//     capture, drag flag
//   The view's zoom (percent)       ViewZoom()                facade/window_zoom.cpp
//     (reset with the facade's records; the windows keep theirs)
//   Value bindings                  BindControl()             facade/value_bindings.cpp
//   Drawing: the primitives' state  ProgramDrawing()          facade/program_drawing.cpp
//     (colour, text size, polygon) and the canvas hooks below
//
//   PhotoStore                      Photos()                  controller/photos/photo_state.cpp
//     the photographs taken in this exercise (at most 20), the one shown
//     (OnScreen(): the photograph window is open and its ruler takes the keys)
//   MapState                        CurrentMap()              controller/map/map_state.cpp
//     the map's settings (MapSettings: enzymes shown, apex, mirror, size
//     unit, window open), its last drawing's MapResult, layout and heading
//   AnswersFile                     CurrentAnswersFile()      controller/map/answers_file.cpp
//     where the teacher's answers go while the file is in use
//     (Session().AnswersFileOpen)
//   SizesState                      CurrentSizes()            controller/photos/sizes_state.cpp
//     what was typed into the sizes window for each photograph, and the
//     photograph's page on show
//   NextStepLineState               CurrentNextStepLine()     controller/bench/next_step_hint.cpp
//     the bench's last stage (said again when a photograph or map goes),
//     whether teacher answers mode is on
//
// Settings installed at launch: main or a test fixture sets them; the reset
// takes every one back to "none installed".
//
//   Event hooks of the main window  SetProgramHooks()         facade/facade_state.cpp
//   Interaction driver              SetInteractionDriver()    facade/qt_interaction.cpp
//   Quit handler                    SetQuitHandler()          facade/helpers.cpp
//   Screen size override            SetScreenSizeOverride()   facade/helpers.cpp
//   Set-up store override (--setup) SetSetupStoreOverride()   facade/setup_store_file.cpp
//   Lab's set-up file (tests only)  SetLabSetupFileOverride() facade/setup_store_file.cpp
//   Set-up asked for at start       AskForSetUpAtStart()      controller/startup/startup.cpp
//     ("bandex setup")
//   Canvas hooks: provider, target  ProgramDrawing().hooks    facade/program_drawing.cpp
//     selector, capture canvas,       (InstallQtCanvasProvider installs them with the main window;
//     redirect target                  RedirectedDrawing sets the redirect while it lives)
//   Pictures offered for export     SetExportablePictures()   facade/picture_export.cpp
//                                     (InstallMainWindowHandlers installs them)
//   Dispatch observer (tests only)  SetDispatchObserver()     controller/dispatch/dispatcher.cpp
//   Write faults (tests only)       SetWriteFaults()          facade/file_writing.cpp
//   Where the view's settings (the  KeepViewSettingsForUser() facade/view_settings.cpp
//     zoom) are kept: main keeps      (tests name a file of their own,
//     them in the user's settings      KeepViewSettingsInFile; the reset
//                                      keeps nothing, KeepNoViewSettings)
//
// Not reset, and why:
//   - The windows (WindowRegistry, facade/window_registry.cpp): created by the
//     window factory when opened and destroyed when closed; a test fixture
//     fails when a test leaves one open besides the main window.
//   - The window catalogue and the string table: parsed or built once from
//     the embedded resources and never changed.
//   - The per-picture pen settings of the Qt canvas, the mouse-button
//     tracker of dragging and the window that was active last (which a
//     dialog's owner may be): they live with their widgets and the mouse.

namespace bandex {

void ResetProgramState();

} // namespace bandex
