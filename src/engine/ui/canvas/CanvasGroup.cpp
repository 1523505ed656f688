/*
 * Answers whether groups allow interaction and raycasts, and tells the components below when those
 * answers may have changed. An enabled group is entered in its rectangle's parts, where both the
 * climb here and the walk of `CanvasPass` find it. Alpha is not combined here; the walk multiplies
 * it on the way down.
 */
#include "engine/ui/canvas/CanvasGroup.h"

namespace Engine {

VELK_REGISTER(CanvasGroup) {
    VELK_FIELDS(m_Alpha, m_Interactable, m_BlocksRaycasts, m_IgnoreParentGroups);
    VELK_METHODS(SetAlpha, SetInteractable, SetBlocksRaycasts);
}

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
    return AllAllow(object, &CanvasGroup::m_Interactable);
}

bool CanvasGroup::AllowRaycasts(const SceneObject& object) {
    return AllAllow(object, &CanvasGroup::m_BlocksRaycasts);
}

bool CanvasGroup::AllAllow(const SceneObject& object, bool CanvasGroup::* flag) {
    for (const SceneObject* current = &object; current; current = current->Parent().Get()) {
        RectTransform* rect = RectTransform::TryOf(*current);
        const CanvasGroup* group = rect ? rect->Parts().group.Get() : nullptr;
        // The nearest group that refuses or ignores its parents decides. If a group that allows
        // sits below one that refuses, the answer is false, unless the lower one ignores its
        // parents.
        if (group && (!(group->*flag) || group->m_IgnoreParentGroups)) {
            return group->*flag;
        }
    }
    return true;
}

void CanvasGroup::SetAlpha(float alpha) {
    if (Change(m_Alpha, Math::Clamp01(alpha))) {
        NoticeDrawChange();
    }
}

void CanvasGroup::FieldsWritten() {
    UIComponent::FieldsWritten();
    // Fields can be written without `SetAlpha`, so the range is enforced again.
    m_Alpha = Math::Clamp01(m_Alpha);
    NoticeDrawChange();
    AnnounceChange();
}

void CanvasGroup::WhenEnabled() {
    GetRectTransform()->Parts().group = this;
    NoticeDrawChange();
    AnnounceChange();
}

void CanvasGroup::WhenDisabled() {
    GetRectTransform()->Parts().group = nullptr;
    NoticeDrawChange();
    AnnounceChange();
}

void CanvasGroup::SetFlag(bool& flag, bool value) {
    if (Change(flag, value)) {
        NoticeDrawChange();
    }
    AnnounceChange();
}

void CanvasGroup::AnnounceChange() {
    const Flags flags =
        IsActiveAndEnabled() ? Flags{m_Interactable, m_BlocksRaycasts, m_IgnoreParentGroups} : NO_EFFECT;
    // An inactive group counts as having no effect, so enabling one with default flags announces
    // nothing.
    if (!Change(m_Announced, flags)) {
        return;
    }
    // Taken out while it is walked, in case a change of a component announces again.
    std::vector<Handle<UIComponent>> components = std::move(m_AnnouncedTo);
    GetComponentsInChildren(components);
    for (const Handle<UIComponent>& component : components) {
        // An earlier component's reaction may have destroyed or disabled this one.
        if (component && component->IsActiveAndEnabled()) {
            component->WhenCanvasGroupChanged();
        }
    }
    components.clear();
    m_AnnouncedTo = std::move(components);
}

} // namespace Engine
