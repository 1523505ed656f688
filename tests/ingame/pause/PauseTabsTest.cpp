/*
 * Checks the view models behind the in-game pause menu, the quest detail popup, the ranking time
 * text and the breeder mission list, by calling them directly and reading their state back. A
 * fixture stores skill, character and monster records and builds a party from them; the party view
 * models find skill names by following the ids from a unit to those records. The pause tests also
 * share a small object of kept state with the menu, so they can see what one opening leaves for
 * the next. The later tests need no party and build their records on the spot.
 */
#include "data/breeding/BreederRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/format/Format.h"
#include "ingame/hud/UIRankingQuestTimer.h"
#include "ingame/map/entiremap/EntireMapParameter.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "ingame/pause/DungeonMenuPartySkill.h"
#include "ingame/pause/InGamePause.h"
#include "ingame/pause/InGamePauseViewModel.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "net/endpoints/quests/QuestApis.h"
#include "outgame/breeding/missions/BreederMissionViewModel.h"
#include "outgame/quests/detail/QuestDetailPopupViewModel.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"
#include "text/TextHolder.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using MenuType = InGamePauseMenuType;

/// Two playable characters with EX skills, a mount monster with a long-tap skill and flick skills, and a party of
/// three whose unit 2 has no character; unit 3 has no mount monster and an empty flick slot.
struct PartyFixture : testing::Test {
    // The records hang together by id, so a changed number here moves the names the tests expect.
    // Unit 1 has user character "c1", which is character 1, whose ExtremeSkillId 1 is "Blaze
    // Drive"; unit 3 goes through "c3" and character 3 to skill 2, "Tide Drive".
    void SetUp() override {
        LoadTexts();
        for (const char* skill : {R"({"PlayerSkillId": 1, "Name": "Blaze Drive", "Description": "EX one"})",
                                  R"({"PlayerSkillId": 2, "Name": "Tide Drive", "Description": "EX three"})",
                                  R"({"PlayerSkillId": 10, "Name": "Charge", "CommandType": 6})",
                                  R"({"PlayerSkillId": 20, "Name": "Slash", "CommandType": 2})",
                                  R"({"PlayerSkillId": 21, "Name": "Sweep", "CommandType": 3})"})
            Store<PlayerSkillModel>(skill);
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 1, "ExtremeSkillId": 1})");
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 3, "ExtremeSkillId": 2})");
        Store<UserCharacterModel>(R"({"UserCharacterId": "c1", "PlayableCharacterId": 1})");
        Store<UserCharacterModel>(R"({"UserCharacterId": "c3", "PlayableCharacterId": 3})");
        // The long-tap skill comes from the mount monster and not from the unit's own slots: "m1"
        // leads to monster 5 and that to skill 10, "Charge".
        Store<MountMonsterModel>(R"({"MountMonsterId": 5, "LongTapSkillId": 10})");
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1", "MountMonsterId": 5})");
        // A slot can be present and still empty: unit 3 has one for command 2 with SkillId 0,
        // which has to count as no skill. Unit 2 carries nothing but its number.
        party = {
            Record<UserPartyUnitModel>(R"({"No": 1, "UserCharacterId": "c1", "UserMountMonsterId": "m1",
                "PlayerSkillSlots": [{"CommandType": 2, "SkillId": 20, "SkillLevel": 3},
                                     {"CommandType": 3, "SkillId": 21, "SkillLevel": 1}]})"),
            Record<UserPartyUnitModel>(R"({"No": 2})"),
            Record<UserPartyUnitModel>(R"({"No": 3, "UserCharacterId": "c3",
                "PlayerSkillSlots": [{"CommandType": 2, "SkillId": 0}, {"CommandType": 3, "SkillId": 21}]})"),
        };
    }

    std::vector<Ptr<UserPartyUnitModel>> party;
};

using PartySkillTest = PartyFixture;

