/*
 * Copies an info into a new object with its own list of entries, so changing the copy's entries or
 * switches leaves the source as it was.
 */
#include "app/input/pad/GamePadControllInfo.h"

namespace Velk {

Ptr<GamePadControllInfo> GamePadControllInfo::Clone() const {
    const Ptr<GamePadControllInfo> copy = Make<GamePadControllInfo>();
    copy->buttonInfoList = buttonInfoList;
    copy->isEnableDetail = isEnableDetail;
    copy->isDisableCursor = isDisableCursor;
    copy->isDisableEscape = isDisableEscape;
    copy->isDisableMouseCursor = isDisableMouseCursor;
    copy->fromAlert = fromAlert;
    return copy;
}

} // namespace Velk
