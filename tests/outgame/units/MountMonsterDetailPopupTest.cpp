/*
 * Drives the mount monster detail popup and its egg variant from the in-game root and compares
 * what the view model and the UI show with the account's records. The fixture picks two monsters,
 * wraps them into a parameter object, and dispatches it as an event; the tests then page, switch
 * tabs, toggle the favourite or close. View model values can be read right after a dispatch, while
 * texts and nodes need the screens to settle first. The favourite tests also go through the test
 * server, which can be told to refuse a request.
 */
#include "app/shell/GameManager.h"
#include "combat/passive/AlwaysActiveAbility.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/DataSets.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "devserver/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/breeding/details/MountMonsterDetailAbilityViewModel.h"
#include "outgame/breeding/details/MountMonsterParameterViewModel.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"
#include "outgame/units/SkillDetailPopViewModel.h"
#include "outgame/units/details/DetailStatusViewModels.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/modelviewer/FullModelViewerScenes.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/BareInGameScene.h"
#include "support/game/CombatPower.h"
#include "support/game/DetailPopups.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velk {
namespace {

using namespace Testing;

// Given to the server as the error's text and then looked for in the dialog that the refusal
// opens, so both places must use the same string.
constexpr const char* REFUSED = "Mounts cannot be marked now.";
constexpr const char* FAVORITE = "/api/mount-monster/favorite";

/// The first two of a veteran's mount monsters, whose detail the in-game root opens.
struct MountMonsterDetailPopupTest : DetailPopupFixture {
    // The base class signs in and loads the listed data before this body runs, so the user id and
    // the monsters are there to be searched.
    MountMonsterDetailPopupTest()
        : DetailPopupFixture({FixedDataType::MountMonster, FixedDataType::PlayableCharacter, FixedDataType::Character,
                              FixedDataType::Monster, FixedDataType::PlayerSkill, FixedDataType::PassiveSkill}) {
        // The boot data's, which this account does not fetch.
        UsePlainCombatPower();
        // Takes at most two in the table's order. An account with fewer leaves the list shorter,
        // which is why the tests assert the size or that it isn't empty before they index it.
        for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters())
            if (monster->UserId == userId && monsters.size() < 2)
                monsters.push_back(monster);
    }

    // Builds a new parameter for each opening, with one info per monster in the same order, so an
    // index into the fixture's list is also an index into the popup's. Without a second argument
    // ReplaceClose stays empty and the popup closes itself.
    Handle<PartyDetailPopupSceneMountMonster> Open(int32_t index, Action<> replaceClose = {}) {
        parameter = Make<DetailPopParameterMountMonster>();
        std::vector<Ptr<MountMonsterInfo>> infos;
        for (const Ptr<UserMountMonsterModel>& monster : monsters)
            infos.push_back(Make<MountMonsterInfo>(monster));
        parameter->infoList = std::move(infos);
        parameter->initialIndex = index;
        // The callback counts through the fixture and has the parameter as its owner, which the
        // member keeps alive while the popup is open.
        parameter->OnComplete = {parameter, [this] { ++completions; }};
        parameter->ReplaceClose = std::move(replaceClose);
        AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(parameter));
        return SettledPopup<PartyDetailPopupSceneMountMonster>();
    }

    // Calculates the expected power from the record, with the monster's abilities applied, so the
    // popup's number is checked against a separate calculation and not against itself.
    static int32_t AppliedPower(const Ptr<UserMountMonsterModel>& monster) {
        return BattlePowerCalculator::BattlePower(*AbilityAppliedStatusCalculator::Calc(monster));
    }

    std::vector<Ptr<UserMountMonsterModel>> monsters;
    Ptr<DetailPopParameterMountMonster> parameter;
    // Never reset by Open, so it counts over all openings within a test. Each test has a fixture
    // of its own and starts from 0.
    int completions = 0;
};

