#pragma once

#include "data/farm/FarmEnums.h"
#include "data/gimmicks/GimmickEnums.h"
#include "engine/scene/Transform.h"

namespace Velk {

class GimmickSetting;
struct PositionNodeGimmickParamModel;

/// The spots placed in the home town as position-node gimmicks, sorted into the slots that the home field uses.
class HomeNodeContainer final : public Object {
public:
    static constexpr int PARTY_UNIT_COUNT = 3;
    static constexpr int LIFE_MOTION_UNIT_COUNT = 5;
    static constexpr int32_t NODE_NO_NPC_QUEST = 1;
    static constexpr int32_t NODE_NO_NPC_FARM = 2;
    static constexpr int32_t NODE_NO_NPC_SCOUT = 3;
    static constexpr int32_t NODE_NO_NPC_PARTY = 4;
    static constexpr int MOUNT_TYPE_SLOTS = 6;

    /// One placed node: its parameters and where it stands.
    class PositionNode final : public Object {
    public:
        PositionNode(Ptr<PositionNodeGimmickParamModel> model, Handle<Transform> node)
            : m_Model(std::move(model)), Node(std::move(node)) {}
        int32_t No() const;
        PositionNodeGroup Group() const;
        const std::string& StringValue() const;

    private:
        Ptr<PositionNodeGimmickParamModel> m_Model;

    public:
        Handle<Transform> Node;
    };

    /// The spots of one home motion position.
    struct UnitPositionGroupSet {
        Handle<Transform> MonsterIdlePos;
        Handle<Transform> GroomingPos;
        Handle<Transform> PlayingPos;
        Handle<Transform> MonsterTalkPos;
        Handle<Transform> UnitTalkPos;
    };

    /// The party top spots of one party unit: the character and one spot per mount type.
    struct PartyTopUnitNode {
        int32_t No = 0;
        Handle<Transform> Character;
        std::array<Handle<Transform>, MOUNT_TYPE_SLOTS> MountTypes;
    };

    HomeNodeContainer();

    /// Forgets what an earlier call sorted, then sorts every position-node setting among `settings`, in their order.
    void Initialize(const std::vector<Handle<GimmickSetting>>& settings);

    const std::vector<Handle<Transform>>& PartyMonsterNodeList() const { return m_PartyMonsterNodeList; }
    const std::vector<Ptr<PositionNode>>& FreeMonsterNodeList() const { return m_FreeMonsterNodeList; }
    const std::vector<Ptr<PositionNode>>& FreeMonsterNodeListArrival() const { return m_FreeMonsterNodeListArrival; }
    const Ptr<PositionNode>& NpcQuest() const { return m_NpcQuest; }
    const Ptr<PositionNode>& NpcFarm() const { return m_NpcFarm; }
    const Ptr<PositionNode>& NpcScout() const { return m_NpcScout; }
    const Ptr<PositionNode>& NpcParty() const { return m_NpcParty; }
    const Ptr<PositionNode>& GetApproachCameraFarm() const { return m_ApproachCameraFarm; }
    /// The first quest approach camera node numbered `cameraType`; none without one.
    Ptr<PositionNode> GetApproachCameraQuest(int32_t cameraType) const;
    const Handle<Transform>& FreeWalkStartNode() const { return m_FreeWalkStartNode; }
    const Ptr<PositionNode>& QuestTopCharacterNode() const { return m_QuestTopCharacterNode; }
    const Ptr<PositionNode>& PartyTopCameraNode() const { return m_PartyTopCameraNode; }
    const std::array<PartyTopUnitNode, PARTY_UNIT_COUNT>& PartyTopUnitNodes() const { return m_PartyTopUnitNodes; }
    const Handle<Transform>& BallToss() const { return m_BallToss; }
    const Handle<Transform>& FrisbeeNode() const { return m_FrisbeeNode; }
    const std::vector<Handle<Transform>>& RideNodeList() const { return m_RideNodeList; }
    const std::vector<Handle<Transform>>& CharacterIdleNodeList() const { return m_CharacterIdleNodeList; }
    const std::array<UnitPositionGroupSet, LIFE_MOTION_UNIT_COUNT>& UnitPositionGroupSets() const {
        return m_UnitPositionGroupSets;
    }
    /// The set that a home motion position stands at; none for the positions of characters and others.
    const UnitPositionGroupSet* GetPositionGroupSet(HomeMotionPosition position) const;

private:
    void Sort(const Ptr<PositionNode>& node);
    bool SortPartyTop(const Ptr<PositionNode>& node);
    bool SortLifeMotion(const Ptr<PositionNode>& node);

    std::vector<Handle<Transform>> m_PartyMonsterNodeList;
    std::vector<Ptr<PositionNode>> m_FreeMonsterNodeList;
    std::vector<Ptr<PositionNode>> m_FreeMonsterNodeListArrival;
    Ptr<PositionNode> m_NpcQuest;
    Ptr<PositionNode> m_NpcFarm;
    Ptr<PositionNode> m_NpcScout;
    Ptr<PositionNode> m_NpcParty;
    std::vector<Ptr<PositionNode>> m_ApproachCameraQuestList;
    Ptr<PositionNode> m_ApproachCameraFarm;
    Handle<Transform> m_FreeWalkStartNode;
    Ptr<PositionNode> m_QuestTopCharacterNode;
    Ptr<PositionNode> m_PartyTopCameraNode;
    std::array<PartyTopUnitNode, PARTY_UNIT_COUNT> m_PartyTopUnitNodes;
    Handle<Transform> m_BallToss;
    Handle<Transform> m_FrisbeeNode;
    std::vector<Handle<Transform>> m_RideNodeList;
    std::vector<Handle<Transform>> m_CharacterIdleNodeList;
    std::array<UnitPositionGroupSet, LIFE_MOTION_UNIT_COUNT> m_UnitPositionGroupSets;
};

} // namespace Velk
