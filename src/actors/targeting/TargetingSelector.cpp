/*
 * Chooses what the owner aims at. UpdateTargetList gathers candidates in range, SelectTarget picks
 * one of them, and SetTarget writes the pick to both the local cache and the owner's Targeting. A
 * new lock-on skips the first two steps and sets its enemy directly. Update, run as a tick, drops
 * a target whose character has become inactive and refreshes the attack range flag. Ranges are
 * kept and compared squared throughout.
 */
#include "actors/targeting/TargetingSelector.h"

#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/Targeting.h"
#include "actors/targeting/TargetingLinks.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

namespace {

// Only the room reserved up front; the list can grow beyond it.
constexpr int CANDIDATE_CAPACITY = 64;

/// While a lock-on holds, the threat enemies other than the locked one.
bool IsSkippedThreat(const EnemyDistance& entry, const Character* locked) {
    return locked && entry.isThreat && entry.enemy.Get() != locked;
}

} // namespace

float TargetingSelector::GimmickRangeOf(MountType mountType) {
    switch (mountType) {
    case MountType::Strike:
        return IN_ATTACK_RANGE_STRIKE;
    case MountType::Power:
        return IN_ATTACK_RANGE_POWER;
    case MountType::Wide:
        return IN_ATTACK_RANGE_WIDE;
    case MountType::HeavyMagic:
        return IN_ATTACK_RANGE_HEAVY_MAGIC;
    case MountType::RapidMagic:
        return IN_ATTACK_RANGE_RAPID_MAGIC;
    default:
        return IN_ATTACK_RANGE;
    }
}

void TargetingSelector::OnAttach(Character& character) {
    m_Owner = &character;
    m_TargetObjectList.reserve(CANDIDATE_CAPACITY);
    // Stays None for a character without player parameters, which then gets the default gimmick
    // range.
    MountType mountType = MountType::None;
    if (const Ptr<CharacterParameter> parameter = character.Parameter())
        if (const Ptr<PlayerParameter> player = parameter->PlayerParameter.Pin())
            mountType = player->MountType;
    SetRangeParam(IN_ATTACK_RANGE, IN_ATTACK_RANGE, GimmickRangeOf(mountType));
    // Looked up once, here. Without this module the later checks behave as if nothing were locked.
    m_LockonTargetingSelector = character.GetModule<LockOnTargetingSelector>();
    if (m_LockonTargetingSelector)
        m_LockOnSubscription = m_LockonTargetingSelector->onEnableLockOn.Subscribe(this, &TargetingSelector::OnLockOn);
}

// With the owner cleared, later calls no longer reach the character's Targeting, and disposing of
// the subscription stops lock-ons from setting a target here.
void TargetingSelector::OnDeactive() {
    m_TargetObjectList.clear();
    m_Owner = nullptr;
    m_LockOnSubscription.Dispose();
}

void TargetingSelector::OnLockOn(const Handle<Character>& enemy) {
    SetTarget(Handle<ITargetable>(enemy));
}

// Takes plain distances and stores their squares, so a range of 10 is kept as 100. The preferred
// range is scaled before it is squared: a rate of 0.5 would turn 10 into 5 and store 25.
void TargetingSelector::SetRangeParam(float targetRange, float attackRange, float objectTargetRange) {
    m_TargetEnemyRangeSqr = targetRange * targetRange;
    m_AttackRangeSqr = attackRange * attackRange;
    m_TargetObjectRangeSqr = objectTargetRange * objectTargetRange;
    const float preferred = targetRange * PRIORITY_ANGLE_RANGE_RATE;
    m_TargetEnemyPrefAngleRangeSqr = preferred * preferred;
}

void TargetingSelector::SetTarget(const Handle<ITargetable>& target) {
    // A pick that keeps the target, as most do from frame to frame, leaves the cache as it is, as the targeting does.
    if (!(m_CurrentTargetCache == target))
        m_CurrentTargetCache = target;
    // Passed on even when the cache already matched, because Targeting has public setters and may
    // hold something else; it ignores a repeat by itself.
    if (m_Owner)
        m_Owner->GetTargeting()->SetTarget(target);
}

