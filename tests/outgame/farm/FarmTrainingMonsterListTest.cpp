/*
 * Exercises a selectable list of five owned monsters and checks that tapping, bulk selection,
 * sorting and resetting keep the selected entries numbered from 1 without gaps. The fixture stores
 * the records that each monster info is built from, and its helpers find an entry by id and turn
 * the selection into a short string. A test builds a list with a limit, drives it through the
 * helpers and compares that string or the counts heard by a callback. Entries are shared between
 * the full list, the shown list and the selection, so a change seen through one is seen through
 * the others.
 */
#include "outgame/farm/buddy/FarmTrainingMonsterList.h"

#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/lists/selection/SimpleCanSelectCondition.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Monsters "a" to "e" of one kind, listed in that order.
struct FarmTrainingMonsterListTest : ::testing::Test {
    // An info finds its mount record by number 8 and from there monster record 70, so both are
    // stored before a test builds one.
    FarmTrainingMonsterListTest() {
        SignIn("me");
        Store<MonsterModel>(R"({"MonsterId": 70})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 8, "MonsterId": 70})");
    }

    // Each call wraps its record in a new info, so two calls with the same id give distinct
    // objects that agree only in their contents. The bulk selection test relies on this to show
    // that matching goes by id.
    static Ptr<FarmMountMonsterInfo> Info(const std::string& id) {
        return Make<FarmMountMonsterInfo>(Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id +
                                                                       R"(", "UserId": "me", "MountMonsterId": 8})"));
    }

    /// A list of the monsters; with the entry for no monster first when asked.
    static Ptr<FarmTrainingMonsterList> List(int32_t limit, bool withUnset = false) {
        std::vector<Ptr<FarmMountMonsterInfo>> monsters;
        for (const char* id : {"a", "b", "c", "d", "e"})
            monsters.push_back(Info(id));
        const auto list = Make<FarmTrainingMonsterList>(std::move(monsters), withUnset);
        list->SelectMonsterLimit = limit;
        return list;
    }

    // Searches every entry, shown or not, so it still finds one that a filter has taken out of the
    // shown list. An entry without an info is passed over, and an unknown id gives null.
    static Ptr<FarmSelectableMountMonsterInfo> Entry(const FarmTrainingMonsterList& list, std::string_view id) {
        for (const Ptr<FarmSelectableMountMonsterInfo>& entry : list.AllSelectableMountMonsters())
            if (entry->Info && std::string_view(entry->Info->UserMountMonster->UserMountMonsterId) == id)
                return entry;
        return nullptr;
    }

    /// The ids of the selected monsters with their numbers, in selection order: "b1 c2".
    static std::string Selection(const FarmTrainingMonsterList& list) {
        std::string shown;
        for (const Ptr<FarmSelectableMountMonsterInfo>& entry : list.SelectedSelectableMountMonster()) {
            if (!shown.empty())
                shown += ' ';
            shown +=
                entry->IsUnset() ? std::string("-") : std::string(entry->Info->UserMountMonster->UserMountMonsterId);
            // The number is read from the entry itself and not from its place in the selection, so
            // a gap or a repeated number shows in the string.
            shown += std::to_string(entry->Count());
            // An entry that stands in the selection without counting itself as selected gets a
            // mark that no expected string contains, so the comparison fails.
            if (!entry->IsSelect())
                shown += "!";
        }
        return shown;
    }
};

