/*
 * Captures the active flag and canvas group settings of some layouts, then brings them back,
 * playing Show or Hide where the difference calls for it. SnapShot fills a list; ApplyAll empties
 * it and runs one Restore per entry on the runner, so a recording serves for one restoration.
 */
#include "app/sceneui/UIDisplayStateSnapShot.h"

#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

UIDisplayStateSnapShot::StateInfo UIDisplayStateSnapShot::StateInfo::Of(const Ptr<UIInstance>& instance) {
    // Load creates the canvas group, so it must have started on an instance before that is
    // recorded.
    const CanvasGroup& group = *instance->GetCanvasGroup();
    return {.m_IsActive = instance->HasInstance() && instance->Instance()->IsActiveSelf(),
            .m_Interactable = group.Interactable(),
            .m_Alpha = group.Alpha(),
            .m_BlockRaycasts = group.BlocksRaycasts(),
            .m_Instance = instance};
}

void UIDisplayStateSnapShot::StateInfo::RestoreVisibility() const {
    m_Instance->SetActive(m_IsActive);
    m_Instance->GetCanvasGroup()->SetAlpha(m_Alpha);
}

void UIDisplayStateSnapShot::StateInfo::RestoreInteractivity() const {
    m_Instance->GetCanvasGroup()->SetInteractable(m_Interactable);
    m_Instance->GetCanvasGroup()->SetBlocksRaycasts(m_BlockRaycasts);
}

void UIDisplayStateSnapShot::SnapShot(const std::vector<Ptr<UIInstance>>& instances) {
    m_States.clear();
    std::ranges::transform(instances, std::back_inserter(m_States), &StateInfo::Of);
}

Routine UIDisplayStateSnapShot::ApplyAll(Handle<Component> runner) {
    std::vector<RoutineHandle> running;
    for (const StateInfo& state : std::exchange(m_States, {}))
        running.push_back(runner->StartRoutine(Restore(state)));
    // Waiting begins only after all have started; otherwise the animations would play one after
    // another.
    for (const RoutineHandle& routine : running)
        co_await routine;
}

Routine UIDisplayStateSnapShot::Restore(StateInfo recorded) {
    const StateInfo now = StateInfo::Of(recorded.m_Instance);
    if (recorded.IsVisible() == now.IsVisible() && recorded.m_IsActive == now.m_IsActive) {
        recorded.RestoreInteractivity();
    } else if (recorded.IsVisible()) {
        // Visibility returns before the animation so that it can be seen, and input only after it.
        recorded.RestoreVisibility();
        co_await recorded.m_Instance->Show();
        recorded.RestoreInteractivity();
    } else {
        // The reverse order: input settings first and alpha last, since a 0 set earlier would
        // blank the layout before Hide has played.
        recorded.RestoreInteractivity();
        co_await recorded.m_Instance->Hide();
        recorded.RestoreVisibility();
    }
}

} // namespace Velk