void TargetingSelector::UnsetTarget() {
    // Targeting fires its event on every unset, so the check keeps repeated picks that find
    // nothing from notifying listeners each time.
    if (m_Owner && m_Owner->GetTargeting()->HasTarget())
        m_Owner->GetTargeting()->UnsetTarget();
    m_CurrentTargetCache = nullptr;
    m_IsCurrentInAttackRange = false;
}

// The forced range must already be squared, and it replaces both the enemy and the gimmick range.
// Enemies are listed first, then detail parts, then gimmicks; SelectTarget keeps the earlier of
// two equally near candidates, so this order settles ties.
void TargetingSelector::UpdateTargetList(bool forceRange, float forcedSqrRange) {
    if (!m_Owner) {
        m_TargetObjectList.clear();
        return;
    }
    // The list is written over in place: a candidate already in its place is kept, so that a list which comes out as
    // it was takes and drops no references.
    std::size_t listed = 0;
    const auto list = [this, &listed](const auto& candidate) {
        if (listed == m_TargetObjectList.size())
            m_TargetObjectList.emplace_back(candidate);
        else if (!(m_TargetObjectList[listed] == candidate))
            m_TargetObjectList[listed] = candidate;
        ++listed;
    };
    const Vector3 origin = m_Owner->GetTransform()->Position();
    const float enemyRange = forceRange ? forcedSqrRange : m_TargetEnemyRangeSqr;
    const float gimmickRange = forceRange ? forcedSqrRange : m_TargetObjectRangeSqr;
    const LockOnTargetingSelector* lockOn = m_LockonTargetingSelector.Get();
    const Character* locked = lockOn ? lockOn->CurrentLockOnEnemy().Get() : nullptr;
    EnemyDistanceCache* cache = EnemyDistanceCache::Current();
    // Without a distance cache only gimmicks are listed.
    if (cache) {
        // The enemies in range come first, then, in the same order, the detail parts in range of any enemy that can
        // be aimed at and forces no target of its own; one pass finds both.
        m_PartOwners.clear();
        for (EnemyDistance* entry : cache->EnemyDistanceList()) {
            // An enemy out of range counts only for its detail parts: one the cache saw without parts is passed
            // over on the entry alone.
            const bool inRange = entry->sqrDist <= enemyRange;
            if (!inRange && !entry->hasDetailParts)
                continue;
            const Character* enemy = entry->enemy.Get();
            if (!enemy)
                continue;
            const bool hasParts = entry->HasDetailPartsNow(*enemy);
            if ((!inRange && !hasParts) || !enemy->CanLookAt() || IsSkippedThreat(*entry, locked))
                continue;
            // A forced target takes the enemy's place in the list and keeps its detail parts out.
            // An enemy out of range that has a forced target therefore adds nothing.
            const bool isForced = HasForcedTarget(*enemy);
            if (!isForced && hasParts)
                m_PartOwners.push_back(enemy);
            if (!inRange)
                continue;
            if (isForced)
                list(ForcedTargetOf(*enemy));
            else
                list(entry->enemy);
        }
        for (const Character* enemy : m_PartOwners) {
            m_Parts.clear();
            AppendDetailParts(*enemy, m_Parts);
            // Each part is measured by itself. With a squared range of 100, an enemy at 144 is
            // left out while its part at 81 is listed.
            for (const Handle<ITargetable>& part : m_Parts)
                if (part && part->GetSqrMagnitude(origin) <= enemyRange)
                    list(part);
        }
        m_Parts.clear();
        // These are raw pointers that keep no enemy alive, so none may remain after the call.
        m_PartOwners.clear();
    }
    AppendAttackGimmicks(m_Gimmicks);
    for (const Handle<ITargetable>& gimmick : m_Gimmicks) {
        const Handle<Transform> transform = gimmick ? gimmick->GetTransform() : nullptr;
        if (!transform || !transform->GetSceneObject()->IsActiveInHierarchy())
            continue;
        const Vector3 position = transform->Position();
        // The height limit applies on top of the range and is not widened by a forced range: a
        // near gimmick too far above or below the owner stays out.
        if ((position - origin).SqrMagnitude() <= gimmickRange &&
            std::abs(position.y - origin.y) <= TARGET_HEIGHT_RANGE)
            list(gimmick);
    }
    // AppendAttackGimmicks only adds, so without this the next update would go through these
    // gimmicks again.
    m_Gimmicks.clear();
    // Cuts off the rest of the previous list. If it held A, B, C and now A, C are found, C is
    // written over B, `listed` is 2 and the old third entry goes.
    m_TargetObjectList.erase(m_TargetObjectList.begin() + static_cast<std::ptrdiff_t>(listed),
                             m_TargetObjectList.end());
}

