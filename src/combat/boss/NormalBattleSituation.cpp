/*
 * Watches the enemies around the party and decides when an ordinary battle starts and ends, and
 * when a sighted boss goes to the boss controller. Each active frame first advances the end timer,
 * then walks the distance list for sightings and for enemies targeting the party, then updates the
 * boss fights. Sight checks are spaced out through two buffers of check times, and an enemy once
 * seen is not checked again until the battle is over. Ranked enemies are kept in a separate list
 * of unit models, whose entries are removed when their encounter is announced.
 */
#include "combat/boss/NormalBattleSituation.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/Pushback.h"
#include "actors/party/PlayerUnit.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "actors/targeting/Targeting.h"
#include "app/scenes/AppGameSceneManager.h"
#include "combat/boss/BossBattleController.h"
#include "combat/boss/BossBattleSituation.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/map/MapManager.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

namespace {

float GameTime() {
    return static_cast<float>(Engine::Clock::Time());
}

bool IsInDungeonOrShrine() {
    if (!MapManager::IsValid())
        return false;
    const MapType type = MapManager::I()->GetMapType();
    return type == MapType::Dungeon || type == MapType::Shrine;
}

bool IsAboveSmall(EnemySize size) {
    return static_cast<int>(size) > static_cast<int>(EnemySize::Small);
}

bool IsRankedUnit(const EnemyUnitModel& unit) {
    // A unit without its enemy record is not ranked; otherwise it must be a mount monster and
    // larger than small.
    const Ptr<EnemyModel> enemy = unit.Enemy();
    return enemy && enemy->MonsterType == MonsterType::MountMonster && IsAboveSmall(unit.EnemySize);
}

/// Whether the character is the unit's player or one of its companions that exist.
bool IsOfUnit(const Handle<Character>& character, const PlayerUnit& unit) {
    if (!character)
        return false;
    return character == unit.Player || (unit.OptionMonsterLeft && character == unit.OptionMonsterLeft) ||
           (unit.OptionMonsterRight && character == unit.OptionMonsterRight);
}

void DispatchRankedEncount(const Ptr<EnemyUnitModel>& unit) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(NormalBattleSituation::Event::EncountRankedEnemy, unit);
}

} // namespace

NormalBattleSituation::NormalBattleSituation() : m_Boss(Make<BossBattleController>()) {
    OnAnnihilation.Add(this, [this] { OnAnnihilationStarted(); });
    // Both buffers get their room up front, as they are swapped and refilled while the situation
    // is active.
    m_RaycastTime.reserve(EnemyDistanceCache::CACHE_SIZE);
    m_PreviousRaycastTime.reserve(EnemyDistanceCache::CACHE_SIZE);
}

void NormalBattleSituation::OnAnnihilationStarted() {
    // The battle does not go inactive at once when the last enemy turns away; UpdateEndTimer
    // counts this time down first.
    m_BattleEndTimer = BATTLE_END_TIME;
}

void NormalBattleSituation::Update() {
    if (!m_Active)
        return;
    UpdateEndTimer();
    FindBattleEnemy();
    m_Boss->OnUpdate();
}

void NormalBattleSituation::UpdateEndTimer() {
    // A timer at zero or below means no countdown is running.
    if (m_BattleEndTimer <= 0 || CurrentSituation() == Situation::InActive)
        return;
    m_BattleEndTimer -= Engine::Clock::DeltaTime();
    if (m_BattleEndTimer < 0)
        UpdateSituation(Situation::InActive);
}

bool NormalBattleSituation::IsWatched(const EnemyDistance& entry, const EnemyParameter* parameter) const {
    // This test must stay first: the walk passes a null parameter for bosses.
    if (entry.isBoss)
        return true;
    if (!parameter)
        return false;
    if (const Ptr<InGameSituationManager> condition = m_Condition.Pin();
        condition &&
        condition->IsMonitoringUnidentifiedMonster(EnemyParameter::Of(*entry.enemy), parameter->EnemyUnitModel))
        return true;
    // The null test keeps an enemy without a unit model from being looked up in the list.
    return parameter->EnemyUnitModel &&
           std::ranges::find(m_MonitoredEnemy, parameter->EnemyUnitModel) != m_MonitoredEnemy.end();
}

