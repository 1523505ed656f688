/*
 * Tests the list that offers monsters for one side of a breeding pair, without any screen: which
 * monsters it holds, why some cannot be chosen, how the choice moves, and what sorting and the
 * tutorial do to it. The first fixture stores a small stock and opens lists over one Breeding,
 * whose two seats help decide the entries. The second signs in a veteran on a test server and
 * fetches the tutorial's pair. In both, records are stored and parents seated before a list is
 * made.
 */
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"
#include "data/breeding/BreedingRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/thumbnails/ThumbnailAssignBadgeStatus.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "support/game/PlainRequester.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Location = Breeding::Location;

/// The home opens breeding up to this grade.
constexpr int32_t HOME_MAX_GRADE = 2;

struct Owned {
    const char* id;
    const char* userId;
    Gender gender;
    int grade;
    bool isBreedingAvailable;
    MonsterStatus status = MonsterStatus::Normal;
};

struct BreedingMountMonsterAssignTest : ::testing::Test {
    BreedingMountMonsterAssignTest() {
        LoadTexts();
        SignIn("me");
        // A kind's id is 100 plus its grade, so grade 3 is kind 103; the monsters below refer to
        // their kind by the same sum.
        for (const int grade : {1, 2, 3, 5})
            Store<MountMonsterModel>(R"({"MountMonsterId": )" + std::to_string(100 + grade) + R"(, "Grade": )" +
                                     std::to_string(grade) + "}");
        // Two rows must not appear in any list: m6 is deleted and m7 belongs to someone else. m5
        // breaks two rules at once, being over the home's grade limit and closed to breeding,
        // which shows the rule that wins.
        const Owned stock[] = {
            {"m1", "me", Gender::Male, 1, true},      {"m2", "me", Gender::Male, 3, true},
            {"m3", "me", Gender::Male, 2, false},     {"m4", "me", Gender::Male, 5, true},
            {"m5", "me", Gender::Male, 3, false},     {"m6", "me", Gender::Male, 1, true, MonsterStatus::Deleted},
            {"m7", "someone", Gender::Male, 1, true}, {"f1", "me", Gender::Female, 2, true},
            {"f2", "me", Gender::Female, 1, true},    {"f3", "me", Gender::Female, 1, true},
        };
        for (const Owned& owned : stock) {
            const auto monster = Make<UserMountMonsterModel>();
            monster->UserMountMonsterId = owned.id;
            monster->UserId = owned.userId;
            monster->Gender = owned.gender;
            monster->MountMonsterId = 100 + owned.grade;
            monster->IsBreedingAvailable = owned.isBreedingAvailable;
            monster->Status = owned.status;
            monster->UpdateDatabase();
            monsters[owned.id] = monster;
        }
    }

    // The seats of the Breeding are taken into account as the list is made, so a test seats its
    // parents first.
    Ptr<BreedingMountMonsterAssign> Open(Location side) const {
        return Make<BreedingMountMonsterAssign>(breeding, side, false, HOME_MAX_GRADE);
    }

    /// Each entry as "id:reason", or "-" for the placeholder; a selectable entry has no reason, a chosen one a "*".
    static std::vector<std::string> Entries(const BreedingMountMonsterAssign& list) {
        std::vector<std::string> entries;
        for (const Ptr<FarmSelectableMountMonsterInfo>& entry : list.SortedInfoList()) {
            std::string text = entry->IsUnset() ? "-" : std::string(entry->Info->UserMountMonster->UserMountMonsterId);
            // A reason of one space still shows, as in "m4: ", which tells an entry refused
            // without words from one that can be chosen.
            if (!entry->CanSelect())
                text += ":" + entry->CantSelectDescription();
            if (entry->IsSelect())
                text += "*";
            entries.push_back(text);
        }
        return entries;
    }

    Ptr<Breeding> breeding = Make<Breeding>(Make<FarmBreedingDataSetModel>());
    std::map<std::string, Ptr<UserMountMonsterModel>> monsters;
};

