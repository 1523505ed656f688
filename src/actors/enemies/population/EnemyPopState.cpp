/*
 * Runs one enemy slot from the arrival of its character to its defeat, vanishing or escape, and
 * settles what it drops. While a character is held, its events drive the slot: death makes the
 * drop and reports to the spawn point, the end of the death motion releases the character, and a
 * return to safety forces an escape. Slots of one unit share the counters in EnemyUnitState, so
 * successive deaths take successive drop records. A run-away slot also keeps a countdown that
 * pauses while it has a target character. Flags that steer the handlers must be set before
 * Activate binds them.
 */
#include "actors/enemies/population/EnemyPopState.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/drops/EnemyDropController.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/targeting/Targeting.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Dead.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/tuning/ClientConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/random/Random.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

namespace {

/// Fisher–Yates from the last index down.
void Shuffle(std::vector<int32_t>& order) {
    for (int32_t i = static_cast<int32_t>(order.size()) - 1; i > 0; --i) {
        // The upper bound has to be exclusive: at i = 2 the draw is 0, 1 or 2, so an entry may
        // also stay in place.
        std::swap(order[i], order[Engine::Random::Range(0, i + 1)]);
    }
}

template <class T>
Ptr<T> EntryOrNone(const WireArray<Ptr<T>>& list, int32_t index) {
    // Drop lists can be shorter than the number of deaths: with two records, the third death asks
    // for index 2 and gets none.
    return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[index] : nullptr;
}

/// By the enemy record, as the unit does; by the unit's own impression when the quest lacks the record.
bool IsThreatUnit(const EnemyUnitModel& unit) {
    return unit.Enemy() ? unit.IsThreat() : EnemyImpressionHelper::IsThreatEnemy(unit.Impression);
}

} // namespace

// The unit's drops.

void EnemyUnitState::SetExtraDropSetting() {
    // PopStates holds weak references, so the living slots are pinned first and the draws below
    // are made among those alone.
    std::vector<Ptr<EnemyPopState>> slots;
    for (const Weak<EnemyPopState>& slot : PopStates) {
        if (const Ptr<EnemyPopState> pinned = slot.Pin()) {
            slots.push_back(pinned);
        }
    }
    const int32_t n = static_cast<int32_t>(slots.size());
    if (n < 1) {
        return;
    }
    if (EnemyUnitModel->HasMergePotential) {
        const int32_t failPercent = ClientConfig::GetMergeFailedPerfomanceProbability();
        for (const Ptr<EnemyPopState>& slot : slots) {
            // With a failPercent of 30, draws 0 to 29 give Fail and 30 to 99 give None.
            slot->MergeState =
                Engine::Random::Range(0, 100) < failPercent ? MergeStateType::Fail : MergeStateType::None;
        }
    }
    const int32_t p = static_cast<int32_t>(EnemyUnitModel->PairingDropItems.size());
    // Break drops are dealt out in advance for threat units only; other units leave b at 0.
    const int32_t b = IsThreatUnit(*EnemyUnitModel) ? static_cast<int32_t>(EnemyUnitModel->BreakDropItems.size()) : 0;
    if (p <= 0 && b <= 0) {
        return;
    }
    // Holds slot indices. Shuffling them and taking the first few picks distinct slots: with n =
    // 4, p = 2 and a shuffled order of 2, 0, 3, 1, slots 2 and 0 are chosen.
    std::vector<int32_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (p >= 1) {
        Shuffle(order);
        for (int32_t i = 0; i < std::min(p, n); ++i) {
            // Overwrites a Fail drawn above, so a pairing drop takes precedence over the failed
            // merge.
            slots[order[i]]->MergeState = MergeStateType::Success;
        }
    }
    if (b >= 1) {
        // Shuffled again so that the break drops do not follow the pairing drops; one slot may
        // still receive both.
        Shuffle(order);
        for (int32_t i = 0; i < std::min(b, n); ++i) {
            slots[order[i]]->SetBreakDrop();
        }
    }
}

// The slot.

EnemyPopState::EnemyPopState(const Ptr<Velk::EnemyUnitState>& unit, int32_t id, const Ptr<EnemyPopState>& summonMaster,
                             bool isBoss)
    : Id(id), EnemyUnitState(unit), IsBoss(isBoss), m_SummonMaster(summonMaster) {}

// The timer's callback captures this slot as a bare pointer, so a pending timer must not outlive
// it.
EnemyPopState::~EnemyPopState() {
    if (m_RunAwayTimer != 0 && QuestEventManager::IsValid()) {
        QuestEventManager::I()->DeleteEventTimer(m_RunAwayTimer);
    }
}

