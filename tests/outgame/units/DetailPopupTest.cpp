/*
 * Drives the weapon and accessory detail popups end to end: a test pushes a popup, dispatches its
 * events or taps its nodes, lets screens and network settle, then reads the view model, the
 * scene's nodes, the test server's requests or the stored records. Popups open either through the
 * shelf, which then learns which weapon was shown last, or directly with a parameter whose list is
 * what paging walks through. Settling after each push, close or tap matters, since the checks read
 * the state that follows it. One test apart from these spins a model without any popup, and a
 * parameterised one lays out the ability rows in each look.
 */
#include "app/input/InputManager.h"
#include "app/input/pad/UIPadInput.h"
#include "app/shell/GameManager.h"
#include "data/boot/DataSets.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "devserver/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/lists/abilities/AbilityListViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/lists/status/WeaponBasicInfoViewModel.h"
#include "outgame/units/attributes/BattleStatusViewModel.h"
#include "outgame/units/details/DetailStatusViewModels.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Pad.h"
#include "support/engine/Player.h"
#include "support/game/BareInGameScene.h"
#include "support/game/DetailPopups.h"
#include "support/game/GamepadCursor.h"
#include "support/game/Looks.h"
#include "support/game/ScreenTest.h"
#include "support/game/WeaponShelf.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Both the fault the server raises and the refusal the test closes use this text, so the two
// cannot drift apart.
constexpr const char* REFUSED = "Not now (SAMPLE)";
// Used to make the endpoint fail as well as to count what reached it.
constexpr const char* FAVORITE = "/api/weapon/favorite";

/// A veteran's three weapons on a shelf over the in-game root, which opens the detail that a row asks for.
struct DetailPopupTest : DetailPopupFixture {
    // The shelf is pushed and settled here so that each test starts with it as the top screen,
    // which is also the screen expected back when a popup closes.
    DetailPopupTest()
        : DetailPopupFixture({FixedDataType::Weapon, FixedDataType::Accessory, FixedDataType::PassiveSkill}) {
        shelf = PushScreen<WeaponShelfScene>();
        SettleScreens();
    }

    /// The detail of the weapon at that place of the shelf, as its row's tap opens it.
    Handle<PartyDetailPopupSceneWeapon> OpenDetail(int index) {
        // The shelf pushes the popup and SettledPopup then looks for it, so a popup of another
        // type or none gives an empty handle. Callers assert the handle before they use it.
        shelf->OpenDetail(index);
        return SettledPopup<PartyDetailPopupSceneWeapon>();
    }

    // Reads the name through the view model, so it tells what the popup currently presents and not
    // what it was opened with. The popup must have its view model by then.
    static std::string ShownName(const PartyDetailPopupSceneWeapon& popup) {
        return popup.ViewModel()->BasicInfo()->Name();
    }

    // The checked access throws on a place beyond the shelf, and a negative index becomes a huge
    // unsigned one and throws too.
    std::string NameAt(int index) const { return shelf->Weapons().at(static_cast<std::size_t>(index))->Weapon()->Name; }

    // Reads the client's own database and not the view model, which lets a test tell a toggle
    // merely shown from one that was stored. The id must exist, as the record is dereferenced
    // unchecked.
    static bool IsStoredFavorite(const std::string& userWeaponId) {
        return Database::I().UserWeapons().FindByKey(userWeaponId)->IsFavorite;
    }

    // Kept to open details, to supply the weapons that names are compared with, and to compare
    // with the top screen after a close.
    Handle<WeaponShelfScene> shelf;
};

