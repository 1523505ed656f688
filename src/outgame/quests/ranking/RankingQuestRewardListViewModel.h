/*
 * Exposes a schedule's reward bands to the layout as a list of items with bound properties. The
 * list's Setup rebuilds the items from the server's records, and each item copies what it shows
 * out of its band, so the item keeps no link to the record.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

#include <span>

namespace Velk {

// Passed only by reference or Ptr here, so the full record is needed just where it is read.
struct RankingQuestRewardModel;

/// A band of ranks and what it earns: its title and the other rewards.
class RankingQuestRewardListItemViewModel final : public ViewModel {
public:
    // Takes a reference, so the caller has to sort out null bands first.
    void Setup(const RankingQuestRewardModel& band);

    bool IsRankRange() const { return m_IsRankRange.Get(); }
    std::string RankText() const { return m_RankText.Get(); }
    std::string RankRangeText() const { return m_RankRangeText.Get(); }
    bool HasEmblem() const { return m_HasEmblem.Get(); }
    // Set only for a band with a title; check HasEmblem before using it.
    Ptr<EmblemViewModel> Emblem() const { return m_Emblem.Get(); }
    const Collection<ThumbnailViewModel>& Rewards() const { return m_Rewards; }

private:
    Property<int32_t> m_FromRank{this, "FromRank"};
    Property<int32_t> m_ToRank{this, "ToRank"};
    Property<bool> m_IsRankRange{this, "IsRankRange"};
    Property<std::string> m_RankText{this, "RankText"};
    Property<std::string> m_RankRangeText{this, "RankRangeText"};
    DisposableCollection<ThumbnailViewModel> m_Rewards{this, "Rewards"};
    DisposableProperty<Ptr<EmblemViewModel>> m_Emblem{this, "Emblem"};
    Property<bool> m_HasEmblem{this, "HasEmblem"};
};

/// The rank bands of a schedule, in the server's order.
class RankingQuestRewardListViewModel final : public ViewModel {
public:
    // Clears the earlier items first, so a repeated call replaces the list instead of adding to
    // it.
    void Setup(std::span<const Ptr<RankingQuestRewardModel>> rewards);

    const Collection<RankingQuestRewardListItemViewModel>& List() const { return m_List; }

private:
    DisposableCollection<RankingQuestRewardListItemViewModel> m_List{this, "List"};
};

} // namespace Velk
