/*
 * Drives the crafting screen against a test server, from the recipe tabs and the product preview
 * to the confirmation, the request and the state afterwards. Most tests open the screen with the
 * fixture's three recipes, act through its view model or by tapping objects found by path, let
 * network and screens settle, and then read the view model, the scene objects or the requests that
 * the server got. Others call the static rules directly: which weapon is consumed, what the alert
 * says, what counts as held and how recipes sort. Records live in the shared database, so masters
 * that a test adds are stored before the code that reads them runs.
 */
#include "outgame/crafting/ItemRecipeMenuScene.h"

#include "app/dialogs/CommonDialogScene.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "net/endpoints/items/ItemRecipeApis.h"
#include "outgame/crafting/ItemRecipeCreateConfirmDialogScene.h"
#include "outgame/crafting/ItemRecipeItemDetailScene.h"
#include "outgame/crafting/SelectableItemRecipeItem.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

using namespace Testing;
using TabCategory = ItemRecipeSelectViewModel::TabCategory;
using AlertType = ItemRecipeMenuScene::AlertType;

// The same path serves to count the creations that were sent and to make the server answer one
// badly.
constexpr const char* CREATE = "/api/item-recipe/create";

/// A veteran who owns the sample recipes: a sword's that consumes a plain water spear (held by a party), three of
/// the twelve river stones and 1,000 coins; a spear's that wants 20 stones; a brooch's that consumes a thorn charm,
/// two stones, 100 experience and 500 coins. The masters are those of the sample data.
struct ItemRecipeMenuSceneTest : testing::Test {
    // The server's start state is set before the sign-in, so that the player who signs in is the
    // veteran. The id that comes back is kept because the tests build record keys from it. In the
    // recipes' entries type 1 is a weapon, 2 an accessory, 3 experience, 4 money and 10 a
    // material, and the id is that of the kind's master.
    ItemRecipeMenuSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        StartAssets();
        userId = SignInNewPlayer();
        Store<WeaponModel>(
            R"({"WeaponId": 101, "Name": "Plain Fire Spear", "Rarity": 1, "WeaponType": 3, "Use": 3, "ModelId": 3})");
        Store<WeaponModel>(
            R"({"WeaponId": 108, "Name": "Famed Wind Sword", "Rarity": 4, "WeaponType": 1, "ModelId": 1})");
        Store<WeaponModel>(
            R"({"WeaponId": 113, "Name": "Plain Water Spear", "Rarity": 1, "WeaponType": 3, "Use": 3, "ModelId": 3})");
        Store<WeaponModel>(
            R"({"WeaponId": 116, "Name": "Famed Water Spear", "Rarity": 4, "WeaponType": 3, "ModelId": 3})");
        Store<AccessoryModel>(R"({"AccessoryId": 1, "Name": "Thorn Charm", "Rarity": 1})");
        Store<AccessoryModel>(R"({"AccessoryId": 3, "Name": "Reed Brooch", "Rarity": 3})");
        Store<MaterialModel>(R"({"MaterialId": 1, "Name": "River Stone", "Rarity": 1})");
        // Every entry of this recipe is covered: 3 stones are wanted of the 12 held. That makes it
        // the recipe for tests that need a creation to go through with equipment at stake.
        Store<ItemRecipeModel>(R"({"ItemRecipeId": 1, "Rarity": 4, "Item": {"Type": 1, "Id": 108, "Count": 1},
            "SourceItems": [{"Type": 1, "Id": 113, "Count": 1}, {"Type": 10, "Id": 1, "Count": 3},
                            {"Type": 4, "Id": 0, "Count": 1000}]})");
        // Its 20 stones against the 12 held make this the recipe that cannot be made, whatever
        // else the player owns.
        Store<ItemRecipeModel>(R"({"ItemRecipeId": 2, "Rarity": 4, "Item": {"Type": 1, "Id": 116, "Count": 1},
            "SourceItems": [{"Type": 1, "Id": 101, "Count": 1}, {"Type": 10, "Id": 1, "Count": 20},
                            {"Type": 4, "Id": 0, "Count": 2000}]})");
        // This recipe has both experience and money among its entries, which the screen treats
        // differently: the material list counts the experience but not the money, and the pop-up
        // of sources leaves out both.
        Store<ItemRecipeModel>(R"({"ItemRecipeId": 3, "Rarity": 3, "Item": {"Type": 2, "Id": 3, "Count": 1},
            "SourceItems": [{"Type": 2, "Id": 1, "Count": 1}, {"Type": 10, "Id": 1, "Count": 2},
                            {"Type": 3, "Id": 0, "Count": 100}, {"Type": 4, "Id": 0, "Count": 500}]})");
    }

    // The network is settled before the screens, because the list of owned recipes comes from the
    // server and the screen has nothing to select until it is there. The handle can be empty, so
    // callers assert it before use.
    Handle<ItemRecipeMenuScene> Open() {
        const auto crafting = PushScreen<ItemRecipeMenuScene>(Value(ItemRecipeMenuScene::Parameter::All()));
        SettleNetwork();
        SettleScreens();
        return crafting;
    }
    /// Asks to make the brooch, whose charm is neither equipped nor a favourite: the confirmation opens at once.
    static Handle<ItemRecipeCreateConfirmDialogScene> AskToMakeTheBrooch(const ItemRecipeMenuScene& crafting) {
        // The brooch's recipe is the only one on the accessory tab, so choosing the tab selects
        // it, and ClickCreate acts on the current selection.
        crafting.ViewModel()->OnClickTab(static_cast<int32_t>(TabCategory::Accessory));
        crafting.ViewModel()->ClickCreate();
        SettleScreens();
        // If another screen, such as the alert, were on top, the cast would give an empty handle,
        // which callers assert against.
        return TopScreen().As<ItemRecipeCreateConfirmDialogScene>();
    }
    /// Opens the pop-up of the selected recipe's materials.
    static Handle<ItemRecipeItemDetailScene> OpenTheMaterials(const ItemRecipeMenuScene& crafting) {
        // The quests of each material are asked from the server, so the pop-up is only complete
        // once the network has settled.
        crafting.ViewModel()->ClickSourceItemList();
        SettleNetwork();
        SettleScreens();
        return TopScreen().As<ItemRecipeItemDetailScene>();
    }
    // Gives 0 both when nothing is selected and when the selection is an empty one without a
    // recipe; the sample ids start at 1, so 0 cannot be mistaken for one of them.
    static int64_t SelectedId(const ItemRecipeMenuScene& crafting) {
        const auto& selection = crafting.ViewModel()->CurrentSelection();
        return selection && selection->Model ? selection->Model->ItemRecipeId : 0;
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the picture
    // target and the id.
    TestServer server;
    OffScreen screen;
    std::string userId;
};

