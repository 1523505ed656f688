/*
 * Keeps two separate tallies: a timed run of hits with its damage, and hit counts per attack
 * number. The character's hit event extends the run and the tick lets it expire, while its action
 * event advances the attack number. An attack's entry lives from its first registered collider to
 * its last, and is then handed back to a pool that all handlers share.
 */
#include "actors/control/ComboHandler.h"

#include "actors/character/Character.h"
#include "actors/control/ControlLinks.h"
#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"

namespace Velk {

std::vector<std::unique_ptr<ComboHandler::AttackCountData>>& ComboHandler::Pool() {
    static std::vector<std::unique_ptr<AttackCountData>> pool;
    static const ProcessReset clear([] { pool.clear(); });
    return pool;
}

void ComboHandler::OnAttach(Character& character) {
    m_Character = &character;
    m_Subscriptions.push_back(character.onHitAttack.Subscribe(this, &ComboHandler::OnHit));
    m_Subscriptions.push_back(character.onPlayAction.Subscribe(this, &ComboHandler::OnPlayAction));
    m_AttackCount = 0;
    auto& pool = Pool();
    // Fills the pool only when it is empty, so handlers attached later draw on the entries already
    // there.
    if (pool.empty())
        for (int i = 0; i < CACHE_COUNT; ++i)
            pool.push_back(std::make_unique<AttackCountData>());
}

void ComboHandler::OnDetach() {
    m_Subscriptions.clear();
}

void ComboHandler::OnHit(const HitProcessInfo& hit) {
    if (!IsActive() || IsGuardedOrShrinkOnly(hit))
        return;
    // Each counted hit restarts the full wait: with 2 seconds, hits at 0 and 1.5 keep the run
    // alive until 3.5.
    m_ResetTimeLeft = m_ComboResetWaitSec;
    ++m_ComboCount;
    m_TotalDamage += DamageValueOf(hit);
    onIncreaseCombo();
}

void ComboHandler::Update() {
    // A run that has ended stops here, so its expiry raises `onResetCombo` once and not on every
    // tick.
    if (m_ResetTimeLeft <= 0)
        return;
    m_ResetTimeLeft -= Clock::DeltaTime();
    if (m_ResetTimeLeft <= 0)
        Reset();
}

void ComboHandler::Reset() {
    m_ComboCount = 0;
    m_ResetTimeLeft = 0;
    m_TotalDamage = 0;
    onResetCombo();
}

void ComboHandler::OnPlayAction(MotionKey key, int /*parameter*/) {
    if (key == MotionKey::Attack)
        ++m_AttackCount;
}

void ComboHandler::AddColliderCount(int attackCount) {
    auto found = m_AttackCountDataList.find(attackCount);
    if (found == m_AttackCountDataList.end()) {
        auto& pool = Pool();
        std::unique_ptr<AttackCountData> data;
        if (pool.empty()) {
            data = std::make_unique<AttackCountData>();
        } else {
            data = std::move(pool.back());
            pool.pop_back();
        }
        // Pooled entries keep their old number and hit count. Only a different number clears the
        // count; an entry drawn again under its old number goes on from where it stood.
        if (data->AttackCount != attackCount) {
            data->AttackCount = attackCount;
            data->HitCount = 0;
        }
        found = m_AttackCountDataList.emplace(attackCount, std::move(data)).first;
    }
    ++found->second->ColliderCount;
}

void ComboHandler::SubColliderCount(int attackCount) {
    const auto found = m_AttackCountDataList.find(attackCount);
    if (found == m_AttackCountDataList.end())
        return;
    if (--found->second->ColliderCount <= 0) {
        // Moved out before the erase, which would otherwise destroy the entry along with its map
        // node.
        Pool().push_back(std::move(found->second));
        m_AttackCountDataList.erase(found);
    }
}

// A hit under a number without an entry is dropped, so `AddColliderCount` has to come first.
void ComboHandler::AddHitCount(int attackCount) {
    if (const auto found = m_AttackCountDataList.find(attackCount); found != m_AttackCountDataList.end())
        ++found->second->HitCount;
}

int ComboHandler::GetHitCount(int attackCount) const {
    const auto found = m_AttackCountDataList.find(attackCount);
    return found == m_AttackCountDataList.end() ? -1 : found->second->HitCount;
}

} // namespace Velk