// Each case checks the index and the name together, because an index that moves without a refill
// would still leave the old weapon on show.
TEST_F(DetailPopupTest, PagingWrapsAtBothEndsAndRefillsTheDetail) {
    struct Case {
        int opened;
        std::vector<PartyDetailPopupSceneEvent> pages;
        int shown;
    };
    using enum PartyDetailPopupSceneEvent;
    // With three weapons the index runs modulo 3: two steps on from 1 go 1, 2, 0, and three steps
    // back from 1 go 0, 2, 1. The last case shows that a step on and a step back cancel out.
    const std::vector<Case> cases = {
        {2, {Next}, 0}, {0, {Prev}, 2}, {1, {Next, Next}, 0}, {1, {Prev, Prev, Prev}, 1}, {0, {Next, Prev}, 0},
    };
    for (const Case& each : cases) {
        const auto popup = OpenDetail(each.opened);
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->ViewModel()->IsActivePaging());
        EXPECT_EQ(ShownName(*popup), NameAt(each.opened));
        for (const auto page : each.pages)
            Dispatch(page);
        EXPECT_EQ(popup->CurrentIndex(), each.shown) << "opened on " << each.opened;
        EXPECT_EQ(ShownName(*popup), NameAt(each.shown));
        // Closing before the next case leaves the shelf on top again, so popups do not pile up and
        // each case opens from the same state.
        PressKey(Engine::Key::Escape);
        SettleScreens();
        EXPECT_EQ(TopScreen(), shelf);
    }
}

// Compares the set of transforms under the popup before and after each page. Equal addresses mean
// that no node was made, destroyed or replaced.
TEST_F(DetailPopupTest, PagingRefillsTheLayoutsShownAndLoadsNone) {
    const auto popup = OpenDetail(0);
    ASSERT_TRUE(popup);
    // The shown weapon's model hangs below this camera, so its transform marks the subtree to
    // leave out of the comparison.
    const Handle<SceneObject> modelCamera = FindUI("Picture/Model/Renderer/Camera");
    ASSERT_TRUE(modelCamera);
    const Handle<Engine::Transform> camera = modelCamera->GetTransform();
    // The popup's nodes but the shown weapon's model, which each page replaces by the next weapon's own.
    const auto layoutNodes = [&popup, &camera] {
        std::vector<Engine::Transform*> nodes;
        // Inactive nodes are included, so a layout that was loaded but kept hidden would still be
        // noticed.
        for (const auto& node :
             popup->GetSceneUI()->FindComponentsChildren<Engine::Transform>(Engine::Inactive::Include)) {
            if (!node->IsChildOf(camera))
                nodes.push_back(node.Get());
        }
        // Sorting by address makes the comparison independent of the order in which the search
        // returns the nodes.
        std::ranges::sort(nodes);
        return nodes;
    };
    const auto before = layoutNodes();
    // Guards against an empty or tiny search result, with which the later comparisons would pass
    // without proving anything.
    ASSERT_GT(before.size(), 100u);
    // Visits 1, 2, 1 and 0, so the popup ends on the weapon it opened with and returns to weapons
    // it has shown before.
    for (const auto page : {PartyDetailPopupSceneEvent::Next, PartyDetailPopupSceneEvent::Next,
                            PartyDetailPopupSceneEvent::Prev, PartyDetailPopupSceneEvent::Prev}) {
        Dispatch(page);
        EXPECT_EQ(ShownName(*popup), NameAt(popup->CurrentIndex()));
        const auto after = layoutNodes();
        // The count is checked before the nodes themselves, so a failure tells first whether nodes
        // were added or lost.
        EXPECT_EQ(after.size(), before.size()) << "a page loads no layout and makes no row";
        EXPECT_TRUE(after == before) << "a page refills the nodes already there";
    }
    EXPECT_EQ(popup->CurrentIndex(), 0);
}

// Opening on 1 and paging twice goes 1, 2, 0. The shelf must end on 0 and not on the place that
// was tapped.
TEST_F(DetailPopupTest, ClosingSelectsTheWeaponShownLastAndASingleWeaponSendsNothing) {
    const auto popup = OpenDetail(1);
    ASSERT_TRUE(popup);
    screen.Screenshot("weapon-detail");
    Dispatch(PartyDetailPopupSceneEvent::Next);
    Dispatch(PartyDetailPopupSceneEvent::Next);
    // Closes by the popup's own back button, where other tests use the Escape key.
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), shelf);
    EXPECT_EQ(shelf->Selected(), 0) << "the first weapon, shown last";

    // Pushed directly with one weapon, nothing pages and closing names nothing.
    const auto single = Make<DetailPopParameterWeapon>();
    // This is the shelf's third weapon, but the only one in the popup's list, so its index within
    // the popup is 0.
    single->SetInfo(shelf->Weapons().at(2));
    const auto alone = PushScreen<PartyDetailPopupSceneWeapon>(Value(single));
    SettleScreens();
    ASSERT_TRUE(alone->ViewModel());
    EXPECT_FALSE(alone->ViewModel()->IsActivePaging());
    // With a single entry the event is accepted and leaves the index where it was.
    Dispatch(PartyDetailPopupSceneEvent::Next);
    EXPECT_EQ(alone->CurrentIndex(), 0);
    PressKey(Engine::Key::Escape);
    SettleScreens();
    EXPECT_EQ(TopScreen(), shelf);
    EXPECT_EQ(shelf->Selected(), 0) << "unchanged";
}

