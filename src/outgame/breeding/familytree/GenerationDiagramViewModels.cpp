/*
 * Turns the node list of a GenerationDiagram into bindable properties for up to seven monsters.
 * The tree's view model finds the monster, its parents and its grandparents, then passes each node
 * to an element, which fills itself or hides when it has nothing to show. A long tap goes the
 * other way: the element dispatches a scene event with its monster, and the scene opens the
 * detail.
 */
#include "outgame/breeding/familytree/GenerationDiagramViewModels.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "outgame/breeding/familytree/GenerationDiagramScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {
namespace {

/// The text under each thumbnail of the tree.
constexpr const char* THUMBNAIL_TEXT = "0";

// Gives an empty name when the user manager, the player or the attribute is not there.
std::string MyName() {
    const Ptr<MyUser> me = UserManager::IsValid() && UserManager::HasMy() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> attribute = me ? me->Attribute() : nullptr;
    return attribute ? std::string(attribute->Name) : std::string();
}

} // namespace

void GenerationDiagramElementViewModel::Setup(const GenerationDiagram::Node& node) {
    const Ptr<UserMountMonsterModel> monster = node ? node->UserMountMonster() : nullptr;
    if (!monster) {
        // Returning here leaves m_Node as it was; on a new element it is null, which makes LongTap
        // do nothing.
        m_IsShowNode.Set(false);
        return;
    }
    m_IsShowNode.Set(true);
    m_Node = node;
    const auto thumbnail = Make<ThumbnailViewModel>();
    if (node->Thumbnail)
        thumbnail->Setup(node->Thumbnail, THUMBNAIL_TEXT);
    else
        thumbnail->SetupUndefined(THUMBNAIL_TEXT);
    m_Thumbnail.Set(thumbnail);
    m_UserMoumonName.Set(monster->GetName());
    m_Gender.Set(monster->Gender);
    SetupOwner(*node);
}

// Sets exactly one of the three owner flags and never clears the others, so it expects an element
// that has not been set up before.
void GenerationDiagramElementViewModel::SetupOwner(const MountMonsterFamilyTreeNodeModel& node) {
    // An empty user name marks the player's own monster, and this test goes first, so IsFriend has
    // no say for such a node.
    if (std::string_view(node.UserName).empty()) {
        m_IsUserName.Set(true);
        m_UserName.Set(MyName());
    } else if (node.IsFriend) {
        m_IsFriend.Set(true);
        m_FriendName.Set(node.UserName);
    } else {
        m_IsFriendFriend.Set(true);
        m_FriendFriendName.Set(node.UserName);
    }
}

void GenerationDiagramElementViewModel::LongTap(const Ptr<ThumbnailViewModel>& /*thumbnail*/) {
    // The status is read from the thumbnail, so a node without one can't open a detail even though
    // it is shown.
    if (!m_Node || !m_Node->Thumbnail ||
        !MonsterIndexStatusExtensions::IsObtained(m_Node->Thumbnail->GetMonsterIndexStatus()))
        return;
    const Ptr<UserMountMonsterModel> monster = m_Node->UserMountMonster();
    if (!monster)
        return;
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(GenerationDiagramScene::Event::OpenDetail, Value(monster));
}

void GenerationDiagramViewModel::Setup(const UserMountMonsterModel& userMountMonster,
                                       const GenerationDiagram& diagram) {
    const Ptr<MountMonsterModel> master = userMountMonster.MountMonster();
    // Grade 3 is above GRAND_PARENT_GRADE and shows grandparents; grade 2 does not, nor does a
    // monster without master data.
    const bool hasGrandParents = master && master->Grade > GRAND_PARENT_GRADE;
    m_IsExistGrandParent.Set(hasGrandParents);
    // If the tree lacks the monster, self is null, and the null passes through the parent lookups:
    // those elements simply hide.
    const GenerationDiagram::Node self = diagram.GetNode(userMountMonster.UserMountMonsterId);
    const GenerationDiagram::Node parentTop = diagram.GetParent1(self);
    const GenerationDiagram::Node parentBottom = diagram.GetParent2(self);
    // IsExistParent is also true for a null parent, so this flag drops only for a low grade or a
    // parent whose list is given and empty. The elements still decide for themselves whether they
    // show.
    m_IsExistTopGrandParent.Set(hasGrandParents && GenerationDiagram::IsExistParent(parentTop));
    m_IsExistBottomGrandParent.Set(hasGrandParents && GenerationDiagram::IsExistParent(parentBottom));
    NodeSelf()->Setup(self);
    NodeParentTop()->Setup(parentTop);
    NodeParentBottom()->Setup(parentBottom);
    // The four grandparent elements stay as they were constructed when the grade has no third
    // generation.
    if (!hasGrandParents)
        return;
    NodeTopGrandParentTop()->Setup(diagram.GetParent1(parentTop));
    NodeTopGrandParentBottom()->Setup(diagram.GetParent2(parentTop));
    NodeBottomGrandParentTop()->Setup(diagram.GetParent1(parentBottom));
    NodeBottomGrandParentBottom()->Setup(diagram.GetParent2(parentBottom));
}

} // namespace Velk