TEST_F(FarmTrainingMonsterListTest, ATapTurnsAnEntryAndTheNumbersCloseUpWithoutGapsUpToTheLimit) {
    const auto list = List(3);
    EXPECT_EQ(list->MountMonsters().size(), 5u) << "all are shown before a sort";
    std::vector<int> counts;
    list->onValueChanged = [&](const Ptr<FarmTrainingMonsterList>& told) { counts.push_back(told->SelectedCount()); };

    for (const char* id : {"a", "b", "c", "d"})
        list->TapThumbnail(Entry(*list, id));
    EXPECT_EQ(Selection(*list), "a1 b2 c3") << "a fourth is ignored at the limit";
    EXPECT_FALSE(Entry(*list, "d")->IsSelect());
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));

    // Unselecting "a", number 1 of three, moves "b" from 2 to 1 and "c" from 3 to 2.
    list->TapThumbnail(Entry(*list, "a"));
    EXPECT_EQ(Selection(*list), "b1 c2");
    EXPECT_FALSE(Entry(*list, "a")->IsSelect());
    EXPECT_EQ(Entry(*list, "a")->Count(), 0);
    EXPECT_EQ(counts.size(), 4u) << "told once for the unselection and its renumbering";

    // "a" comes back at the end as number 3, not at its old place. SelectProc leaves the already
    // selected "b" alone, where a tap would have unselected it.
    list->TapThumbnail(Entry(*list, "a"));
    list->SelectProc(Entry(*list, "b"));
    EXPECT_EQ(Selection(*list), "b1 c2 a3") << "selecting a selected entry again does not number it twice";
    ASSERT_EQ(list->SelectedMountMonster().size(), 3u);
    EXPECT_EQ(list->SelectedMountMonster()[2], Entry(*list, "a")->Info);
    EXPECT_EQ(list->SelectLimitCount(), 3);
}

// At a limit of 1 a tap on another entry replaces the selection instead of being ignored, so once
// something is chosen, taps alone cannot empty it. The entry for no monster takes part like the
// others and is numbered 1.
TEST_F(FarmTrainingMonsterListTest, WithALimitOfOneATapMovesTheSelectionAndTheSelectedEntryStays) {
    const auto list = List(1, true);
    const Ptr<FarmSelectableMountMonsterInfo> unset = list->MountMonsters().front();
    ASSERT_TRUE(unset->IsUnset());
    int told = 0;
    list->onValueChanged = [&](const Ptr<FarmTrainingMonsterList>&) { ++told; };

    list->TapThumbnail(Entry(*list, "b"));
    EXPECT_EQ(Selection(*list), "b1");
    // Cleared so that only calls caused by the second tap are counted.
    told = 0;
    list->TapThumbnail(Entry(*list, "b"));
    EXPECT_EQ(Selection(*list), "b1") << "the selected entry is not unselected by a second tap";
    EXPECT_EQ(told, 0);

    list->TapThumbnail(Entry(*list, "d"));
    EXPECT_EQ(Selection(*list), "d1");
    EXPECT_FALSE(Entry(*list, "b")->IsSelect());

    list->TapThumbnail(unset);
    EXPECT_EQ(Selection(*list), "-1");
    EXPECT_TRUE(list->SelectedMountMonster().empty()) << "the entry for no monster names none";
    told = 0;
    list->TapThumbnail(unset);
    EXPECT_EQ(told, 0);
    list->TapThumbnail(Entry(*list, "a"));
    EXPECT_EQ(Selection(*list), "a1");
    EXPECT_FALSE(unset->IsSelect());
}

TEST_F(FarmTrainingMonsterListTest, AResetTellsAfterEachEntryWithWhatIsStillSelected) {
    const auto list = List(3);
    for (const char* id : {"c", "a", "e"})
        list->SelectProc(Entry(*list, id));
    std::vector<int> counts;
    // Attached after the three selections, so the counts hold only what the reset tells.
    list->onValueChanged = [&](const Ptr<FarmTrainingMonsterList>& told) { counts.push_back(told->SelectedCount()); };
    list->ResetSelect();
    // The entries are unselected one at a time and the callback reads the list in between, so it
    // hears 2, 1 and 0 and not a single 0. A listener has to cope with a half-cleared selection.
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Selection(*list), "");
    for (const char* id : {"a", "c", "e"}) {
        EXPECT_FALSE(Entry(*list, id)->IsSelect()) << id;
        EXPECT_EQ(Entry(*list, id)->Count(), 0) << id;
    }
    list->SelectProc(Entry(*list, "b"));
    EXPECT_EQ(Selection(*list), "b1") << "numbering starts again";
}

