#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "data/items/TicketRecords.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class DungeonItemList;

/// One ticket of the list: its picture, name and description, whether any is held, and the way to use it.
class DungeonItemListItemViewModel final : public VelkViewModel {
public:
    void Setup(const UserUtilityTicketInfo& info);
    const UserUtilityTicketInfo& Info() const { return m_Info; }
    std::string ItemName() const { return m_ItemName.Get(); }
    bool Available() const { return m_Available.Get(); }
    void ShowUse() { onShowUse(m_Info); }

    Action<UserUtilityTicketInfo> onShowUse;

private:
    UserUtilityTicketInfo m_Info;
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_ItemName{this, "ItemName"};
    Property<std::string> m_Description{this, "Description"};
    Property<bool> m_Available{this, "Available"};
    DataBinding::EventMethod m_ShowUse{this, "ShowUse", &DungeonItemListItemViewModel::ShowUse};
};

/// The list of the revive and the boss drop bonus tickets; only the bonus can be used from it.
class DungeonItemListViewModel final : public VelkViewModel {
public:
    /// Follows the list's changes while the view model is bound.
    void Setup(const Ptr<DungeonItemList>& model);
    Ptr<DungeonItemListItemViewModel> ReviveTicket() const { return m_ReviveTicket.Get(); }
    Ptr<DungeonItemListItemViewModel> BossBonusDropTicket() const { return m_BossBonusDropTicket.Get(); }

    Action<UserUtilityTicketInfo> onShowUseTicket;

private:
    void UpdateTickets();

    Ptr<DungeonItemList> m_Model;
    Property<Ptr<DungeonItemListItemViewModel>> m_BossBonusDropTicket{this, "BossBonusDropTicket",
                                                                      Make<DungeonItemListItemViewModel>()};
    Property<Ptr<DungeonItemListItemViewModel>> m_ReviveTicket{this, "ReviveTicket",
                                                               Make<DungeonItemListItemViewModel>()};
};

/// The parameter of the list and of its confirmation: what runs once a ticket has been spent.
class DungeonTicketSubmitParameter : public Object {
public:
    void Submit(Action<> onSubmit) { m_OnSubmit = std::move(onSubmit); }
    void InvokeSubmit() const { m_OnSubmit(); }

private:
    Action<> m_OnSubmit;
};

/// The dungeon's utility tickets over the pause menu; spending the boss drop bonus ticket closes it.
class DungeonTicketListScene : public UIScene<DungeonTicketSubmitParameter> {
public:
    using Parameter = DungeonTicketSubmitParameter;
    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/New/BookmarkList";
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return false; }

private:
    VELK_REFLECT(DungeonTicketListScene);
    void StartImpl() override;
    void ShowUseTicket(const UserUtilityTicketInfo& info);
    void Spend();

    Ptr<DungeonItemList> m_Model;
};

class DungeonUseTicketConfirmSceneParameter final : public DungeonTicketSubmitParameter {
public:
    UserUtilityTicketInfo info;
};

/// Asks before a ticket is spent.
class DungeonUseTicketConfirmViewModel final : public VelkViewModel {
public:
    void Setup(const UserUtilityTicketInfo& info) { m_Ticket.Get()->Setup(info); }
    void Use() { onUse(); }

    Action<> onUse;

private:
    Property<Ptr<DungeonItemListItemViewModel>> m_Ticket{this, "Ticket", Make<DungeonItemListItemViewModel>()};
    DataBinding::EventMethod m_Use{this, "Use", &DungeonUseTicketConfirmViewModel::Use};
};

class DungeonUseTicketConfirmScene : public UIScene<DungeonUseTicketConfirmSceneParameter> {
public:
    using Parameter = DungeonUseTicketConfirmSceneParameter;
    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/New/BookMarkDialog";
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

private:
    VELK_REFLECT(DungeonUseTicketConfirmScene);
    void StartImpl() override;
};

} // namespace Velk