TEST_F(ItemRecipeMenuSceneTest, TabsListTheirRecipesAndTellWhatCanBeMadeNow) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    const ItemRecipeSelectViewModel& recipes = *crafting->ViewModel();
    EXPECT_FALSE(recipes.IsTabActive(TabCategory::Bow)) << "no factory shows the bows";
    EXPECT_TRUE(recipes.IsTabActive(TabCategory::Accessory));
    EXPECT_EQ(SelectedId(*crafting), 1);
    EXPECT_TRUE(recipes.CanCreate());
    // The sword's recipe has three entries, and leaving out the coins gives 2; their amount is
    // read separately.
    EXPECT_EQ(recipes.RequireItemCount(), 2) << "money is no material";
    EXPECT_EQ(recipes.RequireMoneyCount(), 1000);
    EXPECT_TRUE(recipes.ModelActive());
    screen.Screenshot("crafting");

    crafting->ViewModel()->OnClickTab(static_cast<int32_t>(TabCategory::Spear));
    SettleScreens();
    EXPECT_EQ(SelectedId(*crafting), 2);
    EXPECT_FALSE(recipes.CanCreate()) << "20 stones of 12";
    // The items keep the order of the recipe's entries, with the money left out: index 0 is the
    // spear and index 1 the stones.
    ASSERT_EQ(recipes.RequireItems().Count(), 2);
    EXPECT_FALSE(recipes.RequireItems()[0]->IsShortage());
    EXPECT_TRUE(recipes.RequireItems()[1]->IsShortage());

    crafting->ViewModel()->OnClickTab(static_cast<int32_t>(TabCategory::Accessory));
    SettleScreens();
    EXPECT_EQ(SelectedId(*crafting), 3);
    EXPECT_TRUE(recipes.ImageActive());
    EXPECT_FALSE(recipes.ModelActive());
    // Four entries less the money give 3, so the experience is still among them.
    EXPECT_EQ(recipes.RequireItemCount(), 3) << "experience is listed as a material";

    // None of the sample recipes makes an axe, so this tab covers the empty list: the selection of
    // the tab before must not linger.
    crafting->ViewModel()->OnClickTab(static_cast<int32_t>(TabCategory::Axe));
    SettleScreens();
    EXPECT_EQ(recipes.RecipeCount(), 0);
    EXPECT_FALSE(recipes.CanCreate());
    EXPECT_FALSE(recipes.LabelActive()) << "an empty tab shows the empty selection";
}

// A recipe's thumbnail shows what it makes, not the gift of an item without a picture; a material's row reads its held
// count and then the count needed, on one line.
TEST_F(ItemRecipeMenuSceneTest, RecipesShowTheirProductAndMaterialsReadHeldOverNeeded) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    const auto product = FindUI("Thumbnail(Clone)/Overlap/Icon");
    ASSERT_TRUE(product) << "the recipe's thumbnail composes its product";
    const auto picture = product->GetComponent<RawImage>();
    // The icon's texture is loaded while frames run, so the test waits for it and does not read it
    // at once.
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(picture->GetTexture()); })) << "the sword's icon arrived";
    EXPECT_FALSE(FindUI("Thumbnail(Clone)/Icon")) << "the gift stays hidden under a composed icon";

    const auto rows = FindAllUI("Materials/List/Material(Clone)");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextOfUI("Heading/Count"), "(2)") << "the heading counts the materials";
    // The rows follow the recipe's entries, so the spear is row 0 and the stones are row 1.
    const auto stones = rows[1];
    const auto held = stones->Find("Thumbnail/Count/Text");
    const auto needed = stones->Find("Required");
    ASSERT_TRUE(held && needed);
    EXPECT_EQ(held->GetComponent<Text>()->GetText(), "12");
    EXPECT_EQ(needed->GetComponent<Text>()->GetText(), "/ 3");
    // The points compared are the middle of the held count's right edge and the middle of the
    // needed count's left edge. They may lie 12 pixels apart across and 4 up or down, which leaves
    // room for spacing but not for a second line.
    const Vector2 heldRight = ScreenPointOf(held, {1, 0.5f});
    const Vector2 neededLeft = ScreenPointOf(needed, {0, 0.5f});
    EXPECT_NEAR(neededLeft.x, heldRight.x, 12) << "the count needed follows the held count";
    EXPECT_NEAR(neededLeft.y, heldRight.y, 4) << "on the same line";

    // The colour of a sufficient count is taken from the screen, from 12 held of 3 needed, so the
    // test does not depend on the theme's actual colour.
    const Color enough = held->GetComponent<Text>()->GetColor();
    crafting->ViewModel()->OnClickTab(static_cast<int32_t>(TabCategory::Spear));
    SettleScreens();
    // The rows are looked up again after the change of tab, so the test does not rely on the list
    // reusing the old ones.
    const auto spearRows = FindAllUI("Materials/List/Material(Clone)");
    ASSERT_EQ(spearRows.size(), 2u);
    const auto shortHeld = spearRows[1]->Find("Thumbnail/Count/Text");
    ASSERT_TRUE(shortHeld);
    EXPECT_EQ(shortHeld->GetComponent<Text>()->GetText(), "12");
    EXPECT_NE(shortHeld->GetComponent<Text>()->GetColor(), enough) << "12 of 20 reads in the warning colour";
    // One spear is needed and held, so its row must keep the colour of a sufficient count while
    // the row beside it warns.
    const auto heldSpear = spearRows[0]->Find("Thumbnail/Count/Text");
    ASSERT_TRUE(heldSpear);
    EXPECT_EQ(heldSpear->GetComponent<Text>()->GetColor(), enough);
}