TEST_F(FarmTrainingMonsterListTest, GivenMonstersAreSelectedThroughTheirShownEntriesAsTheirConditionsAllow) {
    const auto list = List(3, true);
    // Only "b" has a condition that refuses. "e" has one that allows, and "a" and "c" have none
    // set here, which must not keep them out.
    Entry(*list, "b")->SetCanSelectCondition(Make<SimpleCanSelectCondition>(false, "Busy"));
    Entry(*list, "e")->SetCanSelectCondition(Make<SimpleCanSelectCondition>(true, ""));
    // "d" is filtered out of the shown entries.
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> shown;
    for (const Ptr<FarmSelectableMountMonsterInfo>& entry : list->BaseCollection())
        if (entry != Entry(*list, "d"))
            shown.push_back(entry);
    list->UpdateCollection(shown, nullptr);

    const Ptr<FarmMountMonsterInfo> stranger = Info("x");
    // In the given order "e" gets 1, "x" has no entry, "d" is not shown, "b" is refused, "a" gets
    // 2 and "c" gets 3, which fills the limit.
    list->SetSelectedMountMonsterList({Info("e"), stranger, Entry(*list, "d")->Info, Info("b"), Info("a"), Info("c")});
    EXPECT_EQ(Selection(*list), "e1 a2 c3")
        << "by id, in the given order, passing over what is not shown or refused, up to the limit";

    list->ResetSelect();
    list->SetSelectedUnset();
    EXPECT_EQ(Selection(*list), "-1");

    list->ResetSelect();
    list->UpdateCollection({Entry(*list, "a")}, nullptr);
    list->SetSelectedUnset();
    EXPECT_EQ(Selection(*list), "") << "only when the entry for no monster is shown first";
}

TEST_F(FarmTrainingMonsterListTest, ASortShowsItsEntriesAndKeepsTheSelection) {
    const auto list = List(2);
    // "c" is selected before the sort and must still be number 1 after it, although it then stands
    // second among the shown entries.
    list->SelectProc(Entry(*list, "c"));
    Ptr<FarmTrainingMonsterList> changed;
    list->onListChanged = [&](const Ptr<FarmTrainingMonsterList>& told) { changed = told; };
    const auto director = Make<SortFilterDirector>();
    list->UpdateCollection({Entry(*list, "e"), Entry(*list, "c")}, director);
    EXPECT_EQ(changed, list);
    ASSERT_EQ(list->MountMonsters().size(), 2u);
    EXPECT_EQ(list->MountMonsters()[0], Entry(*list, "e"));
    EXPECT_EQ(list->Director(), director);
    EXPECT_EQ(list->BaseCollection().size(), 5u) << "the director always starts from every entry";
    EXPECT_EQ(Selection(*list), "c1");
}

TEST_F(FarmTrainingMonsterListTest, ASelectionOfAMonsterOnAFarmDeckIsTold) {
    const auto list = List(2);
    list->SelectProc(Entry(*list, "a"));
    list->SelectProc(Entry(*list, "b"));
    EXPECT_FALSE(list->IsAssignedMonsterSelected());
    // The list's answer follows the infos at the moment it is asked, so marking one changes the
    // answer without a call to the list. Here only "d" is marked, and "d" is not selected.
    Entry(*list, "d")->Info->Set(1);
    EXPECT_FALSE(list->IsAssignedMonsterSelected()) << "an unselected monster on a deck does not count";
    Entry(*list, "b")->Info->Set(2);
    EXPECT_TRUE(list->IsAssignedMonsterSelected());
    list->UnSelectProc(Entry(*list, "b"));
    EXPECT_FALSE(list->IsAssignedMonsterSelected());
}

TEST_F(FarmTrainingMonsterListTest, AMonsterInfoReadsItsMasterRecordsAndSortsByItsOwnedRecord) {
    const Ptr<FarmMountMonsterInfo> info = Info("a");
    ASSERT_TRUE(info->MountMonster);
    EXPECT_EQ(info->MountMonster->MountMonsterId, 8);
    ASSERT_TRUE(info->Monster);
    EXPECT_EQ(info->Monster->MonsterId, 70);
    EXPECT_EQ(info->GetModel(), Ptr<Object>(info->UserMountMonster));
    EXPECT_FALSE(info->IsGrowLimit());

    // Mount 99 was never stored, so its lookup gives null. The monster is reached through the
    // mount, so it has to end as null too instead of being read through a missing record.
    const auto unowned = Make<FarmMountMonsterInfo>(Record<UserMountMonsterModel>(R"({"MountMonsterId": 99})"));
    EXPECT_FALSE(unowned->MountMonster) << "a master record that is missing stays none";
    EXPECT_FALSE(unowned->Monster);
}

} // namespace
} // namespace Velk
