/*
 * Sorts the home's position nodes into the lists and slots that other home code reads. Initialize
 * wraps each position gimmick in a PositionNode, and Sort tries the groups in a fixed order,
 * passing what it does not know to SortPartyTop and then SortLifeMotion. A node that no branch
 * takes is dropped without an error. Lists keep the order of the settings, while in a single slot
 * the last matching node wins.
 */
#include "outgame/home/field/HomeNodeContainer.h"

#include "data/gimmicks/GimmickParams.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "outgame/farm/field/PositionNodeGroupExtension.h"

#include <charconv>

namespace Velk {
namespace {

// Only a reservation; further quest cameras are still added.
constexpr size_t QUEST_CAMERA_CAPACITY = 2;

/// A decimal integer from 0 to `count` - 1, the whole text; none otherwise.
std::optional<int> SlotOf(const std::string& text, int count) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // With a count of 3, "2" gives 2, while "3", "-1", "2a" and an empty text give none. The end
    // check is what rejects "2a", since from_chars stops at the letter and reports success.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 || value >= count)
        return std::nullopt;
    return value;
}

} // namespace

int32_t HomeNodeContainer::PositionNode::No() const {
    return m_Model->No;
}

PositionNodeGroup HomeNodeContainer::PositionNode::Group() const {
    return m_Model->GroupType;
}

const std::string& HomeNodeContainer::PositionNode::StringValue() const {
    return m_Model->StringValue;
}

HomeNodeContainer::HomeNodeContainer() {
    m_ApproachCameraQuestList.reserve(QUEST_CAMERA_CAPACITY);
    // Units are numbered from 1, so the entry at index 0 answers to number 1. SortPartyTop finds
    // entries by this number, not by index.
    for (int i = 0; i < PARTY_UNIT_COUNT; ++i)
        m_PartyTopUnitNodes[i].No = i + 1;
}

void HomeNodeContainer::Initialize(const std::vector<Handle<GimmickSetting>>& settings) {
    // Sort only appends to these lists, so without the clearing a second call would list every
    // node twice.
    m_PartyMonsterNodeList.clear();
    m_FreeMonsterNodeList.clear();
    m_FreeMonsterNodeListArrival.clear();
    m_ApproachCameraQuestList.clear();
    m_RideNodeList.clear();
    m_CharacterIdleNodeList.clear();
    for (const Handle<GimmickSetting>& setting : settings) {
        const Handle<PositionNodeGimmickSetting> node = setting.As<PositionNodeGimmickSetting>();
        // Settings of other gimmick types fail the cast and are skipped.
        if (node)
            Sort(Make<PositionNode>(node->Param(), node->GetTransform()));
    }
}

void HomeNodeContainer::Sort(const Ptr<PositionNode>& node) {
    using enum PositionNodeGroup;
    const PositionNodeGroup group = node->Group();
    const int32_t no = node->No();
    if (PositionNodeGroupExtension::IsHomePartyBuddy(group)) {
        m_PartyMonsterNodeList.push_back(node->Node);
    } else if (PositionNodeGroupExtension::IsHomeFreeBuddy(group, no)) {
        // The whole node is kept here, not just its transform, because grouping free monsters into
        // sets needs its group and number.
        m_FreeMonsterNodeList.push_back(node);
    } else if (PositionNodeGroupExtension::IsHomeFreeBuddyArrival(group, no)) {
        m_FreeMonsterNodeListArrival.push_back(node);
    } else if (group == HomeNpc) {
        switch (no) {
        case NODE_NO_NPC_QUEST:
            m_NpcQuest = node;
            break;
        case NODE_NO_NPC_FARM:
            m_NpcFarm = node;
            break;
        case NODE_NO_NPC_SCOUT:
            m_NpcScout = node;
            break;
        case NODE_NO_NPC_PARTY:
            m_NpcParty = node;
            break;
        default:
            break;
        }
    } else if (group == HomeApproachCameraQuest) {
        m_ApproachCameraQuestList.push_back(node);
    } else if (group == HomeApproachCameraFarm) {
        m_ApproachCameraFarm = node;
    } else if (group == Velk::PositionNodeGroup::HomeFreeWalkStart) {
        m_FreeWalkStartNode = node->Node;
    } else if (group == PartyTopCamera) {
        m_PartyTopCameraNode = node;
    } else if (!SortPartyTop(node)) {
        if (group == HomeQuestTopCharacter)
            m_QuestTopCharacterNode = node;
        else
            SortLifeMotion(node);
    }
}

