#include "outgame/shops/CharacterShopScene.h"
#include "actors/character/Character.h"
#include "app/scenes/AppGameSceneManager.h"
#include "assets/resources/ResourceManager.h"
#include "data/account/ProgressRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/ShopRecords.h"
#include "engine/core/format/Format.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/session/NetworkManager.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/shops/CharacterShop.h"
#include "outgame/shops/CharacterShopCutScene.h"
#include "outgame/shops/CharacterShopPopups.h"
#include "outgame/shops/CharacterShopViewModels.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "presentation/animation/AnimationSet.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

struct CharacterShopSceneTest : testing::Test {
    CharacterShopSceneTest() {
        StartScreens();
        const std::string userId = SignInNewPlayer();
        // The shop is open to the player, on the client and on the server alike.
        Store<UserFlagModel>(R"({"UserFlagId": "f52", "Type": 52, "Value": true})");
        server.GiveFlags(userId, {UserFlagType::CharacterShop});
        // The master records of the characters that these tests buy, as the boot would load them.
        for (const auto& [id, name] : {std::pair{1002, "Dael"}, std::pair{1003, "Gwen"}}) {
            Store<CharacterModel>(Engine::Format(R"({{"CharacterId": {0}, "Name": "{1}"}})", id, name));
            Store<PlayableCharacterModel>(
                Engine::Format(R"({{"PlayableCharacterId": {0}, "CharacterId": {0}, "Rarity": 3}})", id));
        }
    }

    Handle<CharacterShopScene> Open(std::vector<int32_t> ids = {}) {
        const auto param = Make<CharacterShopScene::Parameter>();
        param->PlayableCharacterIds = std::move(ids);
        const auto screen = PushScreen<CharacterShopScene>(Value(param));
        SettleScreens();
        return screen;
    }

    static std::string SelectedId(const CharacterShopScene& shop) {
        const Ptr<CharacterShopItem>& item = shop.ViewModel()->CurrentList()->CurrentSelectedItem();
        return item ? std::string(item->Model->CharacterShopItemId) : std::string();
    }

    /// Taps the shelf's tab, then the row of the character named so.
    static void ChooseOnShelf(const char* tab, std::string_view name) {
        Tap(FindUI(tab));
        SettleScreens();
        const auto row = FindUIText(name);
        ASSERT_TRUE(row) << name;
        Tap(row->GetSceneObject()->GetTransform()->Parent()->GetSceneObject());
        SettleScreens();
    }

    /// Chooses Gwen's offer for money on the 2-star shelf and taps its purchase button.
    static void AskToBuyGwen() {
        ASSERT_NO_FATAL_FAILURE(ChooseOnShelf("Tabs/Rarity2", "Gwen"));
        Tap(FindUI("Characters/Shelf/Selected/Purchase"));
        SettleScreens();
    }

    /// Both characters of the shelves shown have their models, as the sample ones do.
    static void ModelTheShelvesCharacters() {
        for (const auto& [id, name] : {std::pair{1002, "Dael"}, std::pair{1003, "Gwen"}}) {
            Store<CharacterProfileModel>(
                Engine::Format(R"({{"CharacterProfileId": {0}, "Name": "{1}", "Gender": 2}})", id, name));
            Store<CharacterModel>(Engine::Format(
                R"({{"CharacterId": {0}, "Name": "{1}", "CharacterProfileId": {0}, "ModelId": 1}})", id, name));
            Store<PlayableCharacterModel>(Engine::Format(
                R"({{"PlayableCharacterId": {0}, "CharacterId": {0}, "Rarity": 3, "MountType": 1}})", id));
        }
    }

    /// Whether a text of the layout shows, on a node that is active all the way up.
    static bool Shows(std::string_view text) {
        const auto label = FindUIText(text);
        return label && label->GetSceneObject()->IsActiveInHierarchy();
    }

    TestServer server;
    OffScreen screen;
};

TEST_F(CharacterShopSceneTest, OpensOnTheFreeOfferAndShowsEachShelfInOrderWithItsPrices) {
    const auto shop = Open();
    ASSERT_TRUE(shop && shop->ViewModel());
    EXPECT_EQ(shop->ViewModel()->CurrentTab(), CharacterShopViewModel::FREE_TAB);
    EXPECT_EQ(SelectedId(*shop), "3001");
    EXPECT_TRUE(Shows("Free"));

    Tap(FindUI("Tabs/Package"));
    SettleScreens();
    EXPECT_EQ(shop->ViewModel()->CurrentTab(), CharacterShopViewModel::PACKAGE_TAB);
    EXPECT_TRUE(Shows("Starter Pack: Dael & Emry"));
    EXPECT_TRUE(Shows("$9.99")) << "without the store, the server's price text";
    screen.Screenshot("character-shop-packages");

    Tap(FindUI("Tabs/Rarity4"));
    SettleScreens();
    EXPECT_EQ(shop->ViewModel()->CurrentTab(), 1);
    EXPECT_EQ(SelectedId(*shop), "3001") << "the store offer before those of in-game money";
    EXPECT_TRUE(Shows("3,000"));
    EXPECT_FALSE(Shows("Not enough coins."));
}

