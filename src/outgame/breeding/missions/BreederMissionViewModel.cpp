/*
 * Turns mission records into bound rows and keeps those rows sorted as records arrive, change or
 * leave. Both Setup forms empty the list and fill it through AddBreederMission, which merges by
 * IsBefore; the UpdateBreederMission forms take the old row out and merge the new record the same
 * way. Changes to the list end in RefreshCanReceive, so the receive flag follows the rows. The
 * rank panel's view model is made only by the Setup form that takes a rank, so calls passed on to
 * it check for it first.
 */
#include "outgame/breeding/missions/BreederMissionViewModel.h"

#include "assets/AssetPath.h"
#include "data/breeding/BreederRecords.h"
#include "data/items/GeneralItemModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(BreederMissionListItemViewModel) {}
VELK_REGISTER(BreederMissionViewModel) {}

namespace {

/// The picture of the breeder rank points a mission gives.
constexpr const char* POINT_ICON = "point_icon";

// Only the order of the weights matters, not their distance. A state outside the four weighs 0 and
// so sorts last.
int32_t StateWeight(BreederMissionState state) {
    switch (state) {
    case BreederMissionState::Completed:
        return 8;
    case BreederMissionState::ActiveNew:
        return 4;
    case BreederMissionState::Active:
        return 2;
    case BreederMissionState::Received:
        return 1;
    }
    return 0;
}

} // namespace

BreederMissionListItemViewModel::BreederMissionListItemViewModel() {
    // Both thumbnails exist from the start, so Setup can fill them without a null check.
    m_Reward.Set(Make<ThumbnailViewModel>());
    m_PointReward.Set(Make<ThumbnailViewModel>());
}

void BreederMissionListItemViewModel::Setup(const Ptr<BreederMissionModel>& mission) {
    m_Model = mission;
    m_Description.Set(mission->Name);
    // A mission without a reward leaves the thumbnail from the constructor unfilled.
    if (mission->Reward)
        m_Reward.Get()->Setup(mission->Reward, false);
    m_PointReward.Get()->SetupPointThumbnail(mission->RewardBreederRankPoint,
                                             AssetPath::BreederMission::NameData(POINT_ICON));
    m_RequireAmount.Set(mission->ClearActionCount);
    m_ProgressAmount.Set(mission->CurrentActionCount);
    // A mission that needs no actions counts as full, which avoids dividing by zero. Otherwise 3
    // of 4 actions give 0.75; the ratio is not capped here.
    m_ProgressRatio.Set(mission->ClearActionCount == 0 ? 1.0f
                                                       : static_cast<float>(mission->CurrentActionCount) /
                                                             static_cast<float>(mission->ClearActionCount));
    m_IsComplete.Set(mission->IsComplete());
    m_State.Set(static_cast<int32_t>(mission->State));
    // The hint is offered only while the mission can still be worked on, not once it is completed
    // or received.
    m_HasHint.Set(mission->Hint && mission->State != BreederMissionState::Completed &&
                  mission->State != BreederMissionState::Received);
    m_HasExpire.Set(!mission->IsUnlimitedExpireMission());
}

void BreederMissionListItemViewModel::UpdateCurrentTime(DateTime expiredTime, DateTime currentTime) {
    // To the whole second, so that the time shown changes once a second rather than every frame.
    const TimeSpan left = expiredTime - currentTime;
    // Dropping the remainder rounds toward zero: 90.7 seconds left becomes 90, and 0.4 seconds
    // past the expiry becomes 0.
    m_RemainUpdateTime.Set(TimeSpan::FromTicks(left.Ticks() - left.Ticks() % TimeSpan::TICKS_PER_SECOND));
}

void BreederMissionViewModel::UpdateCurrentTime(DateTime now) {
    for (const Ptr<BreederMissionListItemViewModel>& item : m_ListItem)
        if (item->HasExpire())
            item->UpdateCurrentTime(item->Model()->ExpireAt, now);
}

// Each key decides only when the ones before it tie, and two equal records give false both ways,
// as the sort requires. A completed mission of priority 1 comes before an active one of priority
// 9, because state is compared first.
bool BreederMissionViewModel::IsBefore(const BreederMissionModel& a, const BreederMissionModel& b) {
    if (StateWeight(a.State) != StateWeight(b.State))
        return StateWeight(a.State) > StateWeight(b.State);
    if (a.DisplayPriority != b.DisplayPriority)
        return a.DisplayPriority > b.DisplayPriority;
    if (a.BreederRank != b.BreederRank)
        return a.BreederRank < b.BreederRank;
    return a.BreederMissionId < b.BreederMissionId;
}

void BreederMissionViewModel::Setup(const Ptr<UserBreederRankModel>& rank,
                                    const std::vector<Ptr<BreederMissionModel>>& missions, bool enableFilter) {
    m_ListItem.Clear();
    m_DetailViewModel.Set(Make<BreederMissionDetailViewModel>());
    m_DetailViewModel.Get()->Setup(rank);
    AddBreederMission(missions);
    m_EnableReceiveFilter.Set(enableFilter);
    RefreshCanReceive();
}

void BreederMissionViewModel::Setup(const std::vector<Ptr<BreederMissionModel>>& missions, bool enableFilter) {
    m_ListItem.Clear();
    AddBreederMission(missions);
    m_EnableReceiveFilter.Set(enableFilter);
    RefreshCanReceive();
}

