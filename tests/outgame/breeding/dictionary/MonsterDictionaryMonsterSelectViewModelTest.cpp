/*
 * Drives the monster dictionary's select list through setup, paging, clicks, sorting and emptying,
 * first on the view model alone and then through the real thumbnail layout. Entries come from JSON
 * records, and Setup takes them before a test pages or clicks. A sort reaches the list through
 * UpdateCollection, which replaces the entries being paged but leaves the base collection alone.
 * The last two tests start the screens, bind the list to the layout with a ContextBinder and run
 * frames before they read nodes.
 */
#include "outgame/breeding/dictionary/MonsterDictionaryMonsterSelectViewModel.h"

#include "data/monsters/MonsterIndexRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Entries numbered from 1, owned up to `owned`, the rest met.
std::vector<Ptr<MountMonsterThumbnailModel>> Entries(int count, int owned = 0) {
    std::vector<Ptr<MountMonsterThumbnailModel>> entries;
    for (int i = 1; i <= count; ++i) {
        // Status 4 counts as owned and 2 as met but not owned. Entries(30, 10) therefore gives
        // numbers 1 to 10 status 4 and numbers 11 to 30 status 2.
        const int status = i <= owned ? 4 : 2;
        entries.push_back(Record<MountMonsterThumbnailModel>(
            R"({"IndexNo": )" + std::to_string(i) + R"(, "MountMonsterId": )" + std::to_string(i) +
            R"(, "MonsterThumbnail": {"MonsterIndexStatus": )" + std::to_string(status) + "}}"));
    }
    return entries;
}

TEST(MonsterDictionaryMonsterSelectViewModelTest, EntriesFillPagesOf24AndTheOwnedOnesAreCounted) {
    struct Case {
        int count;
        int pages;
        int lastPageSize;
    };
    // The counts sit around the page size of 24. 49 entries fill two pages and leave 1 on a third,
    // while 48 must not produce an empty third page.
    for (const Case each : {Case{0, 0, 0}, Case{24, 1, 24}, Case{48, 2, 24}, Case{49, 3, 1}, Case{50, 3, 2}}) {
        SCOPED_TRACE(each.count);
        const auto list = Make<MonsterDictionaryMonsterSelectViewModel>();
        // Half the entries are owned, rounded down: 49 gives 24. The later check on
        // CurrentMonsterCount uses the same integer division.
        list->Setup(Entries(each.count, each.count / 2));
        EXPECT_EQ(list->TotalPageCount(), each.pages);
        EXPECT_EQ(list->CurrentPageIndex(), 0);
        EXPECT_EQ(list->TotalMonsterCount(), each.count);
        EXPECT_EQ(list->CurrentMonsterCount(), each.count / 2);
        list->ClickPrev();
        EXPECT_EQ(list->Thumbnails().Count(), each.lastPageSize) << "the previous of the first is the last";
        // With no entries there are no pages, so pages - 1 would be -1. The index is expected to
        // stay at 0 instead.
        EXPECT_EQ(list->CurrentPageIndex(), std::max(each.pages - 1, 0));
        list->ClickNext();
        EXPECT_EQ(list->CurrentPageIndex(), 0) << "the next of the last is the first";
    }
}

TEST(MonsterDictionaryMonsterSelectViewModelTest, AThumbnailReportsItsEntryAndPageToFindsTheEntrysPage) {
    const std::vector<Ptr<MountMonsterThumbnailModel>> entries = Entries(50);
    const auto list = Make<MonsterDictionaryMonsterSelectViewModel>();
    list->Setup(entries);
    Ptr<Object> reported;
    list->OnClickThumbnail.Add([&](const Ptr<Object>& entry) { reported = entry; });
    list->ClickNext();
    // The second page starts at entry 24, so slot 3 on it is entry 24 + 3 = 27.
    list->ClickThumbnail(list->Thumbnails()[3]);
    EXPECT_EQ(reported, entries[27]);

    // Entry 49 lies on page 49 / 24 = 2, and that page begins at 2 * 24 = 48. It holds just the
    // last two entries.
    list->PageTo(entries[49]);
    EXPECT_EQ(list->CurrentPageIndex(), 2);
    EXPECT_EQ(list->PageEntries().front(), entries[48]);
    // Entries(1) builds a new record that is not one of those given to Setup. The list stands on
    // page 2 here, so ending on page 0 is a real move.
    list->PageTo(Entries(1).front());
    EXPECT_EQ(list->CurrentPageIndex(), 0) << "an entry not listed shows the first page";
}

