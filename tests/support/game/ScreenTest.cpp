#include "support/game/ScreenTest.h"

#include "app/systemui/locks/UIInputBlockingLayer.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "support/engine/Frames.h"
#include "support/game/Texts.h"

#include <ranges>

namespace Testing {

using namespace Velk;

namespace {

class EmptyRootScene : public AppGameScene {
    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }
};

class BootlessSceneManager : public AppGameSceneManager {
    const TypeInfo& GetBootScene() const override { return TypeOf<EmptyRootScene>(); }
};

VELK_REGISTER(EmptyRootScene) {}

bool IsInView(const SceneObject& object) {
    return std::ranges::none_of(object.GetComponentsInParent<CanvasGroup>(),
                                [](const Handle<CanvasGroup>& group) { return group->Alpha() == 0; });
}

} // namespace

void StartScreens(Multilingual::Language language) {
    LoadTexts(language);
    SceneObject::Create("Main")->AddComponent<BootlessSceneManager>();
    Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/System/UIManager")));
    RunFrames(2);
}

void SettleScreens() {
    EXPECT_TRUE(RunUntil([] { return !AppGameSceneManager::I()->IsBusy(); })) << "A transition never ended";
    RunSeconds(UIInputBlockingLayer::DispatchWait + 0.05);
}

Handle<AppGameScene> TopScreen() {
    return AppGameSceneManager::I()->PeekScene().As<AppGameScene>();
}

Handle<SceneObject> FindUI(std::string_view pathEnd) {
    const std::string suffix = "/" + std::string(pathEnd);
    const auto transforms = UIManager::I()->GetComponentsInChildren<Transform>();
    for (const Handle<Transform>& transform : transforms | std::views::reverse) {
        const Handle<SceneObject> object = transform->GetSceneObject();
        if (object->Path().ends_with(suffix) && IsInView(*object))
            return object;
    }
    return nullptr;
}

std::string TextOfUI(std::string_view pathEnd) {
    const Handle<SceneObject> object = FindUI(pathEnd);
    const Handle<Text> label = object ? object->GetComponentInChildren<Text>() : nullptr;
    return label ? label->GetText() : std::string();
}

} // namespace Testing