// Follows one weapon through a failed and a successful request. The toggle is shown before the
// server answers, so the failure has to bring it back to what the database holds.
TEST_F(DetailPopupTest, ARefusedFavouriteShowsTheStoredMarkAgainAndTheNextTapSendsAgain) {
    const auto popup = OpenDetail(1);
    ASSERT_TRUE(popup);
    // The ids count from 1 while the shelf counts from 0, so place 1 is the weapon whose id ends
    // in 2.
    const std::string weaponId = userId + "-weapon2";
    ASSERT_FALSE(IsStoredFavorite(weaponId));
    EXPECT_TRUE(popup->ViewModel()->IsActiveFavorite());
    // The fault must be set before the first toggle. It is spent on that one request, as the later
    // toggle succeeds with no further setup.
    server->Misbehave(FAVORITE, Fault::Error(DevServer::ErrorType::Notification, REFUSED));

    Dispatch(PartyDetailPopupSceneEvent::ToggleFavorite);
    EXPECT_TRUE(popup->ViewModel()->FavoriteToggle()) << "the toggle shows at once";
    // Sent before anything has settled, while the first request is still under way. Had it been
    // taken, the server would count two requests and the mark would have flipped twice.
    Dispatch(PartyDetailPopupSceneEvent::ToggleFavorite);
    CloseRefusal(REFUSED);
    EXPECT_EQ(server.Requests(FAVORITE).size(), 1u) << "a tap during the request sends nothing";
    EXPECT_FALSE(popup->ViewModel()->FavoriteToggle()) << "the refused toggle shows the stored mark";
    // The flag has to be cleared after a failure as well, or the popup would go on ignoring taps.
    EXPECT_FALSE(popup->IsUpdateFavoriteNow());

    Dispatch(PartyDetailPopupSceneEvent::ToggleFavorite);
    // The network settles first so that the answer is in before the screens that follow from it
    // are waited for.
    SettleNetwork();
    SettleScreens();
    ASSERT_EQ(server.Requests(FAVORITE).size(), 2u) << "the next tap sends again";
    // The body is MessagePack. Reading the id with a default makes a missing field fail the
    // comparison below instead of throwing.
    const auto body = DevServer::Json::from_msgpack(server.Requests(FAVORITE).back().body);
    EXPECT_EQ(body.value("userWeaponId", ""), weaponId);
    EXPECT_TRUE(IsStoredFavorite(weaponId));
    EXPECT_TRUE(popup->ViewModel()->FavoriteToggle());

    // Paging shows each weapon's own mark.
    Dispatch(PartyDetailPopupSceneEvent::Next);
    EXPECT_FALSE(popup->ViewModel()->FavoriteToggle());
    Dispatch(PartyDetailPopupSceneEvent::Prev);
    EXPECT_TRUE(popup->ViewModel()->FavoriteToggle());
}

// A tap that sends nothing must not leave the popup waiting for an answer that will not come. The
// toggle on the next weapon shows that it does not.
TEST_F(DetailPopupTest, AWeaponWithoutAFavouriteMarkSendsNothingAndKeepsTakingTaps) {
    const auto param = Make<DetailPopParameterWeapon>();
    // The first entry is built from the weapon's master record and not from one the player owns,
    // so it has no stored mark to change. The second is the player's own.
    param->infoList = std::vector<Ptr<IHasWeaponDetail>>{Make<SimpleWeaponInfo>(Database::I().Weapons().FindByKey(1)),
                                                         shelf->Weapons().at(0)};
    const auto popup = PushScreen<PartyDetailPopupSceneWeapon>(Value(param));
    SettleScreens();
    ASSERT_TRUE(popup->ViewModel());
    Dispatch(PartyDetailPopupSceneEvent::ToggleFavorite);
    SettleNetwork();
    EXPECT_TRUE(server.Requests(FAVORITE).empty());
    EXPECT_FALSE(popup->IsUpdateFavoriteNow());
    // Moves from the unowned weapon at 0 to the owned one at 1, whose toggle is then the only
    // request in the whole test.
    Dispatch(PartyDetailPopupSceneEvent::Next);
    Dispatch(PartyDetailPopupSceneEvent::ToggleFavorite);
    SettleNetwork();
    SettleScreens();
    EXPECT_EQ(server.Requests(FAVORITE).size(), 1u) << "the owned weapon after it";
}

