/*
 * Pushes bound numbers and flags into canvas groups and a canvas, with a component search as the
 * fallback for an unset target.
 */
#include "framework/binding/elements/CanvasBinders.h"

namespace Nivora::DataBinding {

VELK_REGISTER(CanvasGroupChildrenAlphaBinder) {
    VELK_FIELDS(_target, _activeOnly);
    VELK_METHODS(ValueTo1, ValueTo0);
}

void CanvasGroupChildrenAlphaBinder::OnValueChanged(const float& alpha) {
    if (alpha < 0)
        return;
    // The search runs only while the list is empty, so groups found once are kept for later
    // values.
    if (_target.empty())
        _target = GetComponentsInChildren<CanvasGroup>(Inactive::Include);
    for (const Handle<CanvasGroup>& group : _target) {
        // Empty handles are skipped, and with _activeOnly the state is read anew for each value.
        if (group && (!_activeOnly || (group->Interactable() && group->GetSceneObject()->IsActiveSelf())))
            group->SetAlpha(alpha);
    }
}

VELK_REGISTER(CanvasGroupInteractableBinder) {}

VELK_REGISTER(CanvasOrderBinder) {
    VELK_FIELDS(_target);
}

void CanvasOrderBinder::OnAwake() {
    if (!_target)
        _target = GetComponent<Canvas>();
}

} // namespace Nivora::DataBinding
