#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/core/Recycled.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

struct HitProcessInfo;

/// Counts consecutive hits and their damage for the hit counter, numbers the character's attack actions, and keeps
/// per-attack hit counts.
class ComboHandler : public CharacterModule, public ITickModule {
public:
    static constexpr int CACHE_COUNT = 8;

    struct AttackCountData {
        int AttackCount = -1;
        int ColliderCount = 0;
        int HitCount = 0;
    };

    int ComboCount() const { return m_ComboCount; }
    int TotalDamage() const { return m_TotalDamage; }
    float NormalizedResetTimeLeft() const { return m_ResetTimeLeft / m_ComboResetWaitSec; }
    int AttackCount() const { return m_AttackCount; }
    void Reset();
    void AddColliderCount(int attackCount);
    void SubColliderCount(int attackCount);
    void AddHitCount(int attackCount);
    /// -1 for an attack without live colliders.
    int GetHitCount(int attackCount) const;
    /// Counts the hit unless it was guarded or only shrank damage.
    void OnHit(const HitProcessInfo& hit);

    Action<> onIncreaseCombo;
    Action<> onResetCombo;

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnActive() override { Reset(); }
    void OnDeactive() override { Reset(); }
    void Update() override;

private:
    static std::vector<std::unique_ptr<AttackCountData>>& Pool();
    void OnPlayAction(MotionKey key, int parameter);

    Handle<Character> m_Character;
    int m_ComboCount = 0;
    float m_ComboResetWaitSec = 2;
    float m_ResetTimeLeft = 0;
    int m_TotalDamage = 0;
    int m_AttackCount = 0;
    /// Its entries come and go with every attack's colliders, so their memory is used again.
    std::map<int, std::unique_ptr<AttackCountData>, std::less<>,
             RecycledAllocator<std::pair<const int, std::unique_ptr<AttackCountData>>>>
        m_AttackCountDataList;
    std::vector<Subscription> m_Subscriptions;
};

} // namespace Velk