// The expected values are taken from the weapon's own record and status, so the test follows the
// sample data and does not fix a type, a power or an element.
TEST_F(DetailPopupTest, TheWeaponDetailShowsItsStatusAndTabs) {
    const auto popup = OpenDetail(0);
    ASSERT_TRUE(popup);
    // Bound once and read again after each tab tap, so the checks see the same view model change
    // and not a new one.
    const auto& viewModel = *popup->ViewModel();
    const Ptr<WeaponInfo> weapon = shelf->Weapons().at(0);
    EXPECT_EQ(viewModel.BasicInfo()->WeaponType(), weapon->Weapon()->WeaponType);
    EXPECT_EQ(viewModel.BattleStatus()->BattlePower(), std::to_string(weapon->Status()->BattlePower()));
    EXPECT_TRUE(viewModel.IsActiveParamater());
    EXPECT_FALSE(viewModel.IsActiveAbility());
    // The two pages exclude each other: each tap must switch one on and the other off.
    Tap(FindUI("Tabs/Ability"));
    SettleScreens();
    EXPECT_FALSE(viewModel.IsActiveParamater());
    EXPECT_TRUE(viewModel.IsActiveAbility());
    screen.Screenshot("weapon-detail-abilities");
    Tap(FindUI("Tabs/Status"));
    SettleScreens();
    EXPECT_TRUE(viewModel.IsActiveParamater());

    // A weapon has attack and an element, and no HP, SP or defence: those rows show a dash in place of a nought.
    const auto shows = [](std::string_view path) {
        // A node counts as shown only if it is found and its parents are active too. A missing
        // node therefore reads as hidden, so a misspelt path would satisfy a check for absence.
        const Handle<SceneObject> node = FindUI(path);
        return node && node->IsActiveInHierarchy();
    };
    for (const std::string row : {"Rows/Hp", "Rows/Sp", "Rows/Defence", "Rows/MagicDefence"}) {
        // Names the row in a failure message, since the four rows share the same two checks.
        SCOPED_TRACE(row);
        EXPECT_TRUE(shows(row + "/None"));
        EXPECT_FALSE(shows(row + "/Value"));
    }
    EXPECT_TRUE(shows("Rows/Attack/Value") && !shows("Rows/Attack/None"));
    // Drives the checks below both ways: a weapon with an element shows icon and value, one
    // without shows the dash alone.
    const bool hasElement = weapon->Weapon()->ElementalType != ElementalType::None;
    EXPECT_EQ(shows("Basic/Element"), hasElement) << "the weapon's element shows by its name";
    EXPECT_EQ(shows("Info/ElementAccent"), hasElement) << "and runs along the top of its panel";
    EXPECT_TRUE(shows("Basic/Weapon")) << "and its kind by its stars";
    EXPECT_EQ(shows("Rows/Element/Icon"), hasElement);
    EXPECT_EQ(shows("Rows/Element/Value"), hasElement);
    EXPECT_EQ(shows("Rows/Element/None"), !hasElement);
}