// With the home's limit of 2, m3 is within the grade and fails only for being closed to breeding,
// while m5, grade 3 and closed as well, reports the grade: that rule comes first. m4 at grade 5
// gets a blank reason instead. Only the facing seat narrows by grade: with f2 of grade 1 seated on
// the right, f1 of grade 2 is still listed there.
TEST_F(BreedingMountMonsterAssignTest, ASideListsTheLivingMonstersOfItsSexWithWhyTheyCannotBeChosen) {
    const struct {
        const char* what;
        const char* left;
        const char* right;
        Location side;
        std::vector<std::string> entries;
    } cases[] = {
        {"males of every grade, the first rule that applies naming why",
         nullptr,
         nullptr,
         Location::Left,
         {"m1", "m2:Unlocks at a higher rank", "m3:Last generation", "m4: ", "m5:Unlocks at a higher rank"}},
        {"females of every grade", nullptr, nullptr, Location::Right, {"f1", "f2", "f3"}},
        {"females of the male's grade", "m1", nullptr, Location::Right, {"f2", "f3"}},
        {"males of the female's grade", nullptr, "f1", Location::Left, {"m3:Last generation"}},
        {"the seated monster first chosen, after the placeholder",
         nullptr,
         "f2",
         Location::Right,
         {"-", "f1", "f2*", "f3"}},
        {"a seated monster that could not be chosen now still starts chosen",
         "m3",
         nullptr,
         Location::Left,
         {"-", "m1", "m2:Unlocks at a higher rank", "m3:Last generation*", "m4: ", "m5:Unlocks at a higher rank"}},
    };
    for (const auto& [what, left, right, side, entries] : cases) {
        breeding->Refresh();
        // One Breeding serves all the rows, so both seats are set each time, a null clearing what
        // an earlier row left.
        breeding->SelectLeftMountMonster(left ? monsters.at(left) : nullptr);
        breeding->SelectRightMountMonster(right ? monsters.at(right) : nullptr);
        const auto list = Open(side);
        EXPECT_EQ(Entries(*list), entries) << what;
        // Only a seat on the listed side adds the placeholder, and it is not a possession: with f2
        // seated there are 4 entries and a count of 3, while with only the facing m1 seated there
        // are 2 and 2.
        const bool seated = (side == Location::Left ? left : right) != nullptr;
        EXPECT_EQ(list->PossessionCount(), static_cast<int32_t>(entries.size()) - (seated ? 1 : 0)) << what;
    }
}

// A click reports through its return value whether the choice was taken, and listeners are told
// only of a choice that was. The entries are m1 to m5 in order, so index 1 is m2, refused for its
// grade, and index 0 is m1.
TEST_F(BreedingMountMonsterAssignTest, ChoosingMovesTheOneMarkAndARefusedEntryChangesNothing) {
    const auto list = Open(Location::Left);
    std::vector<Ptr<FarmMountMonsterInfo>> told;
    list->OnValueChanged.Add([&](const Ptr<FarmMountMonsterInfo>& info) { told.push_back(info); });
    const auto entries = list->SortedInfoList();
    EXPECT_FALSE(list->OnClickThumbnail(entries[1])) << "m2 is closed to breeding";
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(list->OnClickThumbnail(entries[0]));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], list->SelectedMountMonster());
    EXPECT_EQ(Entries(*list)[0], "m1*");

    const auto thumbnails = list->GetThumbnails();
    ASSERT_EQ(thumbnails.size(), 5u);
    EXPECT_TRUE(thumbnails[0]->IsSelect());
    EXPECT_FALSE(thumbnails[0]->IsDisplayOverlay());
    EXPECT_TRUE(thumbnails[1]->IsDisplayOverlay());
    EXPECT_EQ(thumbnails[1]->OverlayText(), "Unlocks at a higher rank");
    EXPECT_TRUE(thumbnails[3]->IsDisplayOverlay()) << "the grade-5 monster is dimmed without a reason";
    EXPECT_EQ(thumbnails[3]->OverlayText(), " ");
}

// UpdateCollection is handed the entries that are to be shown. The choice stays if its entry is
// among them; otherwise it passes to the first entry, provided that one can be chosen, and if not
// the old choice is kept though it is no longer shown.
TEST_F(BreedingMountMonsterAssignTest, FilteringOutTheChosenMonsterChoosesTheFirstShownWhenItCan) {
    const auto females = Open(Location::Right);
    const auto shown = females->SortedInfoList();
    females->OnClickThumbnail(shown[0]);
    int sorted = 0;
    females->OnListSortFiltered.Add(
        [&](const Ptr<BreedingMountMonsterAssign>&, const Ptr<SortFilterDirector>&) { ++sorted; });
    females->UpdateCollection({shown[2], shown[0]}, nullptr);
    EXPECT_EQ(females->SelectedMountMonster(), shown[0]->Info) << "the chosen one is still shown";
    // Now f1 is gone and f3 heads the list, so the mark moves to f3 without a click.
    females->UpdateCollection({shown[2], shown[1]}, nullptr);
    EXPECT_EQ(females->SelectedMountMonster(), shown[2]->Info) << "the first shown";
    EXPECT_EQ(Entries(*females), (std::vector<std::string>{"f3*", "f2"}));
    EXPECT_EQ(sorted, 2);

    const auto males = Open(Location::Left);
    const auto entries = males->SortedInfoList();
    males->OnClickThumbnail(entries[0]);
    // m2 comes first and the grade limit refuses it, so the choice stays with the hidden m1.
    males->UpdateCollection({entries[1], entries[2]}, nullptr);
    EXPECT_EQ(males->SelectedMountMonster(), entries[0]->Info) << "the first shown cannot be chosen";
}

