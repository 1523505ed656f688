/*
 * Keeps a list of lockable enemies, an index into it and the locked enemy in step with one another
 * and with the camera. Update first settles the fate of the present lock, then rebuilds the list
 * from the enemy distance cache, ordered by unique id. Methods that move the index set it first
 * and then, if a lock is held, call EnableLockOn with an empty handle, which locks whatever the
 * index now points at. A manual release notes the ids of the listed enemies, and automatic locking
 * stays off until all of them have left the list or a new lock is made.
 */
#include "actors/targeting/LockOnTargetingSelector.h"

#include "actors/character/Character.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "actors/targeting/Targeting.h"
#include "actors/targeting/TargetingLinks.h"
#include "outgame/settings/IngameSaveData.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

namespace {

// Only the room reserved up front: the lists grow past it when more enemies qualify.
constexpr std::size_t LOCK_ON_CAPACITY = 4;

// An empty candidate, or one without a character, answers the lowest int32 value in place of an
// id.
int32_t IdOf(const Handle<ITargetable>& candidate) {
    const Handle<Character> character = candidate ? candidate->GetCharacter() : nullptr;
    return character ? character->UniqueId() : std::numeric_limits<int32_t>::min();
}

void TellCamera(const Handle<Character>& character) {
    if (!CameraManager::IsValid())
        return;
    if (character)
        CameraManager::I()->ChangeLockOnCharacter(character);
    else
        CameraManager::I()->ChangeLockOnTarget(nullptr);
}

} // namespace

// Compares by address and skips empty candidates. Callers rely on -1 for a missing enemy: stepping
// forward from it lands on 0, and clamping it gives 0 too.
int LockOnTargetingSelector::IndexOf(const Character* character) const {
    for (std::size_t i = 0; i < m_LockOnEnemyList.size(); ++i)
        if (const Handle<ITargetable>& candidate = m_LockOnEnemyList[i];
            candidate && candidate->GetCharacter().Get() == character)
            return static_cast<int>(i);
    return -1;
}

void LockOnTargetingSelector::OnAttach(Character& character) {
    m_Owner = &character;
    m_LockOnEnemyList.reserve(LOCK_ON_CAPACITY);
    m_Gathered.reserve(LOCK_ON_CAPACITY);
}

// The lock and the list are emptied before the clamp, so the clamp takes its empty branch and sets
// the index to -1 instead of locking again. Neither onDisableLockOn nor the camera is called here,
// and the ids held back from automatic locking are kept.
void LockOnTargetingSelector::Reset() {
    m_IgnoreLockonRange = false;
    m_CurrentLockOnEnemy = nullptr;
    m_LockOnEnemyList.clear();
    ClampLockOnIndex();
}

void LockOnTargetingSelector::OnDeactive() {
    Reset();
    m_Owner = nullptr;
}

bool LockOnTargetingSelector::CanChangeLockOnTarget() const {
    // The desktop build asks for a lock as well.
    return m_LockOnEnemyList.size() >= 2 && IsCurrentLockOn();
}

// Gives an empty handle for -1 and for an index past the end, which can occur when the list has
// shrunk since the index was set.
Handle<Character> LockOnTargetingSelector::TryGetIndexCharacter() const {
    if (m_CurrentLockOnIndex < 0 || m_CurrentLockOnIndex >= static_cast<int>(m_LockOnEnemyList.size()))
        return nullptr;
    const Handle<ITargetable>& candidate = m_LockOnEnemyList[static_cast<std::size_t>(m_CurrentLockOnIndex)];
    return candidate ? candidate->GetCharacter() : nullptr;
}

