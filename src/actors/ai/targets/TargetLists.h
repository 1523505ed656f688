#pragma once

#include "actors/ai/AINode.h"
#include "actors/ai/AISymbols.h"
#include "actors/ai/HeldSetting.h"

namespace Velk::AI {

using Nivora::VisualScripting::BlackboardAccessorHead;

VELK_ENUM(CharacterTargetType, Friend = 0, Opponent = 1, All = 2, FriendWithOutOwner = 10);

class InitTypeTargetList;
class InitSkillTargetList;
class FilterTargetListByCanTarget;
class TargetListDistanceCond;
class TargetListHpCond;
class TargetListNearDistanceCond;
class TargetListSkillInfoCond;

struct InitTypeTargetListParam final : ParamOf<InitTypeTargetList, DecoratorParam> {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    CharacterTargetType TargetType = CharacterTargetType::Friend;
    bool IsPrioritizeLeaderTarget = false;
};

struct InitSkillTargetListParam final : ParamOf<InitSkillTargetList, DecoratorParam> {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    int32_t AttackNo = 0;
};

struct FilterTargetListByCanTargetParam final : ParamOf<FilterTargetListByCanTarget, DecoratorParam> {
    OverridableBase Owner = OwnerKey();
};

struct TargetListDistanceCondParam final : ParamOf<TargetListDistanceCond, DecoratorParam> {
    VELK_MEMBER_ENUM(CenterType, CurrentPosition = 0, InitialPosition = 1);

    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    CenterType Center = CenterType::CurrentPosition;
    float Range = 0;
    AI::MathematicalSymbol MathematicalSymbol = AI::MathematicalSymbol::Equal;
};

struct TargetListHpCondParam final : ParamOf<TargetListHpCond, DecoratorParam> {
    float Ratio = 0;
    AI::MathematicalSymbol MathematicalSymbol = AI::MathematicalSymbol::Equal;
};

struct TargetListNearDistanceCondParam final : ParamOf<TargetListNearDistanceCond, DecoratorParam> {
    VELK_MEMBER_ENUM(DistanceType, Near = 0, Far = 1);

    OverridableBase Owner = OwnerKey();
    DistanceType Type = DistanceType::Near;
};

struct TargetListSkillInfoCondParam final : ParamOf<TargetListSkillInfoCond, DecoratorParam> {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    int32_t AttackNo = 0;
};

/// The squared distance from the owner as the target lists measure it: an opponent's hate row, else the positions.
/// None for an opponent without a row for the owner.
std::optional<float> TargetListSqrDistance(const Character& owner, const Character& candidate);

/// Builds the list: friends, opponents (highest hate first) or both, or the group leader's target.
class InitTypeTargetList final : public Decorator<InitTypeTargetListParam> {
    void OnPrepare(const InitTypeTargetListParam& param) override;
    void OnInitialize() override;
    /// Append the owner's candidates to the list.
    void AddOpponentTarget(const Character* owner, AITargetList& list);
    void AddFriendTarget(const Character* owner, AITargetList& list);

    // What every run reads, together on the line after the node's own.
    HeldSetting<CharacterTargetType> m_HeldTargetType;
    HeldSetting<bool> m_HeldIsPrioritizeLeaderTarget;
    TargetListAccessor m_AITargetList = std::string(AI_TARGET_LIST_KEY);
    OwnerAccessor m_Owner;

    ControllerAccessor m_AICtrl;
    BlackboardAccessor<bool> m_IsLeader = std::string(IS_LEADER_KEY);
    ParameterBinding<CharacterTargetType> m_TargetType = "TargetType";
    ParameterBinding<bool> m_IsPrioritizeLeaderTarget = "IsPrioritizeLeaderTarget";
};

/// Builds the list of the characters that a skill's additional effect reaches.
class InitSkillTargetList final : public Decorator<InitSkillTargetListParam> {
    void OnInitialize() override;

    TargetListAccessor m_AITargetList = std::string(AI_TARGET_LIST_KEY);
    OwnerAccessor m_Owner;
    ControllerAccessor m_AICtrl;
    ParameterBinding<int32_t> m_AttackNo = "AttackNo";
};

/// Drops the characters that cannot be targeted now.
class FilterTargetListByCanTarget final : public Decorator<FilterTargetListByCanTargetParam> {
    void OnPrepare(const FilterTargetListByCanTargetParam& param) override;
    void OnInitialize() override;