// With -1 as the preferred unit the view chooses for itself, and unit 2 in the middle shows that a
// gap in the party does not shift the numbers of the others.
TEST_F(PartySkillTest, AUnitWithoutACharacterHasNoTabAndTheLowestIsChosenFirst) {
    const auto view = Make<DungeonMenuPartySkillViewModel>();
    std::vector<int32_t> changes;
    // Added before Setup because Setup itself raises the first selection; a listener added later
    // would miss the 1 that heads the list of changes below.
    view->OnChangeSelectUnit.Add(view, [&changes](int32_t no) { changes.push_back(no); });
    view->Setup(party, true, -1);
    const Ptr<DungeonMenuPartyUnitSelectTabGroupViewModel>& tabs = view->UnitTab();
    EXPECT_TRUE(tabs->IsActivate(1));
    EXPECT_FALSE(tabs->IsActivate(2));
    EXPECT_TRUE(tabs->IsActivate(3));
    EXPECT_EQ(view->SelectUnitNo(), 1);
    EXPECT_TRUE(tabs->Tab(1)->IsSelected());
    EXPECT_FALSE(tabs->IsInteractable(1)) << "the chosen tab";
    EXPECT_TRUE(tabs->IsInteractable(3));
    // The first selection describes the EX skill.
    EXPECT_TRUE(view->UnitSkill()->ExItem()->Selected());
    // The description switches between an EX part and a player skill part, so the flag is checked
    // together with the name.
    EXPECT_TRUE(view->SkillDescription()->OmegaDriveActivate());
    EXPECT_EQ(view->SkillDescription()->ShownName(), "Blaze Drive");

    // Unit 1 stays without a second entry in the list: the two selections give exactly {1, 3}.
    tabs->OnSelectUnit(3);
    EXPECT_EQ(view->SelectUnitNo(), 3);
    EXPECT_EQ(changes, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(view->SkillDescription()->ShownName(), "Tide Drive");
}

TEST_F(PartySkillTest, TheSkillListShowsWhatTheUnitHasAndEachPickIsDescribed) {
    const auto view = Make<DungeonMenuPartySkillViewModel>();
    view->Setup(party, true, -1);
    // Read again after the switch to unit 3 below, so the list reached through this reference has
    // to follow the chosen unit.
    const Ptr<DungeonMenuUnitSkillViewModel>& skills = view->UnitSkill();
    EXPECT_TRUE(skills->LongTapSkillActivate());
    EXPECT_EQ(skills->LongTapFrame()->Name(), "Charge");
    EXPECT_TRUE(skills->FlickActivate(ComboCommandType::FlickForward));
    EXPECT_TRUE(skills->FlickActivate(ComboCommandType::FlickLeft));
    // No slot of unit 1 has this command, so its row stays off although other flick rows are
    // shown.
    EXPECT_FALSE(skills->FlickActivate(ComboCommandType::FlickBack));
    EXPECT_FALSE(skills->OptionActivate(OptionMonsterStandType::Left));
    EXPECT_TRUE(skills->FlickSkillActivate()) << "the flick rows' heading";
    EXPECT_FALSE(skills->OptionSkillActivate()) << "no companion, no heading";

    // Tapping a frame picks it: only it is highlighted, and the description follows.
    skills->FlickFrame(ComboCommandType::FlickLeft)->RaiseOnClick();
    EXPECT_TRUE(skills->FlickFrame(ComboCommandType::FlickLeft)->Highlight());
    EXPECT_FALSE(skills->ExItem()->Selected());
    EXPECT_TRUE(view->SkillDescription()->PlayerSkillActivate());
    EXPECT_FALSE(view->SkillDescription()->OmegaDriveActivate());
    EXPECT_EQ(view->SkillDescription()->ShownName(), "Sweep");
    // The pick is a single choice across the kinds of skill: choosing the long-tap frame also
    // takes the highlight from the flick frame.
    skills->LongTapFrame()->RaiseOnClick();
    EXPECT_EQ(view->SkillDescription()->ShownName(), "Charge");
    EXPECT_FALSE(skills->FlickFrame(ComboCommandType::FlickLeft)->Highlight());

    // Unit 3 has no mount monster, and its forward slot is empty while its left one is not.
    view->UnitTab()->OnSelectUnit(3);
    // Without a mount monster there is no record to take a long-tap skill from, so the whole row
    // goes.
    EXPECT_FALSE(skills->LongTapSkillActivate());
    EXPECT_FALSE(skills->FlickActivate(ComboCommandType::FlickForward));
    EXPECT_TRUE(skills->FlickActivate(ComboCommandType::FlickLeft));
}

TEST_F(PartySkillTest, APreferredUnitIsChosenAndTheAbilityViewWithNoAbilitiesDescribesNothing) {
    const auto view = Make<DungeonMenuPartySkillViewModel>();
    // False asks for the ability view and 3 overrides the usual choice of the lowest unit, which
    // would have been 1.
    view->Setup(party, false, 3);
    EXPECT_EQ(view->SelectUnitNo(), 3);
    EXPECT_FALSE(view->IsSkillMode());
    EXPECT_TRUE(view->UnitSkill()->AbilityActivate());
    EXPECT_FALSE(view->UnitSkill()->ExSkillActivate());
    EXPECT_FALSE(view->UnitSkill()->FlickSkillActivate()) << "the abilities have no skill headings";
    EXPECT_FALSE(view->UnitSkill()->Ability()->PassiveSkillActive());
    // The name is empty and not left over from an EX skill, since in this view the EX part is off
    // and there is no ability to describe.
    EXPECT_EQ(view->SkillDescription()->ShownName(), "");

    const auto none = Make<DungeonMenuPartySkillViewModel>();
    // A preferred number that matches no unit is not replaced by the lowest one. That differs from
    // passing -1, which leaves the choice to the view.
    none->Setup(party, true, 7);
    EXPECT_EQ(none->SelectUnitNo(), -1) << "no unit has that number";
}

// The pause menu's tabs: each built once on first use, the party tab in the kept view on the kept unit.
struct PauseTabsTest : PartyFixture {
    // Each call makes new kept state and stores it in the fixture, so a test can read and change
    // what the menu keeps. Calling it twice in one test would drop the tab, view and unit kept by
    // the first menu.
    Ptr<InGamePause> Pause(std::string_view stage = R"({"QuestId": 100200001, "QuestName": "Meadow Patrol",
                                                         "QuestType": 1, "StageType": 1, "MapType": 2})",
                           Ptr<QuestOtherDataModel> other = nullptr) {
        temp = Make<InGamePauseTempData>();
        return Make<InGamePause>(Record<QuestStageModel>(stage), std::move(other), party, nullptr, temp);
    }

    // Shared with the pause made last by Pause(); null until that has been called.
    Ptr<InGamePauseTempData> temp;
};

