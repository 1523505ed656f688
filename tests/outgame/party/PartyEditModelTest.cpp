/*
 * Tests the party editor's model against records stored in the registry. The fixture builds four
 * parties whose ids spell out where each element came from, opens party 1 and logs the events of
 * units, party and name in one list, so that the tests can check their order as well as their
 * number. Edits are compared with the saved records by value, which is why an edit that is undone
 * counts as none. The last test stands apart from the fixture and checks which skills a unit
 * offers for a flick direction.
 */
#include "outgame/party/PartyEditModel.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/party/edit/PartyEditViewModel.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// User u1 with parties 1, 2, 3 and 30, each of three units whose character and weapon name the party and unit.
struct PartyEditModelTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn("u1");
        // Unit 2 of party 1 is p1-2, with character cp1-2, weapon wp1-2 and skill 102, so a value
        // seen in a test tells which party and unit it was taken from.
        for (const int party : {1, 2, 3, 30}) {
            const std::string id = "p" + std::to_string(party);
            Store<UserPartyModel>(R"({"UserId": "u1", "UserPartyId": ")" + id + R"(", "No": )" + std::to_string(party) +
                                  R"(, "Name": "Party )" + std::to_string(party) + R"("})");
            for (int no = 1; no <= 3; ++no) {
                const std::string unit = id + "-" + std::to_string(no);
                Store<UserPartyUnitModel>(
                    R"({"UserId": "u1", "UserPartyId": ")" + id + R"(", "UserPartyUnitId": ")" + unit + R"(", "No": )" +
                    std::to_string(no) + R"(, "UserCharacterId": "c)" + unit + R"(", "UserWeaponId": "w)" + unit +
                    R"(", "PlayerSkillSlots": [{"CommandType": 2, "SkillId": )" + std::to_string(100 + no) + "}]}");
            }
        }
        // The records have to be stored first, as the model takes its units from them when it is
        // made; the listeners follow, so nothing told during the making is logged.
        model = Make<PartyEditModel>(Make<PartyEditInfoModel>("u1", 1));
        for (const Ptr<PartyEditUnitModel>& unit : model->Units())
            unit->onValueChanged.Add([this](const PartyEditUnitModel& changed) {
                events.push_back("unit " + std::to_string(changed.Unit()->No));
            });
        model->onChangeParty.Add([this](const PartyEditModel&) { events.push_back("party"); });
        model->onValueChangedPartyName.Add([this](const std::string& name) { events.push_back("name " + name); });
    }

    std::string CharacterOf(int no) const { return std::string(model->GetUnit(no)->Unit()->UserCharacterId); }

    Ptr<PartyEditModel> model;
    std::vector<std::string> events;
};

TEST_F(PartyEditModelTest, AnExchangeSwapsElementsButNotIdentityAndIsSeenAsAChangeOfThePartyInPlay) {
    model->ExchangeUnits(1, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"unit 1", "unit 2", "party"}));
    // The slot's record keeps its id p1-1 while its contents become those of p1-2. The save
    // depends on this, as a design names the slot by that id and carries the new contents.
    const Ptr<UserPartyUnitModel> leader = model->GetUnit(1)->Unit();
    EXPECT_EQ(std::string(leader->UserPartyUnitId), "p1-1") << "the slot keeps its identity";
    EXPECT_EQ(std::string(leader->UserCharacterId), "cp1-2");
    EXPECT_EQ(std::string(leader->UserWeaponId), "wp1-2");
    EXPECT_EQ(leader->PlayerSkillSlots.at(0)->SkillId, 102) << "the skills go with the unit";
    EXPECT_EQ(CharacterOf(2), "cp1-1");
    EXPECT_TRUE(model->IsModified());
    // False because this asks about an edit of the name alone, and here units have changed.
    EXPECT_FALSE(model->IsModifiedSimply());

    const auto designs = model->CreatePartyUnitDesigns();
    // Just the units that differ from the saved ones become designs: unit 3 was not touched, so
    // there are two.
    ASSERT_EQ(designs.size(), 2u);
    EXPECT_EQ(std::string(designs[0]->UserPartyUnitId), "p1-1");
    EXPECT_EQ(std::string(designs[0]->UserCharacterId), "cp1-2");
    // Each stored slot has CommandType 2, the forward flick, so its skill lands in this field, and
    // the directions without a slot stay 0.
    EXPECT_EQ(designs[0]->FlickForwardSkillId, 102);
    EXPECT_EQ(designs[1]->FlickBackSkillId, 0) << "no slot of that command type";
    EXPECT_EQ(model->GetModifiedUnitsFrom(0).size(), 2u);

    // The second exchange brings each element home. The comparison is by content, so nothing is
    // left to save although two edits were made.
    model->ExchangeUnits(2, 1);
    EXPECT_FALSE(model->IsModified());
    EXPECT_TRUE(model->GetModifiedUnitsFrom(0).empty()) << "swapped back";
    EXPECT_TRUE(model->CreatePartyUnitDesigns().empty());
    EXPECT_EQ(model->CreatePartyEditApi()->Param->Name, "Party 1") << "the full edit still carries the name";
}

