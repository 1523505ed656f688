#include "outgame/quests/enter/QuestEnterScene.h"

#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/quests/QuestModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestStageRecords.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/api/ApiError.h"
#include "outgame/farm/MountMonsterExpUpdater.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/quests/freewalk/FreeWalkPointConfirm.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(QuestEnterScene) {
    VELK_SCENE_EVENT(QuestManager::QUEST_ENTER_NOTIFICATION_ERROR, OnQuestEnterNotificationError);
}

namespace {

Ptr<MyUser> Me() {
    return UserManager::IsValid() ? UserManager::I()->My() : nullptr;
}

} // namespace

void QuestEnterScene::LoadParties() {
    const std::string userId = Me() ? std::string(Me()->UserId()) : std::string();
    m_Party.clear();
    for (const auto& party : Database::I().UserParties().All()) {
        if (party->UserId == userId && party->No > 0)
            m_Party.push_back(party);
    }
    std::ranges::stable_sort(m_Party, {}, &UserPartyModel::No);
}

Routine QuestEnterScene::OnCreateSceneImpl() {
    // The party selection of a shown screen is not part of this client yet: every opener enters at once.
    LoadParties();
    if (CharacterManager::IsValid()) {
        if (const Ptr<PlayerUnit> current = CharacterManager::I()->CurrentPlayerUnit();
            current && current->UserPartyUnit)
            m_FirstLeaderCharacter = current->UserPartyUnit->UserCharacter();
    }
    co_return;
}

void QuestEnterScene::OnCompleteCreateScene() {
    OnEnter(Me() ? Me()->GetCurrentPartyNo() : 1);
}

Ptr<UserPartyModel> QuestEnterScene::PartyOf(int32_t partyNo) const {
    const auto found = std::ranges::find(m_Party, partyNo, &UserPartyModel::No);
    if (found != m_Party.end())
        return *found;
    return m_Party.empty() ? nullptr : m_Party.front();
}

bool QuestEnterScene::IsChangedLeaderCharacter(int32_t partyNo) const {
    if (!m_FirstLeaderCharacter)
        return true;
    const Ptr<UserPartyModel> party = PartyOf(partyNo);
    const Ptr<UserPartyUnitModel> leader = party ? party->GetPartyUnitByNo(1) : nullptr;
    return !leader || leader->UserCharacterId != m_FirstLeaderCharacter->UserCharacterId;
}

void QuestEnterScene::OnEnter(int32_t partyNo) {
    const Ptr<FreeWalkParameter> freeWalk = Param().As<FreeWalkParameter>();
    if (!freeWalk || !freeWalk->Quest) {
        Enter(partyNo, nullptr);
        return;
    }
    const Ptr<FreeWalkQuestCostModel>& cost = freeWalk->Quest->Cost;
    const int32_t enterCost = cost && cost->Type == FreeWalkQuestCostType::Enter ? cost->FreeWalkPoint : 0;
    const int32_t owned = OwnedFreeWalkPoint();
    Ptr<FreeWalkQuestConfirmBoostDialogParameter> confirm;
    if (const Ptr<FreeWalkQuestBoostModel> boost = freeWalk->Boost) {
        confirm = FreeWalkQuestConfirmBoostDialogParameter::BoostConfirm(
            boost->RequiredTotalFreeWalkPoint + enterCost, owned,
            {this, [this, partyNo, boost] { Enter(partyNo, boost); }});
    } else if (cost && cost->Type == FreeWalkQuestCostType::Enter) {
        confirm = FreeWalkQuestConfirmBoostDialogParameter::Confirm(
            enterCost, owned, {this, [this, partyNo] { Enter(partyNo, nullptr); }});
    }
    if (!confirm) {
        Enter(partyNo, nullptr);
        return;
    }
    if (IsActive())
        Push<FreeWalkQuestConfirmBoostDialogScene>(Value(confirm));
}

void QuestEnterScene::Enter(int32_t partyNo, Ptr<FreeWalkQuestBoostModel> boost) {
    if (std::exchange(m_IsEntering, true))
        return;
    if (UIManager::IsValid())
        m_LockHandle = Manage(UIManager::I()->HandleLock());
    StartRoutine(EnterRoutine(partyNo, std::move(boost)));
}

