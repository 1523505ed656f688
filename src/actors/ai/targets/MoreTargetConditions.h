#pragma once

#include "actors/ai/targets/TargetConditions.h"
#include "actors/character/CharacterParameter.h"
#include "data/battle/BattleEnums.h"

namespace Velk::AI {

class TargetCharacterTypeCond;
class TargetEnchantCond;
class CheckEnchantCond;
class TargetOverStepCond;
class TargetSideCond;
class TargetingObjectCond;
class LeaderTargetCond;
class RayCastCond;
class CheckWallCond;
class TargetScope;
class LookScope;
class SetTargetRayHitTask;

struct TargetCharacterTypeCondParam final : ParamOf<TargetCharacterTypeCond, ConditionalParam>, TargetKeySettings {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    CharacterParameter::CharacterType CharacterType = CharacterParameter::CharacterType::Player;
};

/// The status-effect conditions: by effect id, or by type when the id is 0.
struct EnchantCondBaseParam : ConditionalParam {
    int32_t AdditionalEffectId = 0;
    AdditionalEffectType EffectType{};
};

struct TargetEnchantCondParam final : ParamOf<TargetEnchantCond, EnchantCondBaseParam>, TargetKeySettings {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
};

struct CheckEnchantCondParam final : ParamOf<CheckEnchantCond, EnchantCondBaseParam> {
    OverridableBase Owner = OwnerKey();
};

struct TargetOverStepCondParam final : ParamOf<TargetOverStepCond, ConditionalParam>, TargetKeySettings {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
};

struct TargetSideCondParam final : ParamOf<TargetSideCond, ConditionalParam>, TargetKeySettings {
    VELK_MEMBER_ENUM(Side, Left = 0, Right = 1);

    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    Side SideSymbol = Side::Left;
};

struct TargetingObjectCondParam final : ParamOf<TargetingObjectCond, ConditionalParam> {
    OverridableBase Owner = OwnerKey();
    std::string m_Key;

    const std::string& Key() const { return m_Key; }
};

struct LeaderTargetCondParam final : ParamOf<LeaderTargetCond, ConditionalParam> {
    OverridableBase AICtrl = ControllerKey();
    bool IsExist = false;
};

struct RayCastCondParam final : ParamOf<RayCastCond, ConditionalParam>, TargetKeySettings {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    float Range = 1;
    Vector3 Offset;
    DirectionType Direction = DirectionType::Forward;
    int32_t HitLayerMask = 0;
};

struct CheckWallCondParam final : ParamOf<CheckWallCond, ConditionalParam> {
    OverridableBase AICtrl = ControllerKey();
    bool IsTargetWall = false;
    bool IsAttackThroughWall = true;
    bool IsHitThroughWall = false;
    float Range = 0;
};

struct TargetScopeParam final : ParamOf<TargetScope, DecoratorParam> {
    OverridableBase Owner = OwnerKey();
};

struct LookScopeParam final : ParamOf<LookScope, DecoratorParam> {
    OverridableBase Owner = OwnerKey();
};

struct SetTargetRayHitTaskParam final : ParamOf<SetTargetRayHitTask, TaskParam>, TargetKeySettings {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    float Range = 1;
    Vector3 Offset;
    DirectionType Direction = DirectionType::Forward;
    int32_t HitLayerMask = 0;
};

/// The target's character is of a kind.
class TargetCharacterTypeCond final : public TargetConditional<TargetCharacterTypeCondParam> {
    void OnPrepare(const TargetCharacterTypeCondParam& param) override { AttachTarget(param); }
    bool Condition(const TargetCharacterTypeCondParam& param) override;

    ParameterBinding<CharacterParameter::CharacterType> m_CharacterType = "CharacterType";
};

bool HoldsEnchant(const Character* character, int32_t additionalEffectId, AdditionalEffectType effectType);

/// Shared by the status-effect conditions.
template <class T>
class EnchantCondBase : public Conditional<T> {
protected:
    virtual bool IsCheck() = 0;
    /// By the effect id, or by the type when the id is 0.
    bool Holds(const Character* character) {
        return HoldsEnchant(character, m_AdditionalEffectId.Resolve(*this), m_EffectType.Resolve(*this));
    }

private:
    bool Condition(const T& /*param*/) override { return IsCheck(); }