Ptr<EnemyUnitModel> EnemyPopState::EnemyUnitModel() const {
    return EnemyUnitState ? EnemyUnitState->EnemyUnitModel : nullptr;
}

void EnemyPopState::OnCreateEnemy(const Handle<Character>& character) {
    // Both the state and the character are in place before the event goes out, so listeners find
    // the slot complete.
    PopState = PopStateType::Popped;
    Activate(character);
    onCreateEnemy(this);
}

void EnemyPopState::Activate(const Handle<Character>& character) {
    // A slot that already holds a character ignores a second one, which keeps the handlers from
    // being bound twice.
    if (Enemy || !character) {
        return;
    }
    Enemy = character;
    BindCharacter(*character);
}

void EnemyPopState::Deactivate() {
    // With no character left to unhook, the handle is just cleared and Deactivated is not raised.
    if (!Enemy) {
        Enemy = nullptr;
        return;
    }
    UnbindCharacter(*Enemy);
    // A runner that loses its character without dying, for example by vanishing, keeps counting
    // down. StartRunAwayTimer refuses if it is dead or has not yet had a target.
    if (m_IsRunAway) {
        StartRunAwayTimer();
    }
    // Raised before Enemy is cleared, so listeners can still reach the character through the slot.
    Deactivated(this);
    Enemy = nullptr;
}

// Returns the slot to its unused state and lets the character go. IsDead is cleared as well, so
// the escape paths set it again afterwards.
void EnemyPopState::Reset() {
    IsBreakDropItem = false;
    MergeState = MergeStateType::None;
    IsLeader = false;
    IsDead = false;
    IsDefeat = false;
    PopState = PopStateType::None;
    MergeDropItem = nullptr;
    m_SummonEnemyList.reset();
    // Must be cleared before Deactivate, which would otherwise start the countdown just stopped
    // below.
    m_IsRunAway = false;
    StopRunAwayTimer();
    // The release still takes back the targeting handlers that Activate bound for a runner.
    Deactivate();
}

void EnemyPopState::Revive() {
    IsDead = false;
    IsDefeat = false;
    // The point and the group are brought back along with the slot, since OnPop and OnManualPop do
    // nothing for an annihilated group. A summoned enemy has no point, so the slot's own flags are
    // all that change.
    if (const Ptr<EnemyPopPointState> point = EnemyUnitState ? EnemyUnitState->PopPointState() : nullptr) {
        point->IsAnnihilate = false;
        if (const Ptr<EnemyGroupState> group = point->EnemyGroupState()) {
            group->IsAnnihilate = false;
        }
    }
}

void EnemyPopState::AddSummonEnemy(const Ptr<EnemyPopState>& slot) {
    // Created on the first summon; a null list means that there are none.
    if (!m_SummonEnemyList) {
        m_SummonEnemyList = std::make_unique<std::vector<Ptr<EnemyPopState>>>();
    }
    m_SummonEnemyList->push_back(slot);
    if (const Ptr<Velk::EnemyUnitModel> unit = slot->EnemyUnitModel()) {
        // The mark sits on the unit record, so it applies to every slot built from that record.
        unit->IsSummon = true;
    }
}

void EnemyPopState::RemoveSummonEnemy(const Ptr<EnemyPopState>& slot) {
    if (!m_SummonEnemyList) {
        return;
    }
    std::erase(*m_SummonEnemyList, slot);
    if (const Ptr<Velk::EnemyUnitModel> unit = slot->EnemyUnitModel()) {
        unit->IsSummon = false;
    }
}

void EnemyPopState::SetBreakDrop() {
    IsBreakDropItem = true;
    // Draws which break releases the item, from the first to BREAK_DROP_COUNT_MAX. OnBreakStart
    // counts it down.
    m_BreakItemDropCount = Engine::Random::Range(1, BREAK_DROP_COUNT_MAX + 1);
}

// Vanishing is not a death: nothing drops, IsDead stays as it was, and the drop settings remain
// for the next character.
void EnemyPopState::OnVanishEnemy() {
    PopState = PopStateType::Vanished;
    Deactivate();
}

// Death and drops.

void EnemyPopState::OnHpEmptyEnemy() {
    // The manager hears of the death first, while PopState and IsDead still show the slot as it
    // was before.
    if (EnemyManager::IsValid()) {
        EnemyManager::I()->OnHpEmptyEnemy(this);
    }
    PopState = PopStateType::None;
    // Must be set before CheckAnnihilate: the character is still held during its death motion, and
    // the point would otherwise count this slot as living.
    IsDead = true;
    // A summoned enemy drops nothing.
    if (!m_SummonMaster) {
        Drop();
    }
    CheckAnnihilate();
}

