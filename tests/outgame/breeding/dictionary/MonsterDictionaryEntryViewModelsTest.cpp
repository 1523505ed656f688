/*
 * Exercises the view models behind the monster dictionary by building small data models, passing
 * them to Setup and reading back what the view models expose. Records come from short JSON strings
 * holding just the fields a test needs, so whatever is left out also forms part of the input.
 * Cases that differ only in data sit in local tables, and SCOPED_TRACE puts the case name into a
 * failure message. The tests share no mutable state, but some call Setup twice on one object,
 * because what survives a second call is part of the behaviour being checked.
 */
#include "outgame/breeding/dictionary/MonsterDictionaryEntryViewModels.h"

#include "data/items/RecipeRecords.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/quests/QuestModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "net/endpoints/progress/MonsterIndexApis.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// With an empty recordName the inner Quest record stays unset and difficulty is ignored, which is
// how a quest without its record is made. The name is pasted into the JSON unescaped, so it must
// not contain quotes or backslashes.
Ptr<ModifiedQuestModel> Quest(const std::string& name, QuestType type, const std::string& recordName = {},
                              int difficulty = 1) {
    const auto quest = Make<ModifiedQuestModel>();
    quest->Name = name;
    quest->Type = type;
    if (!recordName.empty())
        quest->Quest = Record<QuestModel>(R"({"Name": ")" + recordName + R"(", "Difficulty": )" +
                                          std::to_string(difficulty) + "}");
    return quest;
}

