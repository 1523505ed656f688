/*
 * Holds the family tree as a flat list of nodes and resolves parent links by looking up ids in it.
 * The two request builders only prepare an API object and hook its success event; once the caller
 * has sent it, the answer replaces the whole list. Until then lookups work on the former list,
 * which starts empty.
 */
#include "outgame/breeding/familytree/GenerationDiagram.h"

#include "data/breeding/BreedingRecords.h"
#include "data/monsters/UserMountMonsterModel.h"

namespace Velk {
namespace {

std::vector<GenerationDiagram::Node> NodesOf(const WireArray<Ptr<MountMonsterFamilyTreeNodeModel>>& nodes) {
    return {nodes.begin(), nodes.end()};
}

} // namespace

GenerationDiagram::Node GenerationDiagram::GetNode(std::string_view userMountMonsterId) const {
    const auto found = std::ranges::find_if(m_FamilyTreeNodes, [&](const Node& node) {
        // Null entries are skipped, and the first match wins if an id occurs twice. A linear
        // search is run for each lookup.
        return node && std::string_view(node->UserMountMonsterId) == userMountMonsterId;
    });
    return found == m_FamilyTreeNodes.end() ? nullptr : *found;
}

// A null node or an absent list counts as "parents may exist", since only a list that is present
// and empty states that there are none.
bool GenerationDiagram::IsExistParent(const Node& node) {
    return !node || node->ParentUserMountMonsterIds.IsAbsent() || !node->ParentUserMountMonsterIds.empty();
}

GenerationDiagram::Node GenerationDiagram::ParentAt(const Node& node, std::size_t index) const {
    // The index check covers monsters with fewer parents: with one id in the list, index 0 is
    // looked up and index 1 gives null. A listed id can still give null when the tree lacks that
    // node.
    if (!node || index >= node->ParentUserMountMonsterIds.size())
        return nullptr;
    return GetNode(node->ParentUserMountMonsterIds[index]);
}

GenerationDiagram::Node GenerationDiagram::GetParent1(const Node& node) const {
    return IsExistParent(node) ? ParentAt(node, 0) : nullptr;
}

GenerationDiagram::Node GenerationDiagram::GetParent2(const Node& node) const {
    return ParentAt(node, 1);
}

Ptr<MountMonsterFamilyTreeApi> GenerationDiagram::CreateFamilyTreeApi(const UserMountMonsterModel& userMountMonster) {
    const auto api = Make<MountMonsterFamilyTreeApi>();
    api->Param->UserId = userMountMonster.UserId;
    api->Param->UserMountMonsterId = userMountMonster.UserMountMonsterId;
    api->OnSuccess.Add(this, [this](const Ptr<MountMonsterFamilyTreeResponse>& response) {
        SetFamilyTreeNodes(NodesOf(response->Nodes));
    });
    return api;
}

Ptr<TutorialFamilyTreeApi> GenerationDiagram::CreateTutorialFamilyTreeApi(TutorialType type, TutorialStep step) {
    const auto api = Make<TutorialFamilyTreeApi>();
    api->Param->TutorialType = type;
    api->Param->TutorialStep = step;
    api->OnSuccess.Add(this, [this](const Ptr<TutorialFamilyTreeResponse>& response) {
        SetFamilyTreeNodes(NodesOf(response->Nodes));
    });
    return api;
}

} // namespace Velk
