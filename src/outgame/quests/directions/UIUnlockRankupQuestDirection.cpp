#include "outgame/quests/directions/UIUnlockRankupQuestDirection.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "outgame/quests/directions/QuestUnlockRankupQuestScene.h"
#include "outgame/quests/freewalk/FreeWalkBoostViewModels.h"
#include "outgame/quests/freewalk/FreeWalkQuestSelectViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(UIUnlockRankupQuestDirection) {
    VELK_FIELDS(m_AnimationController, m_Button, m_TextObject, m_HideAnimationDuration, m_BgAnimationController,
                m_FreeWalkQuestUnlockText);
}

bool UIUnlockRankupQuestDirection::IsActiveTapScreen() const {
    return m_Button && m_Button->GetSceneObject()->IsActiveSelf();
}

void UIUnlockRankupQuestDirection::Play(const std::vector<Ptr<FreeWalkQuestItemViewModel>>& items) {
    if (m_BgAnimationController)
        m_BgAnimationController->Play(FADE_IN_BG);
    std::vector<Ptr<FreeWalkQuestItemViewModel>> framed;
    std::vector<std::string> names;
    for (const Ptr<FreeWalkQuestItemViewModel>& item : items) {
        if (!item)
            continue;
        names.push_back(item->QuestName());
        if (item->GetTransform())
            framed.push_back(item);
    }
    // The items are only touched once the player has tapped.
    m_QuestFrameDirection = {this, [framed] {
                                 for (const Ptr<FreeWalkQuestItemViewModel>& item : framed) {
                                     item->SetLocked(false);
                                     item->PlayAnimation(ITEM_UNLOCK);
                                 }
                             }};
    if (m_Button)
        m_Button->onClick.Clear();
    ShowTapTarget(false);
    StartRoutine(BeltSequence(std::move(names)));
}

Routine UIUnlockRankupQuestDirection::BeltSequence(std::vector<std::string> names) {
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (m_FreeWalkQuestUnlockText)
            m_FreeWalkQuestUnlockText->SetText(
                Format(TextHolder::SystemTxt(TextIdSystem::StageReleased), names[index]));
        if (!m_AnimationController)
            continue;
        co_await m_AnimationController->Play(SHOW, 0, 1);
        if (index + 1 < names.size())
            co_await m_AnimationController->Play(HIDE, 0, 1);
    }
    ListenToTap();
}

void UIUnlockRankupQuestDirection::ListenToTap() {
    ShowTapTarget(true);
    if (!m_Button) {
        OnScreenTap();
        return;
    }
    m_Button->SetInteractable(true);
    m_Button->onClick.Add(this, &UIUnlockRankupQuestDirection::OnScreenTap);
}

void UIUnlockRankupQuestDirection::OnScreenTap() {
    if (m_Button) {
        m_Button->onClick.Clear();
        m_Button->SetInteractable(false);
    }
    ShowTapTarget(false);
    StartRoutine(TapSequence());
}

Routine UIUnlockRankupQuestDirection::TapSequence() {
    if (m_AnimationController)
        m_AnimationController->Play(HIDE, 0, 1);
    m_QuestFrameDirection.Invoke();
    if (m_BgAnimationController)
        m_BgAnimationController->Play(FADE_OUT_BG);
    co_await WaitSeconds(m_HideAnimationDuration);
    while (m_BgAnimationController && m_BgAnimationController->IsPlaying(FADE_OUT_BG))
        co_await NextFrame();
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(Value(QuestUnlockRankupQuestScene::Event::Complete));
}

void UIUnlockRankupQuestDirection::ShowTapTarget(bool show) const {
    if (m_TextObject)
        m_TextObject->SetActive(show);
    if (m_Button)
        m_Button->GetSceneObject()->SetActive(show);
}

} // namespace Velk