bool HomeNodeContainer::SortPartyTop(const Ptr<PositionNode>& node) {
    using enum PositionNodeGroup;
    if (!PositionNodeGroupExtension::IsPartyTopUnit(node->Group()))
        return false;
    const auto unit = std::ranges::find(m_PartyTopUnitNodes, node->No(), &PartyTopUnitNode::No);
    // True means the group was recognised, not that something was stored: a number without a unit
    // is dropped here and not offered to SortLifeMotion.
    if (unit == m_PartyTopUnitNodes.end())
        return true;
    if (node->Group() == PartyTopCharacter) {
        // Any other party top group counts as a mount spot, whose string value names the mount
        // slot; a text that is no valid slot stores nothing.
        unit->Character = node->Node;
    } else if (const std::optional<int> slot = SlotOf(node->StringValue(), MOUNT_TYPE_SLOTS)) {
        unit->MountTypes[*slot] = node->Node;
    }
    return true;
}

bool HomeNodeContainer::SortLifeMotion(const Ptr<PositionNode>& node) {
    using enum PositionNodeGroup;
    // These four groups ignore the node's number, so they are handled before the range check that
    // would turn some of them away.
    switch (node->Group()) {
    case LifeMotionBallToss:
        m_BallToss = node->Node;
        return true;
    case LifeMotionFrisbee:
        m_FrisbeeNode = node->Node;
        return true;
    case LifeMotionRide:
        m_RideNodeList.push_back(node->Node);
        return true;
    case LifeMotionIdleChara:
        m_CharacterIdleNodeList.push_back(node->Node);
        return true;
    default:
        break;
    }
    const int32_t no = node->No();
    // The number is used directly as an array index below, counted from 0, unlike the party top
    // units.
    if (no < 0 || no >= LIFE_MOTION_UNIT_COUNT)
        return false;
    UnitPositionGroupSet& set = m_UnitPositionGroupSets[no];
    switch (node->Group()) {
    case LifeMotionGrooming:
        set.GroomingPos = node->Node;
        return true;
    case LifeMotionPlaying:
        set.PlayingPos = node->Node;
        return true;
    case LifeMotionTalkingUnit:
        set.UnitTalkPos = node->Node;
        return true;
    case LifeMotionTalkingMonster:
        set.MonsterTalkPos = node->Node;
        return true;
    case LifeMotionIdleMonster:
        set.MonsterIdlePos = node->Node;
        return true;
    default:
        return false;
    }
}

Ptr<HomeNodeContainer::PositionNode> HomeNodeContainer::GetApproachCameraQuest(int32_t cameraType) const {
    const auto found = std::ranges::find_if(
        m_ApproachCameraQuestList, [cameraType](const Ptr<PositionNode>& node) { return node->No() == cameraType; });
    // If several cameras share a number, the first in the order of the settings is returned.
    return found == m_ApproachCameraQuestList.end() ? nullptr : *found;
}

// The free walk positions follow the three party ones in the same array, so a life motion node
// numbered 3 belongs to FreeWalkMountMonster1. The pointer refers to the container's own array: it
// must not outlive the container, and a later Initialize can change what it shows. Other positions
// give null, which callers have to check.
const HomeNodeContainer::UnitPositionGroupSet* HomeNodeContainer::GetPositionGroupSet(
    HomeMotionPosition position) const {
    switch (position) {
    case HomeMotionPosition::UnitMountMonster1:
        return &m_UnitPositionGroupSets[0];
    case HomeMotionPosition::UnitMountMonster2:
        return &m_UnitPositionGroupSets[1];
    case HomeMotionPosition::UnitMountMonster3:
        return &m_UnitPositionGroupSets[2];
    case HomeMotionPosition::FreeWalkMountMonster1:
        return &m_UnitPositionGroupSets[3];
    case HomeMotionPosition::FreeWalkMountMonster2:
        return &m_UnitPositionGroupSets[4];
    default:
        return nullptr;
    }
}

} // namespace Velk
