/*
 * Binds a transition to the object and runs it in a routine, once through or in a loop on a clock
 * of its own. Binding must come first, as Play without an animation starts nothing. Disabling the
 * object stops an unfinished run and notes it for the next enabling.
 */
#include "app/transitions/UISimpleTransitionPlayer.h"

#include "app/transitions/UITransitionOperationBehaviour.h"
#include "engine/core/Clock.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Velk {

VELK_REGISTER(UISimpleTransitionPlayer) {
    VELK_FIELDS(m_Transition, m_Loop, m_PlayOnAwake);
    VELK_METHODS(Play, Stop);
}

void UISimpleTransitionPlayer::Initialize() {
    if (!m_Transition) {
        return;
    }
    if (!m_Animation) {
        m_Animation = m_Transition->CreateBehaviourSet();
    }
    m_Animation->Initialize(*GetSceneObject());
}

RoutineHandle UISimpleTransitionPlayer::Play(bool resume) {
    if (!resume) {
        m_CurrentTime = 0;
    }
    if (!m_Animation) {
        return {};
    }
    Stop();
    if (GetSceneObject()->IsActiveInHierarchy()) {
        m_PlayCoroutine = StartRoutine(Run());
    } else {
        // An inactive object gets the end state at once. The returned handle is empty, since Stop
        // has just cleared it.
        m_Animation->Apply(m_Animation->Length());
    }
    return m_PlayCoroutine;
}

void UISimpleTransitionPlayer::Stop() {
    std::exchange(m_PlayCoroutine, {}).Stop();
    m_IsUnfinished = false;
}

void UISimpleTransitionPlayer::WhenCreated() {
    const Handle<SceneObject> parent = GetSceneObject()->Parent();
    m_IsLayoutElement = parent && parent->GetComponent<LayoutGroup>();
}

void UISimpleTransitionPlayer::WhenStarted() {
    if (!m_IsLayoutElement) {
        Restart();
    }
}

void UISimpleTransitionPlayer::WhenEnabled() {
    if (m_Resume) {
        Play(/*resume=*/true);
    }
}

void UISimpleTransitionPlayer::WhenDisabled() {
    // Must be tested before Stop, which clears it.
    if (m_IsUnfinished) {
        m_Resume = true;
        Stop();
    }
}

void UISimpleTransitionPlayer::WhenRectResized() {
    if (m_IsLayoutElement) {
        Restart();
    }
}

void UISimpleTransitionPlayer::Restart() {
    Initialize();
    if (m_PlayOnAwake) {
        Play();
    }
}

Routine UISimpleTransitionPlayer::Run() {
    m_IsUnfinished = true;
    if (!m_Loop) {
        co_await m_Animation->Play();
        m_IsUnfinished = false;
        co_return;
    }

    while (true) {
        m_Animation->Apply(m_CurrentTime);
        m_CurrentTime += Clock::DeltaTime();
        if (m_CurrentTime > m_Animation->Length()) {
            // Keeps the overshoot so that the loop holds its pace: with a length of 1, a time of
            // 0.98 plus a frame of 0.05 goes on at 0.03.
            m_CurrentTime -= m_Animation->Length();
        }
        co_await NextFrame();
    }
}

} // namespace Velk
