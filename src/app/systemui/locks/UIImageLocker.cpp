#include "app/systemui/locks/UIImageLocker.h"

#include "engine/ui/graphics/Image.h"

namespace Velk {

UIImageLocker::UIImageLocker(Handle<Image> tapGuardian) : m_TapGuardian(std::move(tapGuardian)) {
    SetGuarding(false);
}

void UIImageLocker::UpdateGuard() {
    SetGuarding(IsLocked() && !IsSuspended());
}

void UIImageLocker::SetGuarding(bool guarding) {
    // A handle may be disposed after the common scene is unloaded.
    if (!m_TapGuardian)
        return;
    m_TapGuardian->GetSceneObject()->SetActive(guarding);
    m_TapGuardian->SetRaycastTarget(guarding);
}

} // namespace Velk
