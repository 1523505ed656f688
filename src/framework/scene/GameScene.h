#pragma once

#include "engine/scene/Component.h"
#include "framework/scene/SceneEvents.h"

namespace Nivora::SceneManagement {

class GameSceneManagerBase;

/// A screen on the scene stack. The manager creates it as a component of its own scene object, and destroys it when
/// it is changed or completed. It answers events through the handlers of its registration: see VELK_SCENE_EVENT.
class GameScene : public Component {
public:
    void Initialize(Handle<GameSceneManagerBase> manager, Value param);

    const Handle<GameSceneManagerBase>& Manager() const { return m_Manager; }
    /// What the push or change that created the scene passed.
    const Value& Param() const { return m_Param; }
    virtual const TypeInfo& GetParamType() const { return TypeOf<Value>(); }

    /// Pushes a new scene over the whole stack, wherever this one is in it.
    void Push(const TypeInfo& type, Value param = {});
    template <std::derived_from<GameScene> T>
    void Push(Value param = {}) {
        Push(TypeOf<T>(), std::move(param));
    }

    /// Replaces this scene and those above it by a new one.
    void Change(const TypeInfo& type, Value param = {});
    template <std::derived_from<GameScene> T>
    void Change(Value param = {}) {
        Change(TypeOf<T>(), std::move(param));
    }

    /// Ends this scene and those above it. The event, if there is one, then goes to the scenes below.
    void Complete(const Value& eventValue = {}, Value param = {});

protected:
    /// Started as soon as the scene exists, with the scene that was on top. The transition does not wait for it.
    virtual Routine OnPrepare(Handle<GameScene> /*previousScene*/) { return {}; }

    virtual void OnStartCreateScene() {}
    virtual Routine OnCreateScene() { return {}; }
    /// After the transition components have finished too.
    virtual void OnCompleteCreateScene() {}

    virtual void OnStartPauseScene() {}
    virtual Routine OnPauseScene() { return {}; }
    virtual void OnCompletePauseScene() {}

    virtual void OnStartResumeScene() {}
    virtual Routine OnResumeScene() { return {}; }
    virtual void OnCompleteResumeScene() {}

    virtual void OnStartDestroyScene() {}
    virtual Routine OnDestroyScene() { return {}; }
    virtual void OnCompleteDestroyScene() {}

private:
    friend class GameSceneManagerBase;

    Handle<GameSceneManagerBase> m_Manager;
    Value m_Param;
};

} // namespace Nivora::SceneManagement