// Each row tells how its offer is paid: a free one says so, a store offer is marked paid and one of in-game money
// shows the coin; a character's row gives its rarity, weapon and element, and its picture opens the detail.
TEST_F(CharacterShopSceneTest, TheRowsTellHowEachOfferIsPaidAndThePictureOpensTheDetail) {
    ExpectError("h_000000_og is not in the manifest");
    ExpectError("pm_00_000000_seq_list is not in the manifest");
    const auto shop = Open();
    ASSERT_TRUE(shop && shop->ViewModel());
    EXPECT_TRUE(FindUI("CharacterShopCharacterRow(Clone)/Free")) << "the free shelf's offer";
    EXPECT_TRUE(FindUI("Selected/Purchase/FreeLabel")) << "the button takes it for free";
    EXPECT_EQ(static_cast<bool>(FindUI("Commerce")), shop->ViewModel()->ShouldShowCommerce());
    Tap(FindUI("Tabs/Package"));
    SettleScreens();
    EXPECT_TRUE(FindUI("CharacterShopItemRow(Clone)/Paid")) << "a package sold by the store";
    Tap(FindUI("Tabs/Rarity2"));
    SettleScreens();
    const auto rows = FindAllUI("Content/CharacterShopCharacterRow(Clone)");
    const auto gwen = std::ranges::find_if(rows, [](const Handle<SceneObject>& row) {
        return row->GetTransform()->Find("Label")->GetSceneObject()->GetComponent<Text>()->GetText() == "Gwen";
    });
    ASSERT_NE(gwen, rows.end());
    const auto shows = [&](const char* child) {
        const Handle<Transform> found = (*gwen)->GetTransform()->Find(child);
        return found && found->GetSceneObject()->IsActiveInHierarchy();
    };
    EXPECT_TRUE(shows("Coin")) << "an offer of in-game money";
    EXPECT_FALSE(shows("Paid"));
    EXPECT_EQ((*gwen)->GetTransform()->Find("Marks/Rarity")->GetSceneObject()->GetComponent<Text>()->GetText(), "3");
    screen.Screenshot("character-shop-rows");
    Tap((*gwen)->GetTransform()->Find("Look")->GetSceneObject());
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<PartyDetailPopupSceneCharacter>()) << "the picture opens the character's detail";
}

TEST_F(CharacterShopSceneTest, TappingAnOfferSelectsItAndTellsWhyItCannotBeBought) {
    UserManager::I()->My()->Attribute()->Money = 1000;
    const auto shop = Open();
    using enum CharacterShop::DisableReasonType;
    const struct {
        const char* tab;
        const char* name;
        const char* id;
        CharacterShop::DisableReasonType reason;
    } cases[] = {
        {"Tabs/Rarity3", "Emry", "4001", MoneyShort},
        {"Tabs/Rarity2", "Hale", "5002", None},
        {"Tabs/Rarity4", "Sorel", "3003", Purchased},
    };
    for (const auto& each : cases) {
        ASSERT_NO_FATAL_FAILURE(ChooseOnShelf(each.tab, each.name));
        ASSERT_EQ(SelectedId(*shop), each.id) << each.name;
        const Ptr<CharacterShopItem>& selected = shop->ViewModel()->CurrentList()->CurrentSelectedItem();
        EXPECT_EQ(shop->Shop()->GetDisableReason(*selected).Type, each.reason) << each.name;
        EXPECT_EQ(Shows("Not enough coins."), each.reason == MoneyShort) << each.name;
        if (each.reason == MoneyShort)
            screen.Screenshot("character-shop-money-short");
    }
}

TEST_F(CharacterShopSceneTest, OpensOnTheShelfOfTheGivenCharacters) {
    const struct {
        std::vector<int32_t> ids;
        int tab;
        const char* selected;
    } cases[] = {
        {{3002}, 2, "4002"},
        {{1002, 2002}, 0, "2001"},
        {{9999}, CharacterShopViewModel::FREE_TAB, "3001"},
    };
    for (const auto& each : cases) {
        const auto shop = Open(each.ids);
        ASSERT_TRUE(shop && shop->ViewModel());
        EXPECT_EQ(shop->ViewModel()->CurrentTab(), each.tab) << each.selected;
        EXPECT_EQ(SelectedId(*shop), each.selected);
        if (each.tab == CharacterShopViewModel::PACKAGE_TAB) {
            const auto packages = shop->ViewModel()->CurrentList().Cast<CharacterShopPackageItemListViewModel>();
            ASSERT_TRUE(packages);
            EXPECT_EQ(packages->Name(), std::string(packages->CurrentSelectedItem()->Model->Name))
                << "the selected package is named beside the list";
        }
        shop->Complete();
        SettleScreens();
    }
}

