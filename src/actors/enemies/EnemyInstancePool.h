#pragma once

#include "framework/futures/IFuture.h"

namespace Velk {

class Character;
struct EnemyUnitModel;

/// Deactivated enemy actors by kind, so that an enemy that leaves and comes back, or an enemy kind met again on the
/// next map, needs no new loading.
class EnemyInstancePool final : public Object {
public:
    using Loading = Ptr<IFuture<Handle<Character>>>;

    EnemyInstancePool();

    /// A cached actor (a completed future) or a new build.
    Loading Get(const Ptr<EnemyUnitModel>& enemyUnit);
    void Return(const Handle<Character>& enemy);
    /// Builds one actor for each unit that the previous pool cannot give.
    Routine PrepareCache(std::vector<Ptr<EnemyUnitModel>> enemyUnits, Ptr<EnemyInstancePool> prevPool);
    Handle<Character> Find(int64_t enemyId);
    Handle<Character> FindMountMonster(const EnemyUnitModel& model);
    void Destroy();

    std::size_t CacheCount() const { return m_Caches.size() + m_MoumonCaches.size(); }

    /// Where actors come from: the enemy recipe built on the manager, unless a test puts its own.
    static inline Func<Loading(Ptr<EnemyUnitModel>)> BuildSource;

private:
    static Loading Build(const Ptr<EnemyUnitModel>& unit);
    void Store(const Handle<Character>& enemy);

    std::vector<Handle<Character>> m_Caches;
    std::vector<Handle<Character>> m_MoumonCaches;
};

} // namespace Velk