bool NormalBattleSituation::TargetsUnit(const Targeting* targeting, const PlayerUnit* unit) {
    return unit && targeting && targeting->TargetIsObject() && IsOfUnit(targeting->TargetCharacter(), *unit);
}

void NormalBattleSituation::FindBattleEnemy() {
    if (!CharacterManager::IsValid())
        return;
    CharacterManager& characters = *CharacterManager::I();
    const Ptr<PlayerUnit> unit = characters.CurrentPlayerUnit();
    // Last frame's times become the previous ones and the older buffer is emptied for reuse. An
    // enemy that is not checked or carried over this frame loses its time, so its next check runs
    // without waiting for the interval.
    std::swap(m_PreviousRaycastTime, m_RaycastTime);
    m_RaycastTime.clear();
    std::size_t previousCursor = 0;
    const float now = GameTime();
    bool someoneFights = false;
    for (EnemyDistance* entry : characters.EnemyDistanceCache()->EnemyDistanceList()) {
        // Every enemy is walked every frame, so each reads as little of it as it can: the search range, the boss flag,
        // the unique id and the targeting come with the distance, read at the list's last refresh; the parameter of a
        // boss, its death and the pop point of any enemy are looked at only once it has been seen or fights the
        // party.
        const Handle<Character>& enemy = entry->enemy;
        // Squares are compared to avoid a root: with a range of 10, a squared distance of 100 is
        // still inside and 101 is not.
        if (entry->sqrDist > entry->searchRange * entry->searchRange || !enemy)
            continue;
        const Character& character = *enemy;
        // The lookup is put off for bosses, whose flag is already in the entry. Other enemies need
        // it now for IsWatched.
        const EnemyParameter* parameter = entry->isBoss ? nullptr : EnemyParameter::Find(character);
        if (!entry->isBoss && !parameter)
            continue;
        bool seen = false;
        const int32_t id = entry->uniqueId;
        if ((entry->isBoss || IsWatched(*entry, parameter)) && !m_IgnoreRaycastId.contains(id)) {
            const auto previous = FindPreviousRaycastTime(id, previousCursor);
            // An enemy with no earlier time is checked at once. Otherwise, with a last check at 20
            // seconds, the next one waits until the clock has passed 20 plus the interval.
            if (previous == m_PreviousRaycastTime.end() || now > previous->time + RAYCAST_INTERVAL) {
                seen = !character.IsDead() && CheckEnemyVisible(character);
                // The time is stored whether or not the enemy was visible, so a failed check waits
                // out the interval too.
                m_RaycastTime.push_back({id, now});
            } else {
                // The old time is carried over unchanged. Storing the current time here would push
                // the next check back each frame, and it would never come due.
                m_RaycastTime.push_back(*previous);
            }
        }
        bool fights = TargetsUnit(entry->targeting, unit.Get());
        // An enemy that targets the party counts even if it was never seen, but a dead one does
        // not keep the battle going.
        if ((!seen && !fights) || character.IsDead())
            continue;
        if (!parameter)
            parameter = EnemyParameter::Find(character);
        // Enemies without a pop point state neither trigger a sighting nor keep the battle active.
        if (!parameter || !parameter->HasPopPointState())
            continue;
        if (seen) {
            // OnSeen gets a handle of its own instead of a reference into the list entry.
            OnSeen(Handle<Character>(enemy));
            // What the sighting set off may have turned the enemy to the party or away.
            fights = TargetsUnit(entry->targeting, unit.Get());
        }
        if (fights) {
            UpdateSituation(Situation::IsActive);
            someoneFights = true;
        }
    }
    // The change happens once, as the situation is no longer active afterwards. Emptying the
    // ignored ids lets the same enemies be sighted again in the next battle.
    if (!someoneFights && CurrentSituation() == Situation::IsActive) {
        UpdateSituation(Situation::Annihiation);
        m_IgnoreRaycastId.clear();
    }
}

