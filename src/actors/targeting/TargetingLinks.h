#pragma once

#include "actors/targeting/ITargetable.h"

namespace Engine {
class ViewportProjection;
}

namespace Velk {

class Character;

// What targeting asks of the enemies, the combat status and the map, in one place.

/// The target that the enemy's status forces on whoever aims at it; none without one.
Handle<ITargetable> ForcedTargetOf(const Character& enemy);
/// Whether the enemy's status forces one, which asks for no handle: most enemies force none.
bool HasForcedTarget(const Character& enemy);
/// The enemy has detail parts (region targets).
bool HasDetailParts(const Character& enemy);
/// The enemy's detail parts (region targets), appended to `parts`.
void AppendDetailParts(const Character& enemy, std::vector<Handle<ITargetable>>& parts);
/// The current map's gimmicks that attacks can interact with, appended to `gimmicks`.
void AppendAttackGimmicks(std::vector<Handle<ITargetable>>& gimmicks);
bool IsBossEnemy(const Character& enemy);
/// An enemy whose monster type is a mount monster.
bool IsMountMonsterEnemy(const Character& enemy);
/// What the enemy's record says of it, read at once: a threat is of the impression Threat, LevelUnknownThreat or
/// UnknownThreat; the search range is its AI record's.
struct EnemyRecordFacts {
    bool boss = false;
    bool mountMonster = false;
    bool threat = false;
    int searchRange = 0;
};
EnemyRecordFacts RecordFactsOf(const Character& enemy);
/// What `RecordFactsOf` reads them from: the enemy's parameter, the unit record it holds and whether it is a boss.
/// While these stay the same, so do the facts, and a caller that keeps them need not read them again.
struct EnemyRecordKey {
    const void* parameter = nullptr;
    const void* unit = nullptr;
    bool boss = false;

    bool operator==(const EnemyRecordKey&) const = default;
};
EnemyRecordKey RecordKeyOf(const Character& enemy);
/// The enemy's renderer is in view of the main camera.
bool IsOnCamera(const Character& character);
/// The same through the main camera's projection, taken once for many characters.
bool IsOnCamera(const Character& character, const ViewportProjection& view);
/// The world position of the character's push-back capsule.
Vector3 PushBackCapsulePosition(const Character& character);

} // namespace Velk

namespace Velk {

class BossBattleSituation;

/// The enemy manager's release of a boss.
Subscription SubscribeBossRelease(Action<Handle<Character>> onRelease);
/// The start of a boss battle in the in-game battle situation.
Subscription SubscribeBossBattleStart(Action<const BossBattleSituation*> onStart);
Handle<Character> LeadingBossOf(const BossBattleSituation& situation);
std::vector<Handle<Character>> BattleBossesOf(const BossBattleSituation& situation);

} // namespace Velk
