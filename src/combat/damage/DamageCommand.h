#pragma once

#include "actors/character/CharacterCommands.h"
#include "combat/attack/HitProcessInfo.h"

namespace Velk {

/// Applies a hit's damage to the character it is queued on.
class DamageCommand final : public CharacterCommand {
public:
    explicit DamageCommand(HitProcessInfo hitProcessInfo) : m_HitProcessInfo(std::move(hitProcessInfo)) {}

    void Execute(Character& /*character*/) override { VELK_PENDING("DamageCommand::Execute"); }
    /// The hit blows the character away; attacks and actions queued after it are refused.
    bool IsBlow() const {
        VELK_PENDING("DamageCommand::IsBlow");
        return false;
    }
    /// The hit activates a break; attacks and actions queued after it are refused.
    bool IsActivateBreak() const {
        VELK_PENDING("DamageCommand::IsActivateBreak");
        return false;
    }

private:
    HitProcessInfo m_HitProcessInfo;
};

} // namespace Velk
