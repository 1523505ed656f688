/*
 * Keeps the record a screen wants shown and a loading state, and passes changes of either on to
 * listeners.
 */
#include "presentation/uimodel/UIModelRenderData.h"

#include "actors/character/Character.h"

namespace Velk {

void UIModelRenderData::SetRenderData(Ptr<Object> record) {
    m_RenderingDataModel = std::move(record);
    OnModelChange(Ptr<UIModelRenderData>(this));
}

void UIModelRenderData::ChangeState(State state) {
    if (m_State == state)
        return;
    m_State = state;
    OnStateChange(state);
}

void UIModelRenderData::OnLoadStart() {
    ChangeState(State::Loading);
}

// The state returns to `Idling` before the completion is raised, so a listener that checks
// `CanLoad` there may start the next load.
void UIModelRenderData::OnLoadComplete(const Handle<Character>& character) {
    ChangeState(State::Idling);
    OnLoadCompleteCharacter(character);
}

void UIModelRenderData::OnLoadComplete(const Handle<SceneObject>& sceneObject) {
    ChangeState(State::Idling);
    OnLoadCompleteSceneObject(sceneObject);
}

} // namespace Velk
