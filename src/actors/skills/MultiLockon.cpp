/*
 * Gathers the visible enemies in a cone and locks on to them one by one at a fixed interval.
 * FindEnemy fills the candidate list once, and OnTickLockon then walks it with
 * m_CurrentLockonIndex, copying one handle at a time into the locked list. The index and the timer
 * live on between calls until Reset, which keeps the candidates.
 */
#include "actors/skills/MultiLockon.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "ingame/LayerDefine.h"

namespace Velk {

namespace {

constexpr float DEGREES_TO_RADIANS = 0.017453292f;

Vector3 RootPosition(const Character& character) {
    // Read in place: the held node needs no copy of its handle for one position.
    const Transform* root = character.Transforms()->State00().Get();
    return root ? root->Position() : character.Component::GetTransform()->Position();
}

} // namespace

const int MultiLockon::BLOCK_LAYER_MASK = 1 << LayerDefine::Ground | 1 << LayerDefine::Obstacles |
                                          1 << LayerDefine::Gimmick | 1 << LayerDefine::ObstacleThroughCamera;

MultiLockon::MultiLockon(int maxLockonNum, float lockonFreq, float lockonAngle, float lockonRange, bool enableOverlap)
    : MaxLockonNum(maxLockonNum), m_LockonFreq(lockonFreq), m_LockonAngle(lockonAngle), m_LockonRange(lockonRange),
      m_EnableOverlap(enableOverlap), m_DotAngleOfLockon(std::cos(lockonAngle * DEGREES_TO_RADIANS)),
      m_SqrRangeOfLockon(lockonRange * lockonRange) {
    // A negative maximum is raised to 0, since the cast would turn it into a huge size.
    m_LockedList.reserve(static_cast<std::size_t>(std::max(maxLockonNum, 0)));
    m_FindEnemyList.reserve(EnemyDistanceCache::CACHE_SIZE);
}

bool MultiLockon::IsGone(const Handle<Character>& character) {
    return !character || !character->GetSceneObject()->IsActiveInHierarchy() || character->IsDead();
}

void MultiLockon::FindEnemy(Vector3 forward) {
    m_FindEnemyList.clear();
    if (!m_Character)
        return;
    const Vector3 origin = RootPosition(*m_Character);
    if (forward == Vector3::Zero())
        forward = m_Character->Component::GetTransform()->Forward();
    const EnemyDistanceCache* cache = EnemyDistanceCache::Current();
    if (!cache)
        return;
    for (const EnemyDistance* entry : cache->EnemyDistanceList()) {
        // Stopping instead of skipping relies on the cache being sorted nearest first. An enemy
        // exactly at the range still counts.
        if (entry->sqrDist > m_SqrRangeOfLockon)
            break;
        const Character* enemy = entry->enemy.Get();
        if (!enemy)
            continue;
        const Vector3 toEnemy = RootPosition(*enemy) - origin;
        const float distance = toEnemy.Magnitude();
        const Vector3 direction = toEnemy.Normalized();
        // Compares cosines, so no angle is computed per enemy: a half-angle of 60 degrees gives a
        // limit of 0.5. The forward must have unit length. Height is left out of the sum but not
        // of the normalization, so an enemy ahead and 45 degrees up scores about 0.71.
        if (forward.x * direction.x + forward.z * direction.z < m_DotAngleOfLockon)
            continue;
        if (Physics::Raycast(Ray(origin, direction), distance, {.layerMask = BLOCK_LAYER_MASK, .hitTriggers = false}))
            continue;
        m_FindEnemyList.push_back(entry->enemy);
    }
}

void MultiLockon::OnTickLockon() {
    if (GetLockonNum() >= MaxLockonNum)
        return;
    // The tick that brings the timer to 0 does not lock yet: with an interval of 0.5 and ticks of
    // 0.25, the next lock comes on the third tick. With no candidates the timer stays due.
    if (m_NextLockonTime > 0) {
        m_NextLockonTime -= static_cast<float>(Clock::DeltaTime());
        return;
    }
    CheckFindEnemyList();
    if (m_FindEnemyList.empty())
        return;
    LockOnEnemy();
    m_NextLockonTime = m_LockonFreq;
}

void MultiLockon::CheckFindEnemyList() {
    // Runs backwards so that an erase does not shift entries still to be visited.
    for (auto i = static_cast<std::ptrdiff_t>(m_FindEnemyList.size()) - 1; i >= 0; --i) {
        if (!IsGone(m_FindEnemyList[static_cast<std::size_t>(i)]))
            continue;
        m_FindEnemyList.erase(m_FindEnemyList.begin() + i);
        if (m_CurrentLockonIndex > 0)
            --m_CurrentLockonIndex;
    }
}

void MultiLockon::LockOnEnemy() {
    const int count = static_cast<int>(m_FindEnemyList.size());
    // With candidates A, B, C and a maximum of 5, overlap gives A, B, C, A, B; without it the
    // locking ends after C.
    if (m_CurrentLockonIndex >= count) {
        if (!m_EnableOverlap || count == 0)
            return;
        m_CurrentLockonIndex = 0;
    }
    m_LockedList.push_back(m_FindEnemyList[static_cast<std::size_t>(m_CurrentLockonIndex)]);
    ++m_CurrentLockonIndex;
    if (m_EnableOverlap && m_CurrentLockonIndex >= count)
        m_CurrentLockonIndex = 0;
    onChangeLockedTarget();
}

void MultiLockon::CheckLockonList() {
    // Each dropped lock frees a place that OnTickLockon can fill again. No change event is raised
    // here.
    std::erase_if(m_LockedList, [](const Handle<Character>& locked) { return IsGone(locked); });
}

void MultiLockon::Reset() {
    // A timer of 0 makes the first lock due on the next tick.
    m_NextLockonTime = 0;
    m_CurrentLockonIndex = 0;
    m_LockedList.clear();
    onChangeLockedTarget();
}

} // namespace Velk