// Asking for the tab too early must be harmless: the menu falls back to the map, creates no detail
// view model and does not write the fallback into the kept state.
TEST_F(PauseTabsTest, ADetailTabShowsOnlyOnceTheDetailIsCachedAndIsBuiltFromIt) {
    const Ptr<InGamePause> pause = Pause();
    const auto view = Make<InGamePauseViewModel>();
    view->Setup(pause);
    // Set by hand so that the check below can tell a kept tab from one overwritten with Map.
    temp->OpenedMenu = MenuType::DetailQuest;
    view->UpdateTab(MenuType::DetailQuest);
    EXPECT_EQ(view->CurrentMenuType(), MenuType::Map);
    EXPECT_EQ(temp->OpenedMenu, MenuType::DetailQuest) << "the kept tab stays";
    EXPECT_FALSE(view->DetailQuest());

    // From here the same request succeeds, with no new Setup of the view between the two tries.
    pause->CacheDetail(Record<QuestDetailResponse>(R"({"DescriptionTitle": "Patrol", "Description": "Drive them off.",
        "UsuallyObtainableItems": [{"Type": 4, "Count": 100}]})"));
    view->UpdateTab(MenuType::DetailQuest);
    EXPECT_EQ(view->CurrentMenuType(), MenuType::DetailQuest);
    ASSERT_TRUE(view->DetailQuest());
    EXPECT_EQ(view->DetailQuest()->DescriptionText(), "Drive them off.");
    EXPECT_EQ(view->DetailQuest()->Items().Count(), 1);
    // Kept to compare identity after leaving the tab and coming back; equal contents in a second
    // object would not pass.
    const Ptr<QuestDetailPopupViewModel> built = view->DetailQuest();
    view->UpdateTab(MenuType::Map);
    view->UpdateTab(MenuType::DetailQuest);
    EXPECT_EQ(view->DetailQuest(), built) << "built once";
}

