/*
 * Fills the view models of the past schedules and of a finished schedule's result from the
 * server's records. The list makes one banner per record and decides whether it needs paging; the
 * result popup's model looks its title up in the registry and wraps the other rewards in
 * thumbnails. Missing records are tolerated and leave the bound values as they were.
 */
#include "outgame/quests/ranking/RankingQuestHistoryViewModel.h"

#include "assets/AssetPath.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/Database.h"
#include "data/social/EmblemRecords.h"
#include "outgame/quests/ranking/RankingQuestTopViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* BANNER = "banner2";
/// The schedule's number, larger than the words around it.
constexpr const char* NUMBER_FORMAT = "<size=38>{0}</size>";

} // namespace

void RankingQuestGroupListFrameViewModel::Setup(const Ptr<RankingQuestHistoryModel>& history) {
    Model = history;
    if (!history)
        return;
    // Only an open schedule gets an image; a locked banner's stays unset.
    if (history->IsOpen)
        m_Image.Set(AssetPath::RankingQuest::NameData(history->ImageId, BANNER));
    // The number is formatted first and then placed in the text: 3 becomes "<size=38>3</size>"
    // inside the localized words.
    m_Name.Set(Format(TextHolder::StatusTxt(TextIdStatus::NumberOfPvE), Format(NUMBER_FORMAT, history->No)));
    m_IsLocked.Set(!history->IsOpen);
}

void RankingQuestGroupListViewModel::Setup(std::span<const Ptr<RankingQuestHistoryModel>> histories) {
    m_List.Clear();
    std::vector<Ptr<RankingQuestGroupListFrameViewModel>> banners;
    for (const Ptr<RankingQuestHistoryModel>& history : histories) {
        const auto banner = Make<RankingQuestGroupListFrameViewModel>();
        banner->Setup(history);
        banners.push_back(banner);
    }
    m_List.AddRange(banners);
    // Five banners fit on one page, so paging starts with the sixth. std::cmp_greater compares the
    // unsigned size with the signed constant without a sign conversion.
    m_HasPage.Set(std::cmp_greater(banners.size(), ItemPerPageNum));
}

void RankingQuestRankResultViewModel::Setup(const Ptr<RankingQuestResultModel>& result, int32_t iconId,
                                            RankingQuestIconType iconType) {
    if (!result)
        return;
    m_Rank.Set(result->Rank);
    m_RankText.Set(Format(TextHolder::StatusTxt(TextIdStatus::Ranking), result->Rank));
    m_MonsterIcon.Set(RankingQuestIcon(iconType, iconId));
    m_HasEmblemReward.Set(result->HasEmblemReward());
    if (result->HasEmblemReward()) {
        // The plate is set only for a title that the registry knows.
        if (const Ptr<EmblemModel> emblem = Database::I().Emblems().FindByKey(result->EmblemId)) {
            const auto plate = Make<EmblemViewModel>();
            plate->Setup(emblem);
            m_Emblem.Set(plate);
        }
    }
    m_Rewards.Clear();
    std::vector<Ptr<ThumbnailViewModel>> rewards;
    for (const Ptr<GeneralItemModel>& reward : result->OtherRewards) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(reward, false);
        rewards.push_back(thumbnail);
    }
    m_Rewards.AddRange(rewards);
}

} // namespace Velk
