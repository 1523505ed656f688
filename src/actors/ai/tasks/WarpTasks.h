#pragma once

#include "actors/ai/AINode.h"
#include "actors/targeting/ITargetable.h"

namespace Velk::AI {

class WarpToPlayerNode;

struct WarpToPlayerNodeParam final : ParamOf<WarpToPlayerNode, TaskParam> {
    OverridableBase AICtrl = ControllerKey();
};

/// Puts a follower straight back behind its leader, with the vanish and warp effects.
class WarpToPlayerNode final : public ContinuousTask<WarpToPlayerNodeParam> {
private:
    void OnPrepare(const WarpToPlayerNodeParam& param) override { m_AICtrl.Attach(param.AICtrl); }
    void DoTask() override;

    ControllerAccessor m_AICtrl;
};

} // namespace Velk::AI

namespace Velk {

class SelectWarpToRelativePositionNode;
class SelectWarpToWorldPositionNode;

struct SelectWarpToRelativePositionNodeParam final : AI::ParamOf<SelectWarpToRelativePositionNode, AI::TaskParam> {
    VELK_MEMBER_ENUM(SelectMethodEnum, ChangeDistance = 0);

    AI::OverridableBase Owner = AI::OwnerKey();
    SelectMethodEnum SelectMethod = SelectMethodEnum::ChangeDistance;
    float WarpTime = 0;
    float Distance = 0;
    bool Immediate = false;
};

struct SelectWarpToWorldPositionNodeParam final : AI::ParamOf<SelectWarpToWorldPositionNode, AI::TaskParam> {
    VELK_MEMBER_ENUM(SelectMethodEnum, NearestToOpponent = 0, SecondNearestToOpponent = 1, FarthestToOpponent = 2,
                     NearestToMe = 3);

    AI::OverridableBase Owner = AI::OwnerKey();
    std::vector<Vector3> PositionList;
    SelectMethodEnum SelectMethod = SelectMethodEnum::NearestToOpponent;
    float WarpTime = 0;
    bool Immediate = false;
};

/// What both warp choosers share: they choose a destination and hand it to the owner's warp module, which the next
/// warp motion reads; the owner does not move here.
template <class P>
class SelectWarpNodeBase : public AI::ContinuousTask<P> {
protected:
    void OnPrepare(const P& param) override { m_Owner.Attach(param.Owner); }
    void DoTask() override;
    /// True when `m_WarpPoint` was set.
    virtual bool SelectWarpPoint() = 0;

    AI::TargetAccessor m_Target = std::string(AI::AI_TARGET_KEY);
    AI::OwnerAccessor m_Owner;
    AI::ParameterBinding<typename P::SelectMethodEnum> m_SelectMethod = "SelectMethod";
    AI::ParameterBinding<float> m_WarpTime = "WarpTime";
    AI::ParameterBinding<bool> m_Immediate = "Immediate";
    Vector3 m_WarpPoint;
};

/// Warps an enemy along the line from its target through itself to a distance from the target.
class SelectWarpToRelativePositionNode final : public SelectWarpNodeBase<SelectWarpToRelativePositionNodeParam> {
public:
    /// The layers that stop the line: the ground and the area walls.
    static constexpr int32_t OBSTACLE_LAYER_MASK = 0x4400;
    static constexpr float OBSTACLE_MARGIN = 2.0f;

    bool SelectWarpPositionByChangeDistance();

private:
    bool SelectWarpPoint() override;

    AI::ParameterBinding<float> m_Distance = "Distance";
};

/// Warps an enemy to one of a list of world points, chosen by distance to its target or to itself.
class SelectWarpToWorldPositionNode final : public SelectWarpNodeBase<SelectWarpToWorldPositionNodeParam> {
public:
    bool SelectWarpPositionByNearestToOpponent();
    bool SelectWarpPositionBySecondNearestToOpponent();
    bool SelectWarpPositionByFarthestToOpponent();
    bool SelectWarpPositionByNearestToMe();
    Vector3 GetNearestPosition(const Vector3& position);
    Vector3 GetFarthestPosition(const Vector3& position);

private:
    bool SelectWarpPoint() override;
    const ITargetable* Target();

    AI::ParameterBinding<std::vector<Vector3>> m_PositionList = "PositionList";
};

} // namespace Velk