// Works in three ways. Without a forced direction the nearest candidate in front of the camera
// wins. With one and no lock-on, the nearest inside the cone around it wins. With both, the locked
// enemy's candidate closest to the direction comes first, and others serve as fallbacks. The range
// arguments are unused, so range is settled by whoever filled the list. The result is also applied
// as the owner's target, or clears it when nothing fits.
Handle<ITargetable> TargetingSelector::SelectTarget(const std::vector<Handle<ITargetable>>& candidates,
                                                    float /*sqrRange*/, float /*sqrPreferredAngleRange*/,
                                                    Vector3 forcedForward) {
    if (candidates.empty() || !m_Owner) {
        UnsetTarget();
        return nullptr;
    }
    const Vector3 origin = m_Owner->GetTransform()->Position();
    const bool forced = forcedForward != Vector3::Zero();
    const Vector3 direction = forced ? forcedForward : m_Owner->GetTransform()->Forward();
    const Handle<Camera> camera = FindMainCamera();
    const Vector3 cameraPosition = camera ? camera->GetTransform()->Position() : Vector3::Zero();
    const Vector3 cameraForward = camera ? camera->GetTransform()->Forward() : Vector3::Forward();
    const bool lockOn = m_LockonTargetingSelector && m_LockonTargetingSelector->IsCurrentLockOn();
    const Handle<Character> locked = lockOn ? m_LockonTargetingSelector->CurrentLockOnEnemy() : nullptr;

    float best = std::numeric_limits<float>::max();
    // Points into the list, which nothing changes during the pick; the handle is copied once, when it is set.
    const Handle<ITargetable>* chosen = nullptr;
    bool inCone = false;
    bool lockedInCone = false;
    // The squared distance is asked only of a candidate that the camera or the cone lets count.
    for (const Handle<ITargetable>& candidate : candidates) {
        const ITargetable* target = candidate.Get();
        if (!target || !target->CanTarget())
            continue;
        const Handle<Transform>& transform = target->GetTransform();
        const Vector3 position = transform ? transform->Position() : target->GetPosition();
        if (!forced) {
            // A dot product on the ground plane, so height plays no part. With the camera at the
            // origin looking along +z, a target at x 5, z -1 gives -1 and is skipped, while one at
            // x 5, z 0 gives 0 and still counts.
            const float facing =
                cameraForward.x * (position.x - cameraPosition.x) + cameraForward.z * (position.z - cameraPosition.z);
            if (facing < 0)
                continue;
            if (const float sqr = target->GetSqrMagnitude(origin); sqr < best) {
                chosen = &candidate;
                best = sqr;
            }
            continue;
        }
        const float angle = Vector3::Angle(direction, position - origin);
        const bool inAngle = angle < FORCE_FORWARD_TARGET_ANGLE_THRESHOLD;
        if (!lockOn) {
            if (!inAngle)
                continue;
            // The first candidate in the cone is taken whatever its distance, later ones only when
            // nearer: squared distances 25, 16, 20 end with the 16.
            if (const float sqr = target->GetSqrMagnitude(origin); sqr < best || !inCone) {
                chosen = &candidate;
                best = sqr;
                inCone = true;
            }
            continue;
        }
        // Compares characters, not candidates, so a detail part that reports the locked enemy as
        // its character counts as well.
        if (target->GetCharacter() == locked) {
            // A fallback for when nothing lies in the cone. `best` is left alone, so a candidate
            // inside the cone can still replace it.
            if (!chosen)
                chosen = &candidate;
            // `best` may still hold another candidate's squared distance here, so the first locked
            // candidate in the cone wins without comparison: an angle of 20 replaces a best of 9.
            // From then on `best` is an angle, and the other branch no longer touches it.
            if (inAngle && (angle < best || !lockedInCone)) {
                chosen = &candidate;
                best = angle;
                lockedInCone = true;
            }
        } else {
            // The current target is a fallback too, provided nothing was chosen before it.
            if (candidate == m_CurrentTargetCache && !chosen)
                chosen = &candidate;
            if (inAngle && !lockedInCone)
                if (const float sqr = target->GetSqrMagnitude(origin); sqr < best) {
                    chosen = &candidate;
                    best = sqr;
                }
        }
    }
    if (chosen) {
        // A copy: the list may be this selector's own, and setting the target runs listeners.
        Handle<ITargetable> picked = *chosen;
        SetTarget(picked);
        return picked;
    }
    // Nothing qualified, so the old target is dropped rather than kept.
    UnsetTarget();
    return nullptr;
}