TEST_F(PartyEditModelTest, ANameEditedBackToTheSavedOneIsNoChange) {
    model->SetPartyName("Scouts");
    EXPECT_EQ(model->PartyName(), "Scouts");
    EXPECT_TRUE(model->IsModifiedSimply());
    EXPECT_TRUE(model->IsModified());
    model->SetPartyName("Party 1");
    EXPECT_FALSE(model->IsModified());
    // Both edits are told, also the one that returns to the saved name.
    EXPECT_EQ(events, (std::vector<std::string>{"name Scouts", "name Party 1"}));
}

// A full save sends the name, so the server's is the edited one; a tutorial's save sends only the units, so an edited
// name is still to be saved.
TEST_F(PartyEditModelTest, ASavedEditDropsTheNameEditThatItSentAndTellsEachUnit) {
    for (const bool tutorial : {false, true}) {
        model->SetPartyName("Scouts");
        // Clears the name event of the line above, so that only what the success handler tells is
        // compared.
        events.clear();
        if (tutorial)
            model->CreateTutorialPartyEditApi()->OnSuccess(Make<TutorialPartyEditResponse>());
        else
            model->CreatePartyEditApi()->OnSuccess(Make<PartyEditResponse>());
        // The responses are empty and set no new saved name, so it is still "Party 1" in the
        // second pass, and setting "Scouts" again is an edit once more.
        EXPECT_EQ(model->IsModifiedSimply(), tutorial) << "tutorial " << tutorial;
        EXPECT_EQ(events, (std::vector<std::string>{"unit 1", "unit 2", "unit 3"})) << "tutorial " << tutorial;
    }
}

TEST_F(PartyEditModelTest, PagingWrapsRoundThePartiesBelowThirtyAndDropsUnsavedEdits) {
    EXPECT_EQ(model->InnerModel()->GetPartyMaxNo(), 3) << "party 30 never shows";
    struct Case {
        std::function<void()> page;
        int32_t shown;
    };
    // The cases run in sequence on one model, each starting from the party that the one before
    // showed: 1 back to 3, on to 1, on to 2, then 7 shows 1 and 0 shows 3. Reordering them changes
    // the expected numbers.
    const Case cases[] = {
        {[this] { model->ChangePartyPrev(); }, 3},     {[this] { model->ChangePartyNext(); }, 1},
        {[this] { model->ChangePartyNext(); }, 2},     {[this] { model->ChangeCurrentParty(7); }, 1},
        {[this] { model->ChangeCurrentParty(0); }, 3},
    };
    for (const Case& test : cases) {
        // A name edit and a unit edit are both pending before each page, so a page that kept
        // either would fail the check on IsModified.
        model->SetPartyName("Edited");
        model->GetUnit(2)->SetWeapon("");
        events.clear();
        test.page();
        EXPECT_EQ(model->InnerModel()->Party()->No, test.shown);
        EXPECT_EQ(CharacterOf(2), "cp" + std::to_string(test.shown) + "-2");
        EXPECT_FALSE(model->IsModified()) << "the edits of the party left are dropped";
        EXPECT_EQ(events, (std::vector<std::string>{"unit 1", "unit 2", "unit 3", "party",
                                                    "name Party " + std::to_string(test.shown)}));
    }
    // The model ends on party 3, while the comparison is with party 1, so all three units differ
    // even though no edit is pending.
    EXPECT_EQ(model->GetModifiedUnitsFrom(0).size(), 3u) << "against the party that was in play at the start";
}

