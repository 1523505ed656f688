/*
 * Lets the player collect ground items and eggs. A setting receives its model and hands itself to
 * its object, which creates a trigger area and shows a button when the local player enters it.
 * ExecuteAction then takes the object once, guarded by m_IsOpen. An egg announces its rewards at
 * that moment; a pick-up waits for the button's touch animation, announces them, and is then
 * destroyed or hidden behind a timer. When the timer ends, a server request supplies new rewards
 * and the same object is shown again.
 */
#include "ingame/gimmicks/items/CollectGimmicks.h"

#include "actors/character/Character.h"
#include "actors/movement/ObjectInteraction.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickTriggerAreas.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/minimap/MapIconInfo.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "net/session/NetworkManager.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {
namespace {

// A null reward is skipped, and nothing is announced when the in-game manager or its item
// controller is absent, so callers can pass list entries unchecked.
void Announce(const Ptr<GeneralItemModel>& reward) {
    if (reward && InGameManager::IsValid() && InGameManager::I()->GetItemGetController())
        InGameManager::I()->GetItemGetController()->AddGetItem({reward, reward->Count, false});
}

// True when the current stage is cleared by gathering and at least one reward is among the wanted
// items. Type and Id must both match: a reward with the wanted Id 7 but another Type does not
// count. Amounts are not compared.
bool IsGatheredByQuest(const std::vector<Ptr<GeneralItemModel>>& rewards) {
    if (!QuestManager::IsValid() || !QuestManager::I()->QuestStage())
        return false;
    const Ptr<QuestStageModel>& stage = QuestManager::I()->QuestStage();
    if (stage->ClearAction != QuestClearAction::GatheringItems || !stage->ClearActionDetail)
        return false;
    for (const Ptr<GeneralItemModel>& reward : rewards) {
        for (const Ptr<GeneralItemModel>& wanted : stage->ClearActionDetail->GeneralItems) {
            if (reward && wanted && reward->Type == wanted->Type && reward->Id == wanted->Id)
                return true;
        }
    }
    return false;
}

} // namespace

VELK_REGISTER(PickupGimmickSetting) {
    VELK_FIELDS(m_GimmickObject);
}
VELK_REGISTER(EggGimmickSetting) {
    VELK_FIELDS(m_EggGimmickObject);
}
VELK_REGISTER(RandomPickupGimmickSetting) {}
VELK_REGISTER(RandomTreasureBoxGimmickSetting) {}
VELK_REGISTER(RandomEggGimmickSetting) {}
VELK_REGISTER(CollectGimmickObject) {
    VELK_FIELDS(m_ShowPickupIconRange, m_TriggerAreaPrefab);
}
VELK_REGISTER(PickupGimmickObject) {
    VELK_FIELDS(m_PickupEffectName, m_PickupQuestTargetEffectName);
}
VELK_REGISTER(EggGimmickObject) {
    VELK_FIELDS(m_StaticEffect);
}

// The base call comes first, because the object reads the setting's `Param()` as soon as it is
// handed over.
void PickupGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    GimmickSettingOf::SetGimmickModel(model);
    if (m_GimmickObject)
        m_GimmickObject->SetGimmickSetting(this);
}

// Same order as for the pick-up: the egg object looks at `Param()->Rewards` during the hand-over.
void EggGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    GimmickSettingOf::SetGimmickModel(model);
    if (m_EggGimmickObject)
        m_EggGimmickObject->SetGimmickSetting(this);
}

uint64_t CollectGimmickObject::GimmickId() const {
    return Id();
}

// `m_IsOpen` keeps an item from being offered again between the tap and its removal, while it is
// still in the scene playing its button animation.
bool CollectGimmickObject::IsTakeable(const Handle<Character>& character) const {
    return HasSetting() && !m_IsOpen && character &&
           character->CharacterType() == CharacterParameter::CharacterType::Player && IsInFrontOfCamera();
}

void CollectGimmickObject::Dispatch(const Value& event, const Value& argument) const {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, argument);
}

