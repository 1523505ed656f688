#include "ingame/questevents/QuestEventBase.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/quests/QuestModel.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/home/HomeTopScene.h"

namespace Velk {
namespace {

Ptr<InGamePopupUIController> Popups() {
    return InGameManager::IsValid() && InGameManager::I()->UI() ? InGameManager::I()->UI()->PopupUIController()
                                                                : nullptr;
}

} // namespace

void QuestEventBase::CompleteEvent() {
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->CompleteEvent(Ptr<QuestEventBase>(this));
}

bool QuestEventBase::IsTalkStart() {
    if (!InGameManager::IsValid() || !InGameManager::I()->IsPlayState())
        return false;
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (fade && !fade->IsFadeOutKeep() && fade->FadeAlpha() != 0)
        return false;
    const auto scenes = AppGameSceneManager::I();
    const auto top = scenes ? scenes->PeekScene() : nullptr;
    if (!top || (!top.As<InGameScene>() && !top.As<HomeTopScene>()))
        return false;
    const auto popups = Popups();
    if (popups && (popups->IsShowMapName() || popups->IsShowQuestPopup()))
        return false;
    return !scenes->IsBusy();
}

Routine QuestEventBase::WaitShowPossible() {
    co_await WaitUntil([] { return Popups() && Popups()->IsSetupUI(); });
    co_await WaitWhile([] { return Popups() && Popups()->IsShowCutInMessage(); });
    co_await WaitUntil([] { return IsTalkStart(); });
}

void QuestEventBase::StartTalkCutIn(int64_t questTalkEpisodeId) const {
    if (questTalkEpisodeId == 0 || !QuestManager::IsValid())
        return;
    const Ptr<QuestEpisodeModel> episode = QuestManager::I()->GetEpisodeModel(questTalkEpisodeId);
    if (episode && episode->Type == QuestEpisodeType::TalkInQuest)
        StartTalkCutIn(episode, {});
}

void QuestEventBase::StartTalkCutIn(const Ptr<QuestEpisodeModel>& episode, Action<> onComplete) {
    const Ptr<InGamePopupUIController> popups = Popups();
    std::vector<Ptr<QuestTalkModel>> talks;
    if (episode) {
        for (const auto& talk : episode->QuestTalks) {
            if (talk && talk->CharacterId != 0)
                talks.push_back(talk);
        }
    }
    // The completion goes with the last message that is actually shown, and comes at once when none is.
    if (!popups || talks.empty()) {
        onComplete();
        return;
    }
    for (std::size_t index = 0; index < talks.size(); ++index) {
        const QuestTalkModel& talk = *talks[index];
        popups->AddTalkMessage(talk.CharacterIconId, talk.FaceIconType, talk.Name, talk.Text,
                               index + 1 == talks.size() ? onComplete : Action<>(), false);
    }
}

Routine QuestEventBase::DoStartTalkCutIn(int64_t questTalkEpisodeId) {
    co_await WaitUntil([] { return Popups() && Popups()->IsSetupUI(); });
    StartTalkCutIn(questTalkEpisodeId);
}

} // namespace Velk
