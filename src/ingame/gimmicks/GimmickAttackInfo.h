#pragma once

#include "combat/attack/AttackData.h"
#include "engine/scene/Component.h"

namespace Velk {

/// On a gimmick's template: how the gimmick's attack action becomes the attack data its volume hits with.
class GimmickAttackInfoBase : public Component {
public:
    virtual Ptr<AttackData> CreateAttackData(const Ptr<AttackActionModel>& attackAction) const = 0;

    Velk::HitType HitType() const { return m_HitType; }
    void SetHitType(Velk::HitType hitType) { m_HitType = hitType; }

protected:
    /// One hit per target, a physical attack with no knock-back and no hit stop.
    Ptr<AttackData> Build(const Ptr<AttackActionModel>& attackAction, DamageReactionType reaction,
                          Ptr<ActionBlowValue> blowValue) const;

private:
    VELK_REFLECT(GimmickAttackInfoBase);

    Velk::HitType m_HitType = HitType::None;
};

/// The target takes the damage where it stands.
class GimmickAttackInfoDamage final : public GimmickAttackInfoBase {
public:
    Ptr<AttackData> CreateAttackData(const Ptr<AttackActionModel>& attackAction) const override;

private:
    VELK_REFLECT(GimmickAttackInfoDamage);
};

/// The target is blown away as the blow value of its id says.
class GimmickAttackInfoBlow final : public GimmickAttackInfoBase {
public:
    Ptr<AttackData> CreateAttackData(const Ptr<AttackActionModel>& attackAction) const override;

    int32_t ActionBlowValueId() const { return m_ActionBlowValueId; }
    void SetActionBlowValueId(int32_t id) { m_ActionBlowValueId = id; }

private:
    VELK_REFLECT(GimmickAttackInfoBlow);

    int32_t m_ActionBlowValueId = 0;
};

} // namespace Velk