// The popup is filled from two accessories and the second is toggled, so sending the id of the one
// it opened on would be caught.
TEST_F(DetailPopupTest, AnAccessoryShowsItsIconAndSendsItsOwnFavourite) {
    const auto param = Make<DetailPopParameterAccessory>();
    param->infoList = std::vector<Ptr<IHasAccessoryDetail>>{
        Make<AccessoryInfo>(Database::I().UserAccessories().FindByKey(userId + "-accessory1")),
        Make<AccessoryInfo>(Database::I().UserAccessories().FindByKey(userId + "-accessory3"))};
    // Declared before the popup because the callback keeps a reference to it. It is read only
    // after the close, when exactly one call is expected.
    int completed = 0;
    param->OnComplete = [&completed] { ++completed; };
    const auto popup = PushScreen<PartyDetailPopupSceneAccessory>(Value(param));
    SettleScreens();
    ASSERT_TRUE(popup->ViewModel());
    const auto& viewModel = *popup->ViewModel();
    EXPECT_EQ(viewModel.ElementType(), ElementalType::None);
    EXPECT_EQ(viewModel.BasicInfo()->WeaponType(), WeaponType::None);
    EXPECT_FALSE(viewModel.ImagePath().AssetName.empty());
    const auto shows = [](std::string_view path) {
        // As in the weapon's test, the node must exist and be active along with its parents.
        const Handle<SceneObject> node = FindUI(path);
        return node && node->IsActiveInHierarchy();
    };
    EXPECT_FALSE(shows("Basic/Element") || shows("Info/ElementAccent")) << "an accessory has no element";
    EXPECT_FALSE(shows("Basic/Weapon")) << "nor a kind of weapon";
    // The sample holds no large accessory pictures: the icon stands in for the one asked for.
    EXPECT_TRUE(shows("Picture/Image/Art") && shows("Picture/Image"));
    EXPECT_TRUE(viewModel.IsActivePaging());
    screen.Screenshot("accessory-detail");
    // Goes from the first accessory to the second, whose id ends in 3, before the toggle.
    Dispatch(PartyDetailPopupSceneEvent::Next);
    Dispatch(PartyDetailPopupSceneEvent::ToggleFavorite);
    SettleNetwork();
    SettleScreens();
    const auto requests = server.Requests("/api/accessory/favorite");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(DevServer::Json::from_msgpack(requests[0].body).value("userAccessoryId", ""), userId + "-accessory3");
    EXPECT_TRUE(viewModel.FavoriteToggle());
    // The view model and the stored record are checked apart, since the toggle alone could be
    // shown without having been saved.
    EXPECT_TRUE(Database::I().UserAccessories().FindByKey(userId + "-accessory3")->IsFavorite);
    PressKey(Engine::Key::Escape);
    SettleScreens();
    EXPECT_EQ(TopScreen(), shelf);
    EXPECT_EQ(completed, 1) << "its opener hears of the end";
}

// On a gamepad LB and RB page the weapon's and the accessory's popups, which share a layout; the guide names what they
// switch, and the accessory's entry goes with its popup.
TEST_F(DetailPopupTest, TheGamepadGuideNamesWhatTheShouldersSwitch) {
    // The guide and the shoulder buttons depend on an input manager, which this test adds to the
    // scene itself. The frames run next let the new component start before its lock is taken.
    const Handle<InputManager> input = SceneObject::Create("Input")->AddComponent<InputManager>();
    RunFrames();
    // The menus take the gamepad while the player's own actions are held.
    const auto menus = input->InputLock();
    const Pad pad;
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);
    const auto offers = [&](const std::string& text) {
        // Reads the guide afresh at every call, so one helper serves before, during and after each
        // popup.
        const std::vector<std::string> texts = GuideTexts(cursor);
        return std::ranges::find(texts, text) != texts.end();
    };

    const auto weapon = OpenDetail(0);
    ASSERT_TRUE(weapon);
    EXPECT_TRUE(offers("Switch Weapon"));
    EXPECT_FALSE(offers("Switch Accessory"));
    // The shoulder moves from 0 to 1 and the left one below moves back to 0, through the same
    // paging as the dispatched events.
    pad.Press(Engine::GamepadButton::RightShoulder);
    SettleScreens();
    EXPECT_EQ(ShownName(*weapon), NameAt(1)) << "RB shows the next weapon";
    pad.Press(Engine::GamepadButton::LeftShoulder);
    SettleScreens();
    EXPECT_EQ(ShownName(*weapon), NameAt(0)) << "LB the one before";
    PressKey(Engine::Key::Escape);
    SettleScreens();
    // The handle turns false once the popup is gone. This has to hold before the accessory opens,
    // or the weapon's entry could still be in the guide.
    ASSERT_FALSE(weapon);

    const auto param = Make<DetailPopParameterAccessory>();
    param->infoList = std::vector<Ptr<IHasAccessoryDetail>>{
        Make<AccessoryInfo>(Database::I().UserAccessories().FindByKey(userId + "-accessory1")),
        Make<AccessoryInfo>(Database::I().UserAccessories().FindByKey(userId + "-accessory3"))};
    const auto accessory = PushScreen<PartyDetailPopupSceneAccessory>(Value(param));
    SettleScreens();
    ASSERT_TRUE(accessory && accessory->ViewModel());
    EXPECT_TRUE(offers("Switch Accessory"));
    EXPECT_FALSE(offers("Switch Weapon"));
    // Copied as a string, because paging refills the view model with the next accessory's name.
    const std::string first = accessory->ViewModel()->BasicInfo()->Name();
    pad.Press(Engine::GamepadButton::RightShoulder);
    SettleScreens();
    EXPECT_NE(accessory->ViewModel()->BasicInfo()->Name(), first);
    PressKey(Engine::Key::Escape);
    SettleScreens();
    ASSERT_FALSE(accessory);
    EXPECT_FALSE(offers("Switch Accessory")) << "the closed popup's entry went with it";

    // The same popup with one entry, where paging is off and the guide should not offer it.
    const auto single = Make<DetailPopParameterAccessory>();
    single->infoList = std::vector<Ptr<IHasAccessoryDetail>>{
        Make<AccessoryInfo>(Database::I().UserAccessories().FindByKey(userId + "-accessory1"))};
    const auto alone = PushScreen<PartyDetailPopupSceneAccessory>(Value(single));
    SettleScreens();
    EXPECT_FALSE(offers("Switch Accessory")) << "one accessory has nothing to switch to";
}