// The rows go from no map at all, through a map without icons, to maps with different icons. A
// shrine alone offers no move, while a shrine with a building does, so it is the building that
// counts there; a floor warp is enough by itself.
TEST_F(PauseTabsTest, TheMapOffersAMoveOnlyWhereItHoldsAPointToTravelTo) {
    struct Row {
        bool withMap;
        std::vector<MapIconType> icons;
        bool move;
    };
    for (const Row& row :
         {Row{false, {}, false}, Row{true, {}, false}, Row{true, {MapIconType::Shrine, MapIconType::Building}, true},
          Row{true, {MapIconType::Shrine}, false}, Row{true, {MapIconType::DungeonFloorWarp}, true}}) {
        Ptr<EntireMapParameter> map;
        if (row.withMap) {
            const auto icons = Make<MiniMapIconData>();
            // Icons are added before the map parameter receives the data, so the pause sees the
            // full set when the view model is set up.
            for (const MapIconType type : row.icons)
                icons->AddStaticIcon("", type, {}, true);
            map = Make<EntireMapParameter>();
            map->Setup(1, MapType::Field, "Greenway", nullptr, nullptr, icons, true);
        }
        const auto view = Make<InGamePauseViewModel>();
        // The kept state, the argument before the map, is null here, so the view model also has to
        // open without it.
        view->Setup(Make<InGamePause>(Record<QuestStageModel>(R"({"QuestType": 1, "MapType": 2})"), nullptr, party,
                                      nullptr, nullptr, map));
        EXPECT_EQ(view->MoveButtonActivate(), row.move) << row.withMap << " " << row.icons.size();
    }
}

// The party tab's view mode and unit live in the kept state as well as in the tab, and the test
// follows both through a switch and a second opening.
TEST_F(PauseTabsTest, SwitchingThePartyViewKeepsTheChosenUnitAndOnlyWorksOnThatTab) {
    const auto view = Make<InGamePauseViewModel>();
    view->Setup(Pause());
    // The map is still the current tab, so the click must leave the kept mode at its starting
    // value, the skill view.
    view->OnClickChangeSkillMode();
    EXPECT_TRUE(temp->IsSkillView) << "another tab is shown";

    view->UpdateTab(MenuType::UIAbilitySkillInfo);
    ASSERT_TRUE(view->PartySkill());
    EXPECT_TRUE(view->PartySkill()->IsSkillMode());
    view->PartySkill()->UnitTab()->OnSelectUnit(3);
    // Choosing a unit in the tab writes it to the kept state at once; closing the menu is not
    // needed.
    EXPECT_EQ(temp->SkillViewSelectUnitNo, 3);
    int refreshed = 0;
    // Added after the ignored click above, so the count covers just the one switch made on the
    // party tab.
    view->OnClickChangeSkillModeButton.Add(view, [&refreshed] { ++refreshed; });
    view->OnClickChangeSkillMode();
    EXPECT_FALSE(temp->IsSkillView);
    EXPECT_FALSE(view->PartySkill()->IsSkillMode());
    EXPECT_EQ(view->PartySkill()->SelectUnitNo(), 3);
    EXPECT_EQ(refreshed, 1);

    // The next opening starts on the kept view and unit.
    const auto again = Make<InGamePauseViewModel>();
    // A different stage and a new pause, but the same kept state: that alone carries the ability
    // view and unit 3 over. Without it the lowest unit, 1, would be chosen.
    again->Setup(Make<InGamePause>(Record<QuestStageModel>(R"({"QuestId": 1})"), nullptr, party, nullptr, temp));
    again->UpdateTab(MenuType::UIAbilitySkillInfo);
    EXPECT_FALSE(again->PartySkill()->IsSkillMode());
    EXPECT_EQ(again->PartySkill()->SelectUnitNo(), 3);
}

// The times are in hundredths of a second: 7234 is 72.34 s, shown as "01:12.34". A best time of -1
// means there is none and gives an empty text, while a target of 0 still has the text "00:00.00"
// but is marked inactive.
TEST_F(PauseTabsTest, TheRankingTimesShowAsGivenAndABestTimeOnlyWhenThereIsOne) {
    struct Row {
        int32_t best, target;
        bool hasBest, targetActive;
        const char *bestText, *targetText;
    };
    for (const Row& row :
         {Row{-1, 0, false, false, "", "00:00.00"}, Row{7234, 6000, true, true, "01:12.34", "01:00.00"}}) {
        const auto other = Make<QuestOtherDataModel>();
        // The braces of the JSON are doubled because Format takes single ones as places for its
        // arguments; {0} receives the best time and {1} the target.
        other->RankingQuestInGameInfo = Record<RankingQuestInGameInfoModel>(
            Format(R"({{"QuestGroupName": "Cup", "Difficulty": 2, "PastBestTime": {0}, "TargetTime": {1}}})", row.best,
                   row.target));
        const auto view = Make<InGamePauseViewModel>();
        // The stage has a group name of its own, so the check below shows which of the two names
        // wins.
        view->Setup(Pause(R"({"QuestId": 7, "QuestGroupName": "Stage group", "QuestType": 4})", other));
        EXPECT_EQ(view->QuestGroupName(), "Cup") << "a ranking quest's group is the ranking's";
        EXPECT_EQ(view->IsRankingQuestBestTime(), row.hasBest);
        EXPECT_EQ(view->RankingQuestBestTimeText(), row.bestText);
        EXPECT_EQ(view->RankingQuestTargetTimeText(), row.targetText);
        EXPECT_EQ(view->RankingQuestTargetTimeActive(), row.targetActive);
        EXPECT_FALSE(view->IsRankingQuestRetry()) << "without the server clock";
        // Asking for the ranking tab does not move the menu here; the map stays current, as it
        // does for a detail that is not cached.
        view->UpdateTab(MenuType::RankingQuest);
        EXPECT_EQ(view->CurrentMenuType(), MenuType::Map);
    }
}

