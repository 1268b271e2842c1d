/*
 * Converts an indexed string through the facade; any kind but long returns the short result.
 */
#include "controller/common/indexed_number.h"

#include "facade/facade.h"

namespace bandex {

int32_t ReadIndexedNumber(int32_t group, int32_t index, int32_t kind) {
    GetIndexedString(group, index);
    StoNum(kind);
    return kind == kLongKind ? Shared().LongNumber : Shared().ShortNumber;
}

} // namespace bandex
