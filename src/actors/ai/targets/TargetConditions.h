#pragma once

#include "actors/ai/AINode.h"
#include "actors/ai/AISymbols.h"
#include "actors/ai/DirectionType.h"
#include "actors/ai/perception/ViewInfo.h"

namespace Velk::AI {

class TargetDistanceCond;
class InitialPositionDistanceCond;
class FieldOfViewCond;
class TargetAngleCond;

/// Reads the target under "Target", or under another key when one is given.
struct TargetKeySettings {
    std::string OverrideTargetKey;

    const std::string& Key() const { return OverrideTargetKey; }
};

struct TargetDistanceCondParam final : ParamOf<TargetDistanceCond, ConditionalParam>, TargetKeySettings {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    float Range = 0;
    AI::MathematicalSymbol MathematicalSymbol = AI::MathematicalSymbol::Equal;
};

struct InitialPositionDistanceCondParam final : ParamOf<InitialPositionDistanceCond, ConditionalParam>,
                                                TargetKeySettings {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    float Range = 0;
    AI::MathematicalSymbol MathematicalSymbol = AI::MathematicalSymbol::Equal;
};

struct FieldOfViewCondParam;

struct TargetAngleCondParam final : ParamOf<TargetAngleCond, ConditionalParam>, TargetKeySettings {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    float Angle = 0;
    float Radius = 0;
};

/// Shared by the conditions that read the target.
template <class T>
class TargetConditional : public Conditional<T> {
protected:
    void AttachTarget(const T& param) {
        m_IsOverrideKey = !param.OverrideTargetKey.empty();
        m_Target.Attach(m_IsOverrideKey ? param.OverrideTargetKey : std::string(AI_TARGET_KEY));
        m_Owner.Attach(param.Owner);
        m_AICtrl.Attach(param.AICtrl);
    }
    ITargetable* Target() { return AsTargetable(m_Target.Get(*this)); }

    TargetAccessor m_Target = std::string(AI_TARGET_KEY);
    OwnerAccessor m_Owner;
    ControllerAccessor m_AICtrl;
    bool m_IsOverrideKey = false;
};

/// The distance to the target passes a comparison, directly or by a hit of the ray toward it.
class TargetDistanceCond final : public TargetConditional<TargetDistanceCondParam> {
    void OnInitializeCondition() override;
    bool Condition(const TargetDistanceCondParam& param) override;

    ParameterBinding<float> m_Range = "Range";
    ParameterBinding<MathematicalSymbol> m_MathematicalSymbol = "MathematicalSymbol";
    Ptr<ViewInfo::RayInfo> m_RayInfo;
};

/// The target's distance from the AI's initial way point passes a comparison.
class InitialPositionDistanceCond final : public TargetConditional<InitialPositionDistanceCondParam> {
    void OnPrepare(const InitialPositionDistanceCondParam& param) override { AttachTarget(param); }
    bool Condition(const InitialPositionDistanceCondParam& param) override;

    ParameterBinding<float> m_Range = "Range";
    ParameterBinding<MathematicalSymbol> m_MathematicalSymbol = "MathematicalSymbol";
};

/// The target lies inside a horizontal cone in front of the owner, and within a radius or its ray.
class TargetAngleCond final : public TargetConditional<TargetAngleCondParam> {
    void OnPrepare(const TargetAngleCondParam& param) override;
    bool Condition(const TargetAngleCondParam& param) override;

    float m_Radius = 0;
    float m_RadiusSqr = 0;
    float m_AngleCos = 0;
    Ptr<ViewInfo::RayInfo> m_RayInfo;
};

/// The target is inside one of the AI's view zones, as its view last found.
class FieldOfViewCond final : public Conditional<FieldOfViewCondParam> {
public:
    VELK_MEMBER_ENUM(ViewType, Narrow = 10, Limited = 11, Wide = 12, PersonalSpace = 20);

private:
    void OnPrepare(const FieldOfViewCondParam& param) override;
    bool Condition(const FieldOfViewCondParam& param) override;

    ControllerAccessor m_AICtrl;
    ParameterBinding<ViewType> m_ViewType = "ViewType";
};

struct FieldOfViewCondParam final : ParamOf<FieldOfViewCond, ConditionalParam> {
    OverridableBase AICtrl = ControllerKey();
    FieldOfViewCond::ViewType ViewType{};
};

} // namespace Velk::AI
