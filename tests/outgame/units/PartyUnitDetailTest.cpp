/*
 * Tests the detail of a party's unit in two ways: as a screen driven by taps, keys and frames, and
 * through its view models and page builders alone, with units built from JSON. The fixture signs a
 * new player in to a test server, loads master data and makes the party's edit model, which Open
 * hands to the screen. Free helpers wait for a skill preview to load, count its drawn pixels and
 * find a unit's feet on the stage. After an action the tests let screens, network or time run on
 * before they read the outcome.
 */
#include "app/input/InputManager.h"
#include "app/input/pad/UIPadInput.h"
#include "app/root/GameCommonScene.h"
#include "data/boot/DataSets.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/breeding/details/MountMonsterDetailAbilityViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/UIPartyUnitModelRenderer.h"
#include "outgame/party/stage/UIPartyBackground.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/SkillDetailPopViewModel.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/modelviewer/FullModelViewerScenes.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "outgame/units/unitdetail/PartyUnitDetailScene.h"
#include "outgame/units/unitdetail/PartyUnitStatusDetailScene.h"
#include "outgame/units/unitdetail/ProfilePartyUnitDetailScene.h"
#include "outgame/units/unitdetail/UnitDetailPages.h"
#include "outgame/units/unitdetail/UnitDetailSkillTabViewModels.h"
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Pad.h"
#include "support/engine/Player.h"
#include "support/game/GamepadCursor.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Tab = PartyUnitDetailViewModel::Tab;

/// A veteran, whose current party has three units that hold a character, the first with two companion monsters.
struct PartyUnitDetailTest : testing::Test {
    // The order matters: the start state is chosen before the sign-in that creates the player, and
    // the party is made last because it needs the user id from that sign-in.
    PartyUnitDetailTest() {
        server.SetStartState("veteran");
        StartScreens();
        userId = SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({MountMonster, Weapon, Accessory, PlayableCharacter, Character, PassiveSkill, PlayerSkill,
                        OptionMonster, OptionMonsterSkill, Monster, CharacterProfile, PlayerTapSkill, PlayerStepSkill,
                        Hate});
        assets = StartAssets();
        party = Make<PartyEditModel>(Make<PartyEditInfoModel>(userId, 0));
    }

    /// A unit of the player's with the parts that `parts` names, as `"UserWeaponId": "{}-weapon1"`.
    Ptr<UserPartyUnitModel> Unit(const std::string& parts) const {
        // The literal leaves the object open, so the parts can follow after a comma and the last
        // brace closes it. Empty parts add no comma, which would make the JSON invalid.
        std::string json =
            R"({"UserPartyUnitId": "test-unit", "UserId": "{}")" + (parts.empty() ? "" : ", " + parts) + "}";
        // Replaces the placeholders one by one, the unit's own UserId included. For user "u7", the
        // part "{}-weapon1" becomes "u7-weapon1". The search starts from the front each time, so
        // it ends only because a user id does not itself contain "{}".
        for (std::size_t at = json.find("{}"); at != std::string::npos; at = json.find("{}"))
            json.replace(at, 2, userId);
        return Record<UserPartyUnitModel>(json);
    }

