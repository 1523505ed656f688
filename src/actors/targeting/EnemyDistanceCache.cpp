#include "actors/targeting/EnemyDistanceCache.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/targeting/TargetingLinks.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

namespace {

/// Whether the enemy's scene object is active in the scene. A running component's object always is, so the object
/// itself is read only for a stopped enemy.
bool IsActiveInScene(const Character& enemy) {
    if (enemy.IsActiveAndEnabled())
        return true;
    const SceneObject* object = enemy.GetSceneObject().Get();
    return object && object->IsActiveInHierarchy();
}

} // namespace

void EnemyDistance::Assign(const Handle<Character>& character, float sqrDistance) {
    if (!(enemy == character))
        enemy = character;
    sqrDist = sqrDistance;
    // The entries are taken in the registry's order, so an entry mostly meets the enemy it held at the last refresh,
    // whose record it then need not read again.
    if (const EnemyRecordKey key = RecordKeyOf(*character); !(key == recordKey)) {
        const EnemyRecordFacts facts = RecordFactsOf(*character);
        isBoss = facts.boss;
        isMountMonster = facts.mountMonster;
        isThreat = facts.threat;
        searchRange = static_cast<float>(facts.searchRange);
        recordKey = key;
    }
    uniqueId = character->UniqueId();
    targeting = character->GetTargeting().Get();
    ReadDetailParts(*character);
}

bool EnemyDistance::ReadDetailParts(const Character& character) {
    hasDetailParts = HasDetailParts(character);
    detailPartsRevision = StatusRevision::Current();
    return hasDetailParts;
}

namespace {

/// The registered registry's cache: named whenever a registry registers, so it is that registry's while one is.
EnemyDistanceCache* registered = nullptr;

} // namespace

EnemyDistanceCache* EnemyDistanceCache::Current() {
    return CharacterManager::IsValid() ? registered : nullptr;
}

void EnemyDistanceCache::Register(EnemyDistanceCache* cache) {
    registered = cache;
}

void EnemyDistanceCache::Unregister(const EnemyDistanceCache* cache) {
    if (registered == cache)
        registered = nullptr;
}

EnemyDistanceCache::EnemyDistanceCache() {
    m_EnemyDistanceList.reserve(CACHE_SIZE);
    m_EnemyDistanceCachePool.reserve(CACHE_SIZE);
}

void EnemyDistanceCache::Initialize() {
    for (int i = 0; i < CACHE_SIZE; ++i)
        m_EnemyDistanceCachePool.push_back(m_Entries.emplace_back(std::make_unique<EnemyDistance>()).get());
}

EnemyDistance* EnemyDistanceCache::GetCache() {
    if (m_EnemyDistanceCachePool.empty())
        return m_Entries.emplace_back(std::make_unique<EnemyDistance>()).get();
    EnemyDistance* entry = m_EnemyDistanceCachePool.back();
    m_EnemyDistanceCachePool.pop_back();
    return entry;
}

void EnemyDistanceCache::ReleaseCache(EnemyDistance* entry) {
    entry->Clear();
    m_EnemyDistanceCachePool.push_back(entry);
}

void EnemyDistanceCache::OnUpdate(float deltaTime) {
    if (m_CurrentFreqSec > UPDATE_SEC_FREQ) {
        Refresh();
        m_CurrentFreqSec = 0;
        return;
    }
    RemoveDeadEntries();
    m_CurrentFreqSec += deltaTime;
}

void EnemyDistanceCache::Refresh() {
    if (!CharacterManager::IsValid())
        return;
    CharacterManager& registry = *CharacterManager::I();
    const Handle<Character> player = registry.CurrentPlayerCharacter();
    if (!player)
        return;
    // One pass over the registry, which lists the living enemies with active objects as its `FindAll` would, without
    // copying them: each takes the next entry, a missing one from the pool; the surplus goes back to it from the end
    // of the list.
    const Vector3 origin = player->GetTransform()->Position();
    std::size_t count = 0;
    std::size_t bosses = 0;
    for (const Handle<Character>& handle : registry.GetCharacterList()) {
        const Character* enemy = handle.Get();
        if (!enemy || enemy->GroupType() != CharacterGroup::Enemy || enemy->IsDead() || !IsActiveInScene(*enemy))
            continue;
        if (count == m_EnemyDistanceList.size())
            m_EnemyDistanceList.push_back(GetCache());
        EnemyDistance& entry = *m_EnemyDistanceList[count++];
        entry.Assign(handle, (enemy->GetTransform()->Position() - origin).SqrMagnitude());
        bosses += entry.isBoss;
    }
    m_BossCount = bosses;
    while (m_EnemyDistanceList.size() > count) {
        ReleaseCache(m_EnemyDistanceList.back());
        m_EnemyDistanceList.pop_back();
    }
    std::ranges::sort(m_EnemyDistanceList, {}, &EnemyDistance::sqrDist);
}

void EnemyDistanceCache::RemoveDeadEntries() {
    for (std::size_t i = m_EnemyDistanceList.size(); i-- > 0;) {
        EnemyDistance* entry = m_EnemyDistanceList[i];
        const Character* enemy = entry->enemy.Get();
        if (!enemy || !IsActiveInScene(*enemy) || enemy->IsDead()) {
            m_BossCount -= entry->isBoss;
            ReleaseCache(entry);
            m_EnemyDistanceList.erase(m_EnemyDistanceList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            entry->HasDetailPartsNow(*enemy);
        }
    }
}

} // namespace Velk
