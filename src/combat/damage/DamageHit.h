/*
 * Declares the modules that answer a landed hit with an effect, a sound, or a flash and shake of
 * the body. The damage chain enters through OnDamage or OnDirectDamage of a shared base, and the
 * hooks OnHit and OnDirectHit have empty defaults, so a kind overrides just the reactions it
 * needs. The sound branch leaves the choice of sound to virtual id getters and the body branch
 * leaves the flash material to another, so the enemy, player and Opmon kinds differ in those
 * answers.
 */
#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Material;
}

namespace Velk {

class ObjectOffsetModule;

/// The feedback of a landed hit: effects, sounds, the damage flash and shake. First in the damage chain.
class DamageHit : public CharacterModule, public IDamageHandleModule {
public:
    enum class HitType : int32_t {
        Advantage = 0,
        Disadvantage = 1,
        Guard = 2,
        SmallGuard = 3,
        None = 4
    };

    // Below the 1 of Dead and the 99 of Guard; changing it moves the feedback relative to the
    // death check.
    int Priority() const override { return 0; }
    bool IsEnableHandle() const override { return true; }
    void OnDamage(const HitProcessInfo& hitProcessInfo) override;
    void OnDirectDamage(const DamageValue& damageValue) override;

protected:
    void OnAttach(Character& character) override;
    // Second attach step for derived kinds. DamageHitObjectEffect overrides it and in turn offers
    // AttachModule, so a kind can set itself up without replacing the level above.
    virtual void OnAttachModule() {}
    virtual void OnHit(HitType /*type*/, const HitProcessInfo& /*info*/) {}
    // Direct damage brings a value but no HitType and no HitProcessInfo, so an override has no
    // impact data to work with.
    virtual void OnDirectHit(const DamageValue& /*damage*/) {}

    Handle<Character> m_Character;
};

/// The hit effects at the impact point.
class DamageHitEffect final : public DamageHit {
public:
    /// The effect name of a hit type; the always-drawn column when asked.
    static const char* GetEffectName(HitType type, bool isAlwaysDraw);

protected:
    void OnHit(HitType type, const HitProcessInfo& info) override;
};

/// The hit sounds.
class DamageHitSe : public DamageHit {
protected:
    void OnHit(HitType type, const HitProcessInfo& info) override;
    void OnDirectHit(const DamageValue& damage) override;
    // A kind without an override answers -1 for whatever type it is asked about.
    virtual int GetPlaySEID(HitType /*type*/) const { return -1; }
    virtual int GetPlayDirectSEID() const { return -1; }
    void PlaySe(int id);
};

class EnemyDamageHitSe final : public DamageHitSe {
protected:
    int GetPlaySEID(HitType type) const override;
    int GetPlayDirectSEID() const override;
};

class OpmonDamageHitSe final : public DamageHitSe {
protected:
    int GetPlaySEID(HitType type) const override;
    int GetPlayDirectSEID() const override;
};

class PlayerDamageHitSe final : public DamageHitSe {
protected:
    int GetPlaySEID(HitType type) const override;
    int GetPlayDirectSEID() const override;
};

/// The damage flash and shake of the body.
class DamageHitObjectEffect : public DamageHit, public ITickModule {
public:
    void Update() override;

protected:
    void OnAttachModule() override;
    void OnHit(HitType type, const HitProcessInfo& info) override;
    void OnReset() override;
    virtual void AttachModule() {}
    // Null unless a kind overrides it, so code that swaps materials has to allow for a kind
    // without a flash material.
    virtual Ptr<Material> GetDamageMaterial() const { return nullptr; }
    void SwitchMaterial(bool enable);

    // The shake and the flash below have their own time left, full duration and enable flag, so
    // either can run or end without the other.
    float m_DamageObjectShakeTimeLeft = 0;
    float m_DamageObjectShakeMaxDuration = 0;
    int m_DamageObjectShakeFrameCount = 0;
    int m_DamageObjectShakeFrameFreq = 1;
    float m_DamageObjectShakeRadius = 0;
    Vector3 m_CurrentDamageFromObjectToReceiver;
    Quaternion m_CurrentDamageFromObjectToReceiverQuat;
    bool m_EnableDamageObjectShake = false;
    Ptr<ObjectOffsetModule> m_OffsetModule;
    float m_DamageMaterialTimeLeft = 0;
    float m_DamageMaterialMaxDuration = 0;
    bool m_EnableDamageMaterial = false;
};

class EnemyDamageHitObjectEffect final : public DamageHitObjectEffect {
public:
    static constexpr const char* DEFAULT_MATERIAL_ASSET_NAME = "EnemyDamageMaterial";
    static constexpr const char* ON_BREAK_MATERIAL_ASSET_NAME = "EnemyBreakMaterial";

protected:
    void AttachModule() override;
    Ptr<Material> GetDamageMaterial() const override;

private:
    // GetDamageMaterial is const and cannot assign these fields, so they have to be set before a
    // hit asks for one.
    Ptr<Material> m_DefaultMaterial;
    Ptr<Material> m_OnBreakMaterial;
};

class PlayerDamageHitObjectEffect final : public DamageHitObjectEffect {
public:
    static constexpr const char* MATERIAL_ASSET_NAME = "PlayerDamageMaterial";

protected:
    void AttachModule() override;
    Ptr<Material> GetDamageMaterial() const override { return m_DefaultMaterial; }

private:
    Ptr<Material> m_DefaultMaterial;
};

} // namespace Velk