// Under the product's name its weapon type and stars show, as its status label has them.
TEST_F(ItemRecipeMenuSceneTest, TheProductsNameCarriesItsWeaponTypeAndStars) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    EXPECT_TRUE(FindUI("Name/Marks/Role")) << "the sword's weapon type";
    EXPECT_TRUE(FindUI("Name/Marks/Stars/S1")) << "its stars";
    EXPECT_FALSE(FindUI("Name/Marks/Level")) << "a product has no level";
    screen.Screenshot("crafting-product-marks");
}

// The button on a recipe's thumbnail asks for its product's detail, whichever recipe is chosen.
TEST_F(ItemRecipeMenuSceneTest, TheThumbnailsButtonOpensItsProductsDetail) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    // Stays null if the button reaches no handler, which the final comparison then tells apart
    // from the recipe expected.
    Ptr<ItemRecipeModel> asked;
    crafting->ViewModel()->OnClickDetail.Add([&](const Ptr<ItemRecipeModel>& recipe) { asked = recipe; });
    const auto infos = FindAllUI("Thumbnail(Clone)/Info");
    const auto shown = crafting->ViewModel()->GetCurrentVisibleRecipes();
    // The last button is matched with the last recipe, which only holds when both lists are
    // equally long; the check for an empty list keeps the calls to back() defined.
    ASSERT_EQ(infos.size(), shown.size());
    ASSERT_FALSE(infos.empty());
    Tap(infos.back());
    SettleScreens();
    EXPECT_EQ(asked, shown.back()) << "the detail of that thumbnail's recipe";
}

// A weapon's preview shows its model while its renderer's view model shows the image.
TEST_F(ItemRecipeMenuSceneTest, TheWeaponsModelShowsWhileItsImageIsEnabled) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    const Handle<SceneObject> view = FindUI("Renderer/View");
    ASSERT_TRUE(view) << "the sword's preview is a model";
    // The switch belongs to the view model that is bound to the preview's object, so the test
    // fetches it from the binder there and not from the crafting screen's view model.
    const auto renderer = view->GetComponent<ContextBinder>()->BoundContext().As<UIModelRendererViewModel>();
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(FindUI("Renderer/View/Model"));
    renderer->EnableImage(false);
    SettleScreens();
    EXPECT_FALSE(FindUI("Renderer/View/Model"));
    renderer->EnableImage(true);
    SettleScreens();
    EXPECT_TRUE(FindUI("Renderer/View/Model"));
}

// Three clicks give the pages 1, 2 and 0, so the preview has three pages and the click after the
// last leads back to the first.
TEST_F(ItemRecipeMenuSceneTest, PagesOfThePreviewGoRound) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    for (const int page : {1, 2, 0}) {
        crafting->ViewModel()->OnClickChangeView();
        EXPECT_EQ(crafting->ViewModel()->PreviewIndex(), page);
    }
}

// The preview's last page lists the product's abilities by name; tapping one opens its detail.
TEST_F(ItemRecipeMenuSceneTest, AProductsAbilityOpensItsDetail) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 71, "Name": "Gale Edge", "Rarity": 3})");
    // The sword's master is stored again under its id, now with the ability, and before the screen
    // opens, so the preview is built with the ability in place.
    Store<WeaponModel>(R"({"WeaponId": 108, "Name": "Famed Wind Sword", "Rarity": 4, "WeaponType": 1, "ModelId": 1,
                          "PassiveSkillIds": [71]})");
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    // Two clicks lead from page 0 to page 2, the one with the abilities.
    crafting->ViewModel()->OnClickChangeView();
    crafting->ViewModel()->OnClickChangeView();
    SettleScreens();
    const auto abilities = FindAllUI("Abilities/Ability(Clone)");
    ASSERT_EQ(abilities.size(), 1u);
    EXPECT_EQ(abilities[0]->Find("Label")->GetComponent<Text>()->GetText(), "Gale Edge");
    // The name is drawn in light ink where the first row lies on the preview's dark panel (rows counted from the
    // bottom of the picture).
    const Bitmap shot = screen.Screenshot("crafting-product-abilities");
    // Counts the light pixels in a fixed area: x from 490 to 699 and y from 458 to 494, which is
    // 210 by 37, or 7,770 pixels. Blue has a slightly lower limit than red and green, so warm
    // white counts too. The area belongs to the present layout of a picture 720 high and must move
    // along with the panel.
    int inked = 0;
    for (int y = 720 - 262; y < 720 - 225; ++y)
        for (int x = 490; x < 700; ++x)
            if (const Color32 pixel = shot.At(x, y); pixel.r > 180 && pixel.g > 180 && pixel.b > 160)
                ++inked;
    // A little over one pixel in a hundred is enough: the label's text was checked above, and this
    // only shows that it is really drawn.
    EXPECT_GT(inked, 100) << "the ability's name shows";
    Tap(abilities[0]->Find("Tap"));
    SettleScreens();
    const auto detail = TopScreen().As<PassiveSkillDetailPopScene>();
    ASSERT_TRUE(detail);
}