void CollectGimmickObject::CreateTriggerArea() {
    if (!m_TriggerAreaPrefab)
        return;
    // The area is placed under this object's parent, beside it and not below it. Deactivating this
    // object therefore leaves the area active, and the repop code has to switch both.
    const Handle<SceneObject> area = Instantiate(m_TriggerAreaPrefab.Get(), GetTransform()->Parent());
    m_TriggerArea = area->GetComponent<GimmickExtraTriggerArea>();
    if (!m_TriggerArea)
        return;
    m_TriggerArea->Setup(GetTransform()->Position(), m_ShowPickupIconRange);
    m_TriggerArea->OnEnter.Add(this, &CollectGimmickObject::OnEnter);
    m_TriggerArea->OnExit.Add(this, &CollectGimmickObject::OnExit);
}

// May be called repeatedly: the handle is emptied at the end, so a second call, such as the one
// from `WhenDestroyed` after `DestroyOrRepop`, returns at once.
void CollectGimmickObject::ReleaseTriggerArea() {
    if (!m_TriggerArea)
        return;
    m_TriggerArea->OnEnter.Remove(this, &CollectGimmickObject::OnEnter);
    m_TriggerArea->OnExit.Remove(this, &CollectGimmickObject::OnExit);
    m_TriggerArea = nullptr;
}

bool CollectGimmickObject::IsPlayer(const Handle<Collider>& collider, bool requirePlay) {
    // Only entering asks for the play state. Leaving passes false, so a player who walks out after
    // play has stopped still has the button hidden.
    if (requirePlay && (!InGameManager::IsValid() || !InGameManager::I()->IsPlayState()))
        return false;
    if (!collider || collider->GetSceneObject()->Layer() != LayerDefine::Player)
        return false;
    // The collider can sit on a child of the character, so the parents are searched, inactive ones
    // included.
    const Handle<Character> character = collider->GetComponentInParent<Character>(Inactive::Include);
    // Only a parameter that says remote rules a character out; one without a parameter passes as
    // local.
    return character && !(character->Parameter() && character->Parameter()->IsRemote) &&
           character->CharacterType() == CharacterParameter::CharacterType::Player &&
           character->HasModule<ObjectInteraction>();
}

void CollectGimmickObject::OnEnter(const Handle<Collider>& collider) {
    if (IsPlayer(collider, true))
        OnPlayerEnter();
}

void CollectGimmickObject::OnExit(const Handle<Collider>& collider) {
    if (IsPlayer(collider, false))
        OnPlayerExit();
}

// The button is addressed by the gimmick id alone, the same id that `OnPlayerEnter` gave to its
// info.
void CollectGimmickObject::OnPlayerExit() {
    Dispatch(InGameScene::PickupEvent::HidePickupButtonPop, GimmickId());
}

void PickupGimmickObject::SetGimmickSetting(const Handle<PickupGimmickSetting>& setting) {
    if (!setting)
        return;
    m_GimmickSetting = setting;
    // The object keeps its own list because `Repop` replaces it with the server's rewards, while
    // the setting's list stays as it was.
    m_Rewards.assign(setting->Param()->Rewards.begin(), setting->Param()->Rewards.end());
    // Created before the rewards are checked, so that `DestroyOrRepop` finds the area and can
    // release or hide it together with an item that has nothing to give.
    CreateTriggerArea();
    if (m_Rewards.empty())
        DestroyOrRepop();
    else
        Initialize();
}

// Runs at the first placement and after each return, since new rewards can change whether the
// quest wants the item and so which effect plays.
void PickupGimmickObject::Initialize() {
    m_IsQuestTarget = IsGatheredByQuest(m_Rewards);
    const std::string& name = m_IsQuestTarget ? m_PickupQuestTargetEffectName : m_PickupEffectName;
    if (name.empty() || !EffectManager::IsValid())
        return;
    // The effect starts only in the load callback. The name is captured as a copy, and the manager
    // is tested again because it may be gone by then.
    EffectManager::I()->LoadEffect(name, {this, [this, name](const Ptr<EffectManager::EffectHolder>&) {
                                              if (!EffectManager::IsValid())
                                                  return;
                                              m_EffectHandler =
                                                  EffectManager::I()->Play(EffectManager::NameToHash(name),
                                                                           GetTransform()->Position() + EFFECT_OFFSET,
                                                                           GetTransform()->Rotation());
                                          }});
}

