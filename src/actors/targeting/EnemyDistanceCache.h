#pragma once

#include "actors/targeting/TargetingLinks.h"
#include "combat/status/StatusRevision.h"

namespace Velk {

class Character;
class Targeting;

/// An enemy with its squared distance, and what its record says of it, read once with the distance at each refresh:
/// the passes over the list every frame read these in place of asking the record each time.
struct EnemyDistance {
    Handle<Character> enemy;
    float sqrDist = 0;
    bool isBoss = false;
    bool isMountMonster = false;
    bool isThreat = false;
    /// The search range of its AI record.
    float searchRange = 0;
    /// The character's unique id for its present life.
    int32_t uniqueId = 0;
    /// The character's targeting, which it keeps for its life: a pass that asks every enemy's target reads it from
    /// here rather than from the character. Only while `enemy` is alive.
    const Targeting* targeting = nullptr;
    /// The enemy has detail parts (region targets), read at every refresh and again at a sweep after any status has
    /// changed, so that the target selection passes over the enemies out of its range without looking at them.
    bool hasDetailParts = false;
    /// The status revision at which `hasDetailParts` was read: while it is current, the enemy's answer is the same.
    std::uint64_t detailPartsRevision = 0;
    /// What the record's facts above were read from, which a refresh that finds it unchanged reads them again from.
    EnemyRecordKey recordKey;

    void Assign(const Handle<Character>& character, float sqrDistance);
    /// Whether the enemy has detail parts now: what the entry read, while no status has changed since.
    bool HasDetailPartsNow(const Character& character) {
        return detailPartsRevision == StatusRevision::Current() ? hasDetailParts : ReadDetailParts(character);
    }
    bool ReadDetailParts(const Character& character);
    void Clear() { *this = EnemyDistance(); }
};

/// Every living, active enemy with its squared distance from the controlled character, nearest first: refreshed
/// every 0.3 s, and swept of dead enemies in the frames between. Its entries are recycled through a pool.
class EnemyDistanceCache : public Object {
public:
    static constexpr float UPDATE_SEC_FREQ = 0.3f;
    static constexpr int CACHE_SIZE = 50;

    /// The cache of the character registry; none without one.
    static EnemyDistanceCache* Current();
    /// The registry, as it registers and as it goes, names its cache: the passes of every frame that ask for it then
    /// take no reference to the registry.
    static void Register(EnemyDistanceCache* cache);
    static void Unregister(const EnemyDistanceCache* cache);

    EnemyDistanceCache();
    void Initialize();
    /// Called first in the registry's frame step.
    void OnUpdate(float deltaTime);
    const std::vector<EnemyDistance*>& EnemyDistanceList() const { return m_EnemyDistanceList; }
    /// How many of the entries are bosses.
    std::size_t BossCount() const { return m_BossCount; }
    EnemyDistance* GetCache();
    void ReleaseCache(EnemyDistance* entry);
    void ForceUpdate() {}
    /// The full refresh, at once.
    void Refresh();

private:
    void RemoveDeadEntries();

    std::vector<std::unique_ptr<EnemyDistance>> m_Entries;
    std::vector<EnemyDistance*> m_EnemyDistanceList;
    std::vector<EnemyDistance*> m_EnemyDistanceCachePool;
    float m_CurrentFreqSec = 0;
    std::size_t m_BossCount = 0;
};

} // namespace Velk
