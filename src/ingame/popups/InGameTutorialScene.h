#pragma once

#include "app/scenes/UIScene.h"
#include "data/stages/QuestEventParams.h"

namespace Velk {

/// The counting panel of an in-game tutorial: how many of the taught actions are done.
class UITutorialDisplay : public Component {
public:
    /// Shows the count of actions done.
    void SetCount(int32_t /*count*/) { VELK_PENDING("UITutorialDisplay::SetCount"); }

private:
    VELK_REFLECT(UITutorialDisplay);
};

struct InGameTutorialSceneParam final : Object {
    InGameTutorialType type{};
    /// The actions to do; 0 shows no count.
    int32_t maxCount = 0;
    /// The panel and the animated hand that the screen has made.
    Action<Handle<UITutorialDisplay>> onInitDisplay;
    Action<Handle<SceneObject>> onInitHand;
    /// After the panel has closed.
    Action<> onFinish;
};

/// Lays a tutorial panel and an animated hand over play while the player performs the taught action; closes when
/// told.
class InGameTutorialScene : public UIScene<InGameTutorialSceneParam> {
public:
    using SceneParam = InGameTutorialSceneParam;
    VELK_MEMBER_ENUM(Event, EndTutorial = 0);

private:
    VELK_REFLECT(InGameTutorialScene);
    void OnCompleteCreateScene() override;
};

} // namespace Velk
