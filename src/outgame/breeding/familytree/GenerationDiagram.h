#pragma once

#include "net/endpoints/farm/MountMonsterApis.h"
#include "net/endpoints/tutorial/TutorialFarmApis.h"

namespace Velk {

struct UserMountMonsterModel;

/// The family tree of a bred mount monster as the server last sent it, and the links between its nodes.
class GenerationDiagram final : public Object {
public:
    using Node = Ptr<MountMonsterFamilyTreeNodeModel>;

    const std::vector<Node>& FamilyTreeNodes() const { return m_FamilyTreeNodes; }
    void SetFamilyTreeNodes(std::vector<Node> nodes) { m_FamilyTreeNodes = std::move(nodes); }

    /// The node of that id; none when the tree has none.
    Node GetNode(std::string_view userMountMonsterId) const;
    /// False only for a node whose parent list is given and empty: a monster that was not bred.
    static bool IsExistParent(const Node& node);
    /// The first parent's node; none when the node has no parents or the tree lacks it.
    Node GetParent1(const Node& node) const;
    /// The second parent's node; none when the node has no second parent or the tree lacks it.
    Node GetParent2(const Node& node) const;

    /// The request of a monster's tree, whose answer replaces the nodes.
    Ptr<MountMonsterFamilyTreeApi> CreateFamilyTreeApi(const UserMountMonsterModel& userMountMonster);
    /// The request of a tutorial's prepared tree, whose answer replaces the nodes.
    Ptr<TutorialFamilyTreeApi> CreateTutorialFamilyTreeApi(TutorialType type, TutorialStep step);

private:
    Node ParentAt(const Node& node, std::size_t index) const;

    std::vector<Node> m_FamilyTreeNodes;
};

} // namespace Velk
