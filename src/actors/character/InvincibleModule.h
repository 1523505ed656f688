#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Why a character is invincible; one flag bit each.
enum class InvincibleType : int32_t {
    None = -1,
    Sequence = 0,
    Buff = 1,
    ChangeIn = 2,
    Other = 3,
    Debug = 4,
    Pop = 5
};

/// Keeps a character invincible while any reason is set.
class InvincibleModule : public CharacterModule {
public:
    /// Sets the reason's bit; None is ignored.
    void AddInvincibleCount(InvincibleType /*type*/) { VELK_PENDING("InvincibleModule::AddInvincibleCount"); }
    /// Clears the reason's bit when it is set.
    void SubInvincibleCount(InvincibleType /*type*/) { VELK_PENDING("InvincibleModule::SubInvincibleCount"); }
};

} // namespace Velk