std::vector<NormalBattleSituation::RaycastTime>::const_iterator NormalBattleSituation::FindPreviousRaycastTime(
    int32_t uniqueId, std::size_t& cursor) const {
    // The walk follows the distance list, whose order seldom changes between frames: last frame's entries come in
    // the same order, so the one after the last found is nearly always the one wanted.
    if (cursor < m_PreviousRaycastTime.size() && m_PreviousRaycastTime[cursor].uniqueId == uniqueId)
        return m_PreviousRaycastTime.begin() + static_cast<std::ptrdiff_t>(cursor++);
    // Out of order, the whole list is searched and the cursor is set behind the match: looking for
    // 9 in 7, 3, 9 leaves it at 3. An id not found leaves the cursor where it was.
    const auto found = std::ranges::find(m_PreviousRaycastTime, uniqueId, &RaycastTime::uniqueId);
    if (found != m_PreviousRaycastTime.end())
        cursor = static_cast<std::size_t>(found - m_PreviousRaycastTime.begin()) + 1;
    return found;
}

void NormalBattleSituation::OnSeen(const Handle<Character>& enemy) {
    // From here on the walk skips the sight check for this enemy, so its sighting is handled once
    // per battle.
    m_IgnoreRaycastId.insert(enemy->UniqueId());
    OnFindFromEnemy(enemy);
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*enemy);
    if (!parameter)
        return;
    if (const auto monitored = std::ranges::find(m_MonitoredEnemy, parameter->EnemyUnitModel);
        parameter->EnemyUnitModel && monitored != m_MonitoredEnemy.end()) {
        // The model is copied out first, because erasing invalidates the iterator. Erasing before
        // the dispatch also means the entry is gone when listeners run.
        const Ptr<EnemyUnitModel> unit = *monitored;
        m_MonitoredEnemy.erase(monitored);
        DispatchRankedEncount(unit);
    }
    if (parameter->IsBoss)
        HandBossToController(enemy);
}

void NormalBattleSituation::HandBossToController(const Handle<Character>& enemy) {
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*enemy);
    const Ptr<EnemyPopPointState> point = parameter ? parameter->PopPointState() : nullptr;
    const Ptr<EnemyGroupState> group = point ? point->EnemyGroupState() : nullptr;
    // Bosses of event groups are not handed over by a sighting.
    if (group && group->EnemyGroupModel && group->EnemyGroupModel->PopType == EnemyGroupPopType::Event)
        return;
    if (IsInDungeonOrShrine()) {
        // In a dungeon or shrine the boss is only added; the encounter is not started from here.
        m_Boss->Add(enemy);
        return;
    }
    // In the field a boss may join a fight that already runs. Only if it does not is it added anew
    // and its encounter started.
    if (m_Boss->TryMergeBossGroup(enemy, parameter))
        return;
    m_Boss->Add(enemy);
    m_Boss->Encount(false);
}

bool NormalBattleSituation::CheckEnemyVisible(const Character& enemy) {
    const Ptr<CharacterRenderer> renderer = enemy.GetCharacterRenderer();
    if (!renderer || !renderer->IsOnCamera())
        return false;
    // While this situation is active no enemy counts as visible, so no sighting can start.
    if (const Ptr<InGameSituationManager> condition = m_Condition.Pin();
        condition && condition->IsActive(InGameSituation::FirstEncountMountMonster))
        return false;
    const Handle<Camera> camera = FindMainCamera();
    const Ptr<CharacterPhysics>& physics = enemy.Physics();
    if (!camera || !physics || !physics->PushbackCollider || !physics->PushbackCollider->Capsule())
        return false;
    const Handle<CapsuleCollider>& capsule = physics->PushbackCollider->Capsule();
    const Vector3 from = camera->GetTransform()->Position();
    // The ray aims one capsule height above the capsule's transform: a transform at height 1 with
    // a capsule height of 2 gives a target at height 3.
    const Vector3 top = capsule->GetTransform()->Position() + Vector3::Up() * capsule->Height();
    const Vector3 toward = top - from;
    const float distance = toward.Magnitude();
    // With the camera exactly at the target there is no direction to cast in, and nothing can
    // stand between.
    if (distance <= 0)
        return true;
    const int count = Engine::Physics::Raycast(Ray(from, toward), std::span(m_RaycastResult), distance,
                                               {.layerMask = VIEW_RAY_LAYER_MASK, .hitTriggers = true});
    for (int i = 0; i < count; ++i) {
        // The query reports triggers too, but they do not block the view; one solid collider is
        // enough to hide the enemy.
        const Handle<Collider>& collider = m_RaycastResult.at(static_cast<std::size_t>(i)).collider;
        if (collider && !collider->IsTrigger())
            return false;
    }
    return true;
}