void PickupGimmickObject::OnPlayerEnter() {
    m_ButtonPopInfo = Make<GimmickButtonPopInfo>(GimmickId(), GetTransform());
    if (m_IsQuestTarget) {
        m_ButtonPopInfo->type = GimmickPopType::CollectQuest;
        // The icon is added on the first entry and kept when the player leaves. The null test
        // stops further entries from adding more, and `ClearQuestTargetIcon` makes room for a new
        // one.
        if (!m_QuestTargetIcon && UIManager::IsValid() && UIManager::I()->MiniMap)
            m_QuestTargetIcon =
                UIManager::I()->MiniMap->AddStaticIcon("", MapIconType::QuestTarget, GetTransform()->Position(), true);
    } else {
        m_ButtonPopInfo->type = GimmickPopType::Collect;
    }
    // A single egg among the rewards is enough to give the button the egg touch.
    if (std::ranges::any_of(m_Rewards, [](const Ptr<GeneralItemModel>& reward) {
            return reward && reward->Type == GeneralItemType::MountMonsterEgg;
        }))
        m_ButtonPopInfo->touchType = GimmickPopTouchType::Egg;
    // Bound before the info is sent out. It is the one path to `FinishTake`: without it the
    // rewards would not be announced and the item would not be removed.
    m_ButtonPopInfo->OnTouchAnimationEnd.Add(this, &PickupGimmickObject::FinishTake);
    Dispatch(InGameScene::PickupEvent::ShowPickupButtonPop, m_ButtonPopInfo);
}

void PickupGimmickObject::ExecuteAction(const Handle<Character>& player) {
    // The interaction module is told that the player has left this object even when it is already
    // open; only the take below depends on `m_IsOpen`.
    if (player) {
        if (const Ptr<ObjectInteraction> module = player->GetModule<ObjectInteraction>())
            module->OnExitObject(this);
    }
    if (!m_IsOpen)
        Take();
}

void PickupGimmickObject::Take() {
    if (!m_GimmickSetting)
        return;
    // Set before anyone is told, so a further `ExecuteAction` during the calls below finds the
    // item taken. The quest manager hears of the items here, at the tap, while their notices wait
    // for `FinishTake`.
    m_IsOpen = true;
    if (QuestManager::IsValid())
        QuestManager::I()->OnDropItemGimmick(GimmickId(), WireArray<Ptr<GeneralItemModel>>(m_Rewards));
    ClearQuestTargetIcon();
    // The button plays its touch animation, whose end hands the items over.
    Dispatch(InGameScene::PickupEvent::TouchPickupButtonPop, GimmickId());
}

void PickupGimmickObject::FinishTake() {
    for (const Ptr<GeneralItemModel>& reward : m_Rewards)
        Announce(reward);
    DestroyOrRepop();
}

void PickupGimmickObject::ReleaseEffect() {
    if (m_EffectHandler)
        m_EffectHandler->Release();
    // Emptied after the release, so a later call, as from `WhenDestroyed`, does not release the
    // same effect twice.
    m_EffectHandler = {};
}

void PickupGimmickObject::ClearQuestTargetIcon() {
    // The exchange empties the member first, so the icon is cleared once although both `Take` and
    // `WhenDestroyed` come here.
    if (const Ptr<MapIconInfo> icon = std::exchange(m_QuestTargetIcon, nullptr))
        icon->Clear();
}

// An item comes back only with a positive repop time, on a free-walk field, and with an event
// manager to run the timer. A time of 30 hides it on such a field but destroys it on any other
// stage; a time of 0, or a missing setting, destroys it everywhere.
void PickupGimmickObject::DestroyOrRepop() {
    ReleaseEffect();
    const float repopTime = m_GimmickSetting ? m_GimmickSetting->Param()->RepopTime : 0;
    const bool isFreeWalkField = QuestManager::IsValid() && QuestManager::I()->IsFreeWalkField();
    if (repopTime <= 0 || !isFreeWalkField || !QuestEventManager::IsValid()) {
        ReleaseTriggerArea();
        Destroy(GetSceneObject());
        return;
    }
    // Deactivated and not destroyed, because the timer calls back into this object. The area is
    // switched off separately, or the player could still raise the button of a hidden item.
    GetSceneObject()->SetActive(false);
    if (m_TriggerArea)
        m_TriggerArea->GetSceneObject()->SetActive(false);
    // The id is kept so that `WhenDestroyed` can delete the timer, whose callback uses this
    // object.
    m_RepopTimerId = QuestEventManager::I()->AddEventTimer(repopTime, {this, [this] { Repop(); }});
}