// m3 is seated on the listed side, which puts a placeholder at the head. The director is asked for
// descending order, and the placeholder must not be sorted in among the monsters: the result is
// the placeholder and five males, six in all.
TEST_F(BreedingMountMonsterAssignTest, SortingKeepsThePlaceholderFirstInEitherOrder) {
    breeding->SelectLeftMountMonster(monsters.at("m3"));
    const auto list = Open(Location::Left);
    const auto director = Make<SortFilterDirector>();
    director->SetStrategies({"Id"}, {});
    director->SetOrderByDescending(true);
    list->UpdateCollection(director->Execute(list->BaseCollection()), director);
    ASSERT_FALSE(list->SortedInfoList().empty());
    EXPECT_TRUE(list->SortedInfoList().front()->IsUnset()) << "in either order";
    EXPECT_EQ(list->SortedInfoList().size(), 6u);
}

// f1 is in a party, f2 on the farm and f3 in both, so the rows of the expected table follow the
// thumbnails' order f1, f2, f3, and each flag is seen both set and unset.
TEST_F(BreedingMountMonsterAssignTest, AParentsThumbnailShowsItsPartyAndFarmBadgesButNeverTheAllMaxOne) {
    Store<UserPartyUnitModel>(R"({"UserPartyUnitId": "u1", "UserId": "me", "UserMountMonsterId": "f1"})");
    Store<UserPartyUnitModel>(R"({"UserPartyUnitId": "u2", "UserId": "me", "UserMountMonsterId": "f3"})");
    Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s1", "No": 1, "UserMountMonsterId": "f2"})");
    Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s2", "No": 2, "UserMountMonsterId": "f3"})");
    // f1 has every parameter at its maximum, which its own thumbnail elsewhere would show.
    const Ptr<UserMountMonsterModel>& grown = monsters.at("f1");
    for (int32_t* level : {&grown->HpLevel, &grown->SpLevel, &grown->AttackLevel, &grown->PhysicalDefenseLevel,
                           &grown->MagicalDefenseLevel, &grown->ElementalPointLevel})
        *level = 10;
    grown->ParameterMaxLevel = 10;
    // Without this the checks for a false all-max flag could pass merely because f1 was not fully
    // grown, and would prove nothing.
    ASSERT_TRUE(grown->IsMaxParameterLevel());
    const auto thumbnails = Open(Location::Right)->GetThumbnails();
    const struct {
        bool party, farm;
    } expected[] = {{true, false}, {false, true}, {true, true}};
    ASSERT_EQ(thumbnails.size(), std::size(expected));
    for (size_t i = 0; i < thumbnails.size(); ++i) {
        const auto badge = thumbnails[i]->AssignedBadgeType().As<Ptr<Object>>().As<IThumbnailAssignBadgeStatus>();
        ASSERT_TRUE(badge) << i;
        EXPECT_EQ(badge->IsAssignedParty(), expected[i].party) << i;
        EXPECT_EQ(badge->IsAssignedTraining(), expected[i].farm) << i;
        EXPECT_FALSE(badge->IsParameterAllMax()) << i;
    }
}

// The server prescribes the veteran's first grade-1 male and female, mount1 and mount4; the lists hold the veteran's
// monsters and those stored here.
struct BreedingMountMonsterAssignTutorialTest : NetworkTest {
    BreedingMountMonsterAssignTutorialTest() : NetworkTest({.startState = "veteran"}), userId(Register()) {
        SignIn(userId);
        server.MakeTutorialsPending(userId, {TutorialType::FarmBreed});
        Store<MountMonsterModel>(R"({"MountMonsterId": 1, "Grade": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 112, "Grade": 2})");
        const struct {
            const char* id;
            Gender gender;
            int32_t kind;
        } stock[] = {
            {"-mount1", Gender::Male, 1},      {"-male2", Gender::Male, 1},       {"-male3", Gender::Male, 112},
            {"-male4", Gender::Male, 112},     {"-mount4", Gender::Female, 1},    {"-female2", Gender::Female, 1},
            {"-female3", Gender::Female, 112}, {"-female4", Gender::Female, 112},
        };
        for (const auto& [id, gender, kind] : stock) {
            const auto monster = Make<UserMountMonsterModel>();
            monster->UserMountMonsterId = userId + id;
            monster->UserId = userId;
            monster->Gender = gender;
            monster->MountMonsterId = kind;
            monster->IsBreedingAvailable = true;
            monster->UpdateDatabase();
            monsters[id] = monster;
        }
        // The answer comes from the server, so the constructor waits for it; a test that read the
        // target ids earlier could find no pair. Only this Breeding asks, so untaught has none.
        const auto target = breeding->RequestTutorialBreedingTarget(requester);
        EXPECT_TRUE(RunUntilInRealTime([&] { return target->Completed(); }));
    }