void LockOnTargetingSelector::EnableLockOn(const Handle<Character>& requested) {
    Handle<Character> character = requested;
    if (!character) {
        if (m_LockOnEnemyList.empty())
            return;
        // With no index yet, the owner's current target is taken, but only if it is already a
        // candidate. Otherwise the index decides, and if neither yields a character the present
        // lock is left as it is.
        if (m_CurrentLockOnIndex < 0) {
            if (m_Owner && m_Owner->GetTargeting()->HasTarget())
                if (const Handle<Character> target = m_Owner->GetTargeting()->TargetCharacter();
                    target && Contains(*target))
                    character = target;
        } else if (m_CurrentLockOnIndex < static_cast<int>(m_LockOnEnemyList.size())) {
            character = TryGetIndexCharacter();
        }
        if (!character)
            return;
    }
    m_CurrentLockOnEnemy = character;
    // A requested enemy may be outside the list. It is added so that IndexOf finds it below and
    // the index can follow the lock.
    if (!Contains(*character))
        m_LockOnEnemyList.push_back(Handle<ITargetable>(character));
    // Callers that have already moved the index find it equal here, so OnChangeIndex is left to
    // them and does not run twice for one step.
    if (const int index = IndexOf(character.Get()); index != m_CurrentLockOnIndex) {
        m_CurrentLockOnIndex = index;
        OnChangeIndex();
    }
    onEnableLockOn(character);
    TellCamera(character);
    // Any lock, manual or automatic, ends the holding back of automatic locks.
    m_IgnoreAutoLockOnEnemies.clear();
}

// Ids are added to those already noted, without duplicates.
void LockOnTargetingSelector::SetupIgnoreAutoLockonList() {
    for (const Handle<ITargetable>& candidate : m_LockOnEnemyList) {
        const Handle<Character> character = candidate ? candidate->GetCharacter() : nullptr;
        if (character &&
            std::ranges::find(m_IgnoreAutoLockOnEnemies, character->UniqueId()) == m_IgnoreAutoLockOnEnemies.end())
            m_IgnoreAutoLockOnEnemies.push_back(character->UniqueId());
    }
}

// Does nothing without a lock, or while target changes are switched off, so a lock then outlasts
// even an emptied list. Pass true for manual only when automatic locking should be held back
// afterwards.
void LockOnTargetingSelector::DisableLockOn(bool manual) {
    if (!IsCurrentLockOn() || !IsEnableLockOnTargetChange)
        return;
    if (manual)
        SetupIgnoreAutoLockonList();
    m_CurrentLockOnEnemy = nullptr;
    onDisableLockOn();
    TellCamera(nullptr);
}

void LockOnTargetingSelector::AddLockonIndex() {
    if (!IsEnableLockOnTargetChange)
        return;
    const int count = static_cast<int>(m_LockOnEnemyList.size());
    if (count > 0) {
        // A held lock counts from the enemy's actual place, since the stored index may lag behind
        // a rebuilt list. With three candidates and the lock at 2, 2 + 1 reaches the count and
        // wraps to 0.
        const int base = IsCurrentLockOn() ? IndexOf(m_CurrentLockOnEnemy.Get()) : m_CurrentLockOnIndex;
        m_CurrentLockOnIndex = base + 1 >= count ? 0 : base + 1;
        if (IsCurrentLockOn())
            EnableLockOn(nullptr);
    } else {
        m_CurrentLockOnIndex = -1;
    }
    OnChangeIndex();
}

void LockOnTargetingSelector::SubLockonIndex() {
    if (!IsEnableLockOnTargetChange)
        return;
    const int count = static_cast<int>(m_LockOnEnemyList.size());
    if (count > 0) {
        const int base = IsCurrentLockOn() ? IndexOf(m_CurrentLockOnEnemy.Get()) : m_CurrentLockOnIndex;
        // Wraps the other way: with three candidates, 0 goes to 2. A base of -1 also ends at the
        // last candidate.
        m_CurrentLockOnIndex = base - 1 < 0 ? count - 1 : base - 1;
        if (IsCurrentLockOn())
            EnableLockOn(nullptr);
    } else {
        m_CurrentLockOnIndex = -1;
    }
    OnChangeIndex();
}

void LockOnTargetingSelector::ClampLockOnIndex() {
    if (!IsEnableLockOnTargetChange)
        return;
    const int count = static_cast<int>(m_LockOnEnemyList.size());
    if (count > 0) {
        if (IsCurrentLockOn())
            m_CurrentLockOnIndex = IndexOf(m_CurrentLockOnEnemy.Get());
        // If the locked enemy is no longer listed, IndexOf gave -1, which becomes 0, and the call
        // below hands the lock to the first candidate. Without a lock, an index of 5 over three
        // candidates becomes 2.
        m_CurrentLockOnIndex = std::clamp(m_CurrentLockOnIndex, 0, count - 1);
        if (IsCurrentLockOn())
            EnableLockOn(nullptr);
    } else {
        m_CurrentLockOnIndex = -1;
    }
    OnChangeIndex();
}