    // Unit numbers count from 1. The parameter takes whatever party the fixture holds at the call,
    // so a test that empties a slot does it first. The common scene goes below the detail, so that
    // going back has a screen to return to.
    Handle<PartyUnitDetailScene> Open(int32_t unitNo) {
        PushScreen<GameCommonScene>();
        const auto param = Make<PartyUnitDetailScene::Parameter>();
        param->model = party;
        param->targetUnitNo = unitNo;
        const auto detail = PushScreen<PartyUnitDetailScene>(Value(param));
        SettleScreens();
        return detail;
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the screen,
    // the assets and the party.
    TestServer server;
    OffScreen screen;
    std::string userId;
    Handle<ResourceManager> assets;
    Ptr<PartyEditModel> party;
};

TEST_F(PartyUnitDetailTest, PagingWrapsAtBothEndsAndPassesOverSlotsWithoutACharacter) {
    struct Case {
        const char* name;
        int32_t from;
        const char* button;
        bool emptySecond;
        int32_t shown;
    };
    // Here `from` is the unit opened and `shown` the one expected after a single tap. With slot 2
    // emptied, next from 1 gives 3 and previous from 3 gives 1, where a plain step would stop at
    // 2.
    const Case cases[] = {
        {"next after the last", 3, "Paging/Next", false, 1},
        {"previous before the first", 1, "Paging/Prev", false, 3},
        {"next over an empty slot", 1, "Paging/Next", true, 3},
        {"previous over an empty slot", 3, "Paging/Prev", true, 1},
        {"next in the middle", 1, "Paging/Next", false, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh party undoes what an earlier case emptied. Without it the last case, which
        // expects unit 2, would still find that slot empty.
        party = Make<PartyEditModel>(Make<PartyEditInfoModel>(userId, 0));
        if (each.emptySecond)
            party->GetUnit(2)->DissoluteUnit();
        const auto detail = Open(each.from);
        ASSERT_TRUE(detail);
        ASSERT_TRUE(detail->ViewModel());
        // Holds for the cases with an emptied slot too, since two units with a character are
        // enough for paging.
        EXPECT_TRUE(detail->ViewModel()->IsActivePaging());
        Tap(FindUI(each.button));
        SettleScreens();
        EXPECT_EQ(detail->SelectedUnitNo(), each.shown);
        // The tabs follow the unit shown: only the first unit has companion monsters.
        EXPECT_EQ(detail->ViewModel()->Minion()->OpmonSkillActive(), each.shown == 1);
        // Closing the detail checks the way back and keeps one case's screen from lying under the
        // next one's tap.
        Tap(FindUI("Bar/Left/Back"));
        SettleScreens();
        EXPECT_TRUE(TopScreen().Is<GameCommonScene>());
    }
}

TEST_F(PartyUnitDetailTest, APartyOfOneShowsNoPagingAndItsButtonsCannotPage) {
    // With slots 2 and 3 emptied, unit 1 is the only one left that holds a character.
    party->GetUnit(2)->DissoluteUnit();
    party->GetUnit(3)->DissoluteUnit();
    const auto detail = Open(1);
    ASSERT_TRUE(detail && detail->ViewModel());
    EXPECT_FALSE(detail->ViewModel()->IsActivePaging());
    // There is no button to tap here, so the step below calls the scene directly. That shows the
    // scene itself stays on its unit, not just that the button is hidden.
    EXPECT_FALSE(FindUI("Paging/Next"));
    // Paging from the one unit wraps round to itself.
    detail->ChangeUnit(2);
    SettleScreens();
    EXPECT_EQ(detail->SelectedUnitNo(), 1);
}

TEST_F(PartyUnitDetailTest, ATabShowsItsPageAloneAndTheStatusOpensTheBreakdownOfTheUnitShown) {
    const auto detail = Open(1);
    ASSERT_TRUE(detail);
    const Ptr<PartyUnitDetailViewModel> viewModel = detail->ViewModel();
    // Status comes last so that the loop ends on the page with the breakdown button, which is
    // tapped right after it.
    const std::pair<const char*, Tab> tabs[] = {{"Tabs/Ability", Tab::Ability},
                                                {"Tabs/FlickSkill", Tab::FlickSkill},
                                                {"Tabs/OmegaDrive", Tab::OmegaDrive},
                                                {"Tabs/Minion", Tab::Minimon},
                                                {"Tabs/Status", Tab::Parameter}};
    for (const auto& [button, tab] : tabs) {
        SCOPED_TRACE(button);
        Tap(FindUI(button));
        SettleScreens();
        EXPECT_EQ(detail->ActiveMenuType(), tab);
        // Goes through all five tabs, so the check fails both when the tapped tab is inactive and
        // when a second one stays active.
        for (const Tab other : {Tab::Parameter, Tab::Ability, Tab::FlickSkill, Tab::OmegaDrive, Tab::Minimon})
            EXPECT_EQ(viewModel->IsActive(other), other == tab);
        const bool skills = tab == Tab::FlickSkill || tab == Tab::OmegaDrive || tab == Tab::Minimon;
        EXPECT_EQ(viewModel->IsActiveSkills(), skills);
        // The lookup may give nothing for a hidden group, so a missing object counts as not shown.
        // The separator below is read in the same way.
        const Handle<SceneObject> group = FindUI("Detail/SkillGroup");
        EXPECT_EQ(group && group->IsActiveInHierarchy(), skills) << "the skill tabs are underlined as a group";
        if (tab == Tab::FlickSkill) {
            // Each direction is lit while its slot holds a skill.
            for (const auto& [path, input] : {std::pair{"Frames/Forward/Direction", ComboCommandType::FlickForward},
                                              {"Frames/Left/Direction", ComboCommandType::FlickLeft},
                                              {"Frames/Right/Direction", ComboCommandType::FlickRight},
                                              {"Frames/Back/Direction", ComboCommandType::FlickBack}}) {
                // Compares two truths, lit colour and filled slot, so the test holds for whichever
                // directions the first unit has filled.
                const Color lit = FindUI(path)->GetComponent<Image>()->GetColor();
                EXPECT_EQ(lit == *Color::Parse("#e8c170"), viewModel->Flick()->IsActive(input)) << path;
            }
            // Turns the slot off through its bound property, so the dimmed colour can be checked
            // without a unit whose back slot is empty. The image changes only if the binding
            // passes the new value on.
            viewModel->Flick()->GetProperty("FlickSkillBackActive")->SetValue(false);
            EXPECT_EQ(FindUI("Frames/Back/Direction")->GetComponent<Image>()->GetColor(), *Color::Parse("#46567f"))
                << "an empty slot's direction is dimmed";
        }
        if (tab == Tab::Minimon) {
            const Handle<SceneObject> rule = FindUI("Panels/Separator");
            EXPECT_EQ(rule && rule->IsActiveInHierarchy(), viewModel->Minion()->OpmonSkillSeparatorActive())
                << "two companions are set apart by a rule";
            // Both panels stand within the page, the right one clear of the panel's frame as the left one is.
            const Handle<SceneObject> page = FindUI("Detail/MinionPage");
            const Handle<SceneObject> leftPanel = FindUI("Panels/Left");
            const Handle<SceneObject> rightPanel = FindUI("Panels/Right");
            ASSERT_TRUE(page && leftPanel && rightPanel);
            // An x of 0 is an object's left edge and 1 its right edge, both at half height. The
            // half pixel allows for rounding where panel and page share an edge.
            EXPECT_GE(ScreenPointOf(leftPanel, {0, 0.5f}).x, ScreenPointOf(page, {0, 0.5f}).x - 0.5f);
            EXPECT_LE(ScreenPointOf(rightPanel, {1, 0.5f}).x, ScreenPointOf(page, {1, 0.5f}).x + 0.5f);
        }
        // The stage's units stand behind the status alone; the other pages hide them.
        const Handle<UIPartyBackground> stage = detail->Param()->backgroundUI;
        // Open does not set a background in the parameter, so this also checks that one was put
        // there while the screen opened.
        ASSERT_TRUE(stage && stage->ModelRenderer());
        EXPECT_EQ(stage->ModelRenderer()->GetSceneObject()->IsActiveInHierarchy(), tab == Tab::Parameter);
    }
    Tap(FindUI("StatusPage/Breakdown"));
    SettleScreens();
    const auto breakdown = TopScreen().As<PartyUnitStatusDetailScene>();
    ASSERT_TRUE(breakdown);
    // Compares the model objects themselves: the breakdown must get the party's own unit, not
    // another with equal values.
    EXPECT_EQ(breakdown->Param()->model, party->GetUnit(1)->Unit());
}

// The ability tab lists the mount monster's slots beside its thumbnail, as it lists the weapon's abilities, and a tap
// on one reports it among the monster's abilities.
TEST_F(PartyUnitDetailTest, TheAbilityTabListsTheMountMonstersSlots) {
    // The first unit's mount monster holds a learned slot and an empty one.
    const Ptr<UserMountMonsterModel> monster = party->GetUnit(1)->Unit()->UserMountMonster();
    ASSERT_TRUE(monster);
    // Uses whichever skill the master data lists first, so the expected name is looked up and not
    // fixed in the test.
    const int32_t skillId = Database::I().PassiveSkills()[0]->PassiveSkillId;
    // The slots are replaced before the screen opens, so its list is built from them. The second
    // has skill id 0, which stands for an empty slot.
    monster->PassiveSkills = {
        Record<PassiveSkillStatusModel>(R"({"Rarity": 3, "PassiveSkillId": )" + std::to_string(skillId) + "}"),
        Record<PassiveSkillStatusModel>(R"({"Rarity": 2, "PassiveSkillId": 0})")};
    const auto detail = Open(1);
    ASSERT_TRUE(detail);
    Tap(FindUI("Tabs/Ability"));
    SettleScreens();
    const char* const row = "AbilityPage/MountMonster/Skills/Abilities/Ability(Clone)";
    const auto slots = FindAllUI(row);
    // The count is asserted before the rows are indexed; the same goes for the labels below.
    ASSERT_EQ(slots.size(), 2u);
    const auto names = FindAllUI(std::string(row) + "/Label");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->GetComponent<Text>()->GetText(), std::string(Database::I().PassiveSkills()[0]->Name));
    // The empty slot keeps its row with a blank label. It is not left out, which is why two labels
    // are found for one learned skill.
    EXPECT_EQ(names[1]->GetComponent<Text>()->GetText(), "");
    EXPECT_EQ(FindAllUI(std::string(row) + "/Unlearned").size(), 1u) << "the empty slot alone";
    screen.Screenshot("unit-detail-mount-monster-abilities");

    Ptr<Object> tapped;
    // Starts at -1, which no slot has, so a tap that reports nothing fails the index check below.
    int32_t index = -1;
    detail->ViewModel()->onClickPassiveSkill().Add(
        Action<Ptr<Object>, int32_t>([&](const Ptr<Object>& skill, int32_t at) {
            tapped = skill;
            index = at;
        }));
    // Taps the empty slot on purpose: it still has to report its own record and its place, here 2
    // - 1 = 1.
    Tap(slots.back());
    EXPECT_EQ(tapped, monster->PassiveSkills.back());
    EXPECT_EQ(index, static_cast<int32_t>(monster->PassiveSkills.size()) - 1);
}

// The status page stacks its values, the element heading and the element values one under the other, none reaching
// into the next.
TEST_F(PartyUnitDetailTest, TheStatusRowsStandClearOfTheElementHeading) {
    ASSERT_TRUE(Open(1));
    // The paths run from top to bottom, and the check depends on that order. A new row on the page
    // belongs at its place in this list.
    EXPECT_EQ(FirstOverlapInStack({"StatusPage/Power", "StatusPage/Rows/Hp", "StatusPage/Rows/Sp",
                                   "StatusPage/Rows/Attack", "StatusPage/Rows/Defence", "StatusPage/Rows/MagicAttack",
                                   "StatusPage/Rows/MagicDefence", "StatusPage/ElementHeading", "StatusPage/Elements"}),
              "");
}

TEST_F(PartyUnitDetailTest, AProfilesUnitShowsItsTabsWithoutPagingOrBreakdown) {
    PushScreen<GameCommonScene>();
    const auto param = Make<ProfilePartyUnitDetailScene::Parameter>();
    // A profile hands over one unit and no party, so there is no neighbour to page to.
    param->UserPartyUnitModel = party->GetUnit(1)->Unit();
    const auto detail = PushScreen<ProfilePartyUnitDetailScene>(Value(param));
    SettleScreens();
    ASSERT_TRUE(detail->ViewModel());
    EXPECT_FALSE(detail->ViewModel()->IsActivePaging());
    EXPECT_FALSE(detail->ViewModel()->Status()->ShowStatusDetailActive());
    EXPECT_TRUE(detail->ViewModel()->IsActive(Tab::Parameter));
    // The view model must hold the very unit that was passed in, which a comparison of pointers
    // shows.
    EXPECT_EQ(detail->ViewModel()->Model()->Target(), param->UserPartyUnitModel);
    Tap(FindUI("Tabs/Minion"));
    SettleScreens();
    EXPECT_EQ(detail->ActiveMenuType(), Tab::Minimon);
    // The party's first unit holds two companions, so the separator is expected here as well.
    EXPECT_TRUE(detail->ViewModel()->Minion()->OpmonSkillSeparatorActive());
}

TEST_F(PartyUnitDetailTest, ATappedAbilityOpensAmongItsOwnersAbilities) {
    // The accessory sits in the second slot and the first stays empty, so the lookup has to cope
    // with a gap among the unit's things.
    const Ptr<UserPartyUnitModel> unit = Unit(R"("UserCharacterId": "{}-character", "UserWeaponId": "{}-weapon27",
                                                 "UserAccessory2Id": "{}-accessory1")");
    const std::vector<Ptr<PassiveSkillModel>> weaponSkills = unit->UserWeapon()->PassiveSkills();
    // The three abilities are needed for the indexes below, and the record keeps them in another
    // order than the list does.
    ASSERT_EQ(weaponSkills.size(), 3u);
    // The list shows them rarest first, and a tap reports the place in that order.
    const auto pages = UnitDetailPages::OfTappedAbility(*unit, weaponSkills[0], 2);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->infos.size(), 3u);
    EXPECT_EQ(pages->index, 2);
    // Rarities may be equal, so the order is checked as not rising. The tapped ability is first in
    // the weapon's record but last in the list: place 0 there is page 2 here.
    EXPECT_GE(pages->infos[0]->Skill->Rarity, pages->infos[1]->Skill->Rarity);
    EXPECT_GE(pages->infos[1]->Skill->Rarity, pages->infos[2]->Skill->Rarity);
    EXPECT_EQ(pages->infos[2]->Skill, weaponSkills[0]) << "the weapon's rarity-1 ability comes last";

