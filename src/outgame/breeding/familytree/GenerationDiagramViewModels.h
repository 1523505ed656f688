#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "outgame/breeding/familytree/GenerationDiagram.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

/// One monster of the family tree: its thumbnail, name and gender, and whose it is (the player's, a friend's or a
/// friend's friend's). A node that the registry does not hold stays hidden.
class GenerationDiagramElementViewModel final : public VelkViewModel {
public:
    void Setup(const GenerationDiagram::Node& node);

    bool IsShowNode() const { return m_IsShowNode.Get(); }
    const GenerationDiagram::Node& Node() const { return m_Node; }
    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }
    std::string UserMoumonName() const { return m_UserMoumonName.Get(); }
    Velk::Gender Gender() const { return m_Gender.Get(); }
    bool IsUserName() const { return m_IsUserName.Get(); }
    std::string UserName() const { return m_UserName.Get(); }
    bool IsFriend() const { return m_IsFriend.Get(); }
    std::string FriendName() const { return m_FriendName.Get(); }
    bool IsFriendFriend() const { return m_IsFriendFriend.Get(); }
    std::string FriendFriendName() const { return m_FriendFriendName.Get(); }

    /// Opens the detail of a monster that the player has owned; does nothing for one only met.
    VELK_EVENT(LongTap, const Ptr<ThumbnailViewModel>& thumbnail);

private:
    void SetupOwner(const MountMonsterFamilyTreeNodeModel& node);

    GenerationDiagram::Node m_Node;
    Property<bool> m_IsShowNode{this, "IsShowNode"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_UserMoumonName{this, "UserMoumonName"};
    Property<Velk::Gender> m_Gender{this, "Gender"};
    Property<bool> m_IsUserName{this, "IsUserName"};
    Property<std::string> m_UserName{this, "UserName"};
    Property<bool> m_IsFriend{this, "IsFriend"};
    Property<std::string> m_FriendName{this, "FriendName"};
    Property<bool> m_IsFriendFriend{this, "IsFriendFriend"};
    Property<std::string> m_FriendFriendName{this, "FriendFriendName"};
};

/// The family tree over three generations: the monster, its two parents (top the first, bottom the second) and, for
/// a third generation or later, the parents of each parent that was bred.
class GenerationDiagramViewModel final : public VelkViewModel {
public:
    /// A grade above this has grandparents to show.
    static constexpr int32_t GRAND_PARENT_GRADE = 2;

    void Setup(const UserMountMonsterModel& userMountMonster, const GenerationDiagram& diagram);

    bool IsExistGrandParent() const { return m_IsExistGrandParent.Get(); }
    bool IsExistTopGrandParent() const { return m_IsExistTopGrandParent.Get(); }
    bool IsExistBottomGrandParent() const { return m_IsExistBottomGrandParent.Get(); }
    Ptr<GenerationDiagramElementViewModel> NodeSelf() const { return m_NodeSelf.Get(); }
    Ptr<GenerationDiagramElementViewModel> NodeParentTop() const { return m_NodeParentTop.Get(); }
    Ptr<GenerationDiagramElementViewModel> NodeParentBottom() const { return m_NodeParentBottom.Get(); }
    Ptr<GenerationDiagramElementViewModel> NodeTopGrandParentTop() const { return m_NodeTopGrandParentTop.Get(); }
    Ptr<GenerationDiagramElementViewModel> NodeTopGrandParentBottom() const { return m_NodeTopGrandParentBottom.Get(); }
    Ptr<GenerationDiagramElementViewModel> NodeBottomGrandParentTop() const { return m_NodeBottomGrandParentTop.Get(); }
    Ptr<GenerationDiagramElementViewModel> NodeBottomGrandParentBottom() const {
        return m_NodeBottomGrandParentBottom.Get();
    }

private:
    using Slot = DisposableProperty<Ptr<GenerationDiagramElementViewModel>>;

    Property<bool> m_IsExistGrandParent{this, "IsExistGrandParent"};
    Property<bool> m_IsExistTopGrandParent{this, "IsExistTopGrandParent"};
    Property<bool> m_IsExistBottomGrandParent{this, "IsExistBottomGrandParent"};
    Slot m_NodeSelf{this, "NodeSelf", Make<GenerationDiagramElementViewModel>()};
    Slot m_NodeParentTop{this, "NodeParentTop", Make<GenerationDiagramElementViewModel>()};
    Slot m_NodeParentBottom{this, "NodeParentBottom", Make<GenerationDiagramElementViewModel>()};
    Slot m_NodeTopGrandParentTop{this, "NodeTopGrandParentTop", Make<GenerationDiagramElementViewModel>()};
    Slot m_NodeTopGrandParentBottom{this, "NodeTopGrandParentBottom", Make<GenerationDiagramElementViewModel>()};
    Slot m_NodeBottomGrandParentTop{this, "NodeBottomGrandParentTop", Make<GenerationDiagramElementViewModel>()};
    Slot m_NodeBottomGrandParentBottom{this, "NodeBottomGrandParentBottom", Make<GenerationDiagramElementViewModel>()};
};

} // namespace Velk