// Two orders are at play: the list sorts by rarity, giving Sturdy 3, Swift 2, Keen 1, while the
// detail keeps the weapon's order of Keen, Sturdy, Swift. Tapping Swift tells them apart, since it
// is at index 1 in the first and 2 in the second.
TEST_F(DetailPopupTest, AnAbilityTapOpensItsDetailAmongTheWeaponsAbilities) {
    // The abilities are stored before the weapon that refers to them by id. Of the three only
    // Sturdy has a trigger, which is what makes it conditional.
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 9001, "Name": "Keen", "Rarity": 1})");
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 9002, "Name": "Sturdy", "Rarity": 3, "Triggers": [{"Type": 1}]})");
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 9003, "Name": "Swift", "Rarity": 2})");
    const auto weapon = Store<WeaponModel>(R"({"WeaponId": 9000, "Name": "Tri Blade", "Rarity": 2, "WeaponType": 1,
                                              "PassiveSkillIds": [9001, 9002, 9003], "ModelId": 1})");
    const auto param = Make<DetailPopParameterWeapon>();
    param->SetInfo(Make<SimpleWeaponInfo>(weapon));
    const auto popup = PushScreen<PartyDetailPopupSceneWeapon>(Value(param));
    SettleScreens();
    ASSERT_TRUE(popup->ViewModel());
    const auto& abilities = popup->ViewModel()->Ability()->Abilities();
    ASSERT_EQ(popup->ViewModel()->Ability()->AbilitiyCount(), 3);
    EXPECT_EQ(abilities[0]->Name(), "Sturdy") << "the rarest first";
    EXPECT_EQ(abilities[2]->Name(), "Keen");
    // The rows are looked for only after this tap, as the ability page is not the one shown at
    // first.
    Tap(FindUI("Tabs/Ability"));
    SettleScreens();
    screen.Screenshot("weapon-detail-three-abilities");
    // Each row gives its ability's rarity in stars, and only the one that works under a condition says so.
    EXPECT_EQ(TextOfUI("AbilityPage/Heading/Count"), "3");
    const auto rows = FindAllUI("AbilityPage/List/Row(Clone)");
    ASSERT_EQ(rows.size(), 3u);
    // The star counts are read in row order, so the comparison checks the sorting on screen as
    // well as the numbers.
    std::vector<std::string> stars;
    for (const Handle<SceneObject>& row : FindAllUI("Row(Clone)/Stars/Count"))
        stars.push_back(row->GetComponent<Text>()->GetText());
    EXPECT_EQ(stars, (std::vector<std::string>{"3", "2", "1"}));
    const auto conditional = FindAllUI("Row(Clone)/Conditional");
    // Exactly one mark is found although there are three rows. Its parent is then compared with
    // the first row to show that it sits on the right ability.
    ASSERT_EQ(conditional.size(), 1u);
    EXPECT_EQ(conditional[0]->GetTransform()->Parent()->GetSceneObject(), rows[0]) << "Sturdy's";
    EXPECT_EQ(FindAllUI("Row(Clone)/Icon/Picture").size(), 3u) << "each with its picture";
    // The list shows Swift second; its detail pages through the weapon's own order, where it is third.
    const Handle<Text> swift = FindUIText("Swift");
    ASSERT_TRUE(swift);
    // The text itself is found by name, but the tap goes to its parent, the row that holds it.
    Tap(swift->GetTransform()->Parent()->GetSceneObject());
    SettleScreens();
    // The cast gives an empty handle if another kind of screen is on top, which the assertion
    // below reports.
    const auto detail = TopScreen().As<PassiveSkillDetailPopScene>();
    ASSERT_TRUE(detail);
    const auto detailParam = detail->Param();
    ASSERT_EQ(detailParam->Infos.size(), 3u);
    EXPECT_EQ(detailParam->Index, 2);
    EXPECT_EQ(detailParam->Infos[2]->Skill->PassiveSkillId, 9003);
    // One mark for each of the three, the third filled.
    std::vector<bool> marks;
    // Four places are looked up for three abilities, so the last must be hidden or absent. A
    // missing node counts as not shown.
    for (const char* mark : {"Pager/P1", "Pager/P2", "Pager/P3", "Pager/P4"}) {
        const Handle<SceneObject> node = FindUI(mark);
        marks.push_back(node && node->IsActiveInHierarchy());
    }
    EXPECT_EQ(marks, (std::vector<bool>{true, true, true, false}));
    screen.Screenshot("ability-detail-marks");
    // Index 2 is the third place, so P3 has the filled sprite and P1 the outlined one.
    EXPECT_EQ(FindUI("Pager/P3")->GetComponent<Image>()->GetSprite()->Name(), "Circle");
    EXPECT_EQ(FindUI("Pager/P1")->GetComponent<Image>()->GetSprite()->Name(), "Ring");
}

