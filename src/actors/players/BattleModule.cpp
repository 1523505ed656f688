/*
 * Tracks whether a character is in battle and which bosses take part. Each Update scans the
 * distance cache for living enemies that target the controlled character, enters battle or
 * refreshes the timer, and then drops bosses that are gone or too far away. Lock-on and boss
 * battle events lead into the same state from outside. The state changes go through EnterBattle
 * and LeaveBattle, which also tell the character and raise the events. The boss list is static and
 * shared by all modules, while the battle flag and timer are kept per module.
 */
#include "actors/players/BattleModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/Targeting.h"
#include "actors/targeting/TargetingLinks.h"
#include "engine/core/ProcessReset.h"
#include "outgame/settings/IngameSaveData.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

namespace {

bool s_InitEnemyManagerEvent = false;
Subscription s_BossReleaseSubscription;

// The boss list and the subscription are static and outlive any module, so they are emptied here.
// Clearing the flag lets the next OnAttach subscribe again.
const ProcessReset reset([] {
    BattleModule::BossCharacterList().clear();
    s_InitEnemyManagerEvent = false;
    s_BossReleaseSubscription.Dispose();
});

} // namespace

std::vector<Handle<Character>>& BattleModule::BossCharacterList() {
    static std::vector<Handle<Character>> bosses;
    return bosses;
}

void BattleModule::OnAttach(Character& character) {
    m_Character = &character;
    m_LockonTargetingSelector = character.GetModule<LockOnTargetingSelector>();
    if (m_LockonTargetingSelector)
        m_LockOnSubscription = m_LockonTargetingSelector->onEnableLockOn.Subscribe(this, &BattleModule::OnPlayerLockOn);
    // The release handler works on the shared list, so one subscription serves all modules; only
    // the first one attached creates it, and OnDetach leaves it in place.
    if (!s_InitEnemyManagerEvent) {
        s_InitEnemyManagerEvent = true;
        s_BossReleaseSubscription = SubscribeBossRelease([](const Handle<Character>& boss) {
            auto& bosses = BossCharacterList();
            if (const auto found = std::ranges::find(bosses, boss); found != bosses.end())
                bosses.erase(found);
        });
    }
    m_BossBattleSubscription = SubscribeBossBattleStart({this, [this](const BossBattleSituation* situation) {
                                                             if (situation)
                                                                 SetBossLockon(*situation);
                                                         }});
}

void BattleModule::OnDetach() {
    m_LockOnSubscription.Dispose();
    m_BossBattleSubscription.Dispose();
}

// Asking for the current state does nothing, so the events are not raised twice and the timer is
// not refreshed. ForceSetBattleMode differs in that it refreshes the timer during a battle.
void BattleModule::SetBattle(bool battle) {
    if (battle == m_IsBattle)
        return;
    if (battle)
        EnterBattle();
    else
        LeaveBattle();
}

void BattleModule::EnterBattle() {
    // The flag and timer are set before the event, so a listener that asks IsBattle already gets
    // true.
    m_IsBattle = true;
    m_BattleEndTimer = BATTLE_END_TIME;
    if (m_Character)
        m_Character->SetBattleState(true);
    onBattleStart();
}

void BattleModule::LeaveBattle() {
    m_IsBattle = false;
    if (m_Character)
        m_Character->SetBattleState(false);
    onBattleEnd();
}

void BattleModule::ForceSetBattleMode() {
    if (m_IsBattle)
        m_BattleEndTimer = BATTLE_END_TIME;
    else
        EnterBattle();
}

void BattleModule::ForceUnsetBattleMode() {
    if (m_IsBattle)
        LeaveBattle();
    m_BattleEndTimer = 0;
}

// Turning the check off also ends a running battle at once. Only the scan in Update is skipped: a
// lock-on or SetBossBattle can still start a battle. Turning it back on changes nothing until the
// next Update.
void BattleModule::SetIgnoreBattleCheck(bool ignore) {
    m_IgnoreBattleCheck = ignore;
    if (!ignore)
        return;
    if (m_IsBattle)
        LeaveBattle();
    m_BattleEndTimer = 0;
}

void BattleModule::OnPlayerLockOn(const Handle<Character>& /*enemy*/) {
    SetBattle(true);
}

void BattleModule::SetBossBattle(const Handle<Character>& boss, bool /*forceLockOn*/) {
    auto& bosses = BossCharacterList();
    // CheckBattle reports a targeting boss on every scan, so a boss already listed must be turned
    // away here, or its events would be raised each time.
    if (!boss || std::ranges::find(bosses, boss) != bosses.end())
        return;
    bosses.push_back(boss);
    // The list was empty before this boss, so the boss battle begins now. A second boss joining
    // raises only onFindBoss.
    if (bosses.size() == 1)
        onBeginBossBattle(boss);
    onFindBoss(boss);
    if (!m_IsBattle)
        EnterBattle();
}

void BattleModule::CheckReleaseBossEnemy(const Handle<Character>& boss) {
    auto& bosses = BossCharacterList();
    if (const auto found = std::ranges::find(bosses, boss); found != bosses.end())
        bosses.erase(found);
}

