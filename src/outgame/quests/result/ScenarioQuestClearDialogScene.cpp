/*
 * Turns a quest's rewards into a list of entries, picks the layout by what the list holds and
 * steps the screen through its states. When the fade-in ends the state becomes Clear, the first
 * next moves on to RewardItems and the second completes the scene. The state and button models are
 * created with the scene and handed to the view model, and this class moves them on. Escape takes
 * a separate way out through UpdateClose, which stays shut until the rewards are reached.
 */
#include "outgame/quests/result/ScenarioQuestClearDialogScene.h"

#include "app/input/pad/UIPadInputController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/stages/QuestResultRecords.h"
#include "outgame/quests/rank/QuestRankUpPopupScene.h"
#include "outgame/quests/result/QuestResultReward.h"

namespace Velk {

VELK_REGISTER(ScenarioQuestClearDialogScene::SceneParam) {}
VELK_REGISTER(ScenarioQuestClearDialogScene) {}

std::vector<Ptr<QuestRewardInfo>> ScenarioQuestClearDialogScene::RewardEntries(const Ptr<QuestRewardModel>& reward) {
    std::vector<Ptr<QuestRewardInfo>> entries;
    // No record gives an empty list, which LayoutFor then answers with the layout for no items.
    if (!reward)
        return entries;
    const auto add = [&entries](const WireArray<Ptr<GeneralItemModel>>& items, bool isFirstClear) {
        for (const Ptr<GeneralItemModel>& item : items) {
            // One entry for each item, with nothing merged: an item in both lists appears twice,
            // once marked as first clear and once not.
            const auto entry = Make<QuestRewardInfo>();
            entry->item = item;
            entry->isFirstClear = isFirstClear;
            entries.push_back(entry);
        }
    };
    add(reward->StageFirstClearRewards, true);
    add(reward->OtherRewards, false);
    return entries;
}

const char* ScenarioQuestClearDialogScene::LayoutFor(const std::vector<Ptr<QuestRewardInfo>>& entries) {
    // Money and experience alone give the layout without items, and one entry of another type is
    // enough for the full one. An entry with a null item does not count.
    const bool hasItem = std::ranges::any_of(entries, [](const Ptr<QuestRewardInfo>& entry) {
        return entry->item && entry->item->Type != GeneralItemType::CharacterExp &&
               entry->item->Type != GeneralItemType::Money;
    });
    return hasItem ? LAYOUT : LAYOUT_NO_ITEM;
}

Routine ScenarioQuestClearDialogScene::OnCreateSceneImpl() {
    const Ptr<SceneParam> param = Param();
    const std::vector<Ptr<QuestRewardInfo>> entries = RewardEntries(param ? param->questRewardModel : nullptr);
    m_LayoutPath = LayoutFor(entries);
    m_Layout = UI()->Load(m_LayoutPath, false, LAYOUT_PRIORITY);
    co_await WaitUntil([this] { return m_Layout->IsLoaded(); });
    // The setting may sit on the layout itself or on one of its children, so both places are
    // searched, in that order.
    Handle<QuestResultRewardSetting> setting = m_Layout->GetComponent<QuestResultRewardSetting>();
    if (!setting && m_Layout->Instance())
        setting = m_Layout->Instance()->GetComponentInChildren<QuestResultRewardSetting>();
    m_ResultViewModel = Manage(Make<QuestResultRewardViewModel>());
    m_ResultViewModel->onNext.Add(this, [this] { OnNext(); });
    // Raised before the layout gets its view model, so UpdateClose refuses from then until OnNext
    // reaches the rewards.
    m_IsDirection = true;
    const auto snapshot = Make<QuestResultReward>();
    snapshot->setting = setting;
    snapshot->rewardList = entries;
    m_ResultViewModel->Setup(snapshot, m_StateModel, m_ButtonTypeModel);
    m_Layout->SetViewModel(m_ResultViewModel);
}

void ScenarioQuestClearDialogScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    // The opener hears of the fade's end before the state changes to Clear.
    const Action<> shown{this, [this] {
                             if (const Ptr<SceneParam> param = Param())
                                 param->onFadeIn.Invoke();
                             m_StateModel->Update(QuestResultRewardState::Clear);
                         }};
    // The move to Clear is made only in this action, so without a fade it has to be run directly;
    // otherwise OnNext would never get as far as the rewards.
    if (const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr)
        fade->In(shown, FADE_IN_TIME);
    else
        shown();
}

void ScenarioQuestClearDialogScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    if (const Ptr<SceneParam> param = Param())
        param->onFinish.Invoke();
}

void ScenarioQuestClearDialogScene::OnNext() {
    switch (m_StateModel->GetValue()) {
    case QuestResultRewardState::RewardItems:
        Complete(REQUEST_UPDATE);
        break;
    case QuestResultRewardState::Clear:
        // The button type changes before the state, so whatever reacts to RewardItems already
        // finds the next button chosen.
        m_ButtonTypeModel->Update(QuestResultRewardButtonType::Next);
        m_StateModel->Update(QuestResultRewardState::RewardItems);
        // From here on Escape can close the screen too, with the same result string as the next
        // button.
        m_IsDirection = false;
        // The cursor is set up again now that the next button is there to take it.
        if (const Ptr<UIPadInputController> pad = UIPadInputController::Find())
            pad->InitalizeUIPadInput(*this, Inactive::Skip);
        break;
    // In other states, such as before the fade-in has ended, a tap does nothing.
    default:
        break;
    }
}

bool ScenarioQuestClearDialogScene::UpdateClose() {
    if (m_IsDirection)
        return false;
    Complete(REQUEST_UPDATE);
    return true;
}

// The popup shows the step up to the current rank: at rank 5 it runs from 4 to 5. This screen's
// input is locked before the push and is given back by the popup's onCompleteShow.
void ScenarioQuestClearDialogScene::ShowRankup() {
    const Ptr<SceneParam> param = Param();
    const int32_t rank = param && param->userCurrentQuest ? param->userCurrentQuest->CurrentDifficultyRank() : 0;
    SetUIInteractable(false);
    const auto popup = Make<QuestRankUpPopupScene::Parameter>();
    popup->beforeRank = rank - 1;
    popup->afterRank = rank;
    popup->onCompleteShow = {this, [this] { SetUIInteractable(true); }};
    Push<QuestRankUpPopupScene>(popup);
}

} // namespace Velk
