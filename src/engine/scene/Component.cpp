/*
 * Drives a component's life. Calls to SetEnabled and written fields both lead to Refresh, which
 * compares whether the component should run with whether it does, and calls a hook only on a
 * change. The step methods are defaults that leave their own step's list, so a class stays listed
 * only for steps it overrides.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/private/StepLists.h"

namespace Engine {

using Detail::Step;
using Detail::StepLists;

VELK_REGISTER(Component) {
    VELK_FIELDS(m_Enabled);
    VELK_METHODS(SetEnabled);
}

std::string Component::ToString() const {
    return m_SceneObject ? m_SceneObject->Path() + ": " + GetTypeInfo().Name() : GetTypeInfo().Name();
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    Refresh();
}

void Component::FieldsWritten() {
    Refresh();
}

bool Component::CanStartRoutines() const {
    return m_SceneObject && m_SceneObject->IsActiveInHierarchy() && !m_IsDestroying;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!CanStartRoutines()) {
        EngineLog::Warning("A routine cannot start on an inactive or destroyed object", this);
        return {};
    }
    return m_Routines.Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    m_Routines.StopAll();
}

void Component::FixedStep() {
    StepLists::I().Leave(*this, Step::Fixed);
}

void Component::UpdateStep() {
    StepLists::I().Leave(*this, Step::Update);
}

void Component::AnimationStep() {
    StepLists::I().Leave(*this, Step::Animation);
}

void Component::AfterFrameStep() {
    StepLists::I().Leave(*this, Step::AfterFrame);
}

void Component::EndOfFrameStep() {
    StepLists::I().Leave(*this, Step::EndOfFrame);
}

void Component::Refresh() {
    const auto isActive = [this] { return m_SceneObject && m_SceneObject->IsActiveInHierarchy() && !m_IsDestroying; };
    // WhenCreated may call SetEnabled: the nested call ends here, and the outer one reads
    // m_Enabled afterwards, so a component that disables itself there gets no WhenEnabled from
    // this pass.
    if (m_IsCreating) {
        return;
    }
    if (!m_IsCreated && m_SceneObject && !m_IsDestroying && m_SceneObject->CreatesComponents()) {
        m_IsCreated = m_IsCreating = true;
        RunLogged(this, [this] { WhenCreated(); });
        m_IsCreating = false;
    }
    const bool shouldRun = m_Enabled && isActive();
    // The new state is stored before the hook runs, so a hook that leads back here does not repeat
    // itself.
    if (std::exchange(m_IsRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        StepLists::I().Enable(*this);
        RunLogged(this, [this] { WhenEnabled(); });
    } else {
        StepLists::I().Disable(*this);
        RunLogged(this, [this] { WhenDisabled(); });
    }
}

void Component::NotifyDestroyed() {
    // A second call does nothing, and a component that was never created gets no WhenDestroyed.
    if (std::exchange(m_IsCreated, false)) {
        RunLogged(this, [this] { WhenDestroyed(); });
    }
}

} // namespace Engine