// The next UpdateTargetList drops the enemy again unless it qualifies by itself. Being listed
// already, it then counts as a previous candidate: it needs no visibility check and does not set
// off an automatic lock.
void LockOnTargetingSelector::ForceAddLockOnEnemy(const Handle<Character>& character) {
    if (character && !Contains(*character))
        m_LockOnEnemyList.push_back(Handle<ITargetable>(character));
    ClampLockOnIndex();
}

void LockOnTargetingSelector::CopyModuleStateFrom(const LockOnTargetingSelector& other) {
    Reset();
    m_CurrentLockOnIndex = other.m_CurrentLockOnIndex;
    m_LockOnEnemyList = other.m_LockOnEnemyList;
    m_CurrentLockOnEnemy = other.m_CurrentLockOnEnemy;
    m_IgnoreLockonRange = other.m_IgnoreLockonRange;
    // The held-back ids are rebuilt from the copied list, not taken from the other selector. If a
    // lock was copied, the clamp below goes through EnableLockOn, which announces it, tells the
    // camera and clears these ids again.
    m_IgnoreAutoLockOnEnemies.clear();
    SetupIgnoreAutoLockonList();
    ClampLockOnIndex();
}

bool LockOnTargetingSelector::ActiveAnyTarget() const {
    return IsCurrentLockOn() && std::ranges::any_of(m_LockOnEnemyList, [](const Handle<ITargetable>& candidate) {
               return candidate && candidate->CanTarget();
           });
}

// Switches only the camera: the selector's own lock stays, so passing true later gives the camera
// the same enemy again.
void LockOnTargetingSelector::SetLockOnForManager(bool on) {
    TellCamera(on ? m_CurrentLockOnEnemy : nullptr);
}

void LockOnTargetingSelector::UpdateIgnoreAutoLockOnList() {
    if (m_LockOnEnemyList.empty()) {
        m_IgnoreAutoLockOnEnemies.clear();
        return;
    }
    if (m_IgnoreAutoLockOnEnemies.empty())
        return;
    // One noted enemy still listed is enough to keep all the ids, and so to hold back automatic
    // locks even on newcomers.
    const bool anyLeft = std::ranges::any_of(m_LockOnEnemyList, [this](const Handle<ITargetable>& candidate) {
        return std::ranges::find(m_IgnoreAutoLockOnEnemies, IdOf(candidate)) != m_IgnoreAutoLockOnEnemies.end();
    });
    if (!anyLeft)
        m_IgnoreAutoLockOnEnemies.clear();
}

void LockOnTargetingSelector::Update() {
    UpdateIgnoreAutoLockOnList();
    if (IsCurrentLockOn()) {
        // Refers to the character, not to the handle, so its address can still be compared below
        // after DisableLockOn has emptied the handle.
        const Character& enemy = *m_CurrentLockOnEnemy;
        if (enemy.IsDead() || !enemy.GetSceneObject()->IsActiveInHierarchy()) {
            if (!ActiveAnyTarget())
                DisableLockOn(false);
            // Must come before the clamp: with the lost enemy gone from the list, a lock still
            // held passes to the first remaining candidate instead of back to it.
            std::erase_if(m_LockOnEnemyList, [&](const Handle<ITargetable>& candidate) {
                return candidate && candidate->GetCharacter().Get() == &enemy;
            });
            ClampLockOnIndex();
        } else if (m_Owner && IsBossEnemy(enemy) && !m_IgnoreLockonRange &&
                   (enemy.GetTransform()->Position() - m_Owner->GetTransform()->Position()).SqrMagnitude() >
                       RESET_LOCK_ON_DISTANCE_SQR) {
            // Not a manual release, so no ids are noted.
            DisableLockOn(false);
        }
    }
    UpdateTargetList();
}

void LockOnTargetingSelector::SortCandidates() {
    // By the ids read as the candidates were gathered; an insertion sort, as there are a few.
    for (std::size_t i = 1; i < m_Gathered.size(); ++i)
        for (std::size_t j = i; j > 0 && m_Gathered[j - 1].first > m_Gathered[j].first; --j)
            std::swap(m_Gathered[j - 1], m_Gathered[j]);
}

