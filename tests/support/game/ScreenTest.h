#pragma once

#include "app/scenes/AppGameSceneManager.h"
#include "app/scenes/UIScene.h"
#include "app/systemui/UIManager.h"
#include "text/TextHolder.h"

#include <gtest/gtest.h>

namespace Engine {
class Text;
}

namespace Testing {

/// Starts the texts, the UI manager and the client's scene stack, with an empty scene in place of the boot.
void StartScreens(Multilingual::Language language = Multilingual::Language::English);

/// Runs frames until no transition is under way and the top screen takes taps, also beside its UI.
void SettleScreens();

/// Runs in real time until the requests on their way are answered and no transition is under way, then lets the top
/// screen settle.
void SettleScreensAndNetwork();

/// Pushes a screen, and lets it settle.
template <class TScene>
Engine::Handle<TScene> PushScreen(Engine::Value parameter = {}) {
    const Engine::Handle<TScene> screen = Velk::AppGameSceneManager::I()->Push<TScene>(std::move(parameter));
    SettleScreens();
    return screen;
}

Engine::Handle<Velk::AppGameScene> TopScreen();

/// Whether a player could see the object: no group it lies in is faded out to alpha 0 and its outermost canvas, if it
/// has one, draws. An object outside any canvas, such as a model in the world, is in view.
bool IsInView(const Engine::SceneObject& object);

/// The topmost active UI object whose path ends so, such as "Buttons/Ok"; none if there is none in view.
Engine::Handle<Engine::SceneObject> FindUI(std::string_view pathEnd);
/// Every UI object in view whose path ends so, in the order of the hierarchy: a list's rows top to bottom.
std::vector<Engine::Handle<Engine::SceneObject>> FindAllUI(std::string_view pathEnd);

/// Of UI objects in view that should stand one under the other, top first, the first that reaches down into the
/// next, as "A reaches into B"; empty when none does, and a message when one is not in view.
std::string FirstOverlapInStack(const std::vector<std::string>& pathEnds);

/// What the label on or under that object says; empty if there is none.
std::string TextOfUI(std::string_view pathEnd);

/// The labels in view, from the bottom up; none before the UI manager exists.
std::vector<Engine::Handle<Engine::Text>> LabelsInView();

/// The topmost label in view that says exactly this, or else the topmost that contains it.
Engine::Handle<Engine::Text> FindUIText(std::string_view text);

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { StartScreens(); }
};

} // namespace Testing