// An offer for money: the confirmation asks, its OK trades on the server, the cut scene shows the character had, and
// back in the shop the offer is bought, below those that are not, and still selected.
TEST_F(CharacterShopSceneTest, ATradeIsConfirmedShownInTheCutSceneAndMarkedBought) {
    const auto shop = Open();
    ASSERT_NO_FATAL_FAILURE(ChooseOnShelf("Tabs/Rarity2", "Gwen"));
    ASSERT_EQ(SelectedId(*shop), "5001");
    Tap(FindUI("Characters/Shelf/Selected/Purchase"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<CharacterShopPurchaseConfirmScene>());
    EXPECT_TRUE(Shows("Buy Gwen?"));
    EXPECT_FALSE(Shows("Purchases cannot be undone.")) << "the store's notes are for store offers";
    EXPECT_TRUE(FindUI("Body/Coin")) << "paid in coins";
    EXPECT_FALSE(FindUI("Body/FreePrice"));
    screen.Screenshot("character-shop-confirm");
    Tap(FindUI("Buttons/Ok"));
    ASSERT_TRUE(RunUntilInRealTime([] { return TopScreen().Is<CharacterShopCutScene>(); }));
    SettleScreens();
    EXPECT_TRUE(Shows("Gwen"));
    screen.Screenshot("character-shop-cut-scene");
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<CharacterShopCutScene>()) << "the back key does not leave the cut scene";

    Tap(FindUI("UICharacterShopResult(Clone)/Tap"));
    SettleScreens();
    ASSERT_EQ(TopScreen(), shop);
    EXPECT_EQ(UserManager::I()->My()->Attribute()->Money, 500);
    const Ptr<CharacterShopItem> bought = shop->ViewModel()->CurrentList()->CurrentSelectedItem();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->Model->CharacterShopItemId, "5001");
    EXPECT_TRUE(bought->IsPurchased());
    EXPECT_EQ(shop->Shop()->Rare2->GetItems().back(), bought);
    EXPECT_FALSE(FindUI("Characters/Shelf/Selected/Purchase")->GetComponent<Button>()->IsInteractable());
}

// Closing the confirmation by its cancel buys nothing.
TEST_F(CharacterShopSceneTest, ACancelledConfirmationBuysNothing) {
    const auto shop = Open();
    ASSERT_NO_FATAL_FAILURE(AskToBuyGwen());
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    RunFrames(30);
    EXPECT_EQ(TopScreen(), shop);
    EXPECT_EQ(UserManager::I()->My()->Attribute()->Money, 1000);
    EXPECT_FALSE(shop->ViewModel()->CurrentList()->CurrentSelectedItem()->IsPurchased());
}

// The free offer had leaves the shop without its free tab, on the packages.
TEST_F(CharacterShopSceneTest, TheFreeOfferHadHidesTheFreeTab) {
    const auto shop = Open();
    ASSERT_EQ(shop->ViewModel()->CurrentTab(), CharacterShopViewModel::FREE_TAB);
    Tap(FindUI("Characters/Shelf/Selected/Purchase"));
    SettleScreens();
    EXPECT_TRUE(Shows("Claim this?"));
    const Ptr<CharacterShopItem> free = shop->Shop()->Free->Selected();
    ASSERT_TRUE(free && FindUI("Body/Price") && FindUI("Body/FreePrice"));
    EXPECT_EQ(TextOfUI("Body/Price"), free->PriceText()) << "a free offer shows its price of nothing, marked free";
    EXPECT_EQ(free->PriceText().substr(0, 2), "0 ");
    const Ptr<CharacterShopItem> package = shop->Shop()->FindContainedPackage(free->Model->PlayableCharacterIds.at(0));
    ASSERT_TRUE(package);
    EXPECT_EQ(TextOfUI("Body/ContainedPackage"), "Also included in " + std::string(package->Model->Name))
        << "the note on the package is in the player's language";
    Tap(FindUI("Buttons/Ok"));
    ASSERT_TRUE(RunUntilInRealTime([] { return TopScreen().Is<CharacterShopCutScene>(); }));
    SettleScreens();
    Tap(FindUI("UICharacterShopResult(Clone)/Tap"));
    SettleScreens();
    EXPECT_EQ(shop->ViewModel()->CurrentTab(), CharacterShopViewModel::PACKAGE_TAB);
    EXPECT_EQ(shop->Shop()->Free->Count(), 0);
    EXPECT_FALSE(Shows("Free"));
    EXPECT_TRUE(shop->Shop()->FindItem(1002)->IsPurchased());
}

