#pragma once

#include "framework/scene/GameSceneManager.h"
#include "framework/scene/SharedEngineScene.h"

namespace Velk {

/// The engine scenes.
namespace Scenes {

inline constexpr const char* MainSceneName = "Main";
inline constexpr const char* Directory = "App/Scenes/";
inline constexpr const char* BootPath = "App/Scenes/Common";
inline constexpr const char* TitlePath = "App/Scenes/Title";
inline constexpr const char* OpeningPath = "App/Scenes/Opening";
inline constexpr const char* InGamePath = "App/Scenes/InGame";
inline constexpr const char* TownPath = "App/Scenes/Town";
inline constexpr const char* EmptyPath = "App/Scenes/Empty";

VELK_ENUM(Type, None = 0, Title = 1, Opening = 2, InGame = 3, Town = 4, Empty = 5);

} // namespace Scenes

namespace SceneTypeExtension {

std::string GetSceneName(Scenes::Type type);
/// The event that makes a scene of this type the root.
std::string GetSceneChangeEventName(Scenes::Type type);

} // namespace SceneTypeExtension

using AppSharedEngineScene = SceneManagement::SharedEngineScene;

/// The client's one scene stack. Its transitions wait for one another.
class AppGameSceneManager : public SceneManagement::GameSceneManagerBase {
public:
    static Handle<AppGameSceneManager> I() { return GameSceneManagerBase::I().As<AppGameSceneManager>(); }

    bool IsActiveScene(const SceneManagement::GameScene& scene) const { return PeekScene() == &scene; }
    /// Dispatches "ESCAPE", unless a transition is under way or the top screen refuses it.
    void Escape();
    using GameSceneManagerBase::Change;
    void Change(Scenes::Type type);
    void OnChangeDeepLink();
    /// Whether a transition is under way while the screen on top already shows, as a dialog does while it opens or
    /// the screen under a closing one does. Input waits meanwhile, so that a click on what the player sees lands on it
    /// once it takes input.
    bool IsTopScreenArriving() const;

protected:
    void Init() override;
    bool LockTransition() const override { return true; }
    const TypeInfo& GetBootScene() const override;
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Velk