// The accessory popup has to open the ability's detail by the same tap as the weapon popup does.
TEST_F(DetailPopupTest, AnAbilityTapOnAnAccessoryOpensItsDetail) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 9011, "Name": "Lucky", "Rarity": 2})");
    const Ptr<UserAccessoryModel> owned = Database::I().UserAccessories().FindByKey(userId + "-accessory1");
    ASSERT_TRUE(owned && owned->Accessory());
    // The abilities are replaced before the info and the popup are made, so both are built from
    // the changed record. The list of one makes the expected count and index plain.
    owned->Accessory()->PassiveSkillIds = {9011};
    const auto param = Make<DetailPopParameterAccessory>();
    param->infoList = std::vector<Ptr<IHasAccessoryDetail>>{Make<AccessoryInfo>(owned)};
    const auto popup = PushScreen<PartyDetailPopupSceneAccessory>(Value(param));
    SettleScreens();
    ASSERT_TRUE(popup->ViewModel());
    Tap(FindUI("Tabs/Ability"));
    SettleScreens();
    EXPECT_EQ(TextOfUI("AbilityPage/Heading/Count"), "1");
    const Handle<Text> lucky = FindUIText("Lucky");
    ASSERT_TRUE(lucky);
    Tap(lucky->GetTransform()->Parent()->GetSceneObject());
    SettleScreens();
    const auto detail = TopScreen().As<PassiveSkillDetailPopScene>();
    ASSERT_TRUE(detail) << "the accessory's ability opens its detail";
    ASSERT_EQ(detail->Param()->Infos.size(), 1u);
    EXPECT_EQ(detail->Param()->Infos[0]->Skill->PassiveSkillId, 9011);
}