// Choosing a recipe starts the glow over its materials again from the top.
TEST_F(ItemRecipeMenuSceneTest, ChoosingARecipeStartsTheMaterialsGlowAgain) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    const Handle<SceneObject> sheen = FindUI("Materials/Sheen");
    ASSERT_TRUE(sheen);
    // Reads the alpha anew on each call, since the glow changes it from frame to frame.
    const auto alpha = [&] { return sheen->GetComponent<CanvasGroup>()->Alpha(); };
    float brightest = 0;
    // The wait ends on the first frame above 0.15, so the glow has only just passed that level
    // when the next step begins, and the time that follows is counted from there.
    ASSERT_TRUE(RunUntil(
        [&] {
            brightest = std::max(brightest, alpha());
            return brightest > 0.15f;
        },
        2))
        << "the glow rises";
    // After another 0.8 seconds the glow must be below 0.1. The next recipe is therefore chosen in
    // the dark part of the loop, and light seen afterwards comes from a new rise and is not left
    // over from the old one.
    RunSeconds(0.8);
    const float faded = alpha();
    EXPECT_LT(faded, 0.1f) << "and falls again";
    crafting->ViewModel()->OnClickTab(static_cast<int32_t>(TabCategory::Spear));
    // The glow has to be above 0.15 again 0.55 seconds after the choice, so a change to its timing
    // has to keep the rise within that time.
    RunSeconds(0.55);
    EXPECT_GT(alpha(), 0.15f) << "the new recipe's materials glow from the start";
}

// The materials' glow loops on while the screen rests, without allocating from frame to frame.
TEST_F(ItemRecipeMenuSceneTest, TheRestingScreenWithItsGlowAllocatesNothingFromFrameToFrame) {
    // Without the counter the two readings would be equal whatever the screen did, so the test is
    // skipped and does not pass for nothing.
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    // Three seconds let the work of opening, which may allocate, come to an end before the count
    // is taken.
    RunSeconds(3);
    const std::size_t before = AllocationCount();
    // The counts are compared for equality, so a single allocation in any of the 150 frames fails
    // the test.
    RunFrames(150);
    EXPECT_EQ(AllocationCount(), before);
}

// Follows a creation through all its stages. The spear that the recipe consumes is held by a
// party, so an alert comes before the confirmation, and the request goes out only after both are
// accepted.
TEST_F(ItemRecipeMenuSceneTest, ACreationWarnsOfTheEquippedSpearAsksAndSendsWhatItConsumes) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    crafting->ViewModel()->ClickCreate();
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<CommonDialogScene>()) << "the alert comes first";
    EXPECT_TRUE(FindUIText("Plain Water Spear, which is equipped, will be used as material."))
        << "the alert names what it consumes";
    // The alert is answered with a tap on its button, found by its path, since the test has no
    // view model of that dialog at hand.
    Tap(FindUI("CommonDialog(Clone)/Frame/Buttons/Submit"));
    SettleScreens();
    const auto confirm = TopScreen().As<ItemRecipeCreateConfirmDialogScene>();
    ASSERT_TRUE(confirm && confirm->ViewModel());
    EXPECT_EQ(confirm->ViewModel()->RequireItems().Count(), 2);
    EXPECT_EQ(confirm->ViewModel()->RequireMoney(), 1000);
    EXPECT_TRUE(server.Requests(CREATE).empty()) << "nothing is sent before OK";
    confirm->ViewModel()->ClickOk();
    SettleNetwork();
    SettleScreens();
    ASSERT_EQ(server.Requests(CREATE).size(), 1u);
    // Waits in real time for the screen to stop being busy, as the direction that follows the
    // answer has to end first.
    EXPECT_TRUE(RunUntilInRealTime([&] { return !crafting->IsBusy(); })) << "the direction ends";
    // The veteran's records have keys made of the user's id and a suffix; this one is the water
    // spear in the party.
    const Ptr<UserWeaponModel> spear = Database::I().UserWeapons().FindByKey(WireString(userId + "-weapon16"));
    ASSERT_TRUE(spear);
    // A consumed weapon stays in the database marked as deleted, so code that counts or lists
    // weapons has to look at the status and not just at whether the record exists.
    EXPECT_EQ(spear->Status, EquipmentStatus::Deleted) << "the equipped spear was the one consumed";
}

