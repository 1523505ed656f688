#pragma once

#include "app/sceneui/UIInstance.h"

namespace Velk {

/// Records how some layouts are displayed, and later puts that back, with their animations where visibility changes.
class UIDisplayStateSnapShot final : public Object {
public:
    void SnapShot(const std::vector<Ptr<UIInstance>>& instances);
    /// Restores all side by side, then forgets them.
    RoutineHandle Apply(const Handle<Component>& runner) { return runner->StartRoutine(ApplyAll(runner)); }

private:
    struct StateInfo {
        static StateInfo Of(const Ptr<UIInstance>& instance);
        bool IsVisible() const { return m_Alpha > 0; }
        void RestoreVisibility() const;
        void RestoreInteractivity() const;

        bool m_IsActive;
        bool m_Interactable;
        float m_Alpha;
        bool m_BlockRaycasts;
        Ptr<UIInstance> m_Instance;
    };

    Routine ApplyAll(Handle<Component> runner);
    static Routine Restore(StateInfo recorded);

    std::vector<StateInfo> m_States;
};

} // namespace Velk