    const auto stranger = Record<PassiveSkillModel>(R"({"PassiveSkillId": 99999})");
    // Both calls give no pages, so a caller has to test the result before it opens a popup.
    EXPECT_FALSE(UnitDetailPages::OfTappedAbility(*unit, stranger, 0)) << "an ability of none of its things";
    EXPECT_FALSE(UnitDetailPages::OfTappedAbility(*unit, nullptr, 0));
}

TEST_F(PartyUnitDetailTest, ThePopupPagesAreTheUnitsOwnOrTheOpenersWhenTheUnitLacksTheThing) {
    const Ptr<UserPartyUnitModel> unit = party->GetUnit(1)->Unit();
    ASSERT_TRUE(unit->LeftUserOptionMonster() && unit->RightUserOptionMonster());
    const auto parameter = Make<DetailPopParameterOptionMonster>();
    // The opener's own page is set first. Filling then looks that monster up among the unit's and
    // replaces the single page with the unit's list, with the index on the same monster.
    parameter->SetInfo(Make<OptionMonsterInfo>(unit->RightUserOptionMonster()));
    UnitDetailPages::FillOptionMonsterPages(*parameter, unit);
    ASSERT_TRUE(parameter->infoList);
    EXPECT_EQ(parameter->infoList->size(), 2u);
    EXPECT_EQ(parameter->initialIndex, 1) << "the right one, after the left";

    // The third unit has no companions, so the first unit's monster cannot be found in it.
    const Ptr<UserPartyUnitModel> other = party->GetUnit(3)->Unit();
    const auto kept = Make<DetailPopParameterOptionMonster>();
    kept->SetInfo(Make<OptionMonsterInfo>(unit->LeftUserOptionMonster()));
    UnitDetailPages::FillOptionMonsterPages(*kept, other);
    ASSERT_TRUE(kept->infoList);
    EXPECT_EQ(kept->infoList->size(), 1u) << "a monster that the unit does not hold keeps the opener's page";
    EXPECT_EQ(kept->initialIndex, 0);

    const auto accessory = Make<DetailPopParameterAccessory>();
    const Ptr<UserPartyUnitModel> equipped =
        Unit(R"("UserCharacterId": "{}-character", "UserAccessory1Id": "{}-accessory1",
               "UserAccessory2Id": "{}-accessory3")");
    // The same rule for accessories: two slots are filled and the second is opened, which gives
    // two pages and index 1.
    accessory->SetInfo(Make<AccessoryInfo>(equipped->UserAccessory2()));
    UnitDetailPages::FillAccessoryPages(*accessory, equipped);
    ASSERT_TRUE(accessory->infoList);
    EXPECT_EQ(accessory->infoList->size(), 2u);
    EXPECT_EQ(accessory->initialIndex, 1);
}