TEST_F(PartyEditModelTest, PagingOntoANumberWithoutAPartyGoesOnTheSameWayToTheNextThatHasOne) {
    Database::I().UserParties().Delete([](const Ptr<UserPartyModel>& party) { return party->No == 2; });
    struct Case {
        std::function<void()> page;
        int32_t shown;
    };
    // The search goes on in the direction of the move. From party 1, asking for 2 is a step up and
    // ends on 3; from party 3, asking for the same 2 is a step down and ends on 1. The cases again
    // depend on their order.
    const Case cases[] = {
        {[this] { model->ChangePartyNext(); }, 3},     {[this] { model->ChangePartyPrev(); }, 1},
        {[this] { model->ChangeCurrentParty(2); }, 3}, {[this] { model->ChangePartyNext(); }, 1},
        {[this] { model->ChangeCurrentParty(0); }, 3}, {[this] { model->ChangeCurrentParty(2); }, 1},
    };
    for (const Case& test : cases) {
        test.page();
        ASSERT_TRUE(model->InnerModel()->Party());
        EXPECT_EQ(model->InnerModel()->Party()->No, test.shown);
        EXPECT_EQ(CharacterOf(2), "cp" + std::to_string(test.shown) + "-2") << "its units show";
        EXPECT_EQ(model->PartyName(), "Party " + std::to_string(test.shown));
    }
}

TEST_F(PartyEditModelTest, ElementSettersChangeOnlyTheirPlacesAndResetRestoresTheSavedUnit) {
    const Ptr<PartyEditUnitModel> unit = model->GetUnit(2);
    // Neither None nor accessory index 2 names a place, so both calls leave the unit as it was.
    // The accessory index counts from 0, which is why index 1 below fills UserAccessory2Id.
    unit->SetOpmon("o1", OptionMonsterStandType::None);
    unit->SetAccessory("a1", 2);
    EXPECT_FALSE(unit->IsModified()) << "no such place";
    unit->SetOpmon("o1", OptionMonsterStandType::Right);
    unit->SetAccessory("a1", 1);
    EXPECT_EQ(std::string(unit->Unit()->RightUserOptionMonsterId), "o1");
    EXPECT_EQ(std::string(unit->Unit()->UserAccessory2Id), "a1");
    unit->SetMoumon("m1");
    EXPECT_EQ(unit->Unit()->PlayerSkillSlots.at(0)->SkillId, 0) << "a new mount monster takes the skills out";
    EXPECT_TRUE(events.empty()) << "setters tell nobody";

    unit->DissoluteUnit();
    EXPECT_TRUE(unit->Unit()->UserCharacterId.empty());
    EXPECT_TRUE(unit->Unit()->UserWeaponId.empty());
    EXPECT_TRUE(unit->IsModified());
    unit->Reset();
    EXPECT_FALSE(unit->IsModified());
    EXPECT_EQ(std::string(unit->Unit()->UserCharacterId), "cp1-2");
    // A number that no unit has gives null, so callers have to check before using the result.
    EXPECT_EQ(model->GetUnit(4), nullptr);
}

TEST_F(PartyEditModelTest, ADissolvedUnitShowsNoStatusUntilItIsResetToItsSavedCharacter) {
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 7, "CharacterId": 4, "MountType": 1})");
    Store<UserCharacterModel>(R"({"UserId": "u1", "UserCharacterId": "cp1-2", "PlayableCharacterId": 7})");
    const Ptr<PartyEditUnitModel> unit = model->GetUnit(2);
    // The model was made in SetUp, before the two records above existed; the reset makes the unit
    // work out its status again, now with a character to be found.
    unit->Reset();
    ASSERT_TRUE(unit->Status()) << "a unit with a character shows its status";
    unit->DissoluteUnit();
    EXPECT_FALSE(unit->Status()) << "the emptied slot keeps no status of the character it held";
    unit->Reset();
    EXPECT_TRUE(unit->Status());
}