TEST_F(MountMonsterDetailPopupTest, ItShowsTheMonsterShownAndPagesThroughTheList) {
    ASSERT_EQ(monsters.size(), 2u);
    const auto popup = Open(1);
    ASSERT_TRUE(popup);
    screen.Screenshot("mount-monster-detail");
    const Ptr<DetailStatusMountMonsterViewModel> viewModel = popup->ViewModel();
    EXPECT_TRUE(viewModel->IsActivePaging());
    EXPECT_TRUE(viewModel->IsActiveParamater());
    const Handle<SceneObject> raised = FindUI("Power/MaxLevelUp");
    // A node that is missing and one that is present but inactive both count as not shown.
    EXPECT_FALSE(raised && raised->IsActiveInHierarchy()) << "only a breeding result raises the highest level";
    // The popup starts on index 1, the last of two. The first Next must wrap round to 0 and the
    // second go on to 1, so two steps cover both the wrap and the plain step.
    for (const auto& [page, shown] :
         {std::pair{PartyDetailPopupSceneEvent::Next, 0}, std::pair{PartyDetailPopupSceneEvent::Next, 1}}) {
        Dispatch(page);
        const Ptr<UserMountMonsterModel>& monster = monsters.at(static_cast<std::size_t>(shown));
        EXPECT_EQ(popup->CurrentIndex(), shown);
        // Read before the screens settle, so the view model has to follow the page within the
        // dispatch. The texts below are drawn later and need the settling.
        EXPECT_EQ(viewModel->BattlePower(), AppliedPower(monster));
        SettleScreens();
        EXPECT_EQ(TextOfUI("Picture/BasicInfo/Name"), monster->GetName());
        EXPECT_EQ(TextOfUI("Parameters/Hp/Value"), std::to_string(viewModel->Parameter()->HpLevel()->GetValue()));
        // Fatal, so that the first flick skill is not indexed below when the list came out shorter
        // than the monster's own.
        ASSERT_EQ(viewModel->FlickSkills().Count(), static_cast<int>(monster->PlayerSkills.size()));
        if (!monster->PlayerSkills.empty()) {
            EXPECT_TRUE(viewModel->FlickSkills()[0]->Highlight()) << "the first flick skill starts selected";
            EXPECT_EQ(viewModel->SelectedFlickSkill()->SkillName(), viewModel->FlickSkills()[0]->Name());
        }
        ASSERT_EQ(viewModel->LongTapSkills().Count(), 1);
        const Ptr<MountMonsterModel> master = monster->MountMonster();
        // Both conditions are needed: a monster that was not dropped, of grade 2, has the diagram,
        // while a dropped one of grade 2 or any of grade 1 has none.
        EXPECT_EQ(viewModel->IsActiveGenerationDiagram(),
                  monster->ReceiveType != MonsterReceiveType::Drop && master->Grade > 1);
    }
    // The viewer opens on top of the popup, so the popup is left open underneath.
    Dispatch(PartyDetailPopupSceneEvent::Zoom);
    EXPECT_TRUE(TopScreen().Is<FullModelViewerSceneMountMonster>());
}

TEST_F(MountMonsterDetailPopupTest, TabsAndTheAbilityListSwitchAndComeBack) {
    ASSERT_FALSE(monsters.empty());
    const auto popup = Open(0);
    ASSERT_TRUE(popup);
    const Ptr<DetailStatusMountMonsterViewModel> viewModel = popup->ViewModel();
    struct Case {
        const char* tab;
        bool parameter, flick, longTap;
    };
    // The popup opens on the parameter tab, so the order starts with the others. That way each tap
    // is a real change, and the last one proves that the first tab comes back.
    for (const Case& each : {Case{"FlickSkill", false, true, false}, Case{"LongTapSkill", false, false, true},
                             Case{"Parameter", true, false, false}}) {
        Tap(FindUI(std::string("Info/Tabs/") + each.tab));
        SettleScreens();
        EXPECT_EQ(viewModel->IsActiveParamater(), each.parameter) << each.tab;
        EXPECT_EQ(viewModel->IsActiveFlickSkill(), each.flick) << each.tab;
        // Despite its wider name, this flag belongs to the long-tap tab: it is expected to be
        // false on the flick tab.
        EXPECT_EQ(viewModel->IsActiveSkillInfo(), each.longTap) << each.tab;
        if (each.flick) {
            // With the flick tab open, its badge has no new skills left to announce.
            EXPECT_EQ(viewModel->NewFlickSkillBadge()->Count(), 0);
            screen.Screenshot("mount-monster-detail-flick");
        }
    }
    // The loop ended on the parameter tab, where the ability list belongs. The same call switches
    // there and back, so an even number of calls restores the icons.
    viewModel->ClickSwitchView();
    EXPECT_TRUE(viewModel->IsShowAbilityList());
    EXPECT_EQ(viewModel->LearnedState(), AbilityIconState::NoEffect);
    viewModel->ClickSwitchView();
    EXPECT_FALSE(viewModel->IsShowAbilityList());
    EXPECT_EQ(viewModel->LearnedState(), AbilityIconState::Normal);
}

