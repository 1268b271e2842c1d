#pragma once

// Every action on the main window becomes one event: a few numbers in the
// session's event record, then one pass of HandleEvent, which applies the
// first of its ordered rules that matches.

#include "core/session/dispatch_rules.h"
#include "core/types/shared_types.h"

#include <functional>

namespace bandex {

// Records the sender in the event fields and runs HandleEvent.
void CaptureEvent(const EventSender& sender);

// A dialog's own button: ModalItem := its number; the window ends its run.
void DialogButtonEvent(const EventSender& sender);

// One pass of the dispatcher; may be re-entered (a nested pass completes first).
void HandleEvent();

// Told when each pass starts (finished false) and ends (finished true), with
// the rule it applied (Rule::None when none matched). Only tests install one;
// without it nothing is recorded.
using DispatchObserver = std::function<void(Rule rule, bool finished)>;
void SetDispatchObserver(DispatchObserver observer);

} // namespace bandex
