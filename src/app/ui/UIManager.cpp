/*
 * Passes the name of each call to VELK_PENDING, and Fade returns a null handle.
 */
#include "app/ui/UIManager.h"

namespace Velk {

void UIManager::Lock() {
    VELK_PENDING("UIManager::Lock");
}

void UIManager::Unlock() {
    VELK_PENDING("UIManager::Unlock");
}

Handle<UIFade> UIManager::Fade() const {
    VELK_PENDING("UIManager::Fade");
    return nullptr;
}

} // namespace Velk