// Opened from a breeding's result, the abilities are the result's entries with their marks, whatever the monster's
// own slots hold; the switch shows them as a list, where the learned ones keep their rim but lose their glow.
TEST_F(MountMonsterDetailPopupTest, ABreedingResultsAbilitiesCarryTheirMarksAndTheListDimsTheirEffect) {
    ASSERT_FALSE(monsters.empty());
    const Ptr<UserMountMonsterModel> born = monsters[0];
    const int32_t skillId = Database::I().PassiveSkills()[0]->PassiveSkillId;
    const auto slot = [&](int32_t id) {
        return Record<PassiveSkillStatusModel>(R"({"Rarity": 3, "PassiveSkillId": )" + std::to_string(id) + "}");
    };
    // Two slots against three entries in the result below. The difference lets the icon count tell
    // which of the two the popup reads.
    born->PassiveSkills = {slot(skillId), slot(skillId)};
    std::vector<Ptr<BreedingResultPassiveSkill>> result = BreedingResultPassiveSkill::Of(*born);
    // This entry is added by hand and has no slot on the monster. Its slot has the id 0, so it
    // stands for a place without a skill.
    result.push_back(Make<BreedingResultPassiveSkill>());
    result.back()->PassiveSkillStatus = slot(0);
    // The flags are whether the ability is new and whether it is weaker, in that order. The two
    // entries get opposite values, so a mix-up of the two would show.
    result[0]->SetFlags(true, false);
    result[1]->SetFlags(false, true);
    parameter = Make<DetailPopParameterMountMonster>();
    parameter->infoList = {Make<MountMonsterInfo>(born)};
    parameter->initialIndex = 0;
    parameter->BreedingResultPassiveSkills = result;
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(parameter));
    const auto popup = SettledPopup<PartyDetailPopupSceneMountMonster>();
    ASSERT_TRUE(popup);
    const Ptr<DetailStatusMountMonsterViewModel> viewModel = popup->ViewModel();
    EXPECT_TRUE(viewModel->IsActiveInheritedAbilityDetail());
    const Handle<SceneObject> raised = FindUI("Power/MaxLevelUp");
    // The node must exist and be active. It is the counterpart of the ordinary detail, where the
    // same node has to stay hidden.
    EXPECT_TRUE(raised && raised->IsActiveInHierarchy()) << "a bred monster shows that its highest level rose";
    const auto icons = viewModel->Ability()->Abilities().ToArray();
    // Had the popup used the monster's own slots, there would be 2. The fatal check also guards
    // the three indexed reads below.
    ASSERT_EQ(icons.size(), 3u) << "one per entry of the result";
    EXPECT_TRUE(icons[0]->IsNew() && !icons[0]->IsDowngrade());
    EXPECT_TRUE(!icons[1]->IsNew() && icons[1]->IsDowngrade());
    EXPECT_FALSE(icons[2]->HasSkill());
    // Compares pointers, so the icon must hand back the very slot object of the entry and not an
    // equal one.
    EXPECT_EQ(icons[2]->GetModel(), result[2]->PassiveSkillStatus) << "a tap reports the entry's slot";
    EXPECT_EQ(FindAllUI("Icons/Row/Icon(Clone)").size(), 3u);
    EXPECT_EQ(FindAllUI("Icons/Row/Icon(Clone)/New").size(), 1u);
    EXPECT_EQ(FindAllUI("Icons/Row/Icon(Clone)/Downgrade").size(), 1u);
    // The entry without a skill gets an icon but no glow, which makes 2 out of 3.
    EXPECT_EQ(FindAllUI("Icons/Row/Icon(Clone)/Effect").size(), 2u) << "the learned ones glow";
    screen.Screenshot("mount-monster-detail-breeding-result");

    Tap(FindUI("ParameterPage/Switch"));
    SettleScreens();
    EXPECT_TRUE(viewModel->IsShowAbilityList());
    // The icons have to be gone while the list shows, otherwise both views would lie over each
    // other.
    EXPECT_FALSE(FindUI("Icons/Row/Icon(Clone)"));
    EXPECT_EQ(FindAllUI("List/Active/ListRow(Clone)").size(), 3u);
    // Here too the entry without a skill has a row but no rim: 3 rows and 2 rims.
    EXPECT_EQ(FindAllUI("List/Active/ListRow(Clone)/Rarity").size(), 2u) << "the rim stays";
    EXPECT_EQ(FindAllUI("List/Active/ListRow(Clone)/Effect").size(), 0u) << "the glow goes";
    screen.Screenshot("mount-monster-detail-ability-list");
    Tap(FindUI("ParameterPage/Switch"));
    SettleScreens();
    EXPECT_EQ(FindAllUI("Icons/Row/Icon(Clone)/Effect").size(), 2u) << "and comes back with the icons";
}

