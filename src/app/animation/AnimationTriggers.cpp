/*
 * Forwards animation clip events, which call the registered methods by name, to view-model
 * commands or to the scene manager's dispatch.
 */
#include "app/animation/AnimationTriggers.h"

#include "app/binding/commands/ListenerCommands.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "framework/scene/GameSceneManager.h"

namespace Velk {

VELK_REGISTER(SimpleAnimationTriggerData) {
    VELK_FIELDS(Key, Command);
}

VELK_REGISTER(SimpleAnimationTrigger) {
    VELK_FIELDS(m_Triggers);
    VELK_METHODS(InvokeAnimationEvent);
}

void SimpleAnimationTrigger::InvokeAnimationEvent(const std::string& key) {
    // An event without a key is ignored without the warning that an unmatched key gets.
    if (key.empty()) {
        return;
    }
    for (const SimpleAnimationTriggerData& trigger : m_Triggers) {
        // The first match ends the search: with entries "Open" and "open", the key "OPEN" runs
        // only the command of "Open".
        if (Strings::EqualsIgnoreCase(trigger.Key, key)) {
            trigger.Command->InvokeAnimmationCommand();
            return;
        }
    }
    EngineLog::Warning(Format("key : {0} が設定されたCommandが見つかりませんでした", key), this);
}

VELK_REGISTER(AnimationSceneEventTrigger) {
    VELK_METHODS(TriggerSceneEvent);
}

void AnimationSceneEventTrigger::TriggerSceneEvent(const std::string& eventName) {
    SceneManagement::GameSceneManagerBase::I()->Dispatch(eventName);
}

} // namespace Velk
