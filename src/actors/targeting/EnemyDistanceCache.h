#pragma once

namespace Velk {

class Character;

struct EnemyDistance {
    Handle<Character> enemy;
    float sqrDist = 0;

    void Clear() {
        enemy = nullptr;
        sqrDist = 0;
    }
};

/// Every living, active enemy with its squared distance from the controlled character, nearest first: refreshed
/// every 0.3 s, and swept of dead enemies in the frames between. Its entries are recycled through a pool.
class EnemyDistanceCache : public Object {
public:
    static constexpr float UPDATE_SEC_FREQ = 0.3f;
    static constexpr int CACHE_SIZE = 50;

    /// The cache of the character registry; none without one.
    static EnemyDistanceCache* Current();

    EnemyDistanceCache();
    void Initialize();
    /// Called first in the registry's frame step.
    void OnUpdate(float deltaTime);
    const std::vector<EnemyDistance*>& EnemyDistanceList() const { return m_EnemyDistanceList; }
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
};

} // namespace Velk