TEST(MonsterDictionaryMonsterSelectViewModelTest, ASortPagesThroughTheSortedEntriesAndKeepsTheCounts) {
    const std::vector<Ptr<MountMonsterThumbnailModel>> entries = Entries(30, 10);
    const auto list = Make<MonsterDictionaryMonsterSelectViewModel>();
    list->Setup(entries);
    // Leaving the first page beforehand makes the return to page 0 after the sort visible. The 30
    // entries make two pages.
    list->ClickNext();
    std::vector<Ptr<MountMonsterThumbnailModel>> reversed(entries.rbegin(), entries.rend());
    // The sorted collection goes in directly, with a null director, so this test covers paging and
    // counts without any sort key.
    list->MountMonsterSortTarget()->UpdateCollection(reversed, nullptr);
    EXPECT_EQ(list->CurrentPageIndex(), 0) << "a sort starts on the first page";
    EXPECT_EQ(list->SortedMountMonsterThumbnails(), reversed);
    EXPECT_EQ(list->PageEntries().front(), entries.back());
    EXPECT_EQ(list->MountMonsterSortTarget()->BaseCollection(), entries) << "the unsorted entries stay as they were";
    EXPECT_EQ(list->CurrentMonsterCount(), 10);

    list->MountMonsterSortTarget()->UpdateCollection({}, nullptr);
    // With nothing to page through, neither direction may wrap to an index such as -1 or 1.
    list->ClickNext();
    list->ClickPrev();
    EXPECT_EQ(list->Thumbnails().Count(), 0) << "a list that a filter empties stays on its empty page";
    EXPECT_EQ(list->CurrentPageIndex(), 0);
}