TEST(RankingTimeText, DropsWholeHoursAndShowsHundredths) {
    // Hours are dropped and not added to the minutes: 366100 is 1 h 1 min 1 s and reads
    // "01:01.00". Negative times read as zero, including INT32_MIN, whose sign cannot be flipped
    // within 32 bits.
    const std::vector<std::pair<int32_t, const char*>> table = {
        {0, "00:00.00"},
        {99, "00:00.99"},
        {6000, "01:00.00"},
        {7234, "01:12.34"},
        {360000 + 6100, "01:01.00"},
        {INT32_MAX, "13:56.47"}, // 5965 h 13 min 56.47 s, without overflow
        {-1, "00:00.00"},
        {-6123, "00:00.00"},
        {INT32_MIN, "00:00.00"}}; // before zero: no minus sign
    for (const auto& [centiSeconds, text] : table)
        EXPECT_EQ(UIRankingQuestTimer::GetRankingTimeText(centiSeconds), text) << centiSeconds;
}

// The heading names the one kind of content present and falls back to the general word when both
// kinds or neither are there.
TEST(QuestDetailPopup, TheFieldFormsHeadingSaysWhatItHolds) {
    LoadTexts();
    const auto group = Record<PopEnemyListModel>(R"({"Description": "Meadow", "EnemyThumbnails": [{"IconId": 3}]})");
    const auto item =
        Make<QuestObtainGeneralItemInfo>(Record<GeneralItemModel>(R"({"Type": 4, "Count": 5})"), false, false);
    const std::string enemies = TextHolder::HeadingTxt(TextIdHeading::EmergingMonster);
    const std::string items = TextHolder::Get(TextIdPage::AvailableItems);
    const std::string detail = TextHolder::StatusTxt(TextIdStatus::Detail);
    // If these texts were equal, the rows below could pass with the wrong heading.
    ASSERT_NE(enemies, items);
    ASSERT_NE(items, detail);
    struct Row {
        bool withEnemies, withItems;
        std::string heading;
    };
    for (const Row& row :
         {Row{true, false, enemies}, Row{false, true, items}, Row{true, true, detail}, Row{false, false, detail}}) {
        const auto view = Make<QuestDetailPopupViewModel>();
        // This form of Setup takes the two lists directly; the other one, used in the next test,
        // takes a stage and a response.
        view->Setup(row.withEnemies ? std::vector{group} : std::vector<Ptr<PopEnemyListModel>>{},
                    row.withItems ? std::vector{item} : std::vector<Ptr<QuestObtainGeneralItemInfo>>{});
        EXPECT_EQ(view->Header(), row.heading);
        EXPECT_EQ(view->EnemyGroups().Count(), row.withEnemies ? 1 : 0);
        EXPECT_EQ(view->Items().Count(), row.withItems ? 1 : 0);
    }
}