TEST_F(ItemRecipeMenuSceneTest, ACancelledConfirmationSendsNothing) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    const auto confirm = AskToMakeTheBrooch(*crafting);
    ASSERT_TRUE(confirm) << "the charm is neither equipped nor a favourite: no alert";
    confirm->ViewModel()->ClickCancel();
    // The network is given time to settle before the requests are counted, so a creation sent by
    // mistake would have arrived by then.
    SettleNetwork();
    SettleScreens();
    EXPECT_TRUE(server.Requests(CREATE).empty());
    EXPECT_EQ(TopScreen().As<ItemRecipeMenuScene>(), crafting);
}

TEST_F(ItemRecipeMenuSceneTest, ARefusedCreationLeavesEscapeToThePlayer) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    const auto confirm = AskToMakeTheBrooch(*crafting);
    ASSERT_TRUE(confirm);
    // The fault is set only once the confirmation is open, so everything before it is answered
    // normally and the refusal meets the creation alone.
    server->Misbehave(CREATE, Fault::Error(DevServer::ErrorType::Notification, "Not now (SAMPLE)"));
    confirm->ViewModel()->ClickOk();
    EXPECT_TRUE(RunUntilInRealTime([] { return bool(FindUIText("Not now (SAMPLE)")); }));
    Tap(FindUI("Buttons/Submit"));
    SettleNetwork();
    SettleScreens();
    // A refused creation must release the screen just as a finished one does; a busy flag left set
    // would show here.
    EXPECT_FALSE(crafting->IsBusy());
    EXPECT_TRUE(crafting->IsEnableEscape());
}

// A recipe list whose answer leaves out its lists shows no recipe; a creation whose answer names no new item is no
// creation: the network's dialog offers to send it again over the menu, and the retry is answered.
TEST_F(ItemRecipeMenuSceneTest, AListWithoutItsListsReadsAsEmptyAndACreationWithoutItsItemIsSentAgain) {
    // The last argument limits the fault to one answer, so the second opening further down gets
    // the real list.
    server->Misbehave("/api/item-recipe/list", Fault::Replace(Answer::FromJson("{}")), 1);
    {
        // The first screen lives in a block of its own, so its handle is gone before the test
        // opens the screen again.
        const auto crafting = Open();
        ASSERT_TRUE(crafting && crafting->ViewModel());
        EXPECT_EQ(SelectedId(*crafting), 0) << "no recipe is owned";
        EXPECT_FALSE(crafting->ViewModel()->CanCreate());
        // Even with no recipe to select, the escape key must still lead out of the screen.
        PressKey(Engine::Key::Escape);
        SettleScreens();
        EXPECT_NE(TopScreen(), crafting);
    }
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    const auto confirm = AskToMakeTheBrooch(*crafting);
    ASSERT_TRUE(confirm);
    // Again a single fault: the first creation gets an empty answer, and the one sent from the
    // dialog is answered properly.
    server->Misbehave(CREATE, Fault::Replace(Answer::FromJson("{}")), 1);
    // The error that the unreadable answer logs is announced before the click that brings it
    // about.
    Testing::ExpectError("could not be read");
    confirm->ViewModel()->ClickOk();
    ASSERT_TRUE(RunUntilInRealTime([] { return bool(FindUI("Alert(Clone)/Dialog/Frame/Buttons/Submit")); }));
    EXPECT_EQ(TopScreen().As<ItemRecipeMenuScene>(), crafting) << "no detail opens";
    Tap(FindUI("Alert(Clone)/Dialog/Frame/Buttons/Submit"));
    // Two requests in all: the one whose answer could not be read and the one that the dialog's
    // button sent.
    EXPECT_TRUE(RunUntilInRealTime([&] { return server.RequestsTo(CREATE).size() == 2; })) << "sent again";
}