// The event goes to the scene manager and not to the popup, so whichever screen is on top receives
// it first. The count of 1 shows that the shelf got it once, neither lost nor doubled.
TEST_F(DetailPopupTest, HomeClosesThePopupAndHandsHomeOnBelow) {
    const auto popup = OpenDetail(0);
    ASSERT_TRUE(popup);
    AppGameSceneManager::I()->Dispatch(std::string("HOME"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), shelf);
    EXPECT_EQ(shelf->Homes(), 1) << "handed on once the popup has closed";
}

// The numbers give a turn of 7 seconds: 3.5 seconds reach 180 degrees, 1.75 more add 90 for 270,
// and another 3.5 make 450, which reads as 90.
TEST(DetailStatusWeaponViewModelTest, TheLoadedWeaponTurnsWholeTurnsAboutItsAxisAndAnotherLoadKeepsTheTurn) {
    const auto viewModel = Make<DetailStatusWeaponViewModel>();
    const Handle<SceneObject> loaded = SceneObject::Create("WeaponRoot");
    const Handle<SceneObject> blade = SceneObject::Create("Blade");
    // The blade is a child of the loaded root, and it is the child whose local angle is expected
    // to change.
    blade->GetTransform()->SetParent(loaded->GetTransform());
    viewModel->SpinModel(loaded);
    RunSeconds(3.5);
    EXPECT_NEAR(blade->GetTransform()->LocalEulerAngles().z, 180, 1);
    // A second call with the same root stands for another load. Starting over would give 90 after
    // the next wait, and two spins at once would overshoot 270.
    viewModel->SpinModel(loaded);
    RunSeconds(1.75);
    EXPECT_NEAR(blade->GetTransform()->LocalEulerAngles().z, 270, 1) << "the turn goes on, not from its start";
    RunSeconds(3.5);
    EXPECT_NEAR(blade->GetTransform()->LocalEulerAngles().z, 90, 1) << "past the whole turn, again from 0";
    // The tween is still running after more than one turn, so the spin repeats and does not end at
    // 360.
    EXPECT_TRUE(Tweens::IsTweening(blade->GetTransform()));
}

/// The weapon detail's ability rows in each language and size.
struct WeaponAbilitiesLookTest : DetailPopupFixture, testing::WithParamInterface<Look> {
    // The look has to reach the base fixture's constructor, because language and size are settled
    // there, before any screen is pushed.
    WeaponAbilitiesLookTest()
        : DetailPopupFixture({FixedDataType::Weapon, FixedDataType::Accessory, FixedDataType::PassiveSkill},
                             GetParam().language, GetParam().width, GetParam().height) {}
};

// The rows sit under the abilities' heading with their stars and conditional mark, whatever the language and size.
TEST_P(WeaponAbilitiesLookTest, TheAbilityRowsKeepTheirMarksApart) {
    // Two abilities are enough here, one with a condition and one without, so both kinds of row
    // are laid out.
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 9001, "Name": "Keen", "Rarity": 1})");
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 9002, "Name": "Sturdy", "Rarity": 3, "Triggers": [{"Type": 1}]})");
    const auto weapon = Store<WeaponModel>(R"({"WeaponId": 9000, "Name": "Tri Blade", "Rarity": 2, "WeaponType": 1,
                                              "PassiveSkillIds": [9001, 9002], "ModelId": 1})");
    const auto param = Make<DetailPopParameterWeapon>();
    param->SetInfo(Make<SimpleWeaponInfo>(weapon));
    const auto popup = PushScreen<PartyDetailPopupSceneWeapon>(Value(param));
    SettleScreens();
    ASSERT_TRUE(popup->ViewModel());
    Tap(FindUI("Tabs/Ability"));
    SettleScreens();
    ASSERT_EQ(FindAllUI("AbilityPage/List/Row(Clone)").size(), 2u);
    // Checks that the heading and the list below it do not run into each other, which a longer
    // text or a narrower screen could cause.
    EXPECT_EQ(FirstOverlapInStack({"AbilityPage/Heading", "AbilityPage/List"}), "");
    // The look's name is part of the picture's name, so the runs do not overwrite one another.
    screen.Screenshot("weapon-detail-abilities-" + std::string(GetParam().name));
}

// Runs the test once for each look in the table, and LookTestName gives each run its name.
INSTANTIATE_TEST_SUITE_P(, WeaponAbilitiesLookTest, testing::ValuesIn(EVERY_LOOK), LookTestName);

} // namespace
} // namespace Velk