TEST_F(PartyUnitDetailTest, CompanionSidesShowWhatTheUnitHolds) {
    const std::string left = R"("LeftUserOptionMonsterId": "{}-opmon1")";
    const std::string right = R"("RightUserOptionMonsterId": "{}-opmon2")";
    struct Case {
        // The whole section is active when at least one side is held, the separator only when both
        // are. The second and third cases prove that each side is shown by itself.
        std::string parts;
        bool active, separator, leftActive, rightActive;
    };
    const Case cases[] = {{left + ", " + right, true, true, true, true},
                          {right, true, false, false, true},
                          {left, true, false, true, false},
                          {"", false, false, false, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.parts);
        const auto minion = Make<PartyUnitDetailMinionViewModel>();
        // The view model is set up without a screen, straight from a unit. As in Unit, the comma
        // is added only when there are parts to follow it.
        minion->Setup(*Unit(R"("UserCharacterId": "{}-character")" + (each.parts.empty() ? "" : ", " + each.parts)));
        EXPECT_EQ(minion->OpmonSkillActive(), each.active);
        EXPECT_EQ(minion->OpmonSkillSeparatorActive(), each.separator);
        EXPECT_EQ(minion->OpmonSkillLeftActive(), each.leftActive);
        EXPECT_EQ(minion->OpmonSkillRightActive(), each.rightActive);
        // The name is read only where a right companion exists, as the other cases have none to
        // name.
        if (each.rightActive)
            EXPECT_FALSE(minion->OpmonSkillRight()->SkillName().empty());
    }
}

