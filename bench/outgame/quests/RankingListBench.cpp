#include "data/quests/RankingQuestRecords.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "outgame/quests/ranking/RankingQuestUserListViewModel.h"
#include "support/Figure.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

constexpr int PAGE_ROWS = 100;

std::vector<Ptr<RankingQuestUserModel>> Page(int page) {
    std::vector<Ptr<RankingQuestUserModel>> rows;
    for (int index = 0; index < PAGE_ROWS; ++index) {
        const auto user = Make<RankingQuestUserModel>();
        user->Rank = page * PAGE_ROWS + index + 1;
        user->Name = "Runner " + std::to_string(user->Rank);
        user->BestTime = 12000 + user->Rank * 7;
        user->CharacterIconId = 1 + index % 3;
        rows.push_back(user);
    }
    return rows;
}

/// A list that holds `pages` pages already.
Ptr<RankingQuestUserListViewModel> ListOf(int pages) {
    RankingQuestActiveRankingResponse first;
    first.MyUser = Make<RankingQuestUserModel>();
    const auto list = Make<RankingQuestUserListViewModel>();
    list->Setup(Make<RankingQuestGroupModel>(), first, false);
    for (int page = 0; page < pages; ++page)
        list->UpdateRank(Page(page));
    return list;
}

VELK_BENCHMARK(RankingListPaging) {
    Testing::LoadTexts();
    const auto tenth = Page(9);
    const auto first = Page(0);
    Ptr<RankingQuestUserListViewModel> long_;
    Ptr<RankingQuestUserListViewModel> empty;
    const auto times = Bench::TimeAlternately({
        {[&] { long_ = ListOf(9); }, [&] { long_->UpdateRank(tenth); }},
        {[&] { empty = ListOf(0); }, [&] { empty->UpdateRank(first); }},
    });
    Bench::ReportRatio("append the tenth page of 100 rows against the first", times[0], times[1], 2);
}

} // namespace
} // namespace Velk