// Each tap shows the next character, and the tap after the last closes the cut scene, which tells the screen below.
TEST_F(CharacterShopSceneTest, TheCutSceneShowsEachCharacterInTurnAndClosesAfterTheLast) {
    const auto param = Make<CharacterShopCutScene::Parameter>();
    for (const int id : {1002, 1003, 1002})
        param->Models.push_back(Database::I().PlayableCharacters().FindByKey(id));
    int started = 0;
    int completed = 0;
    param->OnCutSceneStart.Add(param, [&] { ++started; });
    param->OnComplete.Add(param, [&] { ++completed; });
    const auto cutScene = PushScreen<CharacterShopCutScene>(Value(param));
    EXPECT_EQ(started, 1);
    for (const char* name : {"Dael", "Gwen", "Dael"}) {
        ASSERT_TRUE(cutScene);
        EXPECT_EQ(cutScene->ViewModel()->CharacterName(), name);
        EXPECT_TRUE(cutScene->ViewModel()->NameFrameActive());
        EXPECT_EQ(completed, 0);
        Tap(FindUI("UICharacterShopResult(Clone)/Tap"));
        SettleScreens();
    }
    EXPECT_FALSE(cutScene);
    EXPECT_EQ(completed, 1);
}

// The short form starts past the door, out of black rather than white.
TEST_F(CharacterShopSceneTest, TheShortFormStartsPastTheDoorOutOfBlack) {
    const Handle<ResourceManager> assets = StartAssets();
    Store<CharacterProfileModel>(R"({"CharacterProfileId": 1002, "Name": "Dael", "Gender": 2})");
    Store<CharacterModel>(R"({"CharacterId": 1002, "Name": "Dael", "CharacterProfileId": 1002, "ModelId": 1})");
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 1002, "CharacterId": 1002, "Rarity": 4, "MountType": 1})");
    const auto param = Make<CharacterShopCutScene::Parameter>();
    param->Models.push_back(Database::I().PlayableCharacters().FindByKey(1002));
    param->HalfDirection = true;
    // Pushed without settling: the fade is over within half a second of the stage's start.
    const Handle<CharacterShopCutScene> cutScene = AppGameSceneManager::I()->Push<CharacterShopCutScene>(Value(param));
    ASSERT_TRUE(RunUntil([&] { return !cutScene || (cutScene->Stage() && cutScene->Stage()->IsActiveSelf()); }, 20));
    ASSERT_TRUE(cutScene);
    EXPECT_FALSE(cutScene->ViewModel()->DoorEffectActive());
    EXPECT_EQ(cutScene->ViewModel()->WoFadeColor(), Color(0, 0, 0, 1));
    EXPECT_FALSE(FindUI("UICharacterShopResult(Clone)/Door"));
    // The fade the timeline flashes takes the short form's black.
    const Handle<SceneObject> result = FindUI("UICharacterShopResult(Clone)");
    ASSERT_TRUE(result);
    const Handle<SceneObject> fade = result->Find("WhiteOut");
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->GetComponent<Image>()->GetColor(), Color(0, 0, 0, 1));
    // It opens at the fade's peak, so the first frames are black, not white, and the stage comes up out of them.
    const Handle<CanvasGroup> group = fade->GetComponent<CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_GT(group->Alpha(), 0.8f) << "the short form starts where the fade covers the stage";
    const Bitmap opening = screen.Screenshot("character-shop-short-form");
    const Color32 middle = opening.At(opening.width / 2, opening.height / 2);
    EXPECT_LT(std::max({middle.r, middle.g, middle.b}), 60) << "the screen opens black";
    ASSERT_TRUE(RunUntil([&] { return group->Alpha() == 0; }, 2));
    const Bitmap revealed = screen.Screenshot("character-shop-short-form-revealed");
    EXPECT_NE(revealed.pixels, opening.pixels) << "the stage comes up out of the black";
}

// The fault: a character that cannot be set up (its character record is missing) left the cut scene waiting, and
// the shop hung after a paid purchase. It is shown without its name, the others around it as usual, and the cut
// scene completes once after the last.
TEST_F(CharacterShopSceneTest, ACharacterThatCannotBeSetUpIsPassedOverAndTheCutSceneStillCompletes) {
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 4040, "CharacterId": 4040, "Rarity": 4})");
    const auto param = Make<CharacterShopCutScene::Parameter>();
    for (const int id : {1002, 4040, 1003})
        param->Models.push_back(Database::I().PlayableCharacters().FindByKey(id));
    param->Models.push_back(nullptr);
    int started = 0;
    int completed = 0;
    param->OnCutSceneStart.Add(param, [&] { ++started; });
    param->OnComplete.Add(param, [&] { ++completed; });
    const auto cutScene = PushScreen<CharacterShopCutScene>(Value(param));
    ASSERT_TRUE(cutScene) << "the cut scene finished loading";
    EXPECT_EQ(started, 1);
    for (const char* name : {"Dael", "", "Gwen"}) {
        ASSERT_TRUE(cutScene);
        EXPECT_EQ(cutScene->ViewModel()->CharacterName(), name);
        EXPECT_EQ(completed, 0);
        Tap(FindUI("UICharacterShopResult(Clone)/Tap"));
        SettleScreens();
    }
    EXPECT_FALSE(cutScene);
    EXPECT_EQ(completed, 1);
}