TEST_F(PartyUnitDetailTest, FlickFramesFollowTheSlotsAndTheFirstSkillStartsSelected) {
    const Ptr<UserPartyUnitModel> unit = party->GetUnit(1)->Unit();
    const auto flick = Make<PartyUnitDetailFlickViewModel>();
    flick->Setup(*unit);
    ASSERT_TRUE(flick->FlickSkillActive());
    ASSERT_TRUE(flick->CurrentSkill());
    // Of the four directions, forward is the one whose skill starts selected for this unit.
    const Ptr<SkillFrameViewModel> forward = flick->Frame(ComboCommandType::FlickForward);
    EXPECT_TRUE(forward->Selected());
    EXPECT_EQ(flick->SelectedFlickSkill()->SkillName(), forward->Name());
    // The frame stands for the selectable: the character's and the mount monster's parts, and their sum.
    EXPECT_EQ(forward->Model, flick->CurrentSkill());
    // Takes the parts from the skill and compares them with the frame, so no level from the test
    // data is fixed here. The frame's Level and TotalLevel both have to equal the sum.
    const Ptr<PlayerSkillInfo> first = flick->CurrentSkill()->Info();
    EXPECT_EQ(forward->SubLevel(), first->CharaSkillLevel());
    EXPECT_EQ(forward->SubLevel2(), first->MoumonSkillLevel());
    EXPECT_EQ(forward->TotalLevel(), first->Level());
    EXPECT_EQ(forward->Level(), first->Level());

    // A tap on another frame moves the selection and the detail to it, and reports its skill.
    Ptr<PlayerSkillInfo> reported;
    // The handler writes to a local by reference, so it must not be called once this test has
    // returned.
    flick->OnClickSkill.Add(flick, [&reported](const Ptr<PlayerSkillInfo>& info) { reported = info; });
    const Ptr<SkillFrameViewModel> back = flick->Frame(ComboCommandType::FlickBack);
    // Stands in for a tap, since there is no screen in this test. Selecting back has to deselect
    // forward, as one frame at a time is selected.
    back->RaiseOnClick();
    EXPECT_TRUE(back->Selected());
    EXPECT_FALSE(forward->Selected());
    ASSERT_TRUE(reported);
    EXPECT_EQ(flick->SelectedFlickSkill()->SkillName(), back->Name());
    EXPECT_EQ(flick->CurrentSkill()->Info(), reported);

    // A unit with empty slots and no mount monster shows default frames and selects nothing.
    const Ptr<UserPartyUnitModel> bare = Unit(R"("UserCharacterId": "{}-character")");
    // Sets the same view model up again, so whatever it kept from the first unit, its selection
    // included, has to be cleared.
    flick->Setup(*bare);
    EXPECT_FALSE(flick->FlickSkillActive());
    EXPECT_FALSE(flick->LongTapSkillActive());
    EXPECT_FALSE(flick->CurrentSkill());
    for (const ComboCommandType input : {ComboCommandType::FlickForward, ComboCommandType::FlickLeft,
                                         ComboCommandType::FlickRight, ComboCommandType::FlickBack})
        EXPECT_FALSE(flick->IsActive(input));
}

