/*
 * Declares the two view models of the mission screen: one for a row, one for the whole screen. The
 * screen's view model follows a Missions model, fills its rows from the shown kind and passes
 * claims out through two actions, without checking or sending anything itself. A row holds on to
 * its mission record, which serves both as the payload of a claim and as the key by which the next
 * update finds the row again.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/account/AccountEnums.h"
#include "engine/core/time/DateTime.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class Missions;
struct MissionModel;
struct GeneralItemModel;

/// One mission: its title, label, reward, progress, time limit and state.
class MissionListItemViewModel final : public VelkViewModel {
public:
    // May be called again on the same item, for the same mission or another one; the list relies
    // on that to reuse rows.
    void Setup(const Ptr<MissionModel>& mission);

    std::string MissionTitle() const { return m_MissionTitle.Get(); }
    float Progress() const { return m_Progress.Get(); }
    bool HasTimeLimit() const { return m_HasTimeLimit.Get(); }
    bool IsProgress() const { return m_IsProgress.Get(); }
    bool IsCompleted() const { return m_IsCompleted.Get(); }
    bool IsReceived() const { return m_IsReceived.Get(); }

    // Null for an absent mission. The screen's view model reads it to match rows to missions and
    // to ignore claims on empty rows.
    Ptr<MissionModel> Mission;

private:
    /// The reward that "Reward1" shows.
    Ptr<GeneralItemModel> m_RewardShown;
    Property<std::string> m_MissionTitle{this, "MissionTitle"};
    Property<std::string> m_Label{this, "Label"};
    // Setup fills all three slots when it has a mission: the first with the reward, or an
    // undefined thumbnail if there is none, the other two with undefined thumbnails.
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Reward1{this, "Reward1"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Reward2{this, "Reward2"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Reward3{this, "Reward3"};
    // One reward is shown per mission: the first slot is enabled and the others are not, and Setup
    // leaves these flags alone.
    Property<bool> m_IsEnableReward1{this, "IsEnableReward1", true};
    Property<bool> m_IsEnableReward2{this, "IsEnableReward2", false};
    Property<bool> m_IsEnableReward3{this, "IsEnableReward3", false};
    Property<int32_t> m_CurrentProgressCount{this, "CurrentProgressCount"};
    Property<int32_t> m_RequiredProgressCount{this, "RequiredProgressCount"};
    // Current count over required count, as a fraction rather than a percentage.
    Property<float> m_Progress{this, "Progress"};
    Property<bool> m_HasTimeLimit{this, "HasTimeLimit"};
    // The moment of expiry itself, not the time left until then.
    Property<DateTime> m_RemainTime{this, "RemainTime"};
    Property<bool> m_IsProgress{this, "IsProgress"};
    Property<bool> m_IsCompleted{this, "IsCompleted"};
    Property<bool> m_IsReceived{this, "IsReceived"};
};

/// The mission screen: the shown kind's missions with their counts, a badge per kind that has a reward waiting, the
/// daily footer and the player's purse.
class MissionTopViewModel final : public VelkViewModel {
public:
    // Passes on the mission whatever its state; whether it can be claimed is for the listener to
    // check.
    VELK_EVENT(Receive, const Ptr<MissionListItemViewModel>& item) {
        if (item && item->Mission)
            OnReceive.Invoke(item->Mission);
    }
    VELK_EVENT(ReceiveAll) { OnReceiveAll.Invoke(); }
    VELK_EVENT(ChangeTab, int32_t type);

    /// Follows the model's changes until disposed.
    void Setup(const Ptr<Missions>& model);
    // This and UpdateBadge do nothing until Setup has given a model.
    void UpdateList();
    void UpdateBadge();
    void UpdateAttribute();

    const Collection<MissionListItemViewModel>& GetMissions() const { return m_Missions; }
    bool HasMissions() const { return m_HasMissions.Get(); }
    int32_t CompletedCount() const { return m_CompletedCount.Get(); }
    int32_t TotalMissionCount() const { return m_TotalMissionCount.Get(); }
    std::string FotterMessage() const { return m_FotterMessage.Get(); }
    Ptr<UINotificationBadgeViewModel> Badge(MissionType type) const;

    // Raised with a mission that is not null.
    Action<Ptr<MissionModel>> OnReceive;
    Action<> OnReceiveAll;

private:
    void OnListChanged();

    Ptr<Missions> m_Model;
    DisposableCollection<MissionListItemViewModel> m_Missions{this, "Missions"};
    /// Kept between list changes, so that one allocates nothing for its own bookkeeping.
    using ShownRow = std::pair<const MissionModel*, Ptr<MissionListItemViewModel>>;
    // The raw pointer is a sort key. The row beside it holds the same mission, which keeps the
    // address valid while the lookup runs.
    std::vector<ShownRow> m_Shown;
    // One place per mission of the new list, null where no row showed that mission before.
    std::vector<Ptr<MissionListItemViewModel>> m_Kept;
    // Rows whose mission is gone from the list, free to be given to another.
    std::vector<Ptr<MissionListItemViewModel>> m_Spare;
    // The rows in their final order, as handed to the collection.
    std::vector<CollectionItem> m_Items;
    // Starts true, so the screen does not report an empty list before the first update.
    Property<bool> m_HasMissions{this, "HasMissions", true};
    // Includes the missions already received.
    Property<int32_t> m_CompletedCount{this, "CompletedCount"};
    Property<int32_t> m_TotalMissionCount{this, "TotalMissionCount"};
    // Empty for every kind but the daily one.
    Property<std::string> m_FotterMessage{this, "FotterMessage"};
    /// The kind shown, for the tabs.
    Property<int32_t> m_CurrentTab{this, "CurrentTab"};
    // The four badges are made with the view model, and UpdateBadge changes them in place.
    Property<Ptr<UINotificationBadgeViewModel>> m_DailyNotificationBadge{this, "DailyNotificationBadge",
                                                                         Make<UINotificationBadgeViewModel>()};
    Property<Ptr<UINotificationBadgeViewModel>> m_WeeklyNotificationBadge{this, "WeeklyNotificationBadge",
                                                                          Make<UINotificationBadgeViewModel>()};
    Property<Ptr<UINotificationBadgeViewModel>> m_NormalNotificationBadge{this, "NormalNotificationBadge",
                                                                          Make<UINotificationBadgeViewModel>()};
    Property<Ptr<UINotificationBadgeViewModel>> m_EventNotificationBadge{this, "EventNotificationBadge",
                                                                         Make<UINotificationBadgeViewModel>()};
    Property<int32_t> m_Money{this, "Money"};
    Property<int32_t> m_Orb{this, "Orb"};
    Property<int32_t> m_Exp{this, "Exp"};
};

} // namespace Velk
