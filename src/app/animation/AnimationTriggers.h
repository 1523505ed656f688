#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class SimpleAnimationClipEventCommand;

struct SimpleAnimationTriggerData {
    std::string Key;
    Handle<SimpleAnimationClipEventCommand> Command;
};

/// Beside an animator, turns the events of its clips into view-model commands.
class SimpleAnimationTrigger : public Component {
public:
    /// Runs the first command with that key, in any case.
    void InvokeAnimationEvent(const std::string& key);

private:
    VELK_REFLECT(SimpleAnimationTrigger);

    std::vector<SimpleAnimationTriggerData> m_Triggers;
};

/// Beside an animator, turns the events of its clips into scene events.
class AnimationSceneEventTrigger : public Component {
public:
    void TriggerSceneEvent(const std::string& eventName);
};

} // namespace Velk
