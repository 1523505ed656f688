/*
 * Lets scene objects raise scene events by name, from a timeline signal or a button click. Both
 * components hand their serialized name to one helper, which drops the event when there is no
 * scene manager.
 */
#include "app/scenes/SceneEventTriggers.h"

#include "engine/ui/widgets/Button.h"
#include "framework/scene/GameSceneManager.h"

namespace Velk {

namespace {

void DispatchSceneEvent(const std::string& eventName) {
    if (const auto manager = SceneManagement::GameSceneManagerBase::I())
        manager->Dispatch(eventName);
}

} // namespace

VELK_REGISTER(SignalSceneEventTrigger) {
    VELK_FIELD(m_EventName).With(SceneManagement::SceneEventIdentifierAttribute{});
    VELK_METHODS(Dispatch);
}

VELK_REGISTER(ClickSceneEventTrigger) {
    VELK_FIELD(m_EventName).With(SceneManagement::SceneEventIdentifierAttribute{});
}

void SignalSceneEventTrigger::Dispatch() {
    DispatchSceneEvent(m_EventName);
}

void ClickSceneEventTrigger::WhenCreated() {
    // Needs a Button on the same object. The name is read at each click, so a later change to it
    // takes effect.
    GetComponent<Button>()->onClick.Add(this, [this] { DispatchSceneEvent(m_EventName); });
}

} // namespace Velk
