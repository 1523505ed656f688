/*
 * Fades canvas groups over several frames. FadeCanvas resolves the types to groups through Group,
 * notes each one's starting alpha, interpolates from those starts, and calls back once the end
 * alpha is set.
 */
#include "episode/ui/CanvasGroupController.h"

#include "engine/core/Clock.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

VELK_REGISTER(CanvasGroupController) {
    VELK_FIELDS(m_MessageGroup, m_MessageBaseNormal, m_MenuButtonGroup);
}

Handle<CanvasGroup> CanvasGroupController::Group(CanvasType type) const {
    switch (type) {
    case CanvasType::Message:
        return m_MessageGroup;
    case CanvasType::MessageBaseNormal:
        return m_MessageBaseNormal;
    case CanvasType::MenuButtonGroup:
        return m_MenuButtonGroup;
    }
    return nullptr;
}

Routine CanvasGroupController::FadeCanvas(float duration, float endAlpha, Action<> onComplete,
                                          std::vector<CanvasType> types) {
    // The starts are noted once, so each step is computed from them and not from the last frame's
    // alpha: from 1 to 0, halfway gives 0.5.
    std::vector<std::pair<Handle<CanvasGroup>, float>> groups;
    for (const CanvasType type : types)
        if (const Handle<CanvasGroup> group = Group(type))
            groups.emplace_back(group, group->Alpha());
    if (duration > 0)
        for (float elapsed = 0; elapsed < duration;) {
            for (const auto& [group, start] : groups)
                if (group)
                    group->SetAlpha(start + elapsed / duration * (endAlpha - start));
            co_await NextFrame();
            elapsed += Clock::DeltaTime();
        }
    // The loop ends without writing the final value, so it is set here.
    for (const auto& [group, start] : groups)
        if (group)
            group->SetAlpha(endAlpha);
    onComplete();
}

} // namespace Velk
