#pragma once

#include "combat/attack/HitProcessInfo.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/InteractiveObject.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

class AdditionalGimmickBehaviour;
class AttackCollider;
class AttackData;
class CharacterHitHandler;
class GimmickAttackInfoBase;
class StationalDamageGimmickObject;

/// A one-shot trap, placed from its record: the parameters name its template and its damage.
class StationalDamageGimmickSetting
    : public GimmickSettingOf<StationalDamageGimmickParamModel, GimmickType::StationalDamage> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;

private:
    VELK_REFLECT(StationalDamageGimmickSetting);

    Handle<StationalDamageGimmickObject> m_GimmickObject;
};

/// The first touch of its target group sets it off: a warning, then a damage effect with an attack volume for a
/// while, and then parts of it are gone for good. It never re-arms.
class StationalDamageGimmickObject : public ContactInteractionObject, public IHasHitHandler {
public:
    /// Layers `Player` and `Enemy`.
    static constexpr int HIT_LAYER_MASK = 768;

    StationalDamageGimmickObject();

    /// Builds the attack from the setting's amount; ignored without a setting.
    void SetGimmickSetting(const Handle<StationalDamageGimmickSetting>& setting);
    /// While armed, for a character of its target group.
    bool CanInteractByParam(const Handle<Character>& character) override;
    void Interact(const Handle<Character>& character) override;
    HitInfo CreateHitInfo(const Handle<Collider>& other) override;

    bool IsRunning() const { return m_IsRunning; }
    const Ptr<AttackData>& GetAttackData() const { return m_AttackData; }
    const EffectLease& WarningEffect() const { return m_WarningEffectHandler; }
    const EffectLease& DamageEffect() const { return m_DamageEffectHandler; }

protected:
    void OnPause() override;
    void OnResume() override;

private:
    VELK_REFLECT(StationalDamageGimmickObject);
    void WhenStarted() override;
    Routine Run();
    EffectLease PlayEffect(const std::string& name) const;

    std::string m_WarningEffectName;
    std::string m_DamageEffectName;
    CharacterGroup m_TargetGroup = CharacterGroup::Player;
    Handle<AttackCollider> m_AttackCollider;
    float m_ColliderExistTime = 1;
    Handle<GimmickAttackInfoBase> m_AttackInfo;
    std::vector<Handle<SceneObject>> m_HideObjectsAfterRunning;
    std::vector<Handle<AdditionalGimmickBehaviour>> m_AdditionalRunningBehaviours;
    std::vector<Handle<AdditionalGimmickBehaviour>> m_AdditionalDamagingBehaviours;
    Ptr<CharacterHitHandler> m_HitHandler;
    Ptr<AttackData> m_AttackData;
    bool m_IsRunning = false;
    EffectLease m_WarningEffectHandler;
    EffectLease m_DamageEffectHandler;
};

} // namespace Velk