TEST_F(PartyEditModelTest, AUnitNumberedOutsideOneToThreeHasNoSlotView) {
    Store<UserPartyModel>(R"({"UserId": "u1", "UserPartyId": "p5", "No": 5, "Name": "Party 5"})");
    for (const int no : {2, 4})
        Store<UserPartyUnitModel>(R"({"UserId": "u1", "UserPartyId": "p5", "UserPartyUnitId": "p5-)" +
                                  std::to_string(no) + R"(", "No": )" + std::to_string(no) +
                                  R"(, "UserCharacterId": "cp5-)" + std::to_string(no) + R"("})");
    const auto odd = Make<PartyEditModel>(Make<PartyEditInfoModel>("u1", 5));
    // Both units are in the model, so it is the view that leaves unit 4 out. Its slots go by unit
    // number and not by position: unit 2, the first in the list, shows in slot 2.
    ASSERT_EQ(odd->Units().size(), 2u);
    const auto view = Make<PartyEditViewModel>();
    view->Setup(odd);
    ASSERT_TRUE(view->PartyUnit(2)->Model());
    EXPECT_EQ(view->PartyUnit(2)->Model()->Unit()->No, 2);
    EXPECT_FALSE(view->PartyUnit(1)->Model()) << "no unit is numbered 1";
    // An empty slot still has its view object and merely lacks a model, whereas a number beyond
    // the three slots gives no view at all.
    EXPECT_FALSE(view->PartyUnit(3)->Model()) << "unit 4 takes no slot";
    EXPECT_FALSE(view->PartyUnit(4)) << "there are three slots";
}

TEST(PartyUnitSkills, ADirectionListsTheCharactersAndTheMountMonstersSkillsOnceWithBothLevelsAdded) {
    // Skill 1 goes forward and is the character's and the monster's; 2 goes left, the monster's; 3 forward, the
    // default mount monster's first skill.
    for (const auto& [id, command] : {std::pair{1, 2}, {2, 3}, {3, 2}})
        Store<PlayerSkillModel>("{\"PlayerSkillId\": " + std::to_string(id) +
                                ", \"CommandType\": " + std::to_string(command) + "}");
    Store<PlayableCharacterModel>(
        R"({"PlayableCharacterId": 7, "CharacterId": 4, "PlayerSkillId": 1, "MountType": 1})");
    Store<UserCharacterModel>(R"({"UserCharacterId": "hero", "PlayableCharacterId": 7, "PlayerSkillLevel": 3})");
    // The steed's skills and levels come from the user's own monster record; no master record for
    // monster 9 is stored. Monster 90 is the default for mount type 1, the hero's type, and steps
    // in for a hero without a mount.
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "steed", "MountMonsterId": 9,
        "PlayerSkills": [{"PlayerSkillId": 1, "Level": 2}, {"PlayerSkillId": 2, "Level": 4}]})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 90, "MountType": 1, "IsDefault": true, "PlayerSkill1Id": 3})");

    struct Case {
        const char* what;
        const char* unit;
        ComboCommandType direction;
        std::vector<std::tuple<int32_t, int32_t, int32_t>> skills; // id, character level, monster level
    };
    // Skill 1 forward is granted by the hero at level 3 and the steed at level 2, so it is listed
    // once as {1, 3, 2} with a total level of 5. Without a mount the steed's 2 is gone, giving {1,
    // 3, 0}, and the default monster adds {3, 0, 1}.
    const Case cases[] = {
        {"both grant it",
         R"({"UserCharacterId": "hero", "UserMountMonsterId": "steed"})",
         ComboCommandType::FlickForward,
         {{1, 3, 2}}},
        {"the monster's alone",
         R"({"UserCharacterId": "hero", "UserMountMonsterId": "steed"})",
         ComboCommandType::FlickLeft,
         {{2, 0, 4}}},
        {"none that way",
         R"({"UserCharacterId": "hero", "UserMountMonsterId": "steed"})",
         ComboCommandType::FlickBack,
         {}},
        {"riding none: the default's first at level 1",
         R"({"UserCharacterId": "hero"})",
         ComboCommandType::FlickForward,
         {{1, 3, 0}, {3, 0, 1}}},
        {"a monster id naming no record rides none",
         R"({"UserCharacterId": "hero", "UserMountMonsterId": "gone"})",
         ComboCommandType::FlickLeft,
         {}},
        {"an empty unit", "{}", ComboCommandType::FlickForward, {}},
    };
    for (const Case& test : cases) {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> listed;
        for (const Ptr<PlayerSkillInfo>& info :
             UserPartyUnitModelExtensions::GetSkillsBelongTo(*Record<UserPartyUnitModel>(test.unit), test.direction)) {
            listed.emplace_back(info->Skill->PlayerSkillId, info->CharaSkillLevel(), info->MoumonSkillLevel());
            EXPECT_EQ(info->Level(), info->CharaSkillLevel() + info->MoumonSkillLevel()) << test.what;
        }
        // The comparison includes the order: the character's skill comes before the default
        // monster's.
        EXPECT_EQ(listed, test.skills) << test.what;
    }
}

} // namespace
} // namespace Velk