void EnemyPopState::OnDefeatEnemy(const Handle<Character>& character) {
    // Holds a reference to the end, in case a listener of Deactivated lets go of the slot.
    const Ptr<EnemyPopState> keep = this;
    Deactivate();
    IsDefeat = true;
    if (EnemyManager::IsValid()) {
        // The character is passed along because Deactivate has already cleared Enemy.
        EnemyManager::I()->OnDefeatEnemy(this, character);
    }
}

void EnemyPopState::Drop() {
    const Ptr<Velk::EnemyUnitModel> unit = EnemyUnitModel();
    if (!unit) {
        return;
    }
    // Threat units and slots with a break drop use the defeat list even when they die during a
    // break; their break records are handed out by OnBreakStart.
    if (IsBreakDropItem || IsThreatUnit(*unit)) {
        IsBreakDefeat = false;
    } else if (Enemy) {
        const Ptr<BreakModule> breakModule = Enemy->GetModule<BreakModule>();
        IsBreakDefeat = breakModule && breakModule->IsActive() && breakModule->IsBreaking();
    }
    // Each list has its own counter. After two normal defeats and one break defeat, the next break
    // defeat takes BreakDropItems[1] and the next normal one DefeatDropItems[2].
    Ptr<DropItemModel> record = IsBreakDefeat ? EntryOrNone(unit->BreakDropItems, EnemyUnitState->BreakDefeatCount)
                                              : EntryOrNone(unit->DefeatDropItems, EnemyUnitState->NormalDefeatCount);
    if (!record) {
        // An empty drop of its own, so that setting its map enemy below touches no other death's record.
        record = Make<DropItemModel>();
    }
    if (MergeState == MergeStateType::Success) {
        MergeDropItem = EntryOrNone(unit->PairingDropItems, EnemyUnitState->MergeDropCount);
        if (MergeDropItem) {
            MergeDropItem->MapEnemyId = unit->MapEnemyId;
        }
        // Counts the successful merge even when the list has run out and no item was found.
        ++EnemyUnitState->MergeDropCount;
    }
    record->MapEnemyId = unit->MapEnemyId;
    if (EnemyManager::IsValid()) {
        EnemyManager::I()->OnEnemyDrop(this, Enemy, record);
    }
    // Advanced after the lookup, so the first death of either kind reads index 0.
    ++(IsBreakDefeat ? EnemyUnitState->BreakDefeatCount : EnemyUnitState->NormalDefeatCount);
}

void EnemyPopState::CheckAnnihilate() {
    if (const Ptr<EnemyPopPointState> point = EnemyUnitState ? EnemyUnitState->PopPointState() : nullptr) {
        point->OnHpEmptyEnemy(this);
    }
}

void EnemyPopState::OnBreakStart() {
    // With a count of 3, the first two breaks return here and the third goes on to drop.
    if (--m_BreakItemDropCount != 0) {
        return;
    }
    if (const Ptr<BreakModule> breakModule = Enemy ? Enemy->GetModule<BreakModule>() : nullptr) {
        // A slot gives one break drop, so it stops listening. Clearing the flag below tells
        // UnbindCharacter that there is nothing left to remove.
        breakModule->onBreakStart.Remove(this, &EnemyPopState::OnBreakStart);
    }
    m_IsBreakStartCallback = false;
    const Ptr<Velk::EnemyUnitModel> unit = EnemyUnitModel();
    // BreakDropCount belongs to the unit, so its slots take the break records in the order in
    // which their counts run out.
    if (!unit || EnemyUnitState->BreakDropCount >= static_cast<int32_t>(unit->BreakDropItems.size())) {
        return;
    }
    const Ptr<DropItemModel> record = unit->BreakDropItems[EnemyUnitState->BreakDropCount++];
    if (!record || !InGameManager::IsValid()) {
        return;
    }
    record->MapEnemyId = unit->MapEnemyId;
    const Ptr<EnemyDropController> drops = InGameManager::I()->EnemyDropController();
    if (!drops) {
        return;
    }
    if (Enemy) {
        drops->RunDrop(record, Enemy->RootTransform()->Position(), true, 0);
    } else {
        drops->AddDrop(record, true);
    }
}

// Escape and run-away.