std::pair<int32_t, Ptr<QuestEnterOptionModel>> QuestEnterScene::QuestToEnter(
    const Ptr<FreeWalkQuestBoostModel>& boost) const {
    const Ptr<ParameterBase> param = Param();
    if (const auto quest = param.As<Parameter>(); quest && quest->Quest)
        return {quest->Quest->QuestId, nullptr};
    if (const auto ranking = param.As<RankingQuestParameter>(); ranking && ranking->Quest) {
        const auto option = Make<QuestEnterOptionModel>();
        option->RankingQuestScheduleId = ranking->ScheduleId;
        return {ranking->Quest->QuestId, option};
    }
    const auto freeWalk = param.As<FreeWalkParameter>();
    if (!freeWalk || !freeWalk->Quest)
        return {0, nullptr};
    const auto option = Make<QuestEnterOptionModel>();
    option->StartWarpId = freeWalk->WarpId;
    option->FreeWalkQuestBoost = boost;
    const Ptr<FreeWalkQuestCostModel>& cost = freeWalk->Quest->Cost;
    option->RequiredEnterFreeWalkPoint = cost && cost->Type == FreeWalkQuestCostType::Enter ? cost->FreeWalkPoint : 0;
    return {freeWalk->Quest->QuestId, option};
}

Routine QuestEnterScene::EnterRoutine(int32_t partyNo, Ptr<FreeWalkQuestBoostModel> boost) {
    SoundManager::PlaySE(ENTER_SOUND_ID);
    const Ptr<ParameterBase> param = Param();
    if (param && param->DoFade && UIManager::IsValid() && UIManager::I()->Fade()) {
        m_IsFading = true;
        UIManager::I()->Fade()->Out(UIFade::FadeOutColor, {this, [this] { m_IsFading = false; }}, ENTER_FADE_TIME);
    }
    if (IsChangedLeaderCharacter(partyNo)) {
        if (const Ptr<UserPartyModel> party = PartyOf(partyNo))
            co_await PartyEditScene::LoadParty(party->PartyUnitModelList());
    }
    co_await MountMonsterExpUpdater::I().RequestUpdate(true);
    co_await WaitWhile([this] { return m_IsFading; });

    const auto [questId, option] = QuestToEnter(boost);
    if (questId == 0 || !QuestManager::IsValid()) {
        VELK_LOG_ERROR(VelkLog::UI(), "The quest enter screen has no quest to enter");
        co_return;
    }
    QuestManager::I()->StartQuest(questId, {this, [this] { OnEnterApiComplete(); }}, false, false, option);
    SoundManager::StopFIeldSoundCurrent(FIELD_MUSIC_FADE_TIME);
}

void QuestEnterScene::ShowRefusal(const Value& error) {
    const Ptr<Net::ApiError> apiError = error.Is<Ptr<Net::ApiError>>() ? error.As<Ptr<Net::ApiError>>() : nullptr;
    CommonDialogParam::Ok(TextHolder::ErrorTxt(TextIdError::ErrorTitle), apiError ? std::string(apiError->Message) : "",
                          TextHolder::ButtonTxt(TextIdButton::OK))
        ->Show();
}

bool QuestEnterScene::ShowIfUnavailable(const QuestModel& quest) {
    if (quest.IsAvailable(true))
        return false;
    const TextIdSystem text = quest.IsLocked()       ? TextIdSystem::LockedQuestAlert
                              : quest.IsResetQuest() ? TextIdSystem::UnavailableLimitQuestDialog
                                                     : TextIdSystem::UnAvailableQuestAlert;
    CommonDialogParam::Ok("", TextHolder::SystemTxt(text))->Show();
    return true;
}

bool QuestEnterScene::OnQuestEnterNotificationError() {
    m_IsEnterRefused = true;
    // The screen that opened this one shows the message.
    return false;
}

void QuestEnterScene::OnEnterApiComplete() {
    if (m_LockHandle)
        std::exchange(m_LockHandle, nullptr)->Dispose();
    const Ptr<ParameterBase> param = Param();
    if (m_IsEnterRefused && param && param->DoFade && UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->In({}, ENTER_FADE_TIME);
    if (param && param->onEnter)
        param->onEnter();
}

} // namespace Velk
