#pragma once

#include "engine/core/Action.h"
#include "framework/scene/GameScene.h"
#include "framework/scene/GameSceneManagerComponent.h"

namespace Nivora::Logging {

class LogContext;

} // namespace Nivora::Logging

namespace Nivora::SceneManagement {

/// The stack of scenes. A push, change or exit alters the stack at once; its hooks then run as a routine, which ends
/// inside the call unless a hook or the transition lock makes it wait. A hook that throws ends its transition, which
/// is logged and releases the lock.
class GameSceneManagerBase : public Component {
public:
    /// The manager that was created last, if it still exists.
    static Handle<GameSceneManagerBase> I();
    static Logging::LogContext& Log();

    /// Whether a transition holds the lock or waits for it.
    bool IsBusy() const { return m_TransitionLock > 0 || m_WaitingTransitions > 0; }
    /// The scene so many places below the top, or none.
    Handle<GameScene> PeekScene(int depth = 0) const;

    /// Offers an event to the scenes that are on the stack now, from the top down. True if a handler took it.
    bool Dispatch(const Value& eventValue, const Value& param = {});
    /// Runs a callback in the manager's next frame step in which it is not busy; never at once.
    void InvokeAfterTransition(Action<> callback);

    void AddComponent(Ptr<GameSceneManagerComponent> component);
    /// A hook may remove any component, its own too: the others still run at that point.
    void RemoveComponent(const Ptr<GameSceneManagerComponent>& component);
    /// The first transition component that is a T, or none.
    template <class T>
    Ptr<T> GetComponent() const {
        const auto found =
            std::ranges::find_if(m_Components, [](const auto& component) { return component.template Is<T>(); });
        return found != m_Components.end() ? found->template As<T>() : nullptr;
    }

    Handle<GameScene> Push(const TypeInfo& type, Value param = {});
    template <std::derived_from<GameScene> T>
    Handle<T> Push(Value param = {}) {
        return Push(TypeOf<T>(), std::move(param)).template As<T>();
    }

    /// Change and Exit ignore, with a warning, a scene that is no longer on the stack.
    Handle<GameScene> Change(GameScene& source, const TypeInfo& type, Value param = {});
    template <std::derived_from<GameScene> T>
    Handle<T> Change(GameScene& source, Value param = {}) {
        return Change(source, TypeOf<T>(), std::move(param)).template As<T>();
    }
    void Exit(GameScene& scene, const Value& eventValue, Value param);

protected:
    /// Called before the boot scene is pushed; the place to add transition components.
    virtual void Init() {}
    /// Whether transitions wait for one another.
    virtual bool LockTransition() const { return false; }
    virtual const TypeInfo& GetBootScene() const = 0;
    virtual Value GetBootSceneParam() const { return {}; }

    void WhenCreated() override;
    void WhenDestroyed() override;
    void UpdateStep() override;

private:
    Ptr<GameScene> Prepare(const TypeInfo& type, Value param);
    bool CheckIsOnStack(const GameScene& scene) const;
    GameSceneList PopChildren(const GameScene& scene);
    Ptr<GameScene> Top() const;

    Routine PushTransition(Ptr<GameScene> nextScene, Ptr<GameScene> lastScene);
    Routine ChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes);
    Routine ExitTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes, std::string eventName, Value param);
    Routine WaitForTransitionLock();
    template <class... Args>
    Routine RunComponents(Routine (GameSceneManagerComponent::*hook)(Args...), Args... args);
    static Routine DestroyScenes(GameSceneList scenes);

    /// Bottom first.
    GameSceneList m_Scenes;
    GameSceneManagerComponentCollection m_Components;
    int m_TransitionLock = 0;
    int m_WaitingTransitions = 0;
    std::deque<Action<>> m_TransitionCallbacks;
    Handlers m_Handlers;
    /// Copies of the stack that dispatches walk, kept with their room, one for each dispatch under way.
    std::vector<GameSceneList> m_SpareDispatchLists;
};

/// A scene manager that starts with a BootScene.
template <class BootScene>
class GameSceneManager : public GameSceneManagerBase {
protected:
    const TypeInfo& GetBootScene() const override { return TypeOf<BootScene>(); }
};

} // namespace Nivora::SceneManagement
