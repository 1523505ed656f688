#pragma once

#include "actors/ai/AINode.h"
#include "actors/ai/AISymbols.h"
#include "actors/ai/director/AIMessage.h"
#include "data/maps/MapEnums.h"

namespace Velk {
enum class CharacterState : int32_t;
}

namespace Velk::AI {

class TimeWatch;

/// Conditions whose settings name only the AI's controller.
struct ControllerConditionParam : ConditionalParam {
    OverridableBase AICtrl = ControllerKey();
};

/// Conditions whose settings name only the AI's own character.
struct OwnerConditionParam : ConditionalParam {
    OverridableBase Owner = OwnerKey();
};

template <class T>
class ControllerConditional : public Conditional<T> {
protected:
    void OnPrepare(const T& param) override { m_AICtrl.Attach(param.AICtrl); }
    AIController* Controller() { return m_AICtrl.Get(*this).Get(); }

    ControllerAccessor m_AICtrl;
};

template <class T>
class OwnerConditional : public Conditional<T> {
protected:
    void OnInitializeCondition() override { m_Owner.Attach(this->GetParam()->Owner); }
    Character* Owner() { return m_Owner.Get(*this).Get(); }

    OwnerAccessor m_Owner;
};

class CheckDamageCond;
class CheckExistGroupCond;
class CheckExistGroupLeaderCond;
class CheckGroupLeaderCond;
class CheckGroupMessageCond;
class CheckHpCondition;
class CheckSkillTargetCond;
class CheckStateCondition;
class CheckSummonMonster;
class ElapsedTimeCond;
class BehaviorChangeCountCondition;
class SkillLockCond;
class MapTypeCond;
class ExistsObjectCond;

struct CheckDamageCondParam final : ParamOf<CheckDamageCond, ControllerConditionParam> {};
struct CheckExistGroupCondParam final : ParamOf<CheckExistGroupCond, ControllerConditionParam> {};
struct CheckExistGroupLeaderCondParam final : ParamOf<CheckExistGroupLeaderCond, ControllerConditionParam> {};
struct CheckGroupLeaderCondParam final : ParamOf<CheckGroupLeaderCond, ControllerConditionParam> {};
struct CheckGroupMessageCondParam final : ParamOf<CheckGroupMessageCond, ControllerConditionParam> {
    AIMessageType MessageType = AIMessageType::Attack;
    bool ClearOrderKey = true;
};
struct CheckHpConditionParam final : ParamOf<CheckHpCondition, OwnerConditionParam> {
    int32_t Ratio = 0;
    AI::MathematicalSymbol MathematicalSymbol = AI::MathematicalSymbol::Equal;
};
struct CheckSkillTargetCondParam final : ParamOf<CheckSkillTargetCond, OwnerConditionParam> {
    OverridableBase AICtrl = ControllerKey();
    int32_t AttackNo = 0;
};
struct CheckStateConditionParam final : ParamOf<CheckStateCondition, OwnerConditionParam> {
    CharacterState StateType{};
};
struct CheckSummonMonsterParam final : ParamOf<CheckSummonMonster, OwnerConditionParam> {
    int32_t SummonID = 0;
};
struct ElapsedTimeCondParam final : ParamOf<ElapsedTimeCond, ControllerConditionParam> {
    float Time = 0;
    AI::MathematicalSymbol MathematicalSymbol = AI::MathematicalSymbol::Equal;
    int32_t IndexKey = 1;
};
struct BehaviorChangeCountConditionParam final : ParamOf<BehaviorChangeCountCondition, OwnerConditionParam> {
    int32_t BehaviorChangeCount = 0;
    AI::MathematicalSymbol MathematicalSymbol = AI::MathematicalSymbol::Equal;
};
struct SkillLockCondParam final : ParamOf<SkillLockCond, ConditionalParam> {
    OverridableBase AICtrl = ControllerKey();
    int32_t AttackNo = 0;
};
struct MapTypeCondParam final : ParamOf<MapTypeCond, ConditionalParam> {
    std::vector<MapType> MapTypes;
};
struct ExistsObjectCondParam final : ParamOf<ExistsObjectCond, ConditionalParam> {
    std::string m_Key;

