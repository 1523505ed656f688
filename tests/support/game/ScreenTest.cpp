#include "support/game/ScreenTest.h"

#include "app/systemui/locks/UIInputBlockingLayer.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "net/store/SaveData.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/services/NetworkTest.h"
#include "support/services/Texts.h"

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

/// Neither faded out nor on a root canvas that is switched off. A nested canvas that is off only draws with its parent.
bool IsLabelInView(const Text& label) {
    return !label.GetText().empty() && label.IsActiveAndEnabled() && IsInView(*label.GetSceneObject());
}

} // namespace

void StartScreens(Multilingual::Language language) {
    LoadTexts(language);
    // The client's first start saves the language it shows before any request goes out, so that the server answers
    // in it; the texts' language stands for the device's here.
    if (SaveData::GetInt(SaveData::Key::Language, {}, -1) < 0)
        SaveData::SetInt(SaveData::Key::Language, {}, static_cast<int>(language));
    SceneObject::Create("Main")->AddComponent<BootlessSceneManager>();
    Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/System/UIManager")));
    RunFrames(2);
}

void SettleScreens() {
    // A transition may wait for an answer, which a busy machine's server may be slow to give: while a request is on its
    // way, virtual time keeps to real time, so that the client's time-outs mean what they say.
    EXPECT_TRUE(RunUntilWithNetwork([] { return !AppGameSceneManager::I()->IsBusy(); })) << "A transition never ended";
    RunSeconds(UIInputBlockingLayer::DispatchWait + 0.05);
}

void SettleScreensAndNetwork() {
    EXPECT_TRUE(RunUntilInRealTime([] {
        SettleNetwork();
        SettleScreens();
        return !AppGameSceneManager::I()->IsBusy();
    }));
    SettleScreens();
}

Handle<AppGameScene> TopScreen() {
    return AppGameSceneManager::I()->PeekScene().As<AppGameScene>();
}

bool IsInView(const SceneObject& object) {
    const std::vector<Handle<Canvas>> canvases = object.GetComponentsInParent<Canvas>();
    return std::ranges::none_of(object.GetComponentsInParent<CanvasGroup>(),
                                [](const Handle<CanvasGroup>& group) { return group->Alpha() == 0; }) &&
           (canvases.empty() || canvases.back()->IsEnabled());
}

Handle<SceneObject> FindUI(std::string_view pathEnd) {
    if (!UIManager::I())
        return nullptr;
    const std::string suffix = "/" + std::string(pathEnd);
    const auto transforms = UIManager::I()->GetComponentsInChildren<Transform>();
    for (const Handle<Transform>& transform : transforms | std::views::reverse) {
        const Handle<SceneObject> object = transform->GetSceneObject();
        if (object->Path().ends_with(suffix) && IsInView(*object))
            return object;
    }
    return nullptr;
}

std::vector<Handle<SceneObject>> FindAllUI(std::string_view pathEnd) {
    std::vector<Handle<SceneObject>> found;
    if (!UIManager::I())
        return found;
    const std::string suffix = "/" + std::string(pathEnd);
    for (const Handle<Transform>& transform : UIManager::I()->GetComponentsInChildren<Transform>()) {
        const Handle<SceneObject> object = transform->GetSceneObject();
        if (object->Path().ends_with(suffix) && IsInView(*object))
            found.push_back(object);
    }
    return found;
}

std::string FirstOverlapInStack(const std::vector<std::string>& pathEnds) {
    for (std::size_t below = 1; below < pathEnds.size(); ++below) {
        const Handle<SceneObject> upper = FindUI(pathEnds[below - 1]);
        const Handle<SceneObject> lower = FindUI(pathEnds[below]);
        if (!upper || !lower)
            return (upper ? pathEnds[below] : pathEnds[below - 1]) + " is not in view";
        // y grows upwards: the upper one's bottom edge must not lie below the lower one's top edge.
        if (ScreenPointOf(upper, {0.5f, 0}).y < ScreenPointOf(lower, {0.5f, 1}).y)
            return pathEnds[below - 1] + " reaches into " + pathEnds[below];
    }
    return {};
}

std::string TextOfUI(std::string_view pathEnd) {
    const Handle<SceneObject> object = FindUI(pathEnd);
    const Handle<Text> label = object ? object->GetComponentInChildren<Text>() : nullptr;
    return label ? label->GetText() : std::string();
}

std::vector<Handle<Text>> LabelsInView() {
    if (!UIManager::I())
        return {};
    std::vector<Handle<Text>> labels = UIManager::I()->GetComponentsInChildren<Text>();
    std::erase_if(labels, [](const Handle<Text>& label) { return !IsLabelInView(*label); });
    return labels;
}

Handle<Text> FindUIText(std::string_view text) {
    if (!UIManager::I())
        return nullptr;
    // The text first: whether a label is in view takes far longer to tell, and journeys ask every frame.
    const std::vector<Handle<Text>> labels = UIManager::I()->GetComponentsInChildren<Text>();
    for (const auto says :
         {+[](const std::string& label, std::string_view text) { return label == text; },
          +[](const std::string& label, std::string_view text) { return label.find(text) != std::string::npos; }}) {
        for (const Handle<Text>& label : labels | std::views::reverse) {
            if (says(label->GetText(), text) && IsLabelInView(*label))
                return label;
        }
    }
    return nullptr;
}

} // namespace Testing