// Ranked enemies.

bool NormalBattleSituation::IsRankedEnemy(const Character& enemy) {
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(enemy);
    // Bosses are left out here, because OnStartSomeBattle announces them when their fight starts.
    return parameter && !parameter->IsBoss && parameter->EnemyUnitModel && IsRankedUnit(*parameter->EnemyUnitModel);
}

void NormalBattleSituation::StartMonitorRankedEncount() {
    m_MonitoredEnemy.clear();
    if (!EnemyManager::IsValid())
        return;
    EnemyManager& enemies = *EnemyManager::I();
    // Enemies that exist already go through the same handler as those created later, so both
    // follow one rule.
    for (const Ptr<EnemyPopState>& popState : enemies.EnemyList())
        if (popState && popState->Enemy)
            OnCreatedEnemy(popState->Enemy);
    // Dropping the old subscriptions first keeps a repeated start from handling each event twice.
    m_RankedSubscriptions.clear();
    m_RankedSubscriptions.push_back(
        enemies.onCreateEnemy.Subscribe(this, [this](const Handle<Character>& enemy) { OnCreatedEnemy(enemy); }));
    m_RankedSubscriptions.push_back(enemies.onReleaseEnemy.Subscribe(
        this, [this](const Ptr<EnemyPopState>& popState, const Handle<DeadMountMonsterGimmickObject>&) {
            OnReleaseEnemy(popState);
        }));
    m_RankedSubscriptions.push_back(m_Boss->onStartBossBattle.Subscribe(
        this, [this](const BossBattleSituation* situation) { OnStartSomeBattle(situation); }));
}

void NormalBattleSituation::StopMonitorRankedEncount() {
    m_MonitoredEnemy.clear();
    if (EnemyManager::IsValid())
        m_RankedSubscriptions.clear();
}

void NormalBattleSituation::OnCreatedEnemy(const Handle<Character>& enemy) {
    if (!enemy || !IsRankedEnemy(*enemy))
        return;
    const Ptr<Velk::EnemyUnitModel> unit = EnemyParameter::Of(*enemy)->EnemyUnitModel;
    // Enemies sharing a unit model share one entry, so the first of them to be seen announces the
    // encounter for that model.
    if (std::ranges::find(m_MonitoredEnemy, unit) == m_MonitoredEnemy.end())
        m_MonitoredEnemy.push_back(unit);
}

void NormalBattleSituation::OnReleaseEnemy(const Ptr<EnemyPopState>& popState) {
    if (!popState)
        return;
    std::erase(m_MonitoredEnemy, popState->EnemyUnitModel());
}

void NormalBattleSituation::OnStartSomeBattle(const BossBattleSituation* situation) {
    if (!situation)
        return;
    for (const Handle<Character>& boss : situation->BattleBosses()) {
        const Ptr<EnemyParameter> parameter = boss ? EnemyParameter::Of(*boss) : nullptr;
        // Summoned enemies are passed over, so a boss's helpers cause no ranked encounter of their
        // own.
        if (!parameter || !parameter->EnemyUnitModel || (parameter->PopState && parameter->PopState->SummonMaster()))
            continue;
        if (IsRankedUnit(*parameter->EnemyUnitModel))
            DispatchRankedEncount(parameter->EnemyUnitModel);
    }
}

} // namespace Velk
