#pragma once

// The main window's handlers: what each menu command, click and key on the
// workbench turns into.

namespace bandex {

// Installs the handlers as the facade's program hooks.
void InstallMainWindowHandlers();

// The main window's creation: menus as at start, the arrow cursor, start-up,
// and teacher mode at once when start-up asked for it.
void FormCreate();

} // namespace bandex
