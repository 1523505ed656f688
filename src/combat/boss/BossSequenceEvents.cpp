/*
 * Carries out boss-specific sequence events: a vertical body offset, commands to standing rock
 * walls, and the lifting of encounter fog. The wall events hand over their command at the
 * beginning and keep nothing to undo, while the offset event must stop its animation through
 * EndOffset when it ends or aborts. Characters, managers and modules are looked up at the moment
 * of the call, and a missing one means that nothing happens.
 */
#include "combat/boss/BossSequenceEvents.h"

#include "actors/assembly/VelkRandom.h"
#include "actors/character/Character.h"
#include "actors/character/NodeSettingModule.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/ObjectOffsetModule.h"
#include "combat/boss/BossBattleController.h"
#include "combat/boss/BossBattleSituation.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/gimmicks/DynamicGimmickController.h"
#include "ingame/gimmicks/hazards/RockWallGimmickObject.h"
#include "ingame/map/MapManager.h"

namespace Velk {
namespace {

/// The rock walls standing in the map, in the controller's order.
std::vector<Handle<RockWallGimmickObject>> StandingRockWalls() {
    std::vector<Handle<RockWallGimmickObject>> walls;
    // Without a map or its gimmick controller the list is empty, so callers can loop over it with
    // no check of their own.
    if (!MapManager::IsValid() || !MapManager::I()->GetDynamicGimmickController())
        return walls;
    for (const Handle<DynamicGimmickObject>& object :
         MapManager::I()->GetDynamicGimmickController()->GetGimmickObjects(DynamicGimmickType::RockWall)) {
        if (const Handle<RockWallGimmickObject> wall = object.Cast<RockWallGimmickObject>())
            walls.push_back(wall);
    }
    return walls;
}

/// Draws a wait for each standing wall from the given random source, or from a fresh one when there is none.
template <typename Start>
void ForEachWallWithWait(const Ptr<VelkRandom>& given, float min, float max, Start start) {
    VelkRandom fresh;
    // A given source is used by reference, so the draws advance its state, one per wall in list
    // order. With a range of 1 to 3, draws of 1.4 and 2.7 make the first wall wait 1.4 and the
    // second 2.7.
    VelkRandom& random = given ? *given : fresh;
    for (const Handle<RockWallGimmickObject>& wall : StandingRockWalls())
        start(*wall, random.Range(min, max));
}

} // namespace

void BossOrkBreakExclusiveEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    const Ptr<NodeSettingModule>& nodes = character->Optional().NodeSettingModule.Module();
    const Ptr<ObjectOffsetModule>& offset = character->Optional().ObjectOffsetModule.Module();
    // In another node arrangement than the event's target the animation does not start.
    if (!nodes || nodes->CurrentNodeSettingIndex() != m_TargetNodeSettingIndex || !offset)
        return;
    // Only the height moves: a start of 0 and an end of -2 lead from {0, 0, 0} to {0, -2, 0},
    // shaped by the curve.
    offset->StartOffsetAnimation({0, m_YAxisValue.m_Start, 0}, {0, m_YAxisValue.m_End, 0}, m_YAxisValue.m_Curve,
                                 GetTotalTime());
}

void BossOrkBreakExclusiveEvent::End() {
    EndOffset(m_ForceReset);
}

void BossOrkBreakExclusiveEvent::Abort() {
    EndOffset(true);
}

void BossOrkBreakExclusiveEvent::EndOffset(bool reset) const {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    // The node arrangement is not tested again here, so an offset is ended even if the boss has
    // changed its arrangement since the beginning.
    if (const Ptr<ObjectOffsetModule>& offset = character->Optional().ObjectOffsetModule.Module())
        offset->EndOffsetAnimation(reset);
}

void BossMagnaRockWallIgnitionExclusiveEvent::Begin() {
    Ptr<VelkRandom> random;
    // If this leaves the pointer null, ForEachWallWithWait draws from its own source.
    TryResolve(SequenceObjectName::Random(), random);
    ForEachWallWithWait(random, m_IgnitionWaitMin, m_IgnitionWaitMax,
                        [](RockWallGimmickObject& wall, float wait) { wall.Ignition(wait); });
}

void BossMagnaRockWallExplosionExclusiveEvent::Begin() {
    Ptr<VelkRandom> random;
    TryResolve(SequenceObjectName::Random(), random);
    ForEachWallWithWait(random, m_ExplosionWaitMin, m_ExplosionWaitMax,
                        [](RockWallGimmickObject& wall, float wait) { wall.Explosion(wait); });
}

void BossMagnaWholeAttackExclusiveEvent::Begin() {
    // Unlike ignition and explosion, the command carries no wait, so the walls get it in the same
    // frame.
    for (const Handle<RockWallGimmickObject>& wall : StandingRockWalls())
        wall->WholeAttack();
}

void ClearBossEncountFogEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character || !InGameManager::IsValid() || !InGameManager::I()->Situation())
        return;
    const Ptr<BossBattleController>& controller = InGameManager::I()->Situation()->BossBattle();
    if (!controller)
        return;
    // A character that belongs to no running fight gives no result, and no fog is touched.
    if (const Ptr<BossBattleSituation> fight = controller->Find(character))
        fight->StopFog();
}

VELK_REGISTER(BossOrkBreakExclusiveEvent) {}
VELK_REGISTER(BossMagnaRockWallIgnitionExclusiveEvent) {}
VELK_REGISTER(BossMagnaRockWallExplosionExclusiveEvent) {}
VELK_REGISTER(BossMagnaWholeAttackExclusiveEvent) {}
VELK_REGISTER(ClearBossEncountFogEvent) {}

} // namespace Velk
