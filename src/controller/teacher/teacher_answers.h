#pragma once

// Teacher answers mode: the instructor names a student and sees that
// student's map.

namespace bandex {

// The instructor names the next student and sees that student's map.
void TeacherAnswersStep();
// Next student: the map goes and the next student's entry is due (the
// dispatcher's next pass asks for it).
void NextStudent();
// A student's map is on show in teacher answers mode.
bool MapOfTeacherMode();

} // namespace bandex
