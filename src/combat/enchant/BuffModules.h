#pragma once

#include "combat/enchant/EnchantEffectParameter.h"
#include "data/GameEnums.h"

namespace Velk {

/// A buff or debuff: it adds its signed value to its rates at the start and takes exactly that away at the end.
class RateBuffModule : public EnchantEffectModule {
public:
    /// The debuff types of the buff modules: their values count negative.
    static bool IsDebuff(AdditionalEffectType type);

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;
    virtual void Add(BuffStatus& buffs, int value) = 0;
    virtual void Sub(BuffStatus& buffs, int value) = 0;

    int m_UpValue = 0;
};

/// Attack and magic attack; magic attack buffs raise both alike.
class AtkBuff : public RateBuffModule {
protected:
    void Add(BuffStatus& buffs, int value) override;
    void Sub(BuffStatus& buffs, int value) override;
};

class MagicAtkBuff final : public AtkBuff {};

class DefBuff final : public RateBuffModule {
protected:
    void Add(BuffStatus& buffs, int value) override;
    void Sub(BuffStatus& buffs, int value) override;
};

class MagicDefBuff final : public RateBuffModule {
protected:
    void Add(BuffStatus& buffs, int value) override;
    void Sub(BuffStatus& buffs, int value) override;
};

class AtkSpdBuff final : public RateBuffModule {
protected:
    void Add(BuffStatus& buffs, int value) override;
    void Sub(BuffStatus& buffs, int value) override;
};

class MoveSpdBuff final : public RateBuffModule {
protected:
    void Add(BuffStatus& buffs, int value) override;
    void Sub(BuffStatus& buffs, int value) override;
};

class SeqSpdBuff final : public RateBuffModule {
protected:
    void Add(BuffStatus& buffs, int value) override;
    void Sub(BuffStatus& buffs, int value) override;
};

/// Hate points; its start shows the owner's target line once.
class HateCtrlBuff final : public RateBuffModule {
protected:
    void OnInitialize() override;
    void Add(BuffStatus& buffs, int value) override;
    void Sub(BuffStatus& buffs, int value) override;
};

/// One element's rate, or all six for the all-element types.
class ElementBuff final : public EnchantEffectModule {
public:
    /// None for the all-element types.
    static ElementalType TargetOf(AdditionalEffectType type);

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    void AddToTargets(int value);

    ElementalType m_TargetElementType = ElementalType::None;
    int m_Value = 0;
};

/// A flag, not a count: the first of two overlapping ones to end ends it.
class InvincibleBuff final : public EnchantEffectModule {
protected:
    void OnInitialize() override;
    void OnDeinitialize() override;
};

/// The buff module of a type, or none for a type this family does not run.
Ptr<EnchantEffectModule> CreateBuffModule(AdditionalEffectType type);

} // namespace Velk