// The choice prefers a weapon that is neither in a party nor a favourite, then one in a party,
// then a favourite, and among equals the one stored first. The alert describes the weapon chosen
// and not the others that could have been.
TEST_F(ItemRecipeMenuSceneTest, TheConsumedWeaponIsTheFirstFreeOneElseTheLightest) {
    struct Case {
        const char* what;
        std::vector<std::pair<bool, bool>> spears; // assigned, favourite
        std::size_t chosen;
        AlertType alert;
    };
    // In the first case the three weapons are a favourite, one in a party and a free one, so index
    // 2 is chosen and no alert is due. Without the free one, in the second case, the party's
    // weapon at index 1 goes and the alert speaks of the party.
    const Case cases[] = {
        {"a free one goes first", {{false, true}, {true, false}, {false, false}}, 2, AlertType::None},
        {"in a party weighs less than a favourite", {{false, true}, {true, false}}, 1, AlertType::IsAssigned},
        {"a favourite alone", {{false, true}}, 0, AlertType::IsFavorite},
        {"both on the one", {{true, true}}, 0, AlertType::IsAssignedAndFavorite},
        {"the earliest of equals", {{true, false}, {true, false}}, 0, AlertType::IsAssigned},
    };
    // The weapon entry asks for 3 on purpose: the result must still name a single record with a
    // count of 1, while the money entry keeps its count of 10.
    const auto recipe = Record<ItemRecipeModel>(R"({"ItemRecipeId": 9, "Item": {"Type": 1, "Id": 108, "Count": 1},
        "SourceItems": [{"Type": 1, "Id": 200, "Count": 3}, {"Type": 4, "Id": 0, "Count": 10}]})");
    Store<WeaponModel>(R"({"WeaponId": 200, "Name": "Iron Blank", "Rarity": 1, "WeaponType": 1, "Use": 3})");
    // The number runs on through all the cases, giving blank1 to blank3 in the first and blank4
    // and blank5 in the second, so no case overwrites a record of an earlier one.
    int serial = 0;
    for (const Case& test : cases) {
        std::vector<std::string> ids;
        std::vector<Ptr<UserPartyUnitModel>> units;
        for (const auto& [assigned, favorite] : test.spears) {
            const std::string id = "blank" + std::to_string(++serial);
            ids.push_back(id);
            // The doubled braces are Format's way of writing a single brace, and only {0}, {1} and
            // {2} are filled in. The last takes the word true or false without quotes, so that it
            // reads as a JSON boolean.
            Store<UserWeaponModel>(Format(R"({{"UserId": "{0}", "UserWeaponId": "{1}", "WeaponId": 200,
                "IsFavorite": {2}}})",
                                          userId, id, favorite ? "true" : "false"));
            // Being in a party is not a flag on the weapon: it follows from a party unit that
            // names the weapon's id. Such units are made only for the assigned ones and are handed
            // to the check directly.
            if (assigned)
                units.push_back(Record<UserPartyUnitModel>(
                    Format(R"({{"UserId": "{0}", "UserPartyUnitId": "u{1}", "UserWeaponId": "{1}"}})", userId, id)));
        }
        // The weapons themselves are not passed in; the check finds them among the stored records
        // of the kind that the recipe names.
        const auto consumption = ItemRecipeMenuScene::CheckRecipeEquipmentItemCondition(*recipe, units);
        ASSERT_EQ(consumption.items.size(), 2u) << test.what;
        EXPECT_EQ(std::string(consumption.items[0]->Id), ids[test.chosen]) << test.what;
        EXPECT_EQ(consumption.items[0]->Count, 1) << test.what << ": one record, whatever the entry's count";
        EXPECT_EQ(consumption.alert, test.alert) << test.what;
        // A name is reported only for a weapon that calls for an alert, so a free one leaves the
        // list empty.
        EXPECT_EQ(consumption.names.size(), test.alert == AlertType::None ? 0u : 1u) << test.what;
        EXPECT_EQ(consumption.items[1]->Type, GeneralItemType::Money);
        EXPECT_EQ(consumption.items[1]->Count, 10);
        EXPECT_GT(consumption.items[1]->CurrentCount, 0) << "the money held";
        // The next case's spears stand alone.
        for (const std::string& id : ids)
            Database::I().UserWeapons().FindByKey(WireString(id))->Status = EquipmentStatus::Deleted;
    }
}

// The message depends on the kind of alert and, for a weapon both equipped and a favourite, on
// whether there is one name or several.
TEST_F(ItemRecipeMenuSceneTest, TheAlertNamesTheItemsJoinedByACommaInItsText) {
    using enum AlertType;
    struct Case {
        AlertType alert;
        std::vector<std::string> names;
        std::string expected;
    };
    // The expected messages are built from the same text table, so these cases check which text is
    // chosen and not how it is worded. Two names are joined by a comma without a space, and no
    // alert gives an empty message even when a name is passed.
    const Case cases[] = {
        {IsAssignedAndFavorite,
         {"A"},
         Format(TextHolder::SystemTxt(TextIdSystem::CreateItemRecipeRemoveAssigned), "A")},
        {IsAssignedAndFavorite,
         {"A", "B"},
         Format(TextHolder::SystemTxt(TextIdSystem::CreateItemRecipeRemoveMultiAssigned), "A,B")},
        {IsFavorite, {"A"}, Format(TextHolder::SystemTxt(TextIdSystem::CreateItemRecipeCheckRemoveFavorites), "A")},
        {IsAssigned, {"A"}, Format(TextHolder::SystemTxt(TextIdSystem::CreateItemRecipeCheckRemoveParty), "A")},
        {None, {"A"}, ""},
    };
    for (const Case& test : cases) {
        const std::string message = ItemRecipeMenuScene::CreateAlertMessage(test.alert, test.names);
        EXPECT_EQ(message, test.expected);
        // Comparing with the table alone would also pass for a text that has no place for the
        // names, so the first name is looked for in the message; with no alert there is none to
        // find.
        if (test.alert != None)
            EXPECT_NE(message.find(test.names.front()), std::string::npos) << message << ": the names are told";
    }
    // One message is spelled out in full, which ties the test to the wording that the player
    // reads.
    EXPECT_EQ(ItemRecipeMenuScene::CreateAlertMessage(IsAssignedAndFavorite, {"A", "B"}),
              "A,B are equipped and will be taken off.");
}