// The selected character stands in its model playing its shop motion, with the talk clip of its personality and body,
// and says one of its shop lines, chosen among them; one without lines says nothing.
TEST_F(CharacterShopSceneTest, TheSelectedCharacterPlaysItsShopMotionAndSaysOneOfItsLines) {
    const Handle<ResourceManager> assets = StartAssets();
    for (const auto& [id, voices] : {std::pair{1002, "[7, 8]"}, std::pair{1003, "[]"}}) {
        Store<CharacterModel>(Engine::Format(R"({{"CharacterId": {0}, "Name": "Scout {0}", "ModelId": 1}})", id));
        Store<PlayableCharacterModel>(Engine::Format(
            R"({{"PlayableCharacterId": {0}, "CharacterId": {0}, "Rarity": 3, "CharacterShopVoiceIds": {1}}})", id,
            voices));
    }
    const auto shop = Open();
    const struct {
        int32_t character;
        std::vector<int32_t> voices;
    } cases[] = {{1002, {7, 8}}, {1003, {0}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.character);
        const Ptr<CharacterShopItem> item = shop->Shop()->FindItem(each.character);
        ASSERT_TRUE(item);
        const Ptr<CharacterShop::Collection> shelf = shop->Shop()->FindCollection(*item);
        Tap(FindUI(shelf == shop->Shop()->Rare4   ? "Tabs/Rarity4"
                   : shelf == shop->Shop()->Rare3 ? "Tabs/Rarity3"
                                                  : "Tabs/Rarity2"));
        SettleScreens();
        for (const Ptr<CharacterShop::Selectable>& entry : *shelf)
            if (entry->Model == item)
                shelf->Select(entry);
        const auto list = shop->ViewModel()->CurrentList().Cast<CharacterShopSingleItemListViewModel>();
        ASSERT_TRUE(list);
        const auto shown = list->ModelRenderer()->Target().As<UIModelRendererCharacterAndAdditionalAnimationParam>();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->PlayableCharacter->PlayableCharacterId, each.character);
        EXPECT_EQ(shown->MotionName, CharacterShopSingleItemListViewModel::DummyMotionName);
        EXPECT_EQ(shown->AssetPath.AssetBundleName, AssetPath::Human_Talk_Common::NameData(0, 0, 0).AssetBundleName);
        EXPECT_EQ(std::ranges::count(each.voices, list->Voice()), 1) << list->Voice();
        EXPECT_TRUE(RunUntil([&] { return list->ModelRenderer()->IsLoaded(); }, 10)) << "the model stands";
    }
}

// The detail of a single character pages through the characters of the shelf shown, from the one asked for. Closing
// it on another selects that one's offer; closing it on a character that the shelf does not sell (a 4-star one that
// is not free, seen from the free tab) clears the shelf's selection, while the list keeps its offer for the buttons.
TEST_F(CharacterShopSceneTest, TheDetailPagesThroughTheShelfAndSelectsTheCharacterItClosesOn) {
    for (const int id : {1001, 1004, 1005, 2001, 2002, 2003, 2004, 2005, 3001, 3002, 3003, 3004}) {
        Store<CharacterModel>(Engine::Format(R"({{"CharacterId": {0}, "Name": "Scout {0}"}})", id));
        Store<PlayableCharacterModel>(
            Engine::Format(R"({{"PlayableCharacterId": {0}, "CharacterId": {0}, "Rarity": 3}})", id));
    }
    // These records name no model: the detail shows them without one.
    ExpectError("h_000000_og is not in the manifest");
    ExpectError("pm_00_000000_seq_list is not in the manifest");
    const auto shop = Open();
    const auto characterOf = [](const Ptr<CharacterShopItem>& item) { return item->Model->PlayableCharacterIds[0]; };
    Tap(FindUI("Tabs/Rarity3"));
    SettleScreens();
    const Ptr<CharacterShop::Collection> shelf = shop->Shop()->Rare3;
    ASSERT_GE(shelf->Count(), 3);
    shelf->Select((*shelf)[1]);
    Tap(FindUI("Characters/Shelf/Selected/Detail"));
    SettleScreens();
    auto detail = TopScreen().As<PartyDetailPopupSceneCharacter>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->CurrentIndex(), 1);
    ASSERT_TRUE(detail->Param()->infoList);
    EXPECT_EQ(static_cast<int32_t>(detail->Param()->infoList->size()), shelf->Count())
        << "one page per offer of the shelf";
    detail->Next();
    SettleScreens();
    ASSERT_EQ(detail->CurrentIndex(), 2);
    PressKey(Key::Escape);
    SettleScreens();
    ASSERT_EQ(TopScreen(), shop);
    EXPECT_EQ(shelf->Selected(), (*shelf)[2]->Model) << "the offer of the character it closed on";

    Tap(FindUI("Tabs/Free"));
    SettleScreens();
    const Ptr<CharacterShopItem> free = shop->Shop()->Free->Selected();
    ASSERT_TRUE(free);
    Ptr<CharacterShopItem> other;
    for (const Ptr<CharacterShopItem>& item : shop->Shop()->Rare4->GetItems())
        if (characterOf(item) != characterOf(free))
            other = item;
    ASSERT_TRUE(other);
    AppGameSceneManager::I()->Dispatch(Value(PartyDetailPopupSceneCharacter::Event::LastSelectedCharacter),
                                       Value(Make<UserCharacterInfo>(other->Model->PlayableCharacters().front())));
    EXPECT_FALSE(shop->Shop()->Free->Selected()) << "the free shelf does not sell that character";
    EXPECT_EQ(shop->ViewModel()->CurrentList()->CurrentSelectedItem(), free) << "the buttons keep the free offer";
}

