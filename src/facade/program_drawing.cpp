/*
 * Holds the program's one Drawing, made on first call and kept thereafter.
 */
#include "facade/program_drawing.h"

namespace bandex {

Drawing& ProgramDrawing() {
    static Drawing drawing;
    return drawing;
}

} // namespace bandex
