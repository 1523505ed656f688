/*
 * Checks that a click and a signal trigger both deliver their named event to the current scene,
 * and that a trigger fired without a manager does no harm.
 */
#include "app/scenes/SceneEventTriggers.h"
#include "engine/ui/widgets/Button.h"
#include "framework/scene/GameSceneManager.h"

namespace Velk {

namespace {

struct Counter : SceneManagement::GameScene {
    void OnCount() { ++count; }
    int count = 0;
};

VELK_REGISTER(Counter) {
    VELK_SCENE_EVENT("COUNT", OnCount);
}

TEST(SceneEventTriggers, DispatchTheirEventOnceThereIsAManager) {
    const auto object = SceneObject::Create();
    const auto button = object->AddComponent<Button>();
    const auto signal = object->AddComponent<SignalSceneEventTrigger>();
    object->AddComponent<ClickSceneEventTrigger>()->m_EventName = signal->m_EventName = "COUNT";
    // There is no manager yet, so this event is lost and not kept for later.
    signal->Dispatch();
    const auto manager = SceneObject::Create()->AddComponent<SceneManagement::GameSceneManager<Counter>>();
    signal->Dispatch();
    button->onClick();
    // One from the second signal and one from the click.
    EXPECT_EQ(manager->PeekScene().As<Counter>()->count, 2);
}

} // namespace

} // namespace Velk
