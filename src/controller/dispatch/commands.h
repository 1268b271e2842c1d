#pragma once

// The program's commands, one row each: which event runs it (its menu item,
// button or key, and the modes in which it applies) and the function it
// calls. The dispatcher takes the first row, read top to bottom, whose kind
// is the event's and whose condition holds. A new menu command is a row
// here, its function in its room, and its item in the catalogue with its
// name in core/numbers/menus.h.

#include "core/session/dispatch_input.h"

#include <span>
#include <string_view>

namespace bandex {

struct CommandRow {
    std::string_view name; // what the tests and the dispatcher's observer call it
    EventKind kind; // the event it takes: a command, or a window's own event
    bool (*runsOn)(const DispatchInput& event);
    void (*run)(const DispatchInput& event);
};

// Every row, in the order they are tried.
std::span<const CommandRow> Commands();

// The first row that takes the event, or nothing.
const CommandRow* MatchCommand(const DispatchInput& event);

} // namespace bandex