// The list's page marks a monster met or owned since the list was last seen as new, and no other.
TEST(MonsterDictionaryMonsterSelectViewModelTest, ThePageMarksTheNewlyMetAndTheNewlyOwned) {
    StartScreens();
    std::vector<Ptr<MountMonsterThumbnailModel>> entries;
    // The loop covers each status from 0 to 4, in the order of the expected marks. The status + 1
    // keeps the dictionary numbers distinct although the records share one MountMonsterId.
    for (const int status : {0, 1, 2, 3, 4})
        entries.push_back(Record<MountMonsterThumbnailModel>(
            R"({"IndexNo": )" + std::to_string(status + 1) + R"(, "MountMonsterId": 1, "MonsterThumbnail": )" +
            R"({"MonsterIndexStatus": )" + std::to_string(status) + "}}"));
    const auto list = Make<MonsterDictionaryMonsterSelectViewModel>();
    list->Setup(entries);
    const Handle<SceneObject> layout = ShowWidget(R"("template": "UI/New/Dictionary/UIDictionarySelectThumbnailList")");
    layout->GetComponent<ContextBinder>()->SetContext(list);
    RunFrames(2);
    std::vector<bool> marked;
    // Inactive nodes have to be included because an unmarked thumbnail has its New node switched
    // off. Without them the false entries would be missing from the result, not reported as false.
    for (const Handle<Transform>& node : layout->GetComponentsInChildren<Transform>(Inactive::Include))
        if (node->GetSceneObject()->Path().ends_with("Thumbnail(Clone)/New"))
            marked.push_back(node->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(marked, (std::vector<bool>{false, true, false, true, false}))
        << "unmet, newly met, met, newly owned, owned";
}

// Sorted by a key, each thumbnail shows the key's value in place of its number: the name, or for a monster not met yet
// the unidentified text, which wraps between its words and not inside one.
TEST(MonsterDictionaryMonsterSelectViewModelTest, ASortShowsItsValueUnderEachThumbnailAndAnUnmetNameWrapsBetweenWords) {
    StartScreens();
    LoadTexts();
    std::vector<Ptr<MountMonsterThumbnailModel>> entries;
    for (const auto& [number, name, status] : {std::tuple{1, "Ash", 4}, {2, "Bramble", 2}, {3, "Cinder", 0}})
        entries.push_back(Record<MountMonsterThumbnailModel>(
            R"({"IndexNo": )" + std::to_string(number) + R"(, "MountMonsterId": 1, "MonsterThumbnail": {"Name": ")" +
            name + R"(", "MonsterIndexStatus": )" + std::to_string(status) + "}}"));
    const auto list = Make<MonsterDictionaryMonsterSelectViewModel>();
    list->Setup(entries);
    // This has to be an ASSERT, as the next line dereferences the info and would crash the run on
    // null.
    ASSERT_TRUE(list->Thumbnails()[1]->AdditionalInfo());
    EXPECT_EQ(list->Thumbnails()[1]->AdditionalInfo()->Text(), "2") << "before a sort, the dictionary number";
    const auto director = Make<SortFilterDirector>();
    director->SetStrategies({"Name"}, {});
    // The director goes along with the sorted entries this time. The labels checked below then
    // show the name, the key it sorts by, where they showed the number before.
    list->UpdateCollection(director->Execute(entries), director);
    const Handle<SceneObject> layout = ShowWidget(R"("template": "UI/New/Dictionary/UIDictionarySelectThumbnailList")");
    layout->GetComponent<ContextBinder>()->SetContext(list);
    RunFrames(2);

    // Looks the labels up anew on each call, so that reads after the second UpdateCollection do
    // not depend on handles taken before it.
    const auto labels = [&layout] {
        std::vector<Handle<Text>> found;
        for (const Handle<Transform>& node : layout->GetComponentsInChildren<Transform>())
            if (node->GetSceneObject()->Path().ends_with("Thumbnail(Clone)/Count/Text"))
                found.push_back(node->GetSceneObject()->GetComponent<Text>());
        return found;
    };
    ASSERT_EQ(labels().size(), 3u);
    std::vector<std::string> shown;
    for (const Handle<Text>& label : labels())
        shown.push_back(label->GetText());
    // The match ignores order because this test is about the text and not the sorting. "Ash" fits
    // as it is, "Bramble" is cut to five letters and dots, and the unmet monster gets the
    // unidentified text at size 13 in place of "Cinder".
    EXPECT_THAT(shown, testing::UnorderedElementsAre("<size=20>Ash</size>", "<size=20>Bramb...</size>",
                                                     "<size=13>Unidentified Item</size>"));
    // Finds a label by part of its text, so size tags around the words do not matter. ADD_FAILURE
    // is used because the fatal ASSERT macros only work in functions that return void; the empty
    // Typesetter merely lets the lambda return.
    const auto unmetLines = [&labels](std::string_view text) {
        for (const Handle<Text>& label : labels())
            if (label->GetText().find(text) != std::string::npos)
                return label->CurrentLayout();
        ADD_FAILURE() << "no thumbnail reads " << text;
        return Typesetter();
    };
    const Typesetter english = unmetLines("Unidentified");
    EXPECT_EQ(english.Lines().size(), 2u);
    // Starts at the second line, since the first has no character before it. The ASSERT on start
    // keeps start - 1 from indexing below zero.
    for (std::size_t line = 1; line < english.Lines().size(); ++line) {
        const int start = english.Lines()[line].start;
        ASSERT_GT(start, 0);
        EXPECT_EQ(english.Source()[start - 1].code, U' ') << "line " << line << " starts inside a word";
    }

    // The texts are loaded again in another language and the collection is set again, so the same
    // widget must show the new text. This string has no space to wrap at and is expected to fit on
    // one line.
    LoadTexts(Multilingual::Language::Japanese);
    list->UpdateCollection(director->Execute(entries), director);
    RunFrames(2);
    EXPECT_EQ(unmetLines("未鑑定アイテム").Lines().size(), 1u) << "the Japanese text on one line";
}

} // namespace
} // namespace Velk
