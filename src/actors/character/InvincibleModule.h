#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Why a character cannot be hurt: one flag per type.
enum class InvincibleType : int32_t {
    None = -1,
    Sequence = 0,
    Buff = 1,
    ChangeIn = 2,
    Other = 3,
    Debug = 4,
    Pop = 5
};

/// The reasons why a character cannot be hurt, and the enemy actions it is immune to. On while it is immune to any.
class InvincibleModule final : public CharacterModule {
public:
    /// A type already set stays set; it is not counted twice.
    void AddInvincibleCount(InvincibleType type);
    void SubInvincibleCount(InvincibleType type);
    bool IsInvincible() const { return m_InvincibleCount != 0; }
    void AddInvincibleAttackId(int64_t id);
    void RemoveInvincibleAttackId(int64_t id);
    bool ContaionsInvincibleAttackId(int64_t id) const;
    bool HasInvincibleAttackId() const { return !m_InvincibleAttackIdList.empty(); }
    void ResetInvincible();
    void CopyModuleStateFrom(const InvincibleModule& other);

protected:
    void OnReset() override { ResetInvincible(); }

private:
    int32_t m_InvincibleCount = 0;
    std::vector<int64_t> m_InvincibleAttackIdList;
};

} // namespace Velk