// On its stage: each character stands on the stage's place for it with its arrival and its loop given to the
// timeline, the stage camera shows it in place of the main camera, the name frame waits for the arrival's moment,
// and closing takes the stage away and gives the main camera back.
TEST_F(CharacterShopSceneTest, TheCutScenePlaysOnItsStageAndShowsTheNameAtTheArrivalsMoment) {
    const Handle<ResourceManager> assets = StartAssets();
    Store<CharacterProfileModel>(R"({"CharacterProfileId": 1002, "Name": "Dael", "Gender": 2})");
    Store<CharacterModel>(R"({"CharacterId": 1002, "Name": "Dael", "CharacterProfileId": 1002, "ModelId": 1})");
    Store<PlayableCharacterModel>(
        R"({"PlayableCharacterId": 1002, "CharacterId": 1002, "Rarity": 4, "ElementalType": 1, "MountType": 1})");
    // Gwen's record names no model, so hers cannot be built: she is shown by her name alone.
    ExpectError("h_000000_og is not in the manifest");
    const auto param = Make<CharacterShopCutScene::Parameter>();
    for (const int id : {1002, 1003})
        param->Models.push_back(Database::I().PlayableCharacters().FindByKey(id));
    const auto cutScene = PushScreen<CharacterShopCutScene>(Value(param));
    ASSERT_TRUE(RunUntil([&] { return !cutScene || cutScene->Stage(); }, 20));
    ASSERT_TRUE(cutScene);
    const Handle<SceneObject> stage = cutScene->Stage();
    ASSERT_TRUE(cutScene->StageCamera());
    EXPECT_TRUE(cutScene->StageCamera()->IsActiveAndEnabled());
    const auto loaded = cutScene->LoadedCharacters().find(1002);
    ASSERT_NE(loaded, cutScene->LoadedCharacters().end()) << "the motions, camera and model of gf_01_00_0 loaded";
    const Handle<Character> character = loaded->second.CharacterObject;
    ASSERT_TRUE(character);
    EXPECT_TRUE(character->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_EQ(character->GetTransform()->Parent()->GetSceneObject()->Name(), "Model");
    const float delay = CharacterShopCutScene::NameFrameDelay(*loaded->second.AnimationSet);
    EXPECT_GT(delay, 0) << "the arrival names its moment";
    EXPECT_FALSE(cutScene->ViewModel()->NameFrameActive()) << "the name waits for the timeline and the motion";
    // The white-out flashes over the screen as she arrives, and goes again.
    ASSERT_TRUE(RunUntil([] { return bool(FindUI("UICharacterShopResult(Clone)/WhiteOut")); }, 5));
    EXPECT_EQ(FindUI("UICharacterShopResult(Clone)/WhiteOut")->GetComponent<Image>()->GetColor(), Color::White());
    EXPECT_TRUE(RunUntil([] { return !FindUI("UICharacterShopResult(Clone)/WhiteOut"); }, 5));

    ASSERT_TRUE(RunUntil([&] { return cutScene->ViewModel()->NameFrameActive(); }, 5));
    EXPECT_EQ(cutScene->ViewModel()->CharacterName(), "Dael");
    // Her frame shows her four stars, her element and her weapon.
    EXPECT_TRUE(FindUI("UICharacterShopResult(Clone)/NameFrame/Rarity/S4"));
    for (const char* icon : {"NameFrame/Element", "NameFrame/Weapon"}) {
        const Handle<SceneObject> shown = FindUI(std::string("UICharacterShopResult(Clone)/") + icon);
        ASSERT_TRUE(shown) << icon;
        EXPECT_TRUE(shown->GetComponent<Image>()->GetSprite()) << icon;
    }
    Tap(FindUI("UICharacterShopResult(Clone)/Tap"));
    RunFrames(2);
    EXPECT_EQ(cutScene->CurrentPlayableCharacterId(), 1003);
    EXPECT_FALSE(character->GetSceneObject()->IsActiveInHierarchy()) << "the first character stepped off";
    EXPECT_FALSE(cutScene->ViewModel()->NameFrameActive());
    EXPECT_TRUE(RunUntil([&] { return cutScene->ViewModel()->NameFrameActive(); }, 5))
        << "without a motion to wait for, her name shows at the timeline's mark";
    Tap(FindUI("UICharacterShopResult(Clone)/Tap"));
    ASSERT_TRUE(RunUntil([&] { return !cutScene; }, 5));
    RunFrames(2);
    EXPECT_FALSE(stage) << "the stage went with the cut scene";
    EXPECT_FALSE(character) << "and so did its characters";
}

// The shop stands in its own hall; the cut scene's stage takes the hall's place while it plays, with its character
// shown on it, and the hall comes back after it.
TEST_F(CharacterShopSceneTest, TheCutSceneHidesTheHallButNotItsCharacter) {
    const Handle<ResourceManager> assets = StartAssets();
    ModelTheShelvesCharacters();
    const auto shop = Open();
    ASSERT_TRUE(RunUntil([&] { return !shop || shop->BackdropCamera(); }, 20));
    ASSERT_TRUE(shop);
    const Handle<Scene> hall = shop->Backdrop();
    ASSERT_TRUE(hall);
    EXPECT_EQ(Scene::Active(), hall) << "the shop stands in its hall";
    const Handle<Camera> hallCamera = shop->BackdropCamera();
    ASSERT_FALSE(shop->BackdropRoots().empty());
    const auto hallShown = [&](bool shown) {
        return hallCamera->IsActiveAndEnabled() == shown &&
               std::ranges::all_of(shop->BackdropRoots(), [shown](const Handle<SceneObject>& root) {
                   return root && root->IsActiveSelf() == shown;
               });
    };
    EXPECT_TRUE(hallShown(true));

    ASSERT_NO_FATAL_FAILURE(AskToBuyGwen());
    Tap(FindUI("Buttons/Ok"));
    ASSERT_TRUE(RunUntilInRealTime([] { return TopScreen().Is<CharacterShopCutScene>(); }));
    const auto cutScene = Handle<CharacterShopCutScene>(TopScreen().As<CharacterShopCutScene>());
    ASSERT_TRUE(RunUntil([&] { return !cutScene || cutScene->Stage(); }, 20));
    ASSERT_TRUE(cutScene);
    SettleScreens();
    const auto loaded = cutScene->LoadedCharacters().find(1003);
    ASSERT_NE(loaded, cutScene->LoadedCharacters().end());
    const Handle<Character> character = loaded->second.CharacterObject;
    ASSERT_TRUE(character);
    EXPECT_TRUE(hallShown(false)) << "the stage takes the hall's place";
    EXPECT_TRUE(cutScene->Stage()->IsActiveInHierarchy());
    EXPECT_TRUE(cutScene->StageCamera()->IsActiveAndEnabled());
    EXPECT_TRUE(character->GetSceneObject()->IsActiveInHierarchy()) << "the character stands on the stage";
    // With nothing of the town under it, it stays where the stage puts it.
    RunSeconds(1);
    EXPECT_LT((character->GetTransform()->Position() - character->GetTransform()->Parent()->Position()).Magnitude(),
              0.01F)
        << character->GetTransform()->LocalPosition().y;
    for (const Handle<SkinnedMeshRenderer>& mesh :
         character->GetSceneObject()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        EXPECT_TRUE(mesh->IsActiveAndEnabled()) << mesh->GetSceneObject()->Name();
        EXPECT_TRUE(cutScene->StageCamera()->SeesLayer(mesh->GetSceneObject()->Layer()))
            << mesh->GetSceneObject()->Name();
    }

    Tap(FindUI("UICharacterShopResult(Clone)/Tap"));
    ASSERT_TRUE(RunUntil([&] { return !cutScene; }, 5));
    SettleScreens();
    EXPECT_TRUE(hallShown(true)) << "the hall is back";
    EXPECT_EQ(Scene::Active(), hall);

    // Closed, the shop leaves the town as it found it.
    Tap(FindUI("Bar/Left/Back"));
    ASSERT_TRUE(RunUntil([&] { return !shop; }, 5));
    SettleScreens();
    EXPECT_FALSE(hall) << "the hall is unloaded";
}

// The selected character, drawn by the layout beside the list, stands on the hall's dais, in the middle of it and with
// its feet where the dais is: the hall shows no empty stage.
TEST_F(CharacterShopSceneTest, TheSelectedCharacterStandsOnTheHallsDais) {
    const Handle<ResourceManager> assets = StartAssets();
    ModelTheShelvesCharacters();
    const auto shop = Open();
    ASSERT_TRUE(RunUntil([&] { return !shop || shop->BackdropCamera(); }, 20));
    ASSERT_TRUE(shop);
    SettleScreens();
    Handle<SceneObject> dais;
    for (const Handle<SceneObject>& root : shop->BackdropRoots()) {
        if (root && root->Name() == "Hall")
            dais = root->Find("Floor");
    }
    ASSERT_TRUE(dais);
    const Handle<SceneObject> model = FindUI("Characters/Shelf/Selected/Model");
    ASSERT_TRUE(model && model->IsActiveInHierarchy());
    const Vector3 onScreen = shop->BackdropCamera()->WorldToScreenPoint(dais->GetTransform()->Position());
    const Vector2 feet = ScreenPointOf(model, {0.5f, 0});
    const Vector2 head = ScreenPointOf(model, {0.5f, 1});
    const float height = head.y - feet.y;
    EXPECT_NEAR(onScreen.x, feet.x, height * 0.1f) << "the dais stands under the character";
    EXPECT_NEAR(onScreen.y, feet.y, height * 0.15f) << "the character's feet are on the dais";
}

// The shop's wait for its turn: the action runs once the screens above it have gone.
TEST_F(CharacterShopSceneTest, WaitResumeRunsOnceTheShopIsOnTopAgain) {
    const auto shop = Open();
    Tap(FindUI("Characters/Shelf/Selected/Purchase"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<CharacterShopPurchaseConfirmScene>());
    int runs = 0;
    shop->StartRoutine(shop->WaitResume({shop, [&] { ++runs; }}));
    RunFrames(5);
    EXPECT_EQ(runs, 0) << "the confirmation is on top";
    Tap(FindUI("Buttons/Cancel"));
    ASSERT_TRUE(RunUntil([&] { return runs > 0; }, 5));
    EXPECT_EQ(TopScreen(), shop);
    RunFrames(5);
    EXPECT_EQ(runs, 1);
}

// Every root object of a scene, hidden and shown again; a scene that is gone is passed over.
TEST_F(CharacterShopSceneTest, SceneObjectActiveHidesAndShowsEveryRootOfAScene) {
    const Handle<Scene> town = Scene::Active();
    const Handle<Scene> scene = Scene::Create("Hall");
    Scene::SetActive(scene);
    const Handle<SceneObject> first = SceneObject::Create("First");
    const Handle<SceneObject> second = SceneObject::Create("Second");
    Scene::SetActive(town);
    const Handle<SceneObject> elsewhere = SceneObject::Create("Elsewhere");
    CharacterShopScene::SceneObjectActive(scene, false);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_TRUE(elsewhere->IsActiveSelf()) << "another scene's objects stay";
    CharacterShopScene::SceneObjectActive(scene, true);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveSelf());
    CharacterShopScene::SceneObjectActive(nullptr, false);
    Scene::Unload(scene);
}

TEST(CharacterShopCutScene, NamesTheClipsAndTheArrivalSounds) {
    using enum MountType;
    EXPECT_EQ(CharacterShopCutScene::ClipName(Gender::Female, Wide, 2, Rarity::Star4), "gf_03_02_0");
    EXPECT_EQ(CharacterShopCutScene::ClipName(Gender::Male, Strike, 0, Rarity::Star3), "gm_01_00_1");
    EXPECT_EQ(CharacterShopCutScene::ClipName(Gender::Other, HeavyMagic, 1, Rarity::Star2), "g_04_01_1");
    const struct {
        Gender gender;
        MountType mountType;
        int32_t sound;
    } sounds[] = {
        {Gender::Female, Strike, 9040027},     {Gender::Male, Strike, 9040035},
        {Gender::Female, Power, 9040029},      {Gender::Other, Power, 9040032},
        {Gender::Female, Wide, 9040030},       {Gender::Male, Wide, 9040033},
        {Gender::Female, HeavyMagic, 9040031}, {Gender::Male, HeavyMagic, 9040034},
        {Gender::Female, RapidMagic, 9040035}, {Gender::Male, RapidMagic, 9040035},
    };
    for (const auto& each : sounds)
        EXPECT_EQ(CharacterShopCutScene::GetScoutSE(each.gender, each.mountType), each.sound)
            << EnumName(each.gender) << " " << EnumName(each.mountType);
}

} // namespace
} // namespace Velk