// The flick tab lists the monster's flick skills with the first one's detail, and a monster without any says so.
TEST_F(MountMonsterDetailPopupTest, TheFlickTabListsTheSkillsOrSaysThereAreNone) {
    // Looks the node up again at each call, as the nodes change from one popup to the next, and
    // takes a missing one as not shown.
    const auto shows = [](std::string_view path) {
        const Handle<SceneObject> node = FindUI(path);
        return node && node->IsActiveInHierarchy();
    };
    // Without these two flags the loop could pass with only one kind of monster in the list, and
    // the other branch would go untested.
    bool sawSkills = false, sawNone = false;
    for (int32_t index = 0; index < static_cast<int32_t>(monsters.size()); ++index) {
        const Ptr<UserMountMonsterModel>& monster = monsters.at(static_cast<std::size_t>(index));
        SCOPED_TRACE(monster->UserMountMonsterId);
        const auto popup = Open(index);
        ASSERT_TRUE(popup);
        Tap(FindUI("Info/Tabs/FlickSkill"));
        SettleScreens();
        const Handle<SceneObject> frames = FindUI("FlickPage/Frames");
        ASSERT_TRUE(frames && frames->IsActiveInHierarchy());
        int rows = 0;
        // Counts the active children, so a row that is kept but hidden does not add to the number.
        for (const auto& row : frames->Children())
            rows += row->IsActiveInHierarchy() ? 1 : 0;
        const bool hasSkills = !monster->PlayerSkills.empty();
        EXPECT_EQ(rows, static_cast<int>(monster->PlayerSkills.size()));
        // The skill's detail and the message for none exclude each other, and both follow from
        // whether the monster has flick skills.
        EXPECT_EQ(shows("FlickPage/Selected"), hasSkills);
        EXPECT_EQ(shows("FlickPage/Empty"), !hasSkills);
        if (!hasSkills)
            EXPECT_EQ(TextOfUI("FlickPage/Empty"), "No skills");
        (hasSkills ? sawSkills : sawNone) = true;
        screen.Screenshot(hasSkills ? "mount-monster-flick-skills" : "mount-monster-no-flick-skill");
        // Closes the popup before the next index is opened. The lookups go by path, and a popup
        // left below could otherwise answer for the new one.
        PressKey(Engine::Key::Escape);
        SettleScreens();
    }
    EXPECT_TRUE(sawSkills && sawNone) << "the fixture has a monster with flick skills and one without";
}

