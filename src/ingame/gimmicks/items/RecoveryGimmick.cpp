/*
 * Lets a player's attack break a recovery object, heals the living party members and then removes
 * the object or hides it for a while. The setting hands itself to the object, which later reads
 * the reuse time from it. Interact closes the object to further hits, plays the break effects and,
 * for a local hit, runs Recovery. Recovery queues the heal and either destroys the object or
 * starts the timer that leads to OnReuse.
 */
#include "ingame/gimmicks/items/RecoveryGimmick.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "combat/status/Heal.h"
#include "data/gimmicks/GimmickModel.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(BreakableRecoveryGimmickSetting) {
    VELK_FIELDS(m_GimmickObject);
}

VELK_REGISTER(BreakableRecoveryGimmickObject) {
    VELK_FIELDS(m_BreakEffectName, m_BreakSoundId, m_RecoveryValue);
}

void BreakableRecoveryGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    GimmickSettingOf::SetGimmickModel(model);
    if (m_GimmickObject)
        m_GimmickObject->SetGimmickSetting(this);
}

Handle<AttackInteractionObject> BreakableRecoveryGimmickSetting::GetTargetableObject() const {
    return m_GimmickObject;
}

// A null setting leaves the earlier one in place. With none at all, Recovery counts the reuse time
// as 0 and destroys the object.
void BreakableRecoveryGimmickObject::SetGimmickSetting(const Handle<BreakableRecoveryGimmickSetting>& setting) {
    if (setting)
        m_GimmickSetting = setting;
}

void BreakableRecoveryGimmickObject::WhenStarted() {
    if (!m_BreakEffectName.empty() && EffectManager::IsValid())
        EffectManager::I()->LoadEffect(m_BreakEffectName);
    // Without a map manager the registered m_RecoveryValue stays, even on a quest stage. Otherwise
    // a quest stage goes before a dungeon or shrine, and outside both the registered value stays
    // too.
    if (!MapManager::IsValid())
        return;
    // The found value stands even when it is 0: a quest or dungeon that assigns none heals nothing.
    if (QuestManager::IsValid() && QuestManager::I()->QuestStage())
        m_RecoveryValue = QuestManager::I()->GetAssignData(DungeonClientAssignedType::RecoveryPot).value;
    else if (MapManager::I()->IsInDungeonOrShrine())
        m_RecoveryValue =
            MapManager::I()->GetDungeonController()->GetAssignData(DungeonClientAssignedType::RecoveryPot);
}

bool BreakableRecoveryGimmickObject::CanInteractByParam(const Ptr<AttackData>&, CharacterGroup group) {
    return m_Breakable && group == CharacterGroup::Player;
}

void BreakableRecoveryGimmickObject::Interact(const Ptr<AttackData>&, bool isRemoteExecute) {
    // Both flags drop before the effects and the heal, so one break cannot heal twice.
    m_CanCurrentTarget = false;
    m_Breakable = false;
    if (!m_BreakEffectName.empty()) {
        if (EffectManager::IsValid())
            EffectManager::I()->Play(EffectManager::NameToHash(m_BreakEffectName), GetTransform()->Position(),
                                     GetTransform()->Rotation());
        if (m_BreakSoundId > 0)
            SoundManager::PlaySE(m_BreakSoundId);
    }
    // Recovery holds the removal as well as the heal, so a remote execution does neither here.
    if (!isRemoteExecute)
        Recovery();
}

void BreakableRecoveryGimmickObject::Recovery() {
    const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
    if (party && party->Current()) {
        std::vector<Handle<Character>> living;
        for (const Ptr<PlayerUnit>& unit : party->Units()) {
            // With four units, one dead and one without a player, the list holds two targets.
            if (unit && unit->Player && !unit->Player->IsDead())
                living.push_back(unit->Player);
        }
        const auto heal = Make<HealInfo>();
        heal->RecoverHp = m_RecoveryValue;
        OwnerlessCommandExecutor::Enqueue(Make<GroupHealCommand>(heal, std::move(living), false));
    }
    // A ReuseTime of 30 hides the object for a timer of 30; 0 destroys it. It is also destroyed
    // when no event manager could bring it back.
    const int32_t reuseTime = m_GimmickSetting ? m_GimmickSetting->Param()->ReuseTime : 0;
    if (reuseTime < 1 || !QuestEventManager::IsValid()) {
        Destroy(GetSceneObject());
        return;
    }
    GetSceneObject()->SetActive(false);
    m_ReuseTimerId =
        QuestEventManager::I()->AddEventTimer(static_cast<float>(reuseTime), {this, [this] { OnReuse(); }});
}

void BreakableRecoveryGimmickObject::OnReuse() {
    m_Breakable = true;
    m_CanCurrentTarget = true;
    // The timer has fired, so its id is cleared and WhenDestroyed has nothing left to delete.
    m_ReuseTimerId = 0;
    GetSceneObject()->SetActive(true);
}

void BreakableRecoveryGimmickObject::WhenDestroyed() {
    // An object destroyed while hidden takes its pending timer with it.
    if (m_ReuseTimerId != 0 && QuestEventManager::IsValid())
        QuestEventManager::I()->DeleteEventTimer(std::exchange(m_ReuseTimerId, 0));
}

} // namespace Velk