    TargetListAccessor m_AITargetList = std::string(AI_TARGET_LIST_KEY);
    OwnerAccessor m_Owner;
};

/// Keeps the characters whose squared distance passes a comparison.
class TargetListDistanceCond final : public Decorator<TargetListDistanceCondParam> {
public:
    /// True when the candidate is to be removed.
    bool Check(const Handle<Character>& candidate) {
        Handle<Character> keep;
        const float range = Range(TickBlackboard());
        return Check(m_Owner.Peek(*this, keep), Center(), range * range, Symbol(), candidate);
    }

private:
    void OnPrepare(const TargetListDistanceCondParam& param) override;
    void OnInitialize() override;
    /// The same for the owner, the centre and the comparison read once for the whole list.
    bool Check(const Character* owner, TargetListDistanceCondParam::CenterType center, float sqrRange,
               MathematicalSymbol symbol, const Handle<Character>& candidate);

    [[gnu::always_inline]] TargetListDistanceCondParam::CenterType Center() {
        return m_Run.IsReadInFull ? m_HeldCenter.Resolve(m_Center, *this)
                                  : static_cast<TargetListDistanceCondParam::CenterType>(m_Run.Center);
    }
    [[gnu::always_inline]] MathematicalSymbol Symbol() {
        return m_Run.IsReadInFull ? m_HeldMathematicalSymbol.Resolve(m_MathematicalSymbol, *this)
                                  : static_cast<MathematicalSymbol>(m_Run.Symbol);
    }
    [[gnu::always_inline]] float Range(const Blackboard* tick) {
        return m_Run.IsRangeBound ? m_RangeHead.Get(m_RangeKey, *this, tick) : m_Run.Range;
    }

    /// The settings as a run reads them, in eight bytes: the range's constant, and the centre and the comparison when
    /// neither is bound and each fits a byte, as in every tree that the content has.
    struct RunSettings {
        float Range = 0;
        std::uint8_t Center = 0;
        std::uint8_t Symbol = 0;
        bool IsRangeBound = false;
        /// The centre and the comparison are read through their held settings below.
        bool IsReadInFull = true;
    };

    // What every run reads, together on the line after the node's own: the settings, and the heads of the list, the
    // owner and the range, which is mostly bound to the owner's search range. The handles that the heads copy lie
    // after them, read only when a head finds its key no longer where it was.
    RunSettings m_Run;
    BlackboardAccessorHead<Ptr<AITargetList>> m_AITargetListHead;
    BlackboardAccessorHead<Handle<Character>> m_OwnerHead;
    BlackboardAccessorHead<float> m_RangeHead;

    TargetListAccessor m_AITargetList = std::string(AI_TARGET_LIST_KEY);
    OwnerAccessor m_Owner;
    /// The key that the range is bound to; none for a constant.
    BlackboardAccessor<float> m_RangeKey;
    HeldSetting<TargetListDistanceCondParam::CenterType> m_HeldCenter;
    HeldSetting<MathematicalSymbol> m_HeldMathematicalSymbol;

    ParameterBinding<float> m_Range = "Range";

    ControllerAccessor m_AICtrl;
    ParameterBinding<TargetListDistanceCondParam::CenterType> m_Center = "Center";
    ParameterBinding<MathematicalSymbol> m_MathematicalSymbol = "MathematicalSymbol";
};

/// Keeps the characters whose HP percentage passes a comparison.
class TargetListHpCond final : public Decorator<TargetListHpCondParam> {
public:
    bool Check(const Handle<Character>& candidate);

private:
    void OnInitialize() override;

    TargetListAccessor m_AITargetList = std::string(AI_TARGET_LIST_KEY);
    ParameterBinding<float> m_Ratio = "Ratio";
    ParameterBinding<MathematicalSymbol> m_MathematicalSymbol = "MathematicalSymbol";
};

/// Keeps only the nearest or the farthest character.
class TargetListNearDistanceCond final : public Decorator<TargetListNearDistanceCondParam> {
    void OnPrepare(const TargetListNearDistanceCondParam& param) override;
    void OnInitialize() override;

    TargetListAccessor m_AITargetList = std::string(AI_TARGET_LIST_KEY);
    OwnerAccessor m_Owner;
    HeldSetting<TargetListNearDistanceCondParam::DistanceType> m_HeldType;
    ParameterBinding<TargetListNearDistanceCondParam::DistanceType> m_Type = "Type";
};

/// Keeps the list while the skill slot of the attack index exists and is not locked, and empties it otherwise.
class TargetListSkillInfoCond final : public Decorator<TargetListSkillInfoCondParam> {
    void OnPrepare(const TargetListSkillInfoCondParam& param) override;
    void OnInitialize() override;

    TargetListAccessor m_AITargetList = std::string(AI_TARGET_LIST_KEY);
    OwnerAccessor m_Owner;
    ControllerAccessor m_AICtrl;
    ParameterBinding<int32_t> m_AttackNo = "AttackNo";
};

} // namespace Velk::AI