TEST_F(PartyUnitDetailTest, AMountMonsterWithoutAbilitiesShowsNoneOfTheUnitBefore) {
    Ptr<UserMountMonsterModel> withAbilities;
    // The loop does not stop at a match, so the last of the player's monsters with abilities is
    // used. Any of them would do.
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters())
        if (monster->UserId == userId && !monster->PassiveSkills.empty())
            withAbilities = monster;
    ASSERT_TRUE(withAbilities) << "the veteran has a mount monster with abilities";
    const auto passive = Make<PartyUnitDetailPassiveViewModel_Outgame>();
    // The literal ends with an opening quote, the id follows, and the last piece closes the quote.
    // Unit then adds the closing brace.
    passive->Setup(*Unit(R"("UserCharacterId": "{}-character", "UserMountMonsterId": ")" +
                         std::string(withAbilities->UserMountMonsterId) + "\""));
    EXPECT_EQ(passive->MoumonPassiveSkills()->Abilities().Count(),
              static_cast<int32_t>(withAbilities->PassiveSkills.size()));

    // Empties the record that the database holds, so the new unit built below finds the same
    // monster without abilities. The view model is the one filled before, so abilities left over
    // from the first setup would show in the count.
    withAbilities->PassiveSkills.clear();
    passive->Setup(*Unit(R"("UserCharacterId": "{}-character", "UserMountMonsterId": ")" +
                         std::string(withAbilities->UserMountMonsterId) + "\""));
    EXPECT_TRUE(passive->MoumonPassiveSkillActive()) << "the section still shows the mount monster";
    EXPECT_EQ(passive->MoumonPassiveSkills()->Abilities().Count(), 0);
}

/// How many pixels of the renderer's picture a model covers, as the next frame draws it.
int DrawnPixels(OffScreen& screen, const Handle<UIModelRenderer>& renderer) {
    // Draws a frame first, so the picture read back is a current one. Pixels with any alpha count,
    // which relies on the picture being transparent where no model is drawn. The texture must
    // exist, as it is dereferenced unchecked; LoadedPreview waits for that.
    screen.Capture();
    const Bitmap picture = Graphics::ReadPixels(*renderer->RenderTexture());
    return static_cast<int>(std::ranges::count_if(picture.pixels, [](Color32 pixel) { return pixel.a > 0; }));
}

/// The two tabs that preview a skill, with the renderer of each.
constexpr std::pair<Tab, const char*> SKILL_PREVIEWS[] = {{Tab::FlickSkill, "FlickPage/Selected/Model/Renderer"},
                                                          {Tab::OmegaDrive, "OmegaDrivePage/Model/Renderer"}};

/// Opens the tab and gives its page's renderer once the unit has loaded in it; none when it never does.
Handle<UIModelRenderer> LoadedPreview(const Handle<PartyUnitDetailScene>& detail, Tab tab, const char* path) {
    detail->ViewModel()->SetTab(tab);
    SettleScreens();
    // The unit's model loads on the worker pool, which a busy machine may take long over.
    Handle<UIModelRenderer> renderer;
    // The page's object is looked up anew on each try, as it may not be there at first. Success
    // needs the component, the loaded unit and the texture together, because callers use all
    // three.
    const bool loaded = RunUntil([&] {
        const Handle<SceneObject> shown = FindUI(path);
        renderer = shown ? shown->GetComponent<UIModelRenderer>() : nullptr;
        return renderer && renderer->LoadedObject() && renderer->RenderTexture();
    });
    // The renderer may have been found although the wait ran out, so it is given back only when
    // everything was ready.
    return loaded ? renderer : nullptr;
}

// A previewed unit moves under physics: it stands on the renderer's ground in the camera's view, not falling away.
TEST_F(PartyUnitDetailTest, EachSkillPreviewDrawsItsUnitStandingInView) {
    const auto detail = Open(1);
    for (const auto& [tab, path] : SKILL_PREVIEWS) {
        SCOPED_TRACE(path);
        const Handle<UIModelRenderer> renderer = LoadedPreview(detail, tab, path);
        ASSERT_TRUE(renderer) << "the page shows its renderer, with the unit loaded";
        // The height once loaded is the reference for the check after 60 more frames. A unit
        // without ground would drop several units in a second, far past the tolerance of 0.01.
        const float standing = renderer->LoadedObject()->GetTransform()->Position().y;
        // Height alone would not show that the camera sees the unit, so pixels are counted both
        // before and after the wait.
        EXPECT_GT(DrawnPixels(screen, renderer), 0);
        for (int frame = 0; frame < 60; ++frame)
            screen.Capture();
        EXPECT_NEAR(renderer->LoadedObject()->GetTransform()->Position().y, standing, 0.01f);
        EXPECT_GT(DrawnPixels(screen, renderer), 0) << "still in view a second later";
        screen.Screenshot(std::string("unit-detail-preview-") + (tab == Tab::FlickSkill ? "flick" : "omega-drive"));
    }
}