void BattleModule::SetBossLockon(const BossBattleSituation& situation) {
    // Each attached module receives the boss battle event; this check lets only the one on the
    // controlled character act on it.
    if (!m_Character || !CharacterManager::IsValid() ||
        CharacterManager::I()->CurrentPlayerCharacter().Get() != m_Character.Get() || !m_LockonTargetingSelector)
        return;
    const Handle<Character> leading = LeadingBossOf(situation);
    for (const Handle<Character>& boss : BattleBossesOf(situation)) {
        m_LockonTargetingSelector->ForceAddLockOnEnemy(boss);
        if (!IngameSaveData::AutoLockonEnabled())
            return;
        if (boss == leading && boss && IsBossEnemy(*boss)) {
            m_LockonTargetingSelector->EnableLockOn(boss);
            return;
        }
    }
}

// Hands the battle over when another character takes control. This module takes on the outgoing
// one's state, and the outgoing one leaves battle last, so its end event comes after any start
// event here.
void BattleModule::CopyModuleStateFrom(BattleModule& outgoing) {
    if (outgoing.m_IsBattle) {
        if (!m_IsBattle)
            EnterBattle();
        // This must follow EnterBattle, which sets the timer to 5: an outgoing timer of 2 would
        // otherwise become 5 again.
        m_BattleEndTimer = outgoing.m_BattleEndTimer;
    } else if (m_IsBattle) {
        LeaveBattle();
    }
    if (outgoing.m_IsBattle)
        outgoing.LeaveBattle();
}

void BattleModule::CheckFoundBossEnemy() {
    EnemyDistanceCache* cache = EnemyDistanceCache::Current();
    if (!cache || !m_Character)
        return;
    for (const EnemyDistance* entry : cache->EnemyDistanceList()) {
        const Handle<Character>& boss = entry->enemy;
        if (!entry->isBoss || entry->sqrDist > FIND_ENEMY_DISTANCE_SQR || !boss || boss->IsDead() ||
            std::ranges::find(m_FoundBossCharacters, boss) != m_FoundBossCharacters.end())
            continue;
        // Remembering the boss turns the camera to it only once per module, not on each call while
        // it stays in reach.
        m_FoundBossCharacters.push_back(boss);
        if (CameraManager::IsValid())
            CameraManager::I()->LookDirection(
                boss->RootTransform()->Position() - m_Character->RootTransform()->Position(), false);
    }
}

void BattleModule::CheckBattle() {
    EnemyDistanceCache* cache = EnemyDistanceCache::Current();
    if (!cache || !CharacterManager::IsValid())
        return;
    const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter();
    if (!player)
        return;
    const ITargetable* playerTarget = player.Get();
    bool found = false;
    // The list is sorted nearest first, so the first entry beyond reach ends the check. Once the player is found, only
    // a boss that targets them changes anything more: the check ends when none is left.
    std::size_t bossesLeft = cache->BossCount();
    for (const EnemyDistance* entry : cache->EnemyDistanceList()) {
        if (entry->sqrDist > FIND_ENEMY_DISTANCE_SQR || (found && bossesLeft == 0))
            break;
        // The count drops before the dead and target tests, because it stands for boss entries
        // still ahead in the list. Example: with one boss in the cache, a normal enemy at 10 units
        // targets the player and sets found. Later normal enemies are skipped, the boss at 40
        // units takes the count to 0 and is still tested, and the next entry ends the loop.
        if (entry->isBoss)
            --bossesLeft;
        else if (found)
            continue;
        const Character* enemy = entry->enemy.Get();
        if (!enemy || enemy->IsDead())
            continue;
        const Targeting& targeting = *enemy->GetTargeting();
        if (!targeting.HasTarget())
            continue;
        // Most enemies aim at the character itself; a part of it, or a stand-in, names it through its character.
        if (targeting.TargetObject() == playerTarget || targeting.TargetCharacter() == player) {
            found = true;
            if (entry->isBoss)
                SetBossBattle(entry->enemy);
        }
    }
    if (!found)
        return;
    if (m_IsBattle)
        m_BattleEndTimer = BATTLE_END_TIME;
    else
        EnterBattle();
}

void BattleModule::UpkeepBosses() {
    auto& bosses = BossCharacterList();
    if (!m_IsBattle || bosses.empty() || !m_Character)
        return;
    const Vector3 origin = m_Character->RootTransform()->Position();
    // Walking from the back keeps the indexes still to be visited valid after an erase. The limit
    // of 3600 is 60 units squared: a boss 61 units away gives 3721 and is dropped.
    for (std::size_t i = bosses.size(); i-- > 0;) {
        const Handle<Character>& boss = bosses[i];
        if (!boss || !boss->IsActiveAndEnabled() ||
            (boss->RootTransform()->Position() - origin).SqrMagnitude() > BOSS_KEEP_DISTANCE_SQR)
            bosses.erase(bosses.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void BattleModule::Update() {
    if (!m_IgnoreBattleCheck)
        CheckBattle();
    UpkeepBosses();
}

} // namespace Velk