    ParameterBinding<int32_t> m_AdditionalEffectId = "AdditionalEffectId";
    ParameterBinding<AdditionalEffectType> m_EffectType = "EffectType";
};

/// The target has a status effect.
class TargetEnchantCond final : public EnchantCondBase<TargetEnchantCondParam> {
    void OnInitializeCondition() override;
    bool IsCheck() override;

    TargetAccessor m_Target = std::string(AI_TARGET_KEY);
};

/// The owner has a status effect.
class CheckEnchantCond final : public EnchantCondBase<CheckEnchantCondParam> {
    void OnInitializeCondition() override { m_Owner.Attach(GetParam()->Owner); }
    bool IsCheck() override { return Holds(m_Owner.Get(*this).Get()); }

    OwnerAccessor m_Owner;
};

/// The target stands at least a step higher than the owner.
class TargetOverStepCond final : public TargetConditional<TargetOverStepCondParam> {
    void OnInitializeCondition() override { AttachTarget(*GetParam()); }
    bool Condition(const TargetOverStepCondParam& param) override;
};

/// The target lies on one side of the owner's facing.
class TargetSideCond final : public TargetConditional<TargetSideCondParam> {
    void OnInitializeCondition() override { AttachTarget(*GetParam()); }
    bool Condition(const TargetSideCondParam& param) override;

    ParameterBinding<TargetSideCondParam::Side> m_Side = "Side";
};

/// The owner's current target object is the transform under a key.
class TargetingObjectCond final : public Conditional<TargetingObjectCondParam> {
    void OnInitializeCondition() override;
    bool Condition(const TargetingObjectCondParam& param) override;

    OwnerAccessor m_Owner;
    BlackboardAccessor<Handle<Transform>> m_Key;
};

/// The group's leader has a target character, when asked whether it has one.
class LeaderTargetCond final : public Conditional<LeaderTargetCondParam> {
    void OnPrepare(const LeaderTargetCondParam& param) override { m_AICtrl.Attach(param.AICtrl); }
    bool Condition(const LeaderTargetCondParam& param) override;

    ControllerAccessor m_AICtrl;
    ParameterBinding<bool> m_IsExist = "IsExist";
};

/// A configured ray hits something within its range.
class RayCastCond final : public TargetConditional<RayCastCondParam> {
    void OnPrepare(const RayCastCondParam& param) override;
    void OnInitializeCondition() override;
    bool Condition(const RayCastCondParam& param) override;

    Ptr<ViewInfo::RayInfo> m_RayInfo;
    ParameterBinding<float> m_Range = "Range";
};

/// A wall stands between the AI and its target, or in front of it.
class CheckWallCond final : public Conditional<CheckWallCondParam> {
    void OnPrepare(const CheckWallCondParam& param) override { m_AICtrl.Attach(param.AICtrl); }
    bool Condition(const CheckWallCondParam& param) override;

    ControllerAccessor m_AICtrl;
    ParameterBinding<bool> m_IsTargetWall = "IsTargetWall";
    ParameterBinding<bool> m_IsAttackThroughWall = "IsAttackThroughWall";
    ParameterBinding<bool> m_IsHitThroughWall = "IsHitThroughWall";
    ParameterBinding<float> m_Range = "Range";
};

/// Runs its child and then puts the AI's target back as it was.
class TargetScope final : public Decorator<TargetScopeParam> {
    void OnInitialize() override;
    void OnTerminate(State reason) override;

    TargetAccessor m_Target = std::string(AI_TARGET_KEY);
    OwnerAccessor m_Owner;
    TargetRef m_PreTarget;
};

/// Runs its child holding the owner's facing, and then lets go of it and puts the target back.
class LookScope final : public Decorator<LookScopeParam> {
    void OnInitialize() override;
    void OnTerminate(State reason) override;

    OwnerAccessor m_Owner;
    TargetRef m_PreTarget;
};

/// The first character on a ray becomes the target.
class SetTargetRayHitTask final : public InstantTask<SetTargetRayHitTaskParam> {
    void OnPrepare(const SetTargetRayHitTaskParam& param) override;
    void InitializeTask() override;
    bool DoTask() override;

    OwnerAccessor m_Owner;
    ControllerAccessor m_AICtrl;
    TargetAccessor m_Key;
    TargetAccessor m_Target = std::string(AI_TARGET_KEY);
    bool IsOverrideKey = false;
    Ptr<ViewInfo::RayInfo> m_RayInfo;
    ParameterBinding<float> m_Range = "Range";
};

} // namespace Velk::AI