    /// The monsters that a side of the breeding lists, by their ids without the user's, and "-" for the placeholder.
    std::vector<std::string> Listed(const Ptr<Breeding>& of, Location side) const {
        std::vector<std::string> ids;
        const auto list = Make<BreedingMountMonsterAssign>(of, side, false, 5);
        // Cuts the user's id off the front, so it relies on each listed id starting with it.
        for (const auto& entry : list->SortedInfoList())
            ids.push_back(entry->IsUnset()
                              ? "-"
                              : std::string(entry->Info->UserMountMonster->UserMountMonsterId).substr(userId.size()));
        return ids;
    }

    std::string userId;
    Ptr<Breeding> breeding = Make<Breeding>(Make<FarmBreedingDataSetModel>());
    /// The same sides outside the tutorial.
    Ptr<Breeding> untaught = Make<Breeding>(Make<FarmBreedingDataSetModel>());
    PlainRequester requester;
    std::map<std::string, Ptr<UserMountMonsterModel>> monsters;
};

// The pair narrows a side only if its monster for that side is already a candidate. Facing -male3
// of grade 2, the females listed are of grade 2, so -mount4 of grade 1 is not among them and the
// whole list stays. With -male2 seated on the left, the list shrinks to the placeholder and
// -mount1, and -male2 itself is left out.
TEST_F(BreedingMountMonsterAssignTutorialTest, TheTutorialsPairNarrowsASideToItsMonsterOrKeepsAllWhenNoneIsThere) {
    ASSERT_EQ(breeding->TutorialTargetUserMountMonsterIds(),
              (std::vector<std::string>{userId + "-mount1", userId + "-mount4"}));
    // An empty narrowing is a side that lists every candidate, as outside the tutorial: the veteran's own too.
    const struct {
        const char* what;
        const char* left;
        const char* right;
        Location side;
        std::vector<std::string> narrowed;
        std::vector<std::string> among;
    } cases[] = {
        {"the pair's male alone", nullptr, nullptr, Location::Left, {"-mount1"}, {}},
        {"the pair's female alone", nullptr, nullptr, Location::Right, {"-mount4"}, {}},
        {"facing a grade-1 female, still the pair's male alone", nullptr, "-female2", Location::Left, {"-mount1"}, {}},
        {"the placeholder of the seated monster stays first", "-male2", nullptr, Location::Left, {"-", "-mount1"}, {}},
        {"facing a grade-2 male, the pair's grade-1 female is no candidate: every grade-2 female",
         "-male3",
         nullptr,
         Location::Right,
         {},
         {"-female3", "-female4"}},
        {"facing a grade-2 female, every grade-2 male", nullptr, "-female4", Location::Left, {}, {"-male3", "-male4"}},
    };
    for (const auto& [what, left, right, side, narrowed, among] : cases) {
        // Both get the same seats, so that a difference between their lists can come only from the
        // tutorial's pair.
        for (const Ptr<Breeding>& of : {breeding, untaught}) {
            of->Refresh();
            of->SelectLeftMountMonster(left ? monsters.at(left) : nullptr);
            of->SelectRightMountMonster(right ? monsters.at(right) : nullptr);
        }
        const std::vector<std::string> listed = Listed(breeding, side);
        if (!narrowed.empty()) {
            EXPECT_EQ(listed, narrowed) << what;
            continue;
        }
        EXPECT_EQ(listed, Listed(untaught, side)) << what;
        // The veteran's own monsters are listed too, so only membership is asked. It also rules
        // out two lists that agree because both are empty.
        for (const std::string& id : among)
            EXPECT_NE(std::ranges::find(listed, id), listed.end()) << what << ": " << id;
    }
}

} // namespace
} // namespace Velk
