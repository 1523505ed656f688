#pragma once

#include "engine/core/Action.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

class Character;

/// What a screen wants shown in a UI model renderer, and whether it is loading.
class UIModelRenderData final : public Object {
public:
    VELK_MEMBER_ENUM(State, Idling = 0, Loading = 1);

    const Ptr<Object>& RenderData() const { return m_RenderingDataModel; }
    /// Raises `OnModelChange`, also for the record already held.
    void SetRenderData(Ptr<Object> record);
    const Ptr<Object>& GetRenderingModel() const { return m_RenderingDataModel; }
    State GetState() const { return m_State; }
    bool CanLoad() const { return m_State == State::Idling; }

    void OnLoadStart();
    void OnLoadComplete(const Handle<Character>& character);
    void OnLoadComplete(const Handle<SceneObject>& sceneObject);

    Action<Ptr<UIModelRenderData>> OnModelChange;
    Action<State> OnStateChange;
    Action<Handle<Character>> OnLoadCompleteCharacter;
    Action<Handle<SceneObject>> OnLoadCompleteSceneObject;

private:
    void ChangeState(State state);

    State m_State = State::Idling;
    Ptr<Object> m_RenderingDataModel;
};

} // namespace Velk