// A skill preview plays on in a loop once its unit has loaded; the page at rest draws it without allocating.
TEST_F(PartyUnitDetailTest, APlayingSkillPreviewAllocatesNothingFromFrameToFrame) {
    // Without a counter both readings below would match whatever the frames did, so the test is
    // skipped rather than passed.
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    const auto detail = Open(1);
    for (const auto& [tab, path] : SKILL_PREVIEWS) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(LoadedPreview(detail, tab, path));
        // Two seconds let late loads and first-time allocations finish, so that only the steady
        // loop is measured.
        RunSecondsWithLoads(2);
        // The counts must be equal, so a single allocation in the 30 frames fails the test.
        // Nothing else may stand between the two readings.
        const std::size_t before = AllocationCount();
        RunFrames(30);
        EXPECT_EQ(AllocationCount(), before);
    }
}

// On a gamepad the Y button's "Details" is offered only on the tabs whose pages open a detail by it, the ability and
// companion tabs, on the party's unit detail and the profile's alike; the full-screen model adds its zoom and its
// camera, and each screen's entries go with it.
TEST_F(PartyUnitDetailTest, TheGamepadGuideOffersDetailsOnlyWhereAPageOpensOne) {
    // The input manager is made and given time to start before the pad and its cursor are used.
    SceneObject::Create("Input")->AddComponent<InputManager>();
    RunFrames();
    const Pad pad;
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);
    // Reads the guide anew at each call, so the answer follows the tab shown at that moment.
    const auto offersDetails = [&] {
        const std::vector<std::string> texts = GuideTexts(cursor);
        return std::ranges::find(texts, "Details") != texts.end();
    };
    // Both screens share this view model type, so one check serves them. Parameter comes again at
    // the end to show that the entry is withdrawn after the companion tab had offered it.
    const auto checkTabs = [&](PartyUnitDetailViewModel& viewModel) {
        for (const auto& [tab, details] :
             {std::pair{Tab::Parameter, false}, std::pair{Tab::Ability, true}, std::pair{Tab::FlickSkill, false},
              std::pair{Tab::OmegaDrive, false}, std::pair{Tab::Minimon, true}, std::pair{Tab::Parameter, false}}) {
            SCOPED_TRACE(static_cast<int>(tab));
            viewModel.SetTab(tab);
            SettleScreens();
            EXPECT_EQ(offersDetails(), details);
        }
    };

    const auto detail = Open(1);
    ASSERT_TRUE(detail && detail->ViewModel());
    checkTabs(*detail->ViewModel());
    // The check ended on a tab without the entry. Going back to Ability makes the guide offer it,
    // so that closing the screen has something to take away.
    detail->ViewModel()->SetTab(Tab::Ability);
    PressKey(Engine::Key::Escape);
    SettleScreens();
    // The handle turns false once the screen it points to is gone.
    EXPECT_FALSE(detail);
    EXPECT_FALSE(offersDetails()) << "the closed detail's entry went with it";

    const auto param = Make<ProfilePartyUnitDetailScene::Parameter>();
    param->UserPartyUnitModel = party->GetUnit(1)->Unit();
    const auto profile = PushScreen<ProfilePartyUnitDetailScene>(Value(param));
    SettleScreens();
    ASSERT_TRUE(profile && profile->ViewModel());
    checkTabs(*profile->ViewModel());

    // Taken with the profile on its status tab, as the state the guide must return to when the
    // viewer closes.
    const std::vector<std::string> below = GuideTexts(cursor);
    Tap(FindUI("Picture/Zoom"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<FullModelViewerSceneUnit>());
    const std::vector<std::string> viewer = GuideTexts(cursor);
    // At least two entries are needed, or the range of the last two would begin before the vector
    // does.
    ASSERT_GE(viewer.size(), 2u);
    EXPECT_EQ(std::vector(viewer.end() - 2, viewer.end()), (std::vector<std::string>{"Zoom", "Camera"}));
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    // The same profile screen must be on top again, not a newly opened one.
    EXPECT_EQ(TopScreen().As<ProfilePartyUnitDetailScene>(), profile);
    EXPECT_EQ(GuideTexts(cursor), below) << "the viewer's entries went with it";
}

