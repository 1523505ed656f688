#pragma once

#include "actors/character/CharacterCommands.h"

namespace Velk {

struct DamageValue;
struct HitProcessInfo;

/// Carries a hit to its target; runs at the target's next update.
class DamageCommand final : public CharacterCommand {
public:
    explicit DamageCommand(Ptr<HitProcessInfo> hitProcessInfo) : m_HitProcessInfo(std::move(hitProcessInfo)) {}

    void Execute(Character& character) override;
    /// Gives the damage value's and the hit's pooled lists back.
    void Dispose() override;
    /// The hit blows the target away: attacks and actions queued after it are refused.
    bool IsBlow() const;
    /// The hit starts a break: attacks and actions queued after it are refused.
    bool IsActivateBreak() const;
    const Ptr<HitProcessInfo>& GetHitProcessInfo() const { return m_HitProcessInfo; }

private:
    Ptr<HitProcessInfo> m_HitProcessInfo;
};

/// Carries a ready damage value without a hit, such as poison or a drain.
class DirectDamageCommand final : public CharacterCommand {
public:
    explicit DirectDamageCommand(Ptr<DamageValue> damage) : m_DamageValue(std::move(damage)) {}

    void Execute(Character& character) override;
    void Dispose() override;

private:
    Ptr<DamageValue> m_DamageValue;
};

} // namespace Velk