// A tab of skills plays its skill on the preview unit and stops the other tab's; the parameter tab stops both.
TEST_F(MountMonsterDetailPopupTest, ASkillTabPlaysItsPreviewAndStopsTheOther) {
    // Searches for a monster with flick skills and does not rely on its place in the list. The
    // fatal check that follows is needed before the iterator is dereferenced.
    const auto withSkills =
        std::ranges::find_if(monsters, [](const auto& monster) { return !monster->PlayerSkills.empty(); });
    ASSERT_NE(withSkills, monsters.end()) << "a veteran's monster has flick skills";
    // The distance from the list's start is the popup's index too, since Open keeps the order.
    const auto popup = Open(static_cast<int32_t>(withSkills - monsters.begin()));
    ASSERT_TRUE(popup);
    const Ptr<DetailStatusMountMonsterViewModel> viewModel = popup->ViewModel();
    // An id of 0 means that the kind has no long-tap skill, in which case the expectations for
    // that tab turn into nothing played and no hand shown.
    const bool hasLongTap = (*withSkills)->MountMonster()->LongTapSkillId > 0;
    // A preview counts as playing when it has a parameter object with a skill in it. A stopped one
    // may lack either, so both are tested, the object first.
    const auto playing = [](const Ptr<SkillDetailPopViewModel>& detail) {
        const auto param = detail->Model()->SkillParam();
        return param && param->Skill;
    };
    struct Case {
        const char* tab;
        bool flick, longTap;
    };
    // The order makes each tap stop what the tap before it started: the long-tap tab ends the
    // flick preview, and the parameter tab ends the long-tap one.
    for (const Case& each :
         {Case{"FlickSkill", true, false}, Case{"LongTapSkill", false, true}, Case{"Parameter", false, false}}) {
        Tap(FindUI(std::string("Info/Tabs/") + each.tab));
        SettleScreens();
        EXPECT_EQ(playing(viewModel->SelectedFlickSkill()), each.flick) << each.tab;
        // A kind without a long-tap skill has nothing to play there.
        EXPECT_EQ(playing(viewModel->SelectedLongTapSkill()), each.longTap && hasLongTap) << each.tab;
        // The selected skill is marked with its input: a flick's arrow, turned its way, or the hand of a long tap.
        const auto shows = [](std::string_view path) {
            const Handle<SceneObject> node = FindUI(path);
            return node && node->IsActiveInHierarchy();
        };
        EXPECT_EQ(shows("FlickPage/Selected/Command/Flick/Arrow"), each.flick) << each.tab;
        EXPECT_FALSE(shows("FlickPage/Selected/Command/Hand")) << each.tab;
        EXPECT_EQ(shows("LongTapPage/Selected/Command/Hand"), each.longTap && hasLongTap) << each.tab;
        if (each.flick) {
            // The command is read by name as a boxed property of the first skill, the one selected
            // at opening, so it belongs to the arrow that is shown.
            const auto command =
                viewModel->FlickSkills()[0]->GetProperty("ComboCommandType")->GetValue().As<ComboCommandType>();
            // The unturned arrow stands for the forward flick, and the angles grow
            // counterclockwise: left is 90, back 180 and right 270 degrees. Any command other than
            // these three expects 0.
            const float expected = command == ComboCommandType::FlickLeft    ? 90.f
                                   : command == ComboCommandType::FlickRight ? 270.f
                                   : command == ComboCommandType::FlickBack  ? 180.f
                                                                             : 0.f;
            const float turned = FindUI("FlickPage/Selected/Command/Flick/Arrow")->GetTransform()->LocalEulerAngles().z;
            // Brings the angle into one turn before comparing, as the same direction can be
            // reported in two ways: -90 + 360 gives 270, and 270 + 360 = 630 leaves 270 as well.
            EXPECT_NEAR(std::fmod(turned + 360.f, 360.f), expected, 0.01f);
        }
    }
}

TEST_F(MountMonsterDetailPopupTest, ARefusedFavouriteShowsTheStoredMarkAgainAndTheNextTapSendsAgain) {
    ASSERT_FALSE(monsters.empty());
    const auto popup = Open(0);
    ASSERT_TRUE(popup);
    // Copied before the first toggle, because the checks need the mark as it was stored, whatever
    // happens to the record later.
    const bool stored = monsters[0]->IsFavorite;
    EXPECT_TRUE(popup->ViewModel()->IsActiveFavorite());
    // The fault answers one request. The second toggle below reaches the server's normal handling,
    // without the fault having to be taken back.
    server->Misbehave(FAVORITE, Fault::Error(DevServer::ErrorType::Notification, REFUSED));
    Dispatch(PartyDetailPopupSceneEvent::ToggleFavorite);
    // Checked before the network settles: the toggle changes on the tap and does not wait for the
    // answer.
    EXPECT_EQ(popup->ViewModel()->FavoriteToggle(), !stored) << "the toggle shows at once";
    CloseRefusal(REFUSED);
    // The stored mark is expected once the refusal's dialog has been closed, so CloseRefusal has
    // to come first.
    EXPECT_EQ(popup->ViewModel()->FavoriteToggle(), stored) << "the refused toggle shows the stored mark";
    // The flag for a running update must be down again after a refusal as well, or the button
    // could stay blocked for good.
    EXPECT_FALSE(popup->IsUpdateFavoriteNow());

    Dispatch(PartyDetailPopupSceneEvent::ToggleFavorite);
    SettleNetwork();
    SettleScreens();
    // The refused request is counted too, so 2 means one per tap. The fatal check also ensures
    // that there is a last request to read.
    ASSERT_EQ(server.Requests(FAVORITE).size(), 2u) << "the next tap sends again";
    // The body is MessagePack, not JSON text. Reading the key with an empty default turns a
    // missing id into a failed comparison instead of an exception.
    const auto body = DevServer::Json::from_msgpack(server.Requests(FAVORITE).back().body);
    EXPECT_EQ(body.value("userMountMonsterId", ""), std::string(monsters[0]->UserMountMonsterId));
    EXPECT_EQ(popup->ViewModel()->FavoriteToggle(), !stored);
}

