/*
 * Keeps the session record as one file-level object handed out by reference.
 */
#include "controller/common/session.h"

namespace bandex {
namespace {
SessionState session;
} // namespace

SessionState& Session() {
    return session;
}

} // namespace bandex