TEST(QuestDetailPopup, TheStageFormKeepsEmptyConditionLinesPutsTheClearConditionOnOneLineAndOrdersTheItems) {
    LoadTexts();
    const auto stage = Record<QuestStageModel>(R"({"QuestId": 1, "ClearCondition": "Defeat\r\nevery\nthornback"})");
    // The item counts 1, 2 and 3 serve as marks for the expected order, and the lists stand in
    // another order in the response, so the order shown has to come from the view model.
    const auto detail = Record<QuestDetailResponse>(R"({"Regulations": ["", "Level 5 or more", ""],
        "PopEnemyLists": [{"Description": "a"}, {"Description": "b"}],
        "UsuallyObtainableItems": [{"Type": 4, "Count": 2}], "OnceObtainableItems": [{"Type": 4, "Count": 1}],
        "ObtainedOnceObtainableItems": [{"Type": 4, "Count": 3}]})");
    const auto view = Make<QuestDetailPopupViewModel>();
    view->Setup(stage, detail);
    EXPECT_EQ(view->Header(), TextHolder::HeadingTxt(TextIdHeading::QuestDetails));
    EXPECT_TRUE(view->HasCondition());
    // One line with text is enough to keep all three, the empty ones before and after it included.
    EXPECT_EQ(view->Conditions().Count(), 3);
    // The line breaks, "\r\n" as well as "\n", are removed and no space takes their place, so the
    // words run together.
    EXPECT_EQ(view->ClearCondition(), "Defeateverythornback");
    EXPECT_EQ(view->EnemyGroups().Count(), 2);
    ASSERT_EQ(view->Items().Count(), 3);
    // Once-obtainable first, then the usual ones, then those already obtained.
    EXPECT_EQ(view->Items()[0]->AdditionalInfo()->Text(), "1");
    EXPECT_EQ(view->Items()[1]->AdditionalInfo()->Text(), "2");
    EXPECT_EQ(view->Items()[2]->AdditionalInfo()->Text(), "3");

    const auto emptyOnly = Record<QuestDetailResponse>(R"({"Regulations": ["", ""]})");
    // The same view is set up again, so the three conditions from before must be gone. Lines that
    // are all empty count as no condition.
    view->Setup(stage, emptyOnly);
    EXPECT_FALSE(view->HasCondition());
    EXPECT_EQ(view->Conditions().Count(), 0);
}

// Progress is fixed at 1 of 4 whatever the state is, so the order and CanReceive cannot be read
// from it. With the default priority and rank, two missions in the same state are told apart by
// their id.
Ptr<BreederMissionModel> Mission(int32_t id, BreederMissionState state, int32_t priority = 0, int32_t rank = 1) {
    return Record<BreederMissionModel>(Format(R"({{"BreederMissionId": {0}, "State": {1}, "DisplayPriority": {2},
        "BreederRank": {3}, "ClearActionCount": 4, "CurrentActionCount": 1}})",
                                              id, static_cast<int32_t>(state), priority, rank));
}

// Gives the ids in the order the list shows them, which lets a whole sorting be compared at once.
std::vector<int32_t> Ids(const BreederMissionViewModel& view) {
    std::vector<int32_t> ids;
    for (const Ptr<BreederMissionListItemViewModel>& item : view.CurrentMissionList())
        ids.push_back(item->Model()->BreederMissionId);
    return ids;
}

TEST(BreederMissionList, SortsFinishedFirstThenByPriorityRankAndIdAndMergesWithoutDoubles) {
    using enum BreederMissionState;
    const auto view = Make<BreederMissionViewModel>();
    // Handed over in reverse. Mission 1 is completed and leads although its priority is 0 against
    // the 99 of mission 2, so being finished counts before priority; 3 and 4 tie on everything but
    // the id.
    view->Setup({Mission(5, Received), Mission(4, Active), Mission(3, Active), Mission(2, ActiveNew, 99),
                 Mission(1, Completed, 0)},
                false);
    EXPECT_EQ(Ids(*view), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // Mission 1 is completed and its reward not yet received.
    EXPECT_TRUE(view->CanReceive());
    // Two new ones before the same row go in their order; one with a listed id leaves the row as it is.
    const Ptr<BreederMissionListItemViewModel> third = view->CurrentMissionList()[2];
    // Priority 5 puts both new missions between 2, with 99, and 3, with 0; they arrive as 7, 6 and
    // are placed as 6, 7. Mission 3 is already listed and must not appear twice.
    view->AddBreederMission({Mission(7, Active, 5), Mission(6, Active, 5), Mission(3, Active)});
    EXPECT_EQ(Ids(*view), (std::vector<int32_t>{1, 2, 6, 7, 3, 4, 5}));
    // The row for mission 3 has moved from index 2 to 4 but is the same object, so whatever holds
    // that row stays valid after the merge.
    EXPECT_EQ(view->CurrentMissionList()[4], third);

    const auto empty = Make<BreederMissionViewModel>();
    empty->Setup({}, false);
    EXPECT_TRUE(Ids(*empty).empty());
    EXPECT_FALSE(empty->CanReceive());
}

} // namespace
} // namespace Velk
