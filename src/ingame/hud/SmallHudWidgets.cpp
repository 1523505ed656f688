/*
 * Small parts of the in-game HUD: a menu button that passes on its click and shows a battle mark,
 * a labelled layout anchor, and a drop target. They keep no state beyond their serialized fields
 * and tell others through actions.
 */
#include "ingame/hud/SmallHudWidgets.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/shell/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/widgets/Button.h"
#include "outgame/tutorial/UITutorial.h"

namespace Velk {

VELK_REGISTER(UIInGameMenuButton) {
    VELK_FIELDS(m_FieldMenuButtonObj, m_DungeonMenuButtonObj, m_IsBattleRoot, m_InBattleAnimation, m_FieldMenuButton,
                m_DungeonMenuButton);
    VELK_METHODS(OnClick);
}

VELK_REGISTER(UINode) {
    VELK_FIELDS(m_LabelName);
}

VELK_REGISTER(UIDropHandler) {}

// The menu button

void UIInGameMenuButton::OnClick() {
    // The tutorial step is finished before the listeners run, so whatever they open finds it
    // already done.
    if (GameManager::IsValid())
        if (const Handle<UITutorial> tutorial = GameManager::I()->InGameTutorial())
            tutorial->FinishCurrentStep();
    onClick.Invoke();
}

void UIInGameMenuButton::OnUpdateBattle(bool inBattle) {
    // Nothing plays while the mark's root or one of its parents is inactive, as after ChangeImage.
    if (m_IsBattleRoot && m_IsBattleRoot->IsActiveInHierarchy() && m_InBattleAnimation)
        m_InBattleAnimation->Play(inBattle ? SHOW_INBATTLE : HIDE_INBATTLE);
}

void UIInGameMenuButton::SetEnable(bool enable) {
    for (const Handle<Button>& button : {m_FieldMenuButton, m_DungeonMenuButton})
        if (button) {
            button->SetEnabled(enable);
            button->SetInteractable(enable);
        }
}

void UIInGameMenuButton::ChangeImage(MapType /*mapType*/) {
    // The mark is brought to its hidden state before its root goes inactive, so it does not
    // reappear half shown when the root comes back.
    if (m_InBattleAnimation)
        m_InBattleAnimation->ImmediateEnd(HIDE_INBATTLE);
    for (const Handle<SceneObject>& object : {m_FieldMenuButtonObj, m_DungeonMenuButtonObj, m_IsBattleRoot})
        if (object)
            object->SetActive(false);
}

// Nodes and drops

Handle<RectTransform> UINode::GetRectTransform() const {
    return GetSceneObject()->GetComponent<RectTransform>();
}

void UIDropHandler::OnDrop(PointerEvent& event) {
    // A drop that carries no object is ignored, so listeners never receive an empty one from here.
    if (event.dragObject)
        onDrop.Invoke(event.dragObject);
}

} // namespace Velk