// Kinds the client does not know: a weapon of an unknown type lists on no tab, and a tab number past the six shows
// and selects nothing, while the known recipes keep theirs. (An item of an unknown kind never reaches the screen:
// the registry refuses the answer that holds it.)
TEST_F(ItemRecipeMenuSceneTest, UnknownKindsAndTabsListNothingAndSelectNothing) {
    // Type 9 stands for a weapon type that the client has no tab for, and the recipe below makes
    // this weapon.
    Store<WeaponModel>(R"({"WeaponId": 900, "Name": "Odd Blade", "Rarity": 1, "WeaponType": 9, "ModelId": 1})");
    Store<ItemRecipeModel>(R"({"ItemRecipeId": 7, "Rarity": 1, "Item": {"Type": 1, "Id": 900, "Count": 1},
        "SourceItems": [{"Type": 10, "Id": 1, "Count": 1}]})");
    std::vector<Ptr<UserItemRecipeModel>> owned;
    // Recipes 1 and 3 come from the fixture and have a tab each; recipe 7 is the one that must
    // vanish.
    for (const int id : {1, 3, 7})
        owned.push_back(Record<UserItemRecipeModel>(Format(R"({{"ItemRecipeId": {0}}})", id)));
    const auto recipes = Make<ItemRecipeSelectViewModel>();
    // The unknown tab is also named among the active ones, so the checks below show that being
    // named there does not make it active.
    recipes->Setup(owned, {TabCategory::Sword, TabCategory::Accessory, static_cast<TabCategory>(9)},
                   TabCategory::Sword);
    int listed = 0;
    // Adds up the lists of all the known tabs: one sword and one brooch give 2, and recipe 7 would
    // make it 3 wherever it was put.
    for (int tab = 0; tab < ItemRecipeSelectViewModel::TAB_COUNT; ++tab)
        listed += static_cast<int>(recipes->TabRecipes(static_cast<TabCategory>(tab)).size());
    EXPECT_EQ(listed, 2) << "the sword's and the brooch's";
    EXPECT_TRUE(recipes->TabRecipes(static_cast<TabCategory>(9)).empty());
    EXPECT_FALSE(recipes->IsTabActive(static_cast<TabCategory>(9)));
    ASSERT_TRUE(recipes->CurrentSelection());
    // A sword is selected at this point, so the click must also clear what was chosen before and
    // not merely be ignored.
    recipes->OnClickTab(9);
    EXPECT_FALSE(recipes->CurrentSelection() && recipes->CurrentSelection()->Model) << "a tab past the list";
    // A negative number lies off the other end of the range and must be caught as well, before it
    // is used to look up a tab.
    recipes->OnClickTab(-1);
    EXPECT_FALSE(recipes->CurrentSelection() && recipes->CurrentSelection()->Model);
    // After two clicks on tabs that do not exist, a known one must still select its recipe.
    recipes->OnClickTab(static_cast<int32_t>(TabCategory::Accessory));
    ASSERT_TRUE(recipes->CurrentSelection() && recipes->CurrentSelection()->Model);
    EXPECT_EQ(recipes->CurrentSelection()->Model->ItemRecipeId, 3);
}

// A product that the server sent no preview of opens no detail, and says so once.
TEST_F(ItemRecipeMenuSceneTest, AProductWithoutAPreviewOpensNothing) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    // This recipe is made up here and was never in the server's list, so the screen has no preview
    // for its weapon 999.
    const auto unlisted = Record<ItemRecipeModel>(R"({"ItemRecipeId": 9, "Rarity": 4,
        "Item": {"Type": 1, "Id": 999, "Count": 1}, "SourceItems": []})");
    // The warning is announced before the event is raised, and it names the recipe by its id.
    ExpectWarning("The recipe 9 has no preview of its product");
    // The event is raised directly because this recipe has no thumbnail whose button could be
    // tapped.
    crafting->ViewModel()->OnClickDetail(unlisted);
    SettleScreens();
    EXPECT_EQ(TopScreen().As<ItemRecipeMenuScene>(), crafting);
}

// The brooch's materials' pop-up lists the charm and the stones with the quests that give each, the amount held and
// the amount needed; experience and money are never listed. It closes back onto the crafting screen.
TEST_F(ItemRecipeMenuSceneTest, TheMaterialsPopUpListsWhatIsNeitherMoneyNorExperienceWithItsQuests) {
    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    crafting->ViewModel()->OnClickTab(static_cast<int32_t>(TabCategory::Accessory));
    const auto sources = OpenTheMaterials(*crafting);
    ASSERT_TRUE(sources && sources->ViewModel());
    const auto& items = sources->ViewModel()->Items();
    // The brooch's recipe has four entries, and without the experience and the coins two are left,
    // in the order of the recipe.
    ASSERT_EQ(items.Count(), 2) << "experience and money are not materials to look for";
    EXPECT_EQ(items[0]->Name(), "Thorn Charm");
    EXPECT_EQ(items[0]->RequireAmount(), 1);
    EXPECT_EQ(items[1]->Name(), "River Stone");
    // The amount held, 12, is kept apart from the 2 that the recipe needs, so a row can show both.
    EXPECT_EQ(items[1]->Possession(), 12);
    EXPECT_EQ(items[1]->RequireAmount(), 2);
    EXPECT_EQ(items[1]->Quests().Count(), 1);
    screen.Screenshot("crafting-sources");
    sources->ViewModel()->ClickClose();
    SettleScreens();
    EXPECT_EQ(TopScreen().As<ItemRecipeMenuScene>(), crafting);
}

// A quest list without its quests lists the material with none; an answer without its summaries lists nothing.
TEST_F(ItemRecipeMenuSceneTest, AQuestListWithoutItsArraysReadsAsEmpty) {
    // The first summary lacks its list of quests and the second is for money, so a single answer
    // covers both the missing array and the entry that must be left out.
    const auto answer = Record<ItemRecipeQuestListResponse>(R"({"Summaries": [
        {"SourceItem": {"Type": 10, "Id": 1, "Count": 3}}, {"SourceItem": {"Type": 4, "Id": 0, "Count": 500}}]})");
    const auto list = Make<RecipeSourceItemListDialogViewModel>();
    list->Setup({answer->Summaries.begin(), answer->Summaries.end()});
    // The view model is given both summaries and drops the money itself, so callers need not
    // filter the server's answer.
    ASSERT_EQ(list->Items().Count(), 1);
    EXPECT_EQ(list->Items()[0]->Quests().Count(), 0);
    EXPECT_EQ(list->Items()[0]->RequireAmount(), 3);

    const auto crafting = Open();
    ASSERT_TRUE(crafting && crafting->ViewModel());
    // The fault is set once the screen is open and holds for one answer, so it meets the request
    // that opening the pop-up sends.
    server->Misbehave("/api/item-recipe/quest-list", Fault::Replace(Answer::FromJson("{}")), 1);
    const auto sources = OpenTheMaterials(*crafting);
    ASSERT_TRUE(sources && sources->ViewModel());
    EXPECT_EQ(sources->ViewModel()->Items().Count(), 0);
}