    const std::string& Key() const { return m_Key; }
};

/// The AI was hit since its hit flag was last cleared.
class CheckDamageCond final : public ControllerConditional<CheckDamageCondParam> {
    bool Condition(const CheckDamageCondParam& param) override;
};

/// The AI leads a group that has a follower.
class CheckExistGroupCond final : public ControllerConditional<CheckExistGroupCondParam> {
    bool Condition(const CheckExistGroupCondParam& param) override;
};

/// The AI's group has a leader.
class CheckExistGroupLeaderCond final : public ControllerConditional<CheckExistGroupLeaderCondParam> {
    bool Condition(const CheckExistGroupLeaderCondParam& param) override;
};

/// The AI leads its group.
class CheckGroupLeaderCond final : public ControllerConditional<CheckGroupLeaderCondParam> {
    bool Condition(const CheckGroupLeaderCondParam& param) override;
};

/// The leader's last order is the given one; it may be consumed.
class CheckGroupMessageCond final : public ControllerConditional<CheckGroupMessageCondParam> {
    bool Condition(const CheckGroupMessageCondParam& param) override;

    BlackboardAccessor<AIMessageType> m_Order = std::string(AIMessage::ORDER_KEY);
    ParameterBinding<AIMessageType> m_MessageType = "MessageType";
    ParameterBinding<bool> m_ClearOrderKey = "ClearOrderKey";
};

/// The owner's HP percentage, cut to a whole number, passes a comparison.
class CheckHpCondition final : public OwnerConditional<CheckHpConditionParam> {
    bool Condition(const CheckHpConditionParam& param) override;

    ParameterBinding<int32_t> m_Ratio = "Ratio";
    ParameterBinding<MathematicalSymbol> m_MathematicalSymbol = "MathematicalSymbol";
};

/// A skill's additional effect would reach someone, or it has none.
class CheckSkillTargetCond final : public OwnerConditional<CheckSkillTargetCondParam> {
    void OnInitializeCondition() override;
    bool Condition(const CheckSkillTargetCondParam& param) override;

    ControllerAccessor m_AICtrl;
    ParameterBinding<int32_t> m_AttackNo = "AttackNo";
    std::vector<Handle<Character>> m_Targets;
};

/// The owner is in the given character state.
class CheckStateCondition final : public OwnerConditional<CheckStateConditionParam> {
    bool Condition(const CheckStateConditionParam& param) override;

    ParameterBinding<CharacterState> m_StateType = "StateType";
};

/// The owner has no summoned enemies left (one that never summoned counts).
class CheckSummonMonster final : public Conditional<CheckSummonMonsterParam> {
    void OnPrepare(const CheckSummonMonsterParam& param) override { m_Owner.Attach(param.Owner); }
    bool Condition(const CheckSummonMonsterParam& param) override;

    OwnerAccessor m_Owner;
};

/// A stopwatch's time passes a comparison.
class ElapsedTimeCond final : public ControllerConditional<ElapsedTimeCondParam> {
    void OnPrepare(const ElapsedTimeCondParam& param) override;
    bool Condition(const ElapsedTimeCondParam& param) override;

    ParameterBinding<float> m_Time = "Time";
    ParameterBinding<MathematicalSymbol> m_MathematicalSymbol = "MathematicalSymbol";
    Ptr<TimeWatch> m_TimeWatch;
};

/// The configured count passes a comparison with the owner's behaviour changes so far.
class BehaviorChangeCountCondition final : public OwnerConditional<BehaviorChangeCountConditionParam> {
    bool Condition(const BehaviorChangeCountConditionParam& param) override;

    ParameterBinding<int32_t> m_BehaviorChangeCount = "BehaviorChangeCount";
    ParameterBinding<MathematicalSymbol> m_MathematicalSymbol = "MathematicalSymbol";
};

/// A skill slot is locked.
class SkillLockCond final : public Conditional<SkillLockCondParam> {
    void OnInitializeCondition() override { m_AICtrl.Attach(GetParam()->AICtrl); }
    bool Condition(const SkillLockCondParam& param) override;

    ControllerAccessor m_AICtrl;
    ParameterBinding<int32_t> m_AttackNo = "AttackNo";
};

/// The current map's type is one of a list.
class MapTypeCond final : public Conditional<MapTypeCondParam> {
    void OnPrepare(const MapTypeCondParam& param) override { m_MapTypes = param.MapTypes; }
    bool Condition(const MapTypeCondParam& param) override;

    std::vector<MapType> m_MapTypes;
};

/// An object that is not destroyed is stored under a key.
class ExistsObjectCond final : public Conditional<ExistsObjectCondParam> {
    void OnInitializeCondition() override { m_Key.Attach(GetParam()->m_Key); }
    bool Condition(const ExistsObjectCondParam& param) override;

    BlackboardAccessor<Weak<Object>> m_Key;
};

} // namespace Velk::AI
