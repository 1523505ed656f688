#pragma once

#include "app/scenes/AppGameScene.h"
#include "framework/scene/GameSceneManagerComponent.h"

#include <typeindex>

namespace Velk {

class GamePadControllInfo;
class GamePadUIEventDispatcher;
class UIPadInput;

/// A scene-manager component that works the cursor, which it finds in the system UI.
class UIPadInputUser : public SceneManagement::GameSceneManagerComponent {
public:
    using Scene = SceneManagement::GameScene;
    using SceneList = SceneManagement::GameSceneList;

    /// None while its layout is not loaded.
    Handle<UIPadInput> GetUIPadInput();

private:
    Handle<UIPadInput> m_UIPadInput;
};

/// Makes the cursor and the button dispatcher follow the screen on top.
class UIPadInputController : public UIPadInputUser {
public:
    /// None unless one was added to the scene manager.
    static Ptr<UIPadInputController> Find();
    /// The cursor of that controller; none without one, or while its layout is not loaded.
    static Handle<UIPadInput> FindUIPadInput();

    UIPadInputController();

    /// A screen calls it again whenever its controls change.
    void InitalizeUIPadInput(AppGameScene& scene, Inactive scrollViews);
    static Ptr<GamePadControllInfo> GetGamePadControllInfo(const AppGameScene& scene);
    /// Sets the cursor up for the scene, or releases it.
    void PopScene(const Ptr<Scene>& nextScene);
    void RegisterGamePadUI(const Ptr<Scene>& scene);
    void UnregisterGamePadUI(const SceneList& scenes);
    void RegisterUIPadInput();
    void UnRegisterUIPadInput();

    Routine OnFinishPushTransition(Ptr<Scene> nextScene, Ptr<Scene> lastScene) override;
    Routine OnFinishChangeTransition(Ptr<Scene> nextScene, SceneList lastScenes) override;
    Routine OnStartExitTransition(Ptr<Scene> nextScene, SceneList lastScenes) override;

private:
    Handle<GamePadUIEventDispatcher> m_GamePadEventDispatcher;
};

/// While it is locked, hides the cursor in every scene that no lock names. It never shows the cursor again. Add it
/// after the controller, whose set-up shows the cursor.
class UIPadInputGuideLocker : public UIPadInputUser {
public:
    /// Exact classes: a derived one does not count.
    using SceneTypes = std::vector<std::type_index>;

    /// Unlocks when it is disposed or dropped.
    class Handler final : public Object, public IDisposable {
    public:
        Handler(std::string key, Weak<UIPadInputGuideLocker> locker)
            : m_Key(std::move(key)), m_Locker(std::move(locker)) {}
        ~Handler() override { Dispose(); }
        void Dispose() override;

    private:
        std::string m_Key;
        Weak<UIPadInputGuideLocker> m_Locker;
    };

    [[nodiscard]] Ptr<Handler> GetLockHandle(SceneTypes types);
    void Lock(const std::string& key, SceneTypes types) { m_AllowedSceneTypes.try_emplace(key, std::move(types)); }
    void Unlock(const std::string& key) { m_AllowedSceneTypes.erase(key); }
    bool CheckAllowedScenes(const Ptr<Scene>& scene) const;

    Routine OnFinishPushTransition(Ptr<Scene> nextScene, Ptr<Scene>) override { return HideUnlessAllowed(nextScene); }
    Routine OnFinishChangeTransition(Ptr<Scene> nextScene, SceneList) override { return HideUnlessAllowed(nextScene); }
    Routine OnStartExitTransition(Ptr<Scene> nextScene, SceneList) override { return HideUnlessAllowed(nextScene); }

private:
    Routine HideUnlessAllowed(Ptr<Scene> scene);

    std::map<std::string, SceneTypes> m_AllowedSceneTypes;
};

} // namespace Velk