TEST_F(MountMonsterDetailPopupTest, ClosingNamesTheMonsterShownLastOrHandsTheCloseToTheOpener) {
    ASSERT_EQ(monsters.size(), 2u);
    auto popup = Open(0);
    ASSERT_TRUE(popup);
    // Moves off the opening page first, so that the close is tested after paging and not just on
    // an untouched popup.
    Dispatch(PartyDetailPopupSceneEvent::Next);
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<BareInGameScene>());
    // Paging and closing together raise the callback once, so Next by itself doesn't count as
    // completing.
    EXPECT_EQ(completions, 1);

    int replaced = 0;
    // The action needs an owner, and this local keeps it alive until the end of the test, as it
    // does the counter that the callback refers to.
    const auto opener = Make<Object>();
    popup = Open(0, {opener, [&replaced] { ++replaced; }});
    // Escape is used here and the bar's button above, so both ways of closing are covered. With
    // ReplaceClose set, the close runs the opener's callback and leaves the popup on top.
    PressKey(Engine::Key::Escape);
    SettleScreens();
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(TopScreen(), popup) << "the opener decides what replaces the popup";
}

TEST_F(MountMonsterDetailPopupTest, AnEggShowsTheChildAtTrainingLevelOneForItsBreedCountAndClosesOnBack) {
    ASSERT_FALSE(monsters.empty());
    const Ptr<MountMonsterModel> master = monsters[0]->MountMonster();
    ASSERT_TRUE(master);
    const auto egg = Make<DetailPopParameterMysteriousEgg>();
    egg->MountMonster = master;
    egg->BreedCount = 4;
    // The egg has its own event and popup scene, but shows its child through the same type of view
    // model as the ordinary detail.
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMysteriousEgg, Value(egg));
    const auto popup = SettledPopup<PartyDetailPopupSceneMysteriousEgg>();
    ASSERT_TRUE(popup);
    screen.Screenshot("mysterious-egg-detail");
    const Ptr<DetailStatusMountMonsterViewModel> viewModel = popup->ViewModel();
    EXPECT_TRUE(viewModel->IsBreedingPreview());
    EXPECT_FALSE(viewModel->IsActiveDiseaseLabel());
    // A child that does not exist yet can be neither marked as a favourite nor paged through, so
    // of these parts just the parameters stay active.
    EXPECT_TRUE(viewModel->IsActiveParamater());
    EXPECT_FALSE(viewModel->IsActivePaging());
    EXPECT_FALSE(viewModel->IsActiveFavorite());
    EXPECT_EQ(popup->Title(), "");
    // A child not yet trained: the kind's base values.
    EXPECT_EQ(viewModel->BattlePower(),
              BattlePowerCalculator::BattlePower(master->BaseHp, master->BaseSp, master->BaseAttack,
                                                 master->BasePhysicalDefense, 0, master->BaseMagicalDefense,
                                                 master->BaseElementalPoint));
    // Guards the comparison above, which would also pass if the kind had no base values and both
    // sides came out as 0.
    EXPECT_GT(viewModel->BattlePower(), 0);
    EXPECT_EQ(viewModel->Parameter()->HpLevel()->GetValue(), master->BaseHp);
    // The preview starts at level 1, so the value shown is the kind's base value with no training
    // added.
    EXPECT_EQ(viewModel->Parameter()->HpLevel()->Level()->CurrentLevel(), 1);
    // The breed count of 4 set above leads to this highest level. Changing that count means
    // changing this number too.
    EXPECT_EQ(viewModel->Parameter()->MaxLevel(), 14);
    // These rows sit under a Status node of their own, so the paths of the ordinary detail's tests
    // don't apply here.
    EXPECT_TRUE(FindUI("Status/Parameters/Hp")) << "the preview has its own layout";

    PressKey(Engine::Key::Escape);
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<BareInGameScene>());
}

} // namespace
} // namespace Velk
