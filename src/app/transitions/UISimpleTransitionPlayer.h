#pragma once

#include "app/transitions/UITransitionOperation.h"
#include "engine/ui/canvas/UIComponent.h"

namespace Velk {

/// Idle motion: plays one animation on its own object, once or for ever. Under a layout group it binds and starts
/// whenever the layout resizes it, in place of at its start.
class UISimpleTransitionPlayer : public UIComponent {
public:
    /// Takes the object's present values as the animation's base.
    void Initialize();
    /// Only a loop can be resumed.
    RoutineHandle Play(bool resume = false);
    /// The object keeps the values that it has.
    void Stop();
    bool IsPlaying() const { return m_PlayCoroutine.IsRunning(); }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenRectResized() override;

private:
    VELK_REFLECT(UISimpleTransitionPlayer);

    void Restart();
    Routine Run();

    Ptr<UITransitionOperationSet> m_Transition;
    bool m_Loop = true;
    bool m_PlayOnAwake = true;

    Ptr<UITransitionOperationBehaviourSet> m_Animation;
    float m_CurrentTime = 0;
    RoutineHandle m_PlayCoroutine;
    /// Outlasts a routine that deactivation ends.
    bool m_IsUnfinished = false;
    bool m_Resume = false;
    bool m_IsLayoutElement = false;
};

} // namespace Velk