// A recipe can be made when every entry, money included, is held at least at its count: equipment counts the player's
// own active records, currencies and stacks their amounts, and a kind that is not counted is never enough. Craftable
// recipes sort first, then by id.
TEST_F(ItemRecipeMenuSceneTest, ARecipeCanBeMadeWhenEveryEntryIsHeldAtItsCount) {
    // Amounts are read through the function that the recipes are judged by, so the cases below
    // stand exactly on the limit whatever the veteran starts with.
    const auto held = [](int type, int64_t id) {
        return SelectableItemRecipeItem::PossessionOf(
            *Record<GeneralItemModel>(Format(R"({{"Type": {0}, "Id": {1}}})", type, id)));
    };
    const int64_t money = held(4, 0);
    const int64_t experience = held(3, 0);
    // With nothing held, the cases for exactly the amount held would ask for 0 and show nothing,
    // so both amounts must be positive first.
    ASSERT_GT(money, 0);
    ASSERT_GT(experience, 0);
    Store<WeaponModel>(R"({"WeaponId": 300, "Name": "Lent Blade", "Rarity": 1, "WeaponType": 1, "Use": 3})");
    // Neither of the blades stored here counts for the player: the first belongs to another user,
    // and the second is the player's own but marked as deleted.
    Store<UserWeaponModel>(R"({"UserId": "friend", "UserWeaponId": "lent", "WeaponId": 300})");
    Store<UserWeaponModel>(
        Format(R"({{"UserId": "{0}", "UserWeaponId": "gone", "WeaponId": 300, "Status": 1}})", userId));
    struct Case {
        const char* what;
        int type;
        int64_t id;
        int64_t count;
        bool craftable;
    };
    // The amounts are tried at the limit and one past it: 12 stones can be paid and 13 cannot. The
    // last case asks for 0 of a kind that is not counted and still fails, so a plain comparison of
    // held with needed would not be enough for it.
    const Case cases[] = {
        {"exactly the money held", 4, 0, money, true},
        {"a coin more than held", 4, 0, money + 1, false},
        {"exactly the experience held", 3, 0, experience, true},
        {"more experience than held", 3, 0, experience + 1, false},
        {"all twelve stones", 10, 1, 12, true},
        {"a thirteenth stone", 10, 1, 13, false},
        {"the spear the player holds", 1, 113, 1, true},
        {"a blade only a friend and a deleted record hold", 1, 300, 1, false},
        {"a kind whose holding is not counted", 13, 1, 0, false},
    };
    // Each recipe also asks for one stone, which the player can pay, so the outcome rests on the
    // second entry, and a failure there must outweigh the entry that is met.
    for (const Case& test : cases) {
        const auto recipe =
            Record<ItemRecipeModel>(Format(R"({{"ItemRecipeId": 50, "Item": {{"Type": 1, "Id": 108, "Count": 1}},
                       "SourceItems": [{{"Type": 10, "Id": 1, "Count": 1}}, {{"Type": {0}, "Id": {1}, "Count": {2}}}]}})",
                                           test.type, test.id, test.count));
        EXPECT_EQ(SelectableItemRecipeItem::HasEnoughCostFor(*recipe), test.craftable) << test.what;
    }

    // The cost is worked out before the entry is returned, because the sort compares priorities
    // that depend on whether the recipe can be made.
    const auto item = [](int64_t id, int64_t stones) {
        const auto entry = Make<SelectableItemRecipeItem>(Record<ItemRecipeModel>(
            Format(R"({{"ItemRecipeId": {0}, "SourceItems": [{{"Type": 10, "Id": 1, "Count": {1}}}]}})", id, stones)));
        entry->UpdateCostInfo();
        return entry;
    };
    // Recipes 4 and 2 want 20 stones of the 12 held and cannot be made, while 9 and 5 want one and
    // can. The order 4, 9, 2, 5 therefore becomes 5, 9 and then 2, 4, each half by rising id.
    std::vector<Ptr<SelectableItemRecipeItem>> order{item(4, 20), item(9, 1), item(2, 20), item(5, 1)};
    // The comparison must be a strict order, as the standard sorts require: it may not put two
    // entries each before the other.
    std::ranges::stable_sort(
        order, [](const auto& left, const auto& right) { return SelectableItemRecipeItem::Before(*left, *right); });
    std::vector<int64_t> ids;
    for (const auto& entry : order)
        ids.push_back(entry->Model->ItemRecipeId);
    EXPECT_EQ(ids, (std::vector<int64_t>{5, 9, 2, 4}));
    // Recipe 5 is now at the front and recipe 4 at the back, one from each half, so the two checks
    // cover both priorities.
    EXPECT_EQ(order.front()->SortPriority(), SelectableItemRecipeItem::CRAFTABLE_PRIORITY);
    EXPECT_EQ(order.back()->SortPriority(), SelectableItemRecipeItem::UNCRAFTABLE_PRIORITY);
}

} // namespace
} // namespace Velk
