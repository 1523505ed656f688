/*
 * Turns the reward bands of a schedule into list items with rank texts, reward thumbnails and a
 * title plate. The list model creates an item for each band and has it fill itself.
 */
#include "outgame/quests/ranking/RankingQuestRewardListViewModel.h"

#include "data/items/GeneralItemModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/Database.h"
#include "data/social/EmblemRecords.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

void RankingQuestRewardListItemViewModel::Setup(const RankingQuestRewardModel& band) {
    // A band from 1 to 1 is a single rank, one from 11 to 20 a range. Both texts are set below
    // either way, and this flag tells which one applies.
    m_IsRankRange.Set(band.FromRank != band.ToRank);
    m_FromRank.Set(band.FromRank);
    m_ToRank.Set(band.ToRank);
    m_RankRangeText.Set(Format(TextHolder::StatusTxt(TextIdStatus::Ranking), band.CreateRankRangeText()));
    m_RankText.Set(Format(TextHolder::StatusTxt(TextIdStatus::Ranking), band.FromRank));
    m_Rewards.Clear();
    std::vector<Ptr<ThumbnailViewModel>> rewards;
    for (const Ptr<GeneralItemModel>& reward : band.OtherRewards) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(reward, false);
        rewards.push_back(thumbnail);
    }
    m_Rewards.AddRange(rewards);
    m_HasEmblem.Set(band.HasEmblem());
    if (band.HasEmblem()) {
        // A title that the registry lacks shows the empty plate.
        const auto emblem = Make<EmblemViewModel>();
        emblem->Setup(Database::I().Emblems().FindByKey(band.EmblemId));
        m_Emblem.Set(emblem);
    }
}

void RankingQuestRewardListViewModel::Setup(std::span<const Ptr<RankingQuestRewardModel>> rewards) {
    m_List.Clear();
    std::vector<Ptr<RankingQuestRewardListItemViewModel>> items;
    for (const Ptr<RankingQuestRewardModel>& reward : rewards) {
        // Null bands are left out, so the list can be shorter than the input.
        if (!reward)
            continue;
        // Items are made anew each time, so nothing of an earlier band, such as its title plate,
        // carries over.
        const auto item = Make<RankingQuestRewardListItemViewModel>();
        item->Setup(*reward);
        items.push_back(item);
    }
    m_List.AddRange(items);
}

} // namespace Velk
