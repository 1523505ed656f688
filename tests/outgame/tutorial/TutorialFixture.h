#pragma once

#include "app/input/InputManager.h"
#include "app/shell/GameManager.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "support/game/ScreenTest.h"

namespace Testing {

/// The client's screens and a game manager, with tutorial data sets and UI made up for the test.
struct TutorialTest : testing::Test {
    TutorialTest() {
        StartScreens();
        Engine::SceneObject::Create("Game")->AddComponent<Velk::GameManager>();
        Engine::SceneObject::Create("Input")->AddComponent<Velk::InputManager>();
        tutorial = Velk::GameManager::I()->TutorialCtrl();
    }

    /// The data set "UITutorialData/NAME" of these steps, a JSON array of step objects.
    static void AddSet(const std::string& name, std::string_view steps) {
        Engine::Resources::Add("UITutorialData/" + name + ".json",
                               R"({"type": "TutorialHighlightDataSet", "m_DataSet": [{"dataList": ["#steps"]}],
                                   "#steps": {"type": "TutorialHighlightData", "m_HighlightData": )" +
                                   std::string(steps) + "}}");
    }

    /// A layout put under the scene UI's root, as a screen's would be.
    static Engine::Handle<Engine::SceneObject> AddScreen(const std::string& name, std::string_view layout) {
        Engine::Resources::Add("Test/" + name + ".json", layout);
        const Engine::Ptr<Engine::SceneObject> original = Engine::Resources::Load<Engine::SceneObject>("Test/" + name);
        return Engine::Instantiate(Engine::Handle<Engine::SceneObject>(original), Velk::UIManager::I()->SceneUIRoot());
    }

    Engine::Ptr<Velk::TutorialController> tutorial;
};

} // namespace Testing