/// Where the stage shows a unit's feet, in screen pixels, as its camera sees it now.
Vector2 StandingPointOf(const UIPartyBackground& stage, int32_t unitNo) {
    // Unit numbers count from 1 and the stage's renderers from 0, so unit 3 is renderer 2.
    const Handle<UIPartyUnitModelRenderer>& unit = stage.Renderer(unitNo - 1);
    // A fatal assertion cannot be used in a function that returns a value, so a failure is
    // recorded here and the zero vector is returned below.
    EXPECT_TRUE(unit && unit->RootTransform());
    if (!unit || !unit->RootTransform())
        return {};
    // The stage's camera gives the place as a fraction of its picture, which is then mapped onto
    // the picture's area on the screen: (0.5, 0.5) is the middle of that area.
    const Vector3 viewport =
        stage.ModelRenderer()->GetCamera()->WorldToViewportPoint(unit->RootTransform()->Position());
    return ScreenPointOf(stage.ModelRenderer(), {viewport.x, viewport.y});
}

// Zoomed in, the stage shows the unit of the detail left of its panel, also after paging; zooming out puts the
// units back where the editor shows them.
TEST_F(PartyUnitDetailTest, TheZoomedStageShowsTheUnitShownClearOfThePanel) {
    PushScreen<GameCommonScene>();
    const auto param = Make<PartyEditSceneParam>();
    param->UserId = userId;
    const auto edit = PushScreen<PartyEditScene>(Value(param));
    SettleScreensAndNetwork();
    // The models need time to load, as the feet can be measured only once a unit has its root
    // transform.
    RunSecondsWithLoads(1);
    ASSERT_TRUE(edit && edit->Background());
    const UIPartyBackground& stage = *edit->Background();
    // Unit 3 is measured before its detail opens and the stage zooms, as the place it has to come
    // back to.
    const float unzoomed = StandingPointOf(stage, 3).x;

    Tap(FindUI("Units/Unit3/Detail"));
    SettleScreensAndNetwork();
    // Gives the zoom time to finish; measured earlier, the feet could still be on their way.
    RunSeconds(1);
    const auto detail = TopScreen().As<PartyUnitDetailScene>();
    ASSERT_TRUE(detail);
    // The left edge of the tabs stands for the panel's edge. It is measured once, so the panel is
    // taken to stay in place while paging.
    const float panelLeft = ScreenPointOf(FindUI("Detail/Tabs"), {0, 0.5f}).x;
    // Opened on 3, the detail wraps to 1 at the first tap on next. The tap at the end of the
    // second round pages on once more, so the screen is closed from another unit than it was
    // opened on.
    for (const int32_t unitNo : {3, 1}) {
        SCOPED_TRACE(unitNo);
        EXPECT_EQ(detail->SelectedUnitNo(), unitNo);
        const Vector2 feet = StandingPointOf(stage, unitNo);
        EXPECT_GT(feet.x, 0);
        // The margin is in pixels: with the panel at 900, the feet have to be left of 800.
        EXPECT_LT(feet.x, panelLeft - 100) << "the unit stands clear of the panel";
        screen.Screenshot("unit-detail-stage-unit-" + std::to_string(unitNo));
        Tap(FindUI("Paging/Next"));
        RunSeconds(1);
    }

    Tap(FindUI("Bar/Left/Back"));
    SettleScreensAndNetwork();
    RunSeconds(1);
    // Back in the editor, unit 3 has to stand within one pixel of where it was, although paging
    // had moved the view to other units.
    EXPECT_NEAR(StandingPointOf(stage, 3).x, unzoomed, 1);
}

// Opened from party editing, the detail stands over the editor's own stage, and going back brings the editor back.
TEST_F(PartyUnitDetailTest, FromPartyEditingItUsesTheEditorsStageAndGoingBackBringsTheEditorBack) {
    PushScreen<GameCommonScene>();
    const auto param = Make<PartyEditSceneParam>();
    param->UserId = userId;
    const auto edit = PushScreen<PartyEditScene>(Value(param));
    SettleScreensAndNetwork();
    ASSERT_TRUE(edit);
    Tap(FindUI("Units/Unit3/Detail"));
    SettleScreensAndNetwork();
    const auto detail = TopScreen().As<PartyUnitDetailScene>();
    ASSERT_TRUE(detail);
    // The button belongs to the editor's third unit, so its number has to reach the detail.
    EXPECT_EQ(detail->SelectedUnitNo(), 3);
    EXPECT_TRUE(detail->IsPreventDeactivatePrevSceneModelRenderer()) << "the editor's stage stays on under it";
    // The editor is still open below, but its button can no longer be found. The same lookup
    // succeeds again after going back, which shows that the window was hidden and restored.
    EXPECT_FALSE(FindUI("Units/Unit3/Detail")) << "the editor's front window gives way";

    Tap(FindUI("Bar/Left/Back"));
    SettleScreensAndNetwork();
    // Compares with the handle from the start: the editor that comes back is the same screen, not
    // a new one.
    EXPECT_EQ(TopScreen().As<PartyEditScene>(), edit);
    EXPECT_TRUE(FindUI("Units/Unit3/Detail")) << "the editor came back";
}

} // namespace
} // namespace Velk
