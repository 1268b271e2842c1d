/*
 * Holds the run's single session record; Session returns it and ResetSession restores its
 * defaults.
 */
#include "controller/session.h"

namespace bandex {
namespace {
SessionState session;
} // namespace

SessionState& Session() {
    return session;
}

void ResetSession() {
    session = SessionState {};
}

} // namespace bandex