// Takes the vector by value because it filters and sorts its own copy. The merge relies on the
// listed rows already being in IsBefore order.
void BreederMissionViewModel::AddBreederMission(std::vector<Ptr<BreederMissionModel>> missions) {
    // Nulls go first, since the sort and the merge dereference every record.
    std::erase(missions, nullptr);
    std::ranges::stable_sort(missions, [](const Ptr<BreederMissionModel>& a, const Ptr<BreederMissionModel>& b) {
        return IsBefore(*a, *b);
    });
    auto next = missions.begin();
    // Walks the rows and the sorted records side by side. With priorities 30 and 10 listed and 20
    // and 5 coming in, all else equal, 20 passes 30 and is inserted before 10, then 5 passes 10
    // and is left for the loop below: 30, 20, 10, 5. Count is read again on each pass because
    // inserting lengthens the list.
    for (int row = 0; row < m_ListItem.Count() && next != missions.end();) {
        const BreederMissionModel& listed = *m_ListItem[row]->Model();
        if ((*next)->BreederMissionId == listed.BreederMissionId) {
            ++next;
            ++row;
            continue;
        }
        if (IsBefore(**next, listed)) {
            const auto item = Make<BreederMissionListItemViewModel>();
            item->Setup(*next++);
            // Stepping past the new row brings the walk back to the row just compared, which the
            // next record must be compared with too.
            m_ListItem.Insert(row++, item);
            continue;
        }
        ++row;
    }
    // What remains sorts after the last row, or the list was empty, so appending keeps the order.
    for (; next != missions.end(); ++next) {
        const auto item = Make<BreederMissionListItemViewModel>();
        item->Setup(*next);
        m_ListItem.Add(item);
    }
    RefreshCanReceive();
}

// A linear search, because the id is only the last sort key and the rows are not in id order.
int BreederMissionViewModel::FindRow(int32_t id) const {
    for (int row = 0; row < m_ListItem.Count(); ++row)
        if (m_ListItem[row]->Model()->BreederMissionId == id)
            return row;
    return -1;
}

void BreederMissionViewModel::RemoveBreederMission(int32_t id) {
    if (const int row = FindRow(id); row >= 0)
        m_ListItem.RemoveAt(row);
    RefreshCanReceive();
}

void BreederMissionViewModel::UpdateBreederMission(
    int32_t id, const Func<Ptr<BreederMissionModel>(Ptr<BreederMissionModel>)>& update) {
    const int row = FindRow(id);
    if (row < 0)
        return;
    // Holds the record itself, so it can still be handed to the callback after its row is removed.
    const Ptr<BreederMissionModel> mission = m_ListItem[row]->Model();
    m_ListItem.RemoveAt(row);
    // The state or priority may have changed, so the record is merged anew instead of being put
    // back at its old index. A null from the callback is dropped by the merge, and the mission
    // then stays off the list.
    AddBreederMission({update(mission)});
}

void BreederMissionViewModel::UpdateBreederMission(const Ptr<BreederMissionModel>& mission) {
    if (!mission)
        return;
    // The old row has to go first: on meeting a row with the same id the merge would skip the new
    // record.
    if (const int row = FindRow(mission->BreederMissionId); row >= 0)
        m_ListItem.RemoveAt(row);
    AddBreederMission({mission});
}

int32_t BreederMissionViewModel::GetBreederMissionRewardRankPoint(int32_t id) const {
    const int row = FindRow(id);
    return row < 0 ? 0 : m_ListItem[row]->Model()->RewardBreederRankPoint;
}

void BreederMissionViewModel::RegisterEmblemSprite(int32_t rank,
                                                   const BreederMissionDetailViewModel::EmblemPair& textures) {
    if (const auto detail = m_DetailViewModel.Get())
        detail->RegisterEmblem(rank, textures);
}

void BreederMissionViewModel::RegisterEffect(int32_t rank, int effectHash) {
    if (const auto detail = m_DetailViewModel.Get())
        detail->RegisterEffect(rank, effectHash);
}

void BreederMissionViewModel::PlayRankGaugeUpdate(int32_t appendPoint, std::vector<Ptr<BreederRankModel>> rankSteps,
                                                  const Ptr<UserBreederRankModel>& newRank,
                                                  const Action<>& onComplete) {
    const Ptr<BreederMissionDetailViewModel> detail = m_DetailViewModel.Get();
    // Without a rank panel there is nothing to run, but the caller is still called back, at once.
    if (!detail) {
        onComplete();
        return;
    }
    // The callback holds the panel's view model itself, and sets the new rank up before it reports
    // completion.
    detail->PlayRankUp(appendPoint, std::move(rankSteps), newRank, {this, [detail, newRank, onComplete] {
                                                                        detail->Setup(newRank);
                                                                        onComplete();
                                                                    }});
}

// Looks at every row, whatever the receive filter is set to; an empty list gives false.
void BreederMissionViewModel::RefreshCanReceive() {
    bool canReceive = false;
    for (const Ptr<BreederMissionListItemViewModel>& item : m_ListItem)
        canReceive = canReceive || item->Model()->State == BreederMissionState::Completed;
    m_CanReceive.Set(canReceive);
}

} // namespace Velk
