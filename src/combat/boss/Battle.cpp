/*
 * Follows one boss from its appearance to its end and reports death, end and pending changes to
 * subscribers. The constructor reads the boss's group and subscribes to its death, the end of its
 * death motion and its release by the enemy manager. Death only raises onDied, while the other two
 * lead to OnEnd, which raises onEnd and then disposes the battle. OnUpdate has to be called
 * repeatedly to keep the pending state current.
 */
#include "combat/boss/Battle.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/party/PlayerUnit.h"
#include "actors/targeting/Targeting.h"
#include "combat/damage/Dead.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"

namespace Velk {

namespace {

// Every link from character to group may be missing, and the first missing one gives null.
Ptr<EnemyGroupState> GroupOf(const Handle<Character>& character) {
    const Ptr<EnemyParameter> parameter =
        character && character->Parameter() ? character->Parameter()->EnemyParameter.Pin() : nullptr;
    const Ptr<EnemyPopPointState> point = parameter ? parameter->PopPointState() : nullptr;
    return point ? point->EnemyGroupState() : nullptr;
}

// Adds up the planned PopCount values, not the living enemies. One point with a unit of 1 and
// another with units of 2 and 3 give 6.
int CountGroupEnemies(const EnemyGroupState& group) {
    int count = 0;
    for (const Ptr<EnemyPopPointState>& point : group.PopPointList) {
        if (!point || !point->EnemyPopPointModel)
            continue;
        for (const Ptr<EnemyUnitModel>& unit : point->EnemyPopPointModel->EnemyUnits) {
            if (unit)
                count += unit->PopCount;
        }
    }
    return count;
}

bool IsOfUnit(const Handle<Character>& target, const PlayerUnit& unit) {
    // Without this check an empty target would compare equal to an empty Player handle and count
    // as a party member.
    if (!target)
        return false;
    return (unit.HasOptionMonsterLeft() && target == unit.OptionMonsterLeft) ||
           (unit.HasOptionMonsterRight() && target == unit.OptionMonsterRight) || target == unit.Player;
}

} // namespace

Battle::Battle(const Handle<Velk::Character>& character) : Character(character) {
    if (const Ptr<EnemyGroupState> group = GroupOf(character)) {
        if (group->EnemyGroupModel)
            Bahaviour = group->EnemyGroupModel->Behavior;
        GroupCount = CountGroupEnemies(*group);
    }
    // A battle without a character has no subscriptions, so it ends only through Escape, Release,
    // Dispose or OnFinished.
    if (!character)
        return;
    if (const Ptr<Dead> dead = character->GetDead())
        m_OnDispose.push_back(dead->onEndMotion.Subscribe(this, [this](const Handle<Velk::Character>&) { OnEnd(); }));
    m_OnDispose.push_back(character->onDied.Subscribe(this, [this] { OnDied(); }));
    if (EnemyManager::IsValid()) {
        m_OnDispose.push_back(EnemyManager::I()->onReleaseEnemy.Subscribe(
            this, [this](const Ptr<EnemyPopState>& popState, const Handle<DeadMountMonsterGimmickObject>&) {
                // The release event covers all enemies, so the ids are compared to react to this
                // boss alone.
                if (popState && popState->Enemy && Character && popState->Enemy->UniqueId() == Character->UniqueId())
                    OnEnd();
            }));
    }
    m_EnemyController = character->GetSceneObject()->GetComponent<EnemyController>();
}

Battle::~Battle() = default;

void Battle::SetIsPending(bool pending) {
    if (pending == m_IsPending)
        return;
    m_IsPending = pending;
    onPendingStateChange(pending);
}

void Battle::OnUpdate() {
    if (!m_EnemyController || !CharacterManager::IsValid())
        return;
    const Ptr<PlayerUnit> unit = CharacterManager::I()->CurrentPlayerUnit();
    if (!unit || !Character)
        return;
    const Ptr<Targeting> targeting = Character->GetTargeting();
    const bool away = !IsOfUnit(targeting ? targeting->TargetCharacter() : nullptr, *unit);
    // Entering and leaving use different tests. A pending boss that loses HP stays pending until
    // it targets the party, while a boss that is not pending must be away, home and at full HP
    // together.
    if (m_IsPending) {
        SetIsPending(away);
        return;
    }
    const CharacterStatus& status = *Character->Status();
    SetIsPending(away && m_EnemyController->IsReturnedHome && status.Hp() == status.HpMax());
}

void Battle::Escape() {
    if (!Character) {
        OnEnd();
        return;
    }
    if (!EnemyManager::IsValid())
        return;
    if (const Ptr<EnemyPopState> popState = EnemyManager::I()->GetPopStateEnemyList(Character))
        popState->OnEscapeEnemy(false);
}

void Battle::Dispose() {
    for (Subscription& subscription : m_OnDispose)
        subscription.Dispose();
    m_OnDispose.clear();
    IsFinished = true;
}

void Battle::OnEnd() {
    // Holds the battle alive, because a subscriber of onEnd may drop its last owner while Dispose
    // still has to run.
    const Ptr<Battle> keep = this;
    onEnd(keep);
    Dispose();
}

void Battle::OnDied() {
    if (m_IsDied)
        return;
    // Set before the event, so a second death report, even from within a subscriber, raises
    // nothing.
    m_IsDied = true;
    onDied(Ptr<Battle>(this));
}

} // namespace Velk
