/*
 * One photograph store for the whole run, made on first call.
 */
#include "controller/photos/photo_state.h"

namespace bandex {

PhotoStore& Photos() {
    static PhotoStore store;
    return store;
}

} // namespace bandex
