#pragma once

// Every action becomes one event: a few numbers in the session's event
// record, then one pass of HandleEvent, which runs the command of the first
// row of the table (dispatch/commands.*) that takes it.

#include "core/session/dispatch_input.h"
#include "core/types/shared_types.h"

#include <functional>
#include <string_view>

namespace bandex {

// Records the sender in the event fields and runs HandleEvent.
void CaptureEvent(const EventSender& sender);

// A window's own event (a check or radio clicked, a field edited or entered,
// the window closed) through the same table; true when a command took it.
// An event no row takes changes nothing, not even the event record.
bool WindowEvent(EventKind kind, int32_t window, int32_t control);

// A dialog's own button: ModalItem := its number; the window ends its run.
void DialogButtonEvent(const EventSender& sender);

// One pass of the dispatcher; may be re-entered (a nested pass completes first).
void HandleEvent();

// Told when each pass starts (finished false) and ends (finished true), with
// the name of the command it ran (empty when no row took the event). Only
// tests install one; without it nothing is recorded.
using DispatchObserver = std::function<void(std::string_view command, bool finished)>;
void SetDispatchObserver(DispatchObserver observer);

} // namespace bandex