void EnemyPopState::OnEscapeEnemy(bool isImmediate) {
    // Holds a reference to the end, since the calls below may release the slot.
    const Ptr<EnemyPopState> keep = this;
    // Kept aside because Reset clears Enemy, while EscapeEnemy still needs the character.
    const Handle<Character> character = Enemy;
    if (character && EnemyManager::IsValid()) {
        EnemyManager::I()->OnBeginEscapeEnemy(this);
    }
    // Moved out before Reset, which discards the list; the summoned enemies are handed to
    // EscapeEnemy together with their master.
    std::unique_ptr<std::vector<Ptr<EnemyPopState>>> summons = std::move(m_SummonEnemyList);
    Reset();
    // Set after Reset, which clears it. For the group an escape counts like a death, but Drop is
    // not called.
    IsDead = true;
    CheckAnnihilate();
    if (character && EnemyManager::IsValid()) {
        EnemyManager::I()->EscapeEnemy(this, character, isImmediate,
                                       summons ? *summons : std::vector<Ptr<EnemyPopState>>{});
    }
}

void EnemyPopState::OnImmediateEscapeEnemy() {
    OnEscapeEnemy(true);
}

void EnemyPopState::SetRunWayEnemy() {
    const Ptr<Velk::EnemyUnitModel> unit = EnemyUnitModel();
    if (!QuestManager::IsValid() || !unit || !IsThreatUnit(*unit)) {
        return;
    }
    const Ptr<FreeWalkQuestStageModel> freeWalk = QuestManager::I()->FreeWalkInfo();
    if (!freeWalk) {
        return;
    }
    m_IsRunAway = true;
    // The countdown stays off until the enemy has had a target character once; an enemy nobody has
    // drawn does not run away.
    m_IsRunAwayStart = false;
    m_RunAwayTime = static_cast<float>(freeWalk->EnemyRunAwayTime);
}

void EnemyPopState::OnTargetObject() {
    const Ptr<Targeting> targeting = Enemy ? Enemy->GetTargeting() : nullptr;
    if (targeting && targeting->TargetCharacter()) {
        m_IsRunAwayStart = true;
        if (m_RunAwayTimer != 0) {
            // Pauses the countdown by keeping what is left: 60 seconds started at 100 and stopped
            // at 115 leave 45 for the next start. The floor at zero covers a stop that comes after
            // the time is up.
            m_RunAwayTime =
                std::max(0.0f, m_RunAwayTime - (static_cast<float>(Engine::Clock::Time()) - m_RunAwayTimerStart));
            StopRunAwayTimer();
        }
    } else {
        StartRunAwayTimer();
    }
}

// Aiming at a point means there is no target character, so the countdown runs as it does after a
// lost target.
void EnemyPopState::OnTargetPoint(const Vector3& /*point*/) {
    StartRunAwayTimer();
}

// A countdown already under way is left alone, so repeated target changes do not prolong it.
void EnemyPopState::StartRunAwayTimer() {
    // A dead runner stays dead: its countdown would make it escape.
    if (IsDead || !m_IsRunAwayStart || m_RunAwayTimer != 0 || !QuestEventManager::IsValid()) {
        return;
    }
    // OnTargetObject subtracts this from the current time to find how much of the countdown has
    // passed.
    m_RunAwayTimerStart = static_cast<float>(Engine::Clock::Time());
    m_RunAwayTimer = QuestEventManager::I()->AddEventTimer(m_RunAwayTime, {this, [this] { OnElapsedRunWayTime(); }});
}

// Leaves m_RunAwayTime untouched; a caller that wants to resume later must work out the remainder
// first.
void EnemyPopState::StopRunAwayTimer() {
    if (m_RunAwayTimer != 0 && QuestEventManager::IsValid()) {
        QuestEventManager::I()->DeleteEventTimer(m_RunAwayTimer);
    }
    m_RunAwayTimer = 0;
}

void EnemyPopState::OnElapsedRunWayTime() {
    // The timer has fired, so its id is dropped before Reset can try to delete it.
    m_RunAwayTimer = 0;
    // A runner that died keeps its death: an expiry after it must not make it escape.
    if (IsDead) {
        return;
    }
    if (Enemy) {
        OnEscapeEnemy(false);
        return;
    }
    // The runner has already lost its character, so the escape is carried out on the slot alone.
    // OnEscapeEnemy would skip the manager without a character, whereas here it is told with a
    // null one and an immediate escape.
    const Ptr<EnemyPopState> keep = this;
    std::unique_ptr<std::vector<Ptr<EnemyPopState>>> summons = std::move(m_SummonEnemyList);
    Reset();
    IsDead = true;
    CheckAnnihilate();
    if (EnemyManager::IsValid()) {
        EnemyManager::I()->EscapeEnemy(this, nullptr, true, summons ? *summons : std::vector<Ptr<EnemyPopState>>{});
    }
}