// The split works on the end of the title: "Spring Fair Field Notes" with the record name "Field
// Notes" gives the event name "Spring Fair ", trailing space kept, and the shown name "Field
// Notes". When both names are equal, the event part is empty. The character quest also has a
// record with a different name, yet shows its own title whole.
TEST(MonsterDictionaryAppearanceQuestTest, QuestEntriesNameTheirKindAndSplitARankQuestsEventTitle) {
    struct Case {
        const char* name;
        Ptr<ModifiedQuestModel> quest;
        // Several kinds share a number: rank, ranking and test quests all expect 0, while regular
        // event, character and free-walk quests expect 1, 2 and 3.
        int type;
        std::string eventName;
        std::string shownName;
        bool isHard;
    };
    const Case cases[] = {
        {"a rank quest under an event's title", Quest("Spring Fair Field Notes", QuestType::RankQuest, "Field Notes"),
         0, "Spring Fair ", "Field Notes", false},
        {"a rank quest of hard difficulty", Quest("Hard Field", QuestType::RankQuest, "Hard Field", 2), 0, "",
         "Hard Field", true},
        {"a rank quest without its record", Quest("Lost Field", QuestType::RankQuest), 0, "", "Lost Field", false},
        {"a character quest", Quest("Her Story", QuestType::CharacterQuest, "Chapter 1"), 2, "", "Her Story", false},
        {"a free-walk quest", Quest("Wander", QuestType::FreeWalkQuest), 3, "", "Wander", false},
        {"a regular event quest", Quest("Weekly", QuestType::RegularEventQuest), 1, "", "Weekly", false},
        {"a ranking quest", Quest("Top Ten", QuestType::RankingQuest), 0, "", "Top Ten", false},
        {"a test quest", Quest("Trial", QuestType::TestQuest), 0, "", "Trial", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto entry = Make<MonsterDictionaryAppearanceQuestViewModel>();
        entry->Setup(each.quest);
        EXPECT_EQ(entry->Type(), each.type);
        EXPECT_EQ(entry->EventName(), each.eventName);
        EXPECT_EQ(entry->Name(), each.shownName);
        EXPECT_EQ(entry->IsQuestHard(), each.isHard);
        EXPECT_EQ(entry->Model, each.quest);
    }
}

// The recipe flag is set but no recipe item is given, so the two marks have to be reported
// independently of each other.
TEST(MonsterDictionaryAppearanceQuestTest, ARecipesSourceQuestCarriesItsRecipeMarks) {
    const auto source = Make<ItemRecipeSourceItemQuestModel>();
    source->Quest = Quest("Wander", QuestType::FreeWalkQuest);
    source->IsItemRecipe = true;
    const auto entry = Make<MonsterDictionaryAppearanceQuestViewModel>();
    entry->Setup(*source);
    EXPECT_EQ(entry->Name(), "Wander");
    EXPECT_TRUE(entry->IsRecipe());
    EXPECT_FALSE(entry->HasRecipeItem());
}

// The name sits in the nested MonsterThumbnail object, while the id belongs to the outer record.
Ptr<MountMonsterThumbnailModel> Parent(int id, const std::string& name) {
    return Record<MountMonsterThumbnailModel>(R"({"MountMonsterId": )" + std::to_string(id) +
                                              R"(, "MonsterThumbnail": {"Name": ")" + name + R"("}})");
}

// Grade decides whether breeding is shown at all; after that, each parent list yields a pair only
// if it is not empty.
TEST(MonsterDictionaryBreedingTest, PairsShowOnlyForABredMonsterAndOnlyForListsThatHoldParents) {
    const std::vector<Ptr<MountMonsterThumbnailModel>> first{Parent(1, "Runner"), Parent(111, "Young Runner")};
    const std::vector<Ptr<MountMonsterThumbnailModel>> second{Parent(121, "Young Back"), Parent(2, "Boulderback")};
    struct Case {
        const char* name;
        int grade;
        std::vector<Ptr<MountMonsterThumbnailModel>> one;
        std::vector<Ptr<MountMonsterThumbnailModel>> two;
        bool hasOther;
        // A pair's number follows the list it came from, not its place among the shown pairs: an
        // empty first list with a filled second one gives {2}, not {1}.
        std::vector<int> numbers;
        bool isDiscovered;
        bool showsOther;
    };
    // The first row passes full lists and hasOther as true, yet expects nothing shown, which
    // proves that grade 1 overrides the other inputs. The last row shows that a grade 2 monster
    // counts as discovered even with no pairs.
    const Case cases[] = {
        {"first grade, with parents listed", 1, first, second, true, {}, false, false},
        {"both pairs", 2, first, second, true, {1, 2}, true, true},
        {"only the second pair", 3, {}, second, false, {2}, true, false},
        {"no pair known", 2, {}, {}, false, {}, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto monster = Record<MountMonsterModel>(R"({"Grade": )" + std::to_string(each.grade) + "}");
        const auto breeding = Make<MonsterDictionaryMountMonsterBreedingViewModel>();
        breeding->Setup(*monster, each.one, each.two, each.hasOther);
        // Comparing whole vectors checks the count and order of the pairs as well as their
        // numbers.
        std::vector<int> numbers;
        for (const Ptr<MonsterDictionaryBreedingPairViewModel>& pair : breeding->Combinations())
            numbers.push_back(pair->Number());
        EXPECT_EQ(numbers, each.numbers);
        EXPECT_EQ(breeding->IsDiscovered(), each.isDiscovered);
        EXPECT_EQ(breeding->HasOtherCombination(), each.showsOther);
    }
    // Parents keep their list order within a pair. The empty second list adds nothing, so index 0
    // is the pair built from the first list.
    const auto monster = Record<MountMonsterModel>(R"({"Grade": 2})");
    const auto breeding = Make<MonsterDictionaryMountMonsterBreedingViewModel>();
    breeding->Setup(*monster, first, {}, false);
    const Ptr<MonsterDictionaryBreedingPairViewModel> pair = breeding->Combinations()[0];
    EXPECT_EQ(pair->Parent1()->Name(), "Runner");
    EXPECT_EQ(pair->Parent2()->Name(), "Young Runner");
}

Ptr<PlayerSkillModel> Skill(int id) {
    return Record<PlayerSkillModel>(R"({"PlayerSkillId": )" + std::to_string(id) + "}");
}

TEST(MonsterDictionaryParameterTest, RareFlickSkillsComeFirstAndATapReportsItsOwnSkill) {
    const std::vector<Ptr<PlayerSkillModel>> normal{Skill(1), Skill(2), Skill(3)};
    const std::vector<Ptr<PlayerSkillModel>> rare{Skill(11), Skill(12)};
    const auto parameter = Make<MonsterDictionaryMountMonsterParameterViewModel>();
    std::vector<int64_t> tapped;
    // The handler is added before Setup, so it also relies on Setup leaving existing subscribers
    // in place. It captures tapped by reference, so that vector must be alive whenever a frame is
    // clicked.
    parameter->OnClickFlickSkill.Add(
        [&](const Ptr<PlayerSkillModel>& skill) { tapped.push_back(skill->PlayerSkillId); });
    parameter->Setup({}, {}, normal, rare, {});
    ASSERT_EQ(parameter->FlickSkills().Count(), 5);
    // Clicking the frames in display order records both facts at once: the sequence shows that
    // rare skills lead although they are passed after the normal ones, and each id shows that a
    // frame reports its own skill.
    for (const Ptr<SkillFrameViewModel>& frame : parameter->FlickSkills())
        frame->RaiseOnClick();
    EXPECT_EQ(tapped, (std::vector<int64_t>{11, 12, 1, 2, 3}));

    // If Setup appended instead of replacing, the five earlier frames would still be counted here.
    parameter->Setup({}, {}, {}, {}, {});
    EXPECT_EQ(parameter->FlickSkills().Count(), 0) << "a second set-up starts afresh";
}

// The locked comment has empty text but must still get an entry, so the count is 2 and the lock
// can be read at index 1.
TEST(MonsterDictionaryProfileTest, MissingQuestsLeaveTheQuestListEmptyAndTheCommentsFilled) {
    const auto open = Record<MonsterDescriptionModel>(R"({"Text": "Look!", "IconType": 1})");
    const auto locked = Record<MonsterDescriptionModel>(R"({"Text": "", "IconType": 2, "IsLocked": true})");
    const auto profile = Make<MonsterDictionaryMonsterProfileViewModel>();
    const std::vector<Ptr<MonsterDescriptionModel>> comments{open, locked};
    profile->Setup(comments, {});
    // ASSERT rather than EXPECT, because the lines below index into the list and must not run if
    // it is short.
    ASSERT_EQ(profile->VuveComments().Count(), 2);
    EXPECT_EQ(profile->VuveComments()[0]->Comment(), "Look!");
    EXPECT_TRUE(profile->VuveComments()[1]->IsLocked());
    EXPECT_EQ(profile->Quests().Count(), 0);
}

TEST(MonsterDictionaryMountMonsterViewModelTest, ASilhouetteGoesBackToTheFirstTabAndAnOwnedMonsterKeepsItsTab) {
    const auto response = Record<MonsterIndexMountMonsterDetailResponse>(
        R"({"MountMonster": {"MountMonsterId": 7, "IndexNo": 7, "Grade": 2}})");
    const auto detail = Make<MonsterDictionaryMountMonsterViewModel>();
    // The tab is chosen between two identical Setup calls, so the check for 2 shows that the
    // repeated call preserved it.
    detail->Setup(*response, false, true);
    detail->Tab(2);
    detail->Setup(*response, false, true);
    EXPECT_EQ(detail->CurrentTabIndex(), 2) << "an owned monster keeps the tab shown";
    EXPECT_EQ(detail->Number(), 7);
    EXPECT_TRUE(detail->IsActivePaging());

    // The response is unchanged, so the return to tab 0 can only come from the flags: the second
    // argument marks a silhouette and the third turns paging on.
    detail->Setup(*response, true, false);
    EXPECT_EQ(detail->CurrentTabIndex(), 0);
    EXPECT_TRUE(detail->IsSilhouette());
    EXPECT_FALSE(detail->IsActivePaging());
}

} // namespace
} // namespace Velk