// The zero vector stands for no forced direction, so the pick goes by the camera.
Handle<ITargetable> TargetingSelector::OnPlayAttack(bool updateList) {
    return ForceUpdateOnPlayAttack(Vector3::Zero(), updateList);
}

Handle<ITargetable> TargetingSelector::ForceUpdateOnPlayAttack(Vector3 forcedForward, bool updateList) {
    if (updateList)
        UpdateTargetList(false, 0);
    return SelectTarget(m_TargetObjectList, m_TargetEnemyRangeSqr, m_TargetEnemyPrefAngleRangeSqr, forcedForward);
}

// Both ranges are squared. `sqrRange` acts through the list update alone; with `updateList` false
// the pick is made from the list as it was last gathered.
Handle<ITargetable> TargetingSelector::ForceUpdateOnPlayAttack(Vector3 forcedForward, float sqrRange,
                                                               float sqrPreferredAngleRange, bool updateList) {
    if (updateList)
        UpdateTargetList(true, sqrRange);
    return SelectTarget(m_TargetObjectList, sqrRange, sqrPreferredAngleRange, forcedForward);
}

// Not a mere query: the pick becomes the owner's target, and an empty lock-on list clears the
// target.
Handle<Character> TargetingSelector::SelectTargetFromLockonList() {
    if (!m_LockonTargetingSelector)
        return nullptr;
    const Handle<ITargetable> picked =
        SelectTarget(m_LockonTargetingSelector->LockOnEnemyList(), 0, 0, Vector3::Zero());
    return picked ? picked->GetCharacter() : nullptr;
}

// Measures from the given character, not from the owner, with the enemy range last set by
// SetRangeParam. A target without a transform is never in range.
bool TargetingSelector::IsInRangeTarget(const Character& from, const ITargetable& target) const {
    const Handle<Transform> transform = target.GetTransform();
    return transform &&
           (transform->Position() - from.GetTransform()->Position()).SqrMagnitude() <= m_TargetEnemyRangeSqr;
}

void TargetingSelector::Update() {
    if (!m_Owner)
        return;
    // Only a target that has a character is checked for being active; a target without one stays
    // until another call changes it. An active lock-on target also keeps an inactive character
    // from being dropped.
    if (const Handle<Character> character = m_CurrentTargetCache ? m_CurrentTargetCache->GetCharacter() : nullptr) {
        const bool keep = m_LockonTargetingSelector && m_LockonTargetingSelector->ActiveAnyTarget();
        if (!character->GetSceneObject()->IsActiveInHierarchy() && !keep)
            UnsetTarget();
    }
    // Tested again because UnsetTarget above may have emptied the cache; it has then already set
    // the flag to false.
    if (m_CurrentTargetCache)
        m_IsCurrentInAttackRange =
            m_CurrentTargetCache->GetSqrMagnitude(m_Owner->GetTransform()->Position()) <= m_AttackRangeSqr;
}

} // namespace Velk
