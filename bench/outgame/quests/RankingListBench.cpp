/*
 * Measures the ranking list in two ways: whether appending a page costs more when nine pages are
 * already held, and whether a frame allocates while the list is bound to its layout. Both build
 * their lists from generated pages, fed in through the same update call that the paging benchmark
 * times.
 */
#include "data/quests/RankingQuestRecords.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/binders/ContextBinder.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "outgame/quests/ranking/RankingQuestUserListViewModel.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"
#include "support/services/ScratchKeys.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

constexpr int PAGE_ROWS = 100;

// Ranks run on across pages: page 0 holds 1 to 100 and page 9 holds 901 to 1000. Best times rise
// with the rank, from 12007 for rank 1 to 19000 for rank 1000.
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
    // The first answer is given no ranked rows, so the rows come from the loop below.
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
    // Each pair is a preparation and the step to time. An append lengthens its list, so the list
    // is rebuilt beforehand.
    const auto times = Bench::TimeAlternately({
        {[&] { long_ = ListOf(9); }, [&] { long_->UpdateRank(tenth); }},
        {[&] { empty = ListOf(0); }, [&] { empty->UpdateRank(first); }},
    });
    // An append that went over all the rows again would handle 1000 against 100, a ratio near 10,
    // and break the limit of 2.
    Bench::ReportRatio("append the tenth page of 100 rows against the first", times[0], times[1], 2);
    // Under callgrind each append is counted alone, for the same ratio in instructions.
    if (Bench::IsProfiling()) {
        // The timing has already appended to both lists, so they are made afresh.
        long_ = ListOf(9);
        empty = ListOf(0);
        Bench::Profiled("append the tenth page of 100 rows", [&] { long_->UpdateRank(tenth); });
        Bench::Profiled("append the first page of 100 rows", [&] { empty->UpdateRank(first); });
    }
}

VELK_BENCHMARK(RankingListFrame) {
    Testing::StartScreens();
    Testing::UseScratchKeys();
    const auto page = Testing::ShowPage(R"("/List": {"template": "UI/New/RankingQuest/UIRankingQuestRank"})");
    const Handle<SceneObject> layout = page->Find("List");
    const auto list = ListOf(2);
    layout->GetComponent<ContextBinder>()->SetContext(list);
    Testing::RunFrames(10);
    Bench::ReportNoAllocation("a steady frame of the ranking list, 200 rows bound", [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
