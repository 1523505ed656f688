#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// A component with a current state, told when it enters, stays in and leaves a state; it stays in its state every
/// frame through `OnState`.
template <class T>
class ComboCutInStateBehaviour : public Component {
public:
    void ChangeState(T state) {
        OnExitState(m_CurrentState);
        m_CurrentState = state;
        OnEnterState(state);
    }
    T CurrentState() const { return m_CurrentState; }

protected:
    virtual void OnEnterState(T /*state*/) {}
    virtual void OnState(T /*state*/) {}
    virtual void OnExitState(T /*state*/) {}
    void UpdateStep() override { OnState(m_CurrentState); }

    T m_CurrentState{};
};

} // namespace Velk
