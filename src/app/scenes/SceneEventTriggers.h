#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// Dispatches a scene event from a timeline signal.
class SignalSceneEventTrigger : public Component {
public:
    /// Does nothing without a scene manager.
    void Dispatch();

    std::string m_EventName;
};

/// Dispatches a scene event when the button on its scene object is clicked.
class ClickSceneEventTrigger : public Component {
public:
    std::string m_EventName;

private:
    void WhenCreated() override;
};

} // namespace Velk
