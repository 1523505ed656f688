#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/RecordsFwd.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"
#include "outgame/breeding/missions/BreederMissionDetailViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

// The breeder missions as a list: one row a mission, sorted finished first.

namespace Velk {

/// One mission: what to do, how far it has come, and what it gives.
class BreederMissionListItemViewModel final : public VelkViewModel {
public:
    BreederMissionListItemViewModel();

    void Setup(const Ptr<BreederMissionModel>& mission);
    /// The time left: the expiry minus now.
    void UpdateCurrentTime(DateTime expiredTime, DateTime currentTime);

    const Ptr<BreederMissionModel>& Model() const { return m_Model; }
    std::string Description() const { return m_Description.Get(); }
    bool IsComplete() const { return m_IsComplete.Get(); }
    bool HasHint() const { return m_HasHint.Get(); }
    bool HasExpire() const { return m_HasExpire.Get(); }
    TimeSpan RemainUpdateTime() const { return m_RemainUpdateTime.Get(); }
    float ProgressRatio() const { return m_ProgressRatio.Get(); }

private:
    Ptr<BreederMissionModel> m_Model;
    Property<std::string> m_Description{this, "Description"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Reward{this, "Reward"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_PointReward{this, "PointReward"};
    Property<int32_t> m_RequireAmount{this, "RequireAmount"};
    Property<int32_t> m_ProgressAmount{this, "ProgressAmount"};
    Property<float> m_ProgressRatio{this, "ProgressRatio"};
    Property<bool> m_IsComplete{this, "IsComplete"};
    Property<int32_t> m_State{this, "State"};
    Property<bool> m_HasHint{this, "HasHint"};
    Property<bool> m_HasExpire{this, "HasExpire"};
    Property<TimeSpan> m_RemainUpdateTime{this, "RemainUpdateTime"};
};

/// The mission list. The pause menu uses it read-only, without the rank panel.
class BreederMissionViewModel final : public VelkViewModel {
public:
    /// The mission screen's form: the rank panel over the sorted missions.
    void Setup(const Ptr<UserBreederRankModel>& rank, const std::vector<Ptr<BreederMissionModel>>& missions,
               bool enableFilter);
    /// The pause menu's form: the missions sorted, without the rank; none gives an empty list.
    void Setup(const std::vector<Ptr<BreederMissionModel>>& missions, bool enableFilter);
    /// Merges missions into the sorted list; one with the id of a listed row leaves that row as it is.
    void AddBreederMission(std::vector<Ptr<BreederMissionModel>> missions);
    /// Removes the first row of the mission.
    void RemoveBreederMission(int32_t id);
    /// Takes the first row of the mission out and merges what `update` makes of its record; nothing without a row.
    void UpdateBreederMission(int32_t id, const Func<Ptr<BreederMissionModel>(Ptr<BreederMissionModel>)>& update);
    /// Puts the record in place of the row with its id.
    void UpdateBreederMission(const Ptr<BreederMissionModel>& mission);
    /// The rank points of the first row of the mission; 0 without one.
    int32_t GetBreederMissionRewardRankPoint(int32_t id) const;
    void RegisterEmblemSprite(int32_t rank, const BreederMissionDetailViewModel::EmblemPair& textures);
    void RegisterEffect(int32_t rank, int effectHash);
    /// Runs the rank gauge, then shows the new rank and calls back.
    void PlayRankGaugeUpdate(int32_t appendPoint, std::vector<Ptr<BreederRankModel>> rankSteps,
                             const Ptr<UserBreederRankModel>& newRank, const Action<>& onComplete);
    Ptr<BreederMissionDetailViewModel> DetailViewModel() const { return m_DetailViewModel.Get(); }
    bool EnableReceiveFilter() const { return m_EnableReceiveFilter.Get(); }
    void SetEnableReceiveFilter(bool enable) { m_EnableReceiveFilter.Set(enable); }
    std::vector<Ptr<BreederMissionListItemViewModel>> CurrentMissionList() const { return m_ListItem.ToArray(); }
    bool CanReceive() const { return m_CanReceive.Get(); }
    /// The time left of every mission that closes, as of `now`.
    void UpdateCurrentTime(DateTime now);

    /// True when `a` is listed before `b`: finished first, then new, active and received; then the larger display
    /// priority, the smaller rank and the smaller id.
    static bool IsBefore(const BreederMissionModel& a, const BreederMissionModel& b);

    Action<> OnClickReceiveAll;
    Action<Ptr<BreederMissionListItemViewModel>> OnClickReceive;
    Action<Ptr<BreederMissionListItemViewModel>> OnClickHint;
    Action<> OnClickClassinfo;
    Action<bool> OnToggleReceiveFilter;
    Action<> OnScrollViewContentBottom;

    VELK_EVENT(ClickReceiveAll) { OnClickReceiveAll(); }
    VELK_EVENT(ClickReceive, Ptr<BreederMissionListItemViewModel> item) { OnClickReceive(item); }
    VELK_EVENT(ClickHint, Ptr<BreederMissionListItemViewModel> item) { OnClickHint(item); }
    VELK_EVENT(ClickClassinfo) { OnClickClassinfo(); }
    VELK_EVENT(ClickToggleReceiveFilter) {
        m_EnableReceiveFilter.Set(!m_EnableReceiveFilter.Get());
        OnToggleReceiveFilter(m_EnableReceiveFilter.Get());
    }
    VELK_EVENT(ScrollViewContentBottom) { OnScrollViewContentBottom(); }

private:
    void RefreshCanReceive();
    /// The index of the first row of the mission, or -1.
    int FindRow(int32_t id) const;

    Property<bool> m_EnableReceiveFilter{this, "EnableReceiveFilter"};
    DisposableProperty<Ptr<BreederMissionDetailViewModel>> m_DetailViewModel{this, "DetailViewModel"};
    DisposableCollection<BreederMissionListItemViewModel> m_ListItem{this, "ListItem"};
    Property<bool> m_CanReceive{this, "CanReceive"};
};

} // namespace Velk
