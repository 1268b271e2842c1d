/*
 * Loads the indexed string first, since the three message calls take no text, then shows the box
 * that matches the icon.
 */
#include "controller/common/messages.h"

#include "facade/facade.h"

namespace bandex {

void ShowIndexedMessage(int32_t group, int32_t index, MessageIcon icon) {
    GetIndexedString(group, index);
    switch (icon) {
    case MessageIcon::Error:
        ShowErrorMessage();
        break;
    case MessageIcon::Warning:
        ShowWarningMessage();
        break;
    case MessageIcon::Information:
        ShowNoticeMessage();
        break;
    }
}

} // namespace bandex