void LockOnTargetingSelector::UpdateTargetList(bool /*forceRange*/, float /*forcedRange*/) {
    m_NewlySeen.clear();
    m_Gathered.clear();
    // Candidates are characters, each listed as itself. The list still holds the last rebuild's until the gathered
    // candidates are written over it.
    // A candidate and the cache's entry of the same enemy share its lifeline: comparing the two asks neither whether
    // it still lives.
    const auto wasCandidate = [this](const Handle<Character>& enemy) {
        return std::ranges::any_of(m_LockOnEnemyList,
                                   [&enemy](const Handle<ITargetable>& candidate) { return candidate == enemy; });
    };
    // Without a cache nothing is gathered, so the list is emptied below and the lock is released.
    if (EnemyDistanceCache* cache = EnemyDistanceCache::Current()) {
        const Handle<Camera> camera = FindMainCamera();
        std::optional<ViewportProjection> projection;
        if (camera)
            projection.emplace(*camera);
        const ViewportProjection* view = projection ? &*projection : nullptr;
        for (const EnemyDistance* entry : cache->EnemyDistanceList()) {
            if (!entry->isBoss && !entry->isMountMonster)
                continue;
            const Character* enemy = entry->enemy.Get();
            if (!enemy)
                continue;
            const bool previous = wasCandidate(entry->enemy);
            bool add = m_IgnoreLockonRange;
            if (!add) {
                const float range = entry->searchRange;
                const float keep = (range + KEEP_MARGIN) * (range + KEEP_MARGIN);
                // A mount monster enters when visible and inside its search range, but stays until
                // the range plus KEEP_MARGIN, without a further visibility check. The gap stops
                // one at the edge from flickering in and out.
                if (!entry->isBoss) {
                    add = previous ? entry->sqrDist <= keep
                                   : m_VisibleChecker.Check(*enemy, view) && entry->sqrDist < range * range &&
                                         entry->sqrDist <= keep;
                } else {
                    // A boss also needs to be seen only once, but has no margin: it leaves as soon
                    // as its distance reaches the search range.
                    const bool visible = previous || m_VisibleChecker.Check(*enemy, view);
                    add = visible && entry->sqrDist < range * range;
                }
            }
            if (add) {
                // Holds the address of the cache entry's handle, not a copy, so the cache must not
                // change until the list has been written. The pointers are dropped before any lock
                // event is raised.
                m_Gathered.emplace_back(enemy->UniqueId(), &entry->enemy);
                if (!previous)
                    m_NewlySeen.push_back(entry->enemy);
            }
        }
    }
    // Ordering by id rather than distance keeps neighbours in place as enemies move, so stepping
    // the index goes round them in a steady order.
    SortCandidates();
    // Written over in place: a candidate already in its place is kept, so that a list which comes out as it was takes
    // and drops no references.
    const std::size_t previousCount = m_LockOnEnemyList.size();
    bool changed = false;
    for (std::size_t i = 0; i < m_Gathered.size(); ++i) {
        const Handle<Character>& enemy = *m_Gathered[i].second;
        if (i == m_LockOnEnemyList.size()) {
            m_LockOnEnemyList.emplace_back(enemy);
        } else if (!(m_LockOnEnemyList[i] == enemy)) {
            m_LockOnEnemyList[i] = enemy;
            changed = true;
        }
    }
    m_LockOnEnemyList.erase(m_LockOnEnemyList.begin() + static_cast<std::ptrdiff_t>(m_Gathered.size()),
                            m_LockOnEnemyList.end());
    m_Gathered.clear();
    if (m_LockOnEnemyList.empty())
        DisableLockOn(false);
    if (!m_NewlySeen.empty() && m_IgnoreAutoLockOnEnemies.empty() && !IsCurrentLockOn()) {
        // Newcomers were noted in the cache's order, nearest first at its last refresh, so this is
        // the nearest one and not the one with the lowest id. If it is not a mount monster, the
        // others are not tried.
        const Handle<Character>& first = m_NewlySeen.front();
        if (IngameSaveData::AutoLockonEnabled() && IsMountMonsterEnemy(*first))
            EnableLockOn(first);
    }
    // The clamp brings the index back in range and, when target changes are allowed, calls
    // OnChangeIndex itself, hence the return.
    if (m_LockOnEnemyList.size() != previousCount) {
        ClampLockOnIndex();
        return;
    }
    if (changed)
        OnChangeIndex();
}

} // namespace Velk