// Backup.

void EnemyPopState::Backup() {
    // Without a character, an earlier backup is left as it is.
    if (!Enemy) {
        return;
    }
    m_ModuleBackup = Enemy->CreateCharacterModuleBackupValue();
    m_ParameterBackup = EnemyParameter::Of(*Enemy);
    m_StatusBackup = Enemy->Status();
    m_EnchantStatusBackup = Enemy->GetEnchantStatus();
    if (m_EnchantStatusBackup) {
        m_EnchantStatusBackup->Backup();
    }
}

void EnemyPopState::Restore(const Handle<Character>& character) {
    if (!character) {
        return;
    }
    // The parameters go to the new character first, then the enchantments are restored, then the
    // modules get their values back.
    character->SetParameter(m_StatusBackup, m_ParameterBackup, m_EnchantStatusBackup);
    if (m_EnchantStatusBackup) {
        m_EnchantStatusBackup->Restore();
    }
    character->ReturnCharacterModuleBackupValue(m_ModuleBackup);
    // A backup serves one restore; its references are let go here.
    ClearBackup();
}

void EnemyPopState::ClearBackup() {
    m_ModuleBackup = nullptr;
    m_ParameterBackup = nullptr;
    m_StatusBackup = nullptr;
    m_EnchantStatusBackup = nullptr;
}

// The character's events.

void EnemyPopState::BindCharacter(const Character& character) {
    // Adding handlers changes the character, although the parameter is const.
    Character& chara = const_cast<Character&>(character);
    chara.onDied.Add(this, &EnemyPopState::OnHpEmptyEnemy);
    if (const Ptr<Dead> dead = chara.GetDead()) {
        dead->onEndMotion.Add(this, &EnemyPopState::OnDefeatEnemy);
    }
    if (const Ptr<CharacterPhysics> physics = chara.Physics()) {
        physics->onReturnToSafe.Add(this, &EnemyPopState::OnImmediateEscapeEnemy);
    }
    if (IsBreakDropItem) {
        if (const Ptr<BreakModule> breakModule = chara.GetModule<BreakModule>()) {
            // Records that the handler was really bound. Reset clears IsBreakDropItem before it
            // unbinds, so that flag could not answer the question later.
            m_IsBreakStartCallback = true;
            breakModule->onBreakStart.Add(this, &EnemyPopState::OnBreakStart);
        }
    }
    if (m_IsRunAway) {
        if (const Ptr<Targeting> targeting = chara.GetTargeting()) {
            m_IsTargetingCallback = true;
            targeting->onSetObjectTarget.Add(this, &EnemyPopState::OnTargetObject);
            targeting->onSetPointTarget.Add(this, &EnemyPopState::OnTargetPoint);
        }
    }
}

// Mirrors BindCharacter; a handler added there must be removed here, or the character would go on
// calling a slot that has released it.
void EnemyPopState::UnbindCharacter(const Character& character) {
    Character& chara = const_cast<Character&>(character);
    chara.onDied.Remove(this, &EnemyPopState::OnHpEmptyEnemy);
    if (const Ptr<Dead> dead = chara.GetDead()) {
        dead->onEndMotion.Remove(this, &EnemyPopState::OnDefeatEnemy);
    }
    if (const Ptr<CharacterPhysics> physics = chara.Physics()) {
        physics->onReturnToSafe.Remove(this, &EnemyPopState::OnImmediateEscapeEnemy);
    }
    if (m_IsBreakStartCallback) {
        m_IsBreakStartCallback = false;
        if (const Ptr<BreakModule> breakModule = chara.GetModule<BreakModule>()) {
            breakModule->onBreakStart.Remove(this, &EnemyPopState::OnBreakStart);
        }
    }
    // Everything Activate bound is taken back, whatever the run-away flag says now.
    if (m_IsTargetingCallback) {
        m_IsTargetingCallback = false;
        if (const Ptr<Targeting> targeting = chara.GetTargeting()) {
            targeting->onSetObjectTarget.Remove(this, &EnemyPopState::OnTargetObject);
            targeting->onSetPointTarget.Remove(this, &EnemyPopState::OnTargetPoint);
        }
    }
}

} // namespace Velk