void PickupGimmickObject::Repop() {
    // Once the quest is complete nothing comes back: the item stays hidden and no request is sent.
    if (!QuestManager::IsValid() || QuestManager::I()->IsCompleteQuest() || !NetworkManager::IsValid() ||
        !m_GimmickSetting)
        return;
    const auto request = NetworkManager::I()->Request(
        QuestManager::I()->CreateFreeWalkRepopTreasureGimmickPayoffApi(GimmickId()), false);
    QuestManager::I()->UpdateFreeWalkQuestObtainRewards();
    // The item reappears only with rewards in hand. An empty list goes through `DestroyOrRepop`
    // again, which starts another timer if its conditions still hold; a null response leaves the
    // item hidden.
    request->ObserveSuccess({this, [this](const Ptr<FreeWalkQuestRepopRandomTreasureGimmickResponse>& response) {
                                 if (!response)
                                     return;
                                 m_Rewards.assign(response->Rewards.begin(), response->Rewards.end());
                                 if (m_Rewards.empty()) {
                                     DestroyOrRepop();
                                     return;
                                 }
                                 // Makes the item takeable again before it is shown. The timer has
                                 // fired, so its id goes back to 0 and there is nothing left to
                                 // delete.
                                 m_IsOpen = false;
                                 m_RepopTimerId = 0;
                                 GetSceneObject()->SetActive(true);
                                 if (m_TriggerArea)
                                     m_TriggerArea->GetSceneObject()->SetActive(true);
                                 // Comes after the new rewards are stored, as the quest match and
                                 // the effect are worked out from them.
                                 Initialize();
                             }});
}

void PickupGimmickObject::WhenDestroyed() {
    if (m_RepopTimerId != 0 && QuestEventManager::IsValid())
        QuestEventManager::I()->DeleteEventTimer(std::exchange(m_RepopTimerId, 0));
    ReleaseEffect();
    ReleaseTriggerArea();
    ClearQuestTargetIcon();
}

void EggGimmickObject::SetGimmickSetting(const Handle<EggGimmickSetting>& setting) {
    if (!setting)
        return;
    m_Setting = setting;
    // An egg without rewards is only logged: it still gets its area and can be taken, whereas an
    // empty pick-up is removed or hidden.
    if (setting->Param()->Rewards.empty())
        EngineLog::Error("[EggGimmickObject] 報酬が設定されていません。GimmickId = " + std::to_string(setting->Id()));
    CreateTriggerArea();
}

// No handler is bound to the end of the touch animation, since the egg hands out its rewards in
// `Take` itself.
void EggGimmickObject::OnPlayerEnter() {
    m_ButtonPopInfo = Make<GimmickButtonPopInfo>(GimmickId(), GetTransform());
    m_ButtonPopInfo->type = GimmickPopType::Collect;
    Dispatch(InGameScene::PickupEvent::ShowPickupButtonPop, m_ButtonPopInfo);
}

void EggGimmickObject::ExecuteAction(const Handle<Character>&) {
    if (!m_IsOpen)
        Take();
}

void EggGimmickObject::Take() {
    if (!m_Setting)
        return;
    m_IsOpen = true;
    Dispatch(InGameScene::PickupEvent::TouchPickupButtonPop, GimmickId());
    // An egg does not return, so its area is released at once and walking in again raises no new
    // button.
    ReleaseTriggerArea();
    const WireArray<Ptr<GeneralItemModel>>& rewards = m_Setting->Param()->Rewards;
    if (!rewards.empty()) {
        // A mount monster comes with the egg's own presentation: it is recorded without a notice.
        for (const Ptr<GeneralItemModel>& reward : rewards) {
            if (reward && reward->Type != GeneralItemType::MountMonster)
                Announce(reward);
        }
        // The quest manager gets the full list, mount monsters included, but only once the quest
        // has started, a condition that the pick-up's `Take` does not set.
        if (QuestManager::IsValid() && QuestManager::I()->IsQuestStart())
            QuestManager::I()->OnDropItemGimmick(GimmickId(), rewards);
    }
    if (m_StaticEffect)
        m_StaticEffect->Stop();
}

} // namespace Velk
