#include "outgame/gacha/GachaConfirmScene.h"
#include "outgame/gacha/GachaResultScene2.h"
#include "outgame/gacha/GachaTopScene.h"

#include "app/dialogs/CommonDialogScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/ServerClock.h"
#include "data/registry/UserManager.h"
#include "data/shops/GachaRecords.h"
#include "data/shops/GachaResultModel.h"
#include "devserver/Json.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/video/VideoPlayer.h"
#include "net/endpoints/items/GachaApis.h"
#include "outgame/shops/OrbShopScene.h"
#include "outgame/units/abilitychange/AbilityGachaTicketListViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr const char* USER = "drawer";

/// Gachas `ids` with handles of a gold cost each: 30 for one item and 300 for ten, unless `handles` says otherwise.
Ptr<GachaSet> SetOf(std::initializer_list<int32_t> ids, int handles = 2) {
    std::vector<Ptr<GachaModel>> gachas;
    for (const int32_t id : ids) {
        std::string list;
        for (int index = 0; index < handles; ++index)
            list += Format(R"({0}{{"GachaHandleId": {1}, "CostType": 1, "Cost": {2}, "LotCount": {3}}})",
                           index ? "," : "", id * 10 + index, index ? 300 : 30, index ? 10 : 1);
        gachas.push_back(
            Record<GachaModel>(Format(R"({{"GachaId": {0}, "Name": "Gacha {0}", "GachaHandles": [{1}]}})", id, list)));
    }
    return Make<GachaSet>(gachas);
}

void HoldOrbs(int32_t free, int32_t paid) {
    Store<CurrentGoldModel>(
        Format(R"({{"UserId": "{0}", "Gold": {1}, "PaidGold": {2}, "FreeGold": {3}}})", USER, free + paid, paid, free));
}

/// The top's view model over a set holder, with a signed-in player.
struct GachaTopViewModelTest : testing::Test {
    GachaTopViewModelTest() {
        StartScreens();
        SignIn(USER);
        HoldOrbs(100, 0);
    }

    int32_t Shown() const { return view->SelectedGacha() ? view->SelectedGacha()->Model()->GachaId : 0; }

    Ptr<GachaTopViewModel::GachaSetProvider> sets = Make<GachaTopViewModel::GachaSetProvider>();
    Ptr<GachaTopViewModel> view = Make<GachaTopViewModel>();
};

// The id given to Setup decides the selection after every new set: a tapped gacha lasts until the next set, and an id
// that the set no longer lists falls back to the first gacha.
TEST_F(GachaTopViewModelTest, TheSelectionReturnsToTheSetupIdAfterEveryNewSet) {
    sets->Update(SetOf({11, 12, 13}));
    view->Setup(sets, 12);
    EXPECT_EQ(Shown(), 12);
    view->ClickGacha(view->List()[2]);
    EXPECT_EQ(Shown(), 13);
    EXPECT_TRUE(view->List()[2]->IsSelected());
    EXPECT_FALSE(view->List()[1]->IsSelected());
    sets->Update(SetOf({11, 12, 13}));
    EXPECT_EQ(Shown(), 12) << "back to the id of Setup";
    sets->Update(SetOf({11, 13}));
    EXPECT_EQ(Shown(), 11) << "12 is gone: the first";
    EXPECT_TRUE(view->List()[0]->IsSelected());

    // Selecting by id after a tap marks only the gacha it shows.
    view->ClickGacha(view->List()[1]);
    view->Select(11);
    EXPECT_EQ(Shown(), 11);
    EXPECT_TRUE(view->List()[0]->IsSelected());
    EXPECT_FALSE(view->List()[1]->IsSelected()) << "the tapped one is no longer marked";

    const auto fresh = Make<GachaTopViewModel>();
    fresh->Setup(sets, -1);
    EXPECT_EQ(fresh->SelectedGacha()->Model()->GachaId, 11);
}

// A gacha that ends at or beyond the boot data's mark for "no end" shows no end; one with a real end counts it down.
// Without the mark every end is shown.
TEST_F(GachaTopViewModelTest, OnlyAGachaWithARealEndShowsIt) {
    const DateTime noEnd = DateTime::FromUnixSeconds(4102444800);
    const struct {
        const char* what;
        DateTime threshold;
        DateTime end;
        bool shown;
    } cases[] = {
        {"in a week", noEnd, DateTime::FromUnixSeconds(1700000000), true},
        {"at the mark", noEnd, noEnd, false},
        {"beyond it", noEnd, noEnd.AddHours(24), false},
        {"no mark", DateTime(), noEnd, true},
    };
    for (const auto& test : cases) {
        Database::I().SetUnlimitedExpireAtThreshold(test.threshold);
        const Ptr<GachaSet> set = SetOf({1});
        set->Gachas().front()->Model()->EndAt = test.end;
        sets->Update(set);
        view->Setup(sets, -1);
        ASSERT_TRUE(view->Overview()) << test.what;
        EXPECT_EQ(view->Overview()->HasEnd(), test.shown) << test.what;
        EXPECT_EQ(view->Overview()->EndAt(), test.end) << test.what;
    }
}

// The buttons follow the shown gacha's first two handles, each with its own affordability; a gacha with fewer handles
// shows fewer buttons, and an empty list none.
TEST_F(GachaTopViewModelTest, TheButtonsFollowTheFirstTwoHandlesOfTheShownGacha) {
    sets->Update(SetOf({1}));
    view->Setup(sets, -1);
    EXPECT_EQ(view->Orb(), 100);
    const struct {
        Ptr<GachaButtonViewModel> button;
        int32_t cost;
        bool enough;
    } buttons[] = {{view->SingleCost(), 30, true}, {view->TenTimesCost(), 300, false}};
    for (const auto& button : buttons) {
        EXPECT_TRUE(button.button->HasHandle());
        EXPECT_EQ(button.button->Cost(), button.cost);
        EXPECT_EQ(button.button->IsEnough(), button.enough) << button.cost;
        EXPECT_FALSE(button.button->IsUseTicket());
    }
    std::vector<int32_t> drawn;
    view->OnClickGacha.Add([&](const Ptr<GachaHandle>& handle) { drawn.push_back(handle->Model()->Cost); });
    view->ClickSingleGacha();
    view->Click10TimesGacha();
    EXPECT_EQ(drawn, (std::vector<int32_t>{30, 300}));

    sets->Update(SetOf({2}, 1));
    EXPECT_TRUE(view->SingleCost()->HasHandle());
    EXPECT_FALSE(view->TenTimesCost()->HasHandle());
    view->Click10TimesGacha();
    EXPECT_EQ(drawn.size(), 2u) << "no handle, no draw";

    sets->Update(SetOf({}));
    EXPECT_TRUE(view->List().empty());
    EXPECT_FALSE(view->SingleCost()->HasHandle());
    EXPECT_FALSE(view->SelectedGacha());
}

// The showcase: Prev and Next wrap, and the new character comes only when the hide transition has ended; the end of
// a show changes nothing; tapping the gacha already shown keeps the showcase where it is.
TEST_F(GachaTopViewModelTest, TheShowcaseWrapsAndAppliesTheNextCharacterAfterItsHide) {
    Store<CharacterProfileModel>(R"({"CharacterProfileId": 5, "Name": "Arin"})");
    std::string showcase, characters;
    for (int32_t id = 1; id <= 3; ++id) {
        Store<CharacterModel>(Format(R"({{"CharacterId": {0}, "Name": "Guard・Arin {0}", "CharacterProfileId": 5,
            "IconId": {0}}})",
                                     id));
        Store<PlayableCharacterModel>(
            Format(R"({{"PlayableCharacterId": {0}, "CharacterId": {0}, "Rarity": {0}}})", id));
        showcase += Format(R"({0}{{"Content": {{"Type": 15, "Id": "s{1}", "Count": 1}}}})", id > 1 ? "," : "", id);
        characters += Format(R"({0}{{"UserId": "showcase", "UserCharacterId": "s{1}", "PlayableCharacterId": {1}}})",
                             id > 1 ? "," : "", id);
    }
    const auto gacha = Record<GachaModel>(Format(R"({{"GachaId": 1, "ShowcaseItems": [{0}],
        "ShowcaseItemDataSet": {{"UserCharacters": [{1}]}}}})",
                                                 showcase, characters));
    sets->Update(Make<GachaSet>(std::vector<Ptr<GachaModel>>{gacha}));
    view->Setup(sets, -1);
    const auto shown = view->Showcase();
    EXPECT_EQ(shown->Name(), "Arin");
    EXPECT_EQ(shown->AliasName(), "Guard 1");
    EXPECT_EQ(shown->Animation(), UITransitionPlayerBinderEvent::Show);
    EXPECT_EQ(shown->ImageFront().AssetBundleName, "gacha/character/gacha_character_h_000001_001");

    shown->Prev();
    EXPECT_EQ(shown->Animation(), UITransitionPlayerBinderEvent::Hide);
    EXPECT_EQ(shown->Rarity(), Rarity::Star1) << "the first until its hide has ended";
    shown->EndAnimation();
    EXPECT_EQ(shown->Rarity(), Rarity::Star3) << "Prev from the first is the last";
    shown->EndAnimation();
    EXPECT_EQ(shown->Rarity(), Rarity::Star3) << "the end of a show changes nothing";
    shown->Next();
    shown->EndAnimation();
    EXPECT_EQ(shown->Rarity(), Rarity::Star1) << "Next from the last is the first";
    shown->Next();
    shown->EndAnimation();
    view->ClickGacha(view->List()[0]);
    EXPECT_EQ(shown->Index(), 1) << "the gacha already shown is not set up again";

    Ptr<GachaShowcaseItemModel> detail;
    view->OnClickCharacterDetail.Add([&](const Ptr<GachaShowcaseItemModel>& item) { detail = item; });
    view->ClickCharacterDetail();
    EXPECT_EQ(detail, shown->CurrentModel());
}

// What a draw's answer may lack or hold beyond what the results show: no result or no item list shows no results; an
// item of another kind, named by its master's id, shows as that item; and one that is neither (a character that is not
// in the box, another kind named by no id, an item without its content) is passed over, which the log tells.
TEST_F(GachaTopViewModelTest, TheResultsShowOnlyThePlayersDrawnCharactersWhateverTheAnswerHolds) {
    Store<UserCharacterModel>(R"({"UserCharacterId": "uc-1", "PlayableCharacterId": 1002})");
    ExpectWarning("A drawn item that is no character of the player's is not shown");
    const struct {
        const char* result;
        std::size_t shown;
    } cases[] = {
        {nullptr, 0},
        {R"({})", 0},
        {R"({"GachaResultItems": []})", 0},
        {R"({"GachaResultItems": [{"UserGeneralItem": {"Type": 15, "Id": "uc-1"}}]})", 1},
        {R"({"GachaResultItems": [{"UserGeneralItem": {"Type": 1, "Id": "uc-1"}}, {}, null,
            {"UserGeneralItem": {"Type": 15, "Id": "uc-1"}}, {"UserGeneralItem": {"Type": 15, "Id": "uc-9"}}]})",
         1},
        {R"({"GachaResultItems": [{"UserGeneralItem": {"Type": 10, "Id": "1", "Count": 3}},
            {"UserGeneralItem": {"Type": 15, "Id": "uc-1"}}, {"UserGeneralItem": {"Type": 10, "Id": "x"}}]})",
         2},
    };
    for (const auto& [result, shown] : cases) {
        SCOPED_TRACE(result ? result : "no result");
        GachaLotResponse answer;
        if (result)
            answer.GachaResult = Record<GachaResultModel>(result);
        const auto model = Make<GachaResultViewModel>();
        model->Setup(nullptr, answer);
        EXPECT_EQ(model->Thumbnails().size(), shown);
    }
}

TEST(GachaShowcaseViewModelTest, TheAliasLeavesOutThePersonsNameAndTheSeparator) {
    const struct {
        const char* character;
        const char* profile;
        const char* alias;
    } cases[] = {{"見習い騎士・アリン", "アリン", "見習い騎士"},
                 {"Knight・Arin・of Arin Hill", "Arin", "Knightof  Hill"},
                 {"Arin", "Arin", ""},
                 {"No Separator", "", "No Separator"}};
    for (const auto& test : cases)
        EXPECT_EQ(GachaShowcaseViewModel::AliasOf(test.character, test.profile), test.alias) << test.character;
}

/// A veteran, with 300 free and 100 paid orbs, 12 live draw tickets and 3 expired, at the
/// gacha top against the development server.
struct GachaTopSceneTest : testing::Test {
    GachaTopSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
    }

    Handle<GachaTopScene> Open() {
        auto top = PushScreen<GachaTopScene>();
        SettleScreensAndNetwork();
        return top;
    }

    /// Taps a draw button of the shown gacha and OK on its confirmation.
    void Draw(const Handle<GachaTopScene>& top, bool ten) {
        if (ten)
            top->ViewModel()->Click10TimesGacha();
        else
            top->ViewModel()->ClickSingleGacha();
        SettleScreens();
        const auto confirm = TopScreen().As<GachaConfirmScene>();
        ASSERT_TRUE(confirm && confirm->ViewModel());
        confirm->ViewModel()->ClickOk();
        SettleScreensAndNetwork();
        RunSeconds(1);
        SettleScreens();
    }

    /// The results of a draw, other than `replaced`, once their models have loaded on the worker pool, which a busy
    /// machine may take long over, and they have come in.
    static Handle<GachaResultScene2> AwaitResults(const Handle<GachaResultScene2>& replaced = nullptr) {
        EXPECT_TRUE(RunUntilWithNetwork([&] {
            const auto results = TopScreen().As<GachaResultScene2>();
            return results && results != replaced;
        })) << "the draw's results came";
        SettleScreens();
        return TopScreen().As<GachaResultScene2>();
    }

    int32_t Orbs() const { return UserManager::I()->My()->CurrentGold()->Gold; }

    TestServer server;
    OffScreen screen;
};

// A single draw: confirmed, sent with the handle's cost and token, answered with a new token, faded to white and
// shown; closing fades to white and the top fetches its list again and fades in.
TEST_F(GachaTopSceneTest, ADrawShowsItsResultsAndClosingFetchesTheListAgain) {
    const auto top = Open();
    ASSERT_TRUE(top && top->ViewModel());
    EXPECT_EQ(top->ViewModel()->List().size(), 3u);
    EXPECT_EQ(top->ViewModel()->Ticket(), 0) << "the first gacha's, which takes no tickets";
    EXPECT_EQ(top->CurrentSet()->Gachas()[2]->Handles()[0]->GetCurrentAmount(), 12) << "expired tickets do not count";
    const Ptr<GachaHandle> handle = top->ViewModel()->SingleCost()->Handle;
    const std::string token = handle->Token();
    const int32_t before = Orbs();
    Draw(top, false);
    const auto results = AwaitResults();
    ASSERT_TRUE(results && results->ViewModel());
    const auto lots = server.Requests("/api/gacha/lot");
    ASSERT_EQ(lots.size(), 1u);
    const auto body = DevServer::Json::from_msgpack(lots[0].body);
    EXPECT_EQ(body.value("token", ""), token);
    EXPECT_EQ(body.value("requiredAmount", 0), 30);
    EXPECT_EQ(body.value("currentAmount", 0), before);
    EXPECT_FALSE(body.contains("gachaStampIds"));
    EXPECT_NE(handle->Token(), token);
    EXPECT_EQ(Orbs(), before - 30);
    EXPECT_TRUE(FindUI("UIGachaResultOne(Clone)"));
    EXPECT_TRUE(results->ViewModel()->CanRetry());
    EXPECT_EQ(results->ViewModel()->Models().size(), 1u) << "the appearance started after the fade-in";
    screen.Screenshot("gacha-result-one");

    PressKey(Engine::Key::Escape);
    RunSeconds(1);
    SettleScreensAndNetwork();
    RunSeconds(1);
    EXPECT_TRUE(TopScreen().Is<GachaTopScene>());
    EXPECT_EQ(server.Requests("/api/gacha/info").size(), 2u);
    EXPECT_NE(top->ViewModel()->SingleCost()->Handle, handle) << "a new set, with new handles";
    EXPECT_EQ(top->ViewModel()->Orb(), before - 30);
}

// The showcase gives the character's weapon beside its element and, where its profile names one, its voice.
TEST_F(GachaTopSceneTest, TheShowcaseGivesTheCharactersWeaponAndVoice) {
    using enum FixedDataType;
    LoadMasterData({PlayableCharacter, Character, CharacterProfile});
    const auto top = Open();
    ASSERT_TRUE(top && top->ViewModel());
    const Ptr<GachaShowcaseViewModel> showcase = top->ViewModel()->Showcase();
    ASSERT_TRUE(showcase && showcase->HasItems());
    ASSERT_NE(showcase->MountType(), MountType::None) << "a sample character carries a weapon";
    const Handle<SceneObject> weapon = FindUI("Stage/Weapon");
    ASSERT_TRUE(weapon);
    EXPECT_TRUE(weapon->GetComponent<Image>()->GetSprite()) << "its weapon's icon";
    if (showcase->CharacterVoice().empty())
        EXPECT_FALSE(FindUI("Stage/Voice"));
    else
        EXPECT_EQ(TextOfUI("Stage/Voice/Name"), showcase->CharacterVoice());
    screen.Screenshot("gacha-top-showcase");
}

// A featured character with a promotional movie plays it over its picture; the movie's end moves the showcase on, and
// a gacha whose character has none stops it and hides it.
TEST_F(GachaTopSceneTest, APromotionalMoviePlaysOverTheShowcaseAndItsEndMovesItOn) {
    using enum FixedDataType;
    LoadMasterData({PlayableCharacter, Character, CharacterProfile});
    const Handle<ResourceManager> assets = StartAssets();
    const auto top = Open();
    ASSERT_TRUE(top && top->ViewModel());
    const auto list = top->ViewModel()->List();
    ASSERT_EQ(list.size(), 3u);
    const Ptr<GachaShowcaseViewModel> showcase = top->ViewModel()->Showcase();
    const Handle<SceneObject> movie = FindUI("Stage/Movie");
    ASSERT_TRUE(movie) << "the movie's place is there, empty";
    EXPECT_TRUE(showcase->MovieId().empty());
    EXPECT_FALSE(movie->GetComponent<RawImage>()->IsEnabled());

    top->ViewModel()->ClickGacha(list[2]);
    EXPECT_EQ(showcase->MovieId(), "PV_GACHA_0003");
    ASSERT_TRUE(RunUntilInRealTime([&] { return movie->GetComponent<RawImage>()->IsEnabled(); }))
        << "the movie comes and plays";
    EXPECT_TRUE(movie->GetComponent<VideoPlayer>()->IsPlaying());
    EXPECT_TRUE(movie->GetComponent<RawImage>()->GetTexture());
    screen.Screenshot("gacha-top-movie");

    movie->GetComponent<VideoPlayer>()->onEnded();
    EXPECT_EQ(showcase->Animation(), UITransitionPlayerBinderEvent::Hide) << "the end moves the showcase on";
    RunSeconds(1);
    EXPECT_EQ(showcase->Animation(), UITransitionPlayerBinderEvent::Show) << "its only character comes back";

    top->ViewModel()->ClickGacha(list[0]);
    EXPECT_TRUE(showcase->MovieId().empty());
    EXPECT_FALSE(movie->GetComponent<RawImage>()->IsEnabled());
    EXPECT_FALSE(movie->GetComponent<VideoPlayer>()->IsPlaying());
}

// A draw that fails offers to send it again: the retry carries the first token and the server charges once; a lot
// answered empty keeps the token too.
TEST_F(GachaTopSceneTest, ARetriedDrawSendsTheSameTokenAndPaysOnce) {
    const auto top = Open();
    const Ptr<GachaHandle> handle = top->ViewModel()->SingleCost()->Handle;
    const std::string token = handle->Token();
    const int32_t before = Orbs();
    server->Misbehave("/api/gacha/lot", Fault::Error(DevServer::ErrorType::Notification, "Try later"));
    Draw(top, false);
    ASSERT_TRUE(RunUntilInRealTime([] { return bool(FindUIText("Try later")); }));
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_EQ(handle->Token(), token);
    ASSERT_TRUE(FindUIText("The connection failed."));
    Tap(FindUI("Buttons/Submit"));
    // The result's models load on the worker pool, which a busy machine may take long over.
    ASSERT_TRUE(RunUntilWithNetwork([] { return TopScreen().Is<GachaResultScene2>(); }));
    const auto lots = server.Requests("/api/gacha/lot");
    ASSERT_EQ(lots.size(), 2u);
    EXPECT_EQ(DevServer::Json::from_msgpack(lots[1].body).value("token", ""), token);
    // The draw names its handle, the balance at sending and the cost; it sends no stamps.
    const DevServer::Json body = DevServer::Json::from_msgpack(lots[0].body);
    EXPECT_EQ(body.value("gachaHandleId", 0), handle->Model()->GachaHandleId);
    EXPECT_EQ(body.value("currentAmount", -1), before);
    EXPECT_EQ(body.value("requiredAmount", 0), 30);
    EXPECT_FALSE(body.contains("gachaStampIds")) << body.dump();
    EXPECT_EQ(Orbs(), before - 30);
}

// An orb draw that the orbs do not cover asks to buy orbs, and Yes opens the orb shop in place of the question; a
// draw in tickets shows the tickets held and what is left of them.
TEST_F(GachaTopSceneTest, TooFewOrbsOfferTheOrbShopAndTicketsShowWhatIsLeft) {
    const auto top = Open();
    HoldOrbs(0, 0);
    UserManager::I()->My()->CurrentGold()->Gold = 299;
    top->ViewModel()->Click10TimesGacha();
    SettleScreens();
    ASSERT_TRUE(FindUIText("You do not have enough orbs."));
    Tap(FindUI("Buttons/Submit"));
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<OrbShopScene>());
    EXPECT_TRUE(server.Requests("/api/gacha/lot").empty());
    PressKey(Engine::Key::Escape);
    SettleScreens();

    top->ViewModel()->ClickGacha(top->ViewModel()->List()[2]);
    top->ViewModel()->Click10TimesGacha();
    SettleScreens();
    const auto confirm = TopScreen().As<GachaConfirmScene>();
    ASSERT_TRUE(confirm && confirm->ViewModel());
    EXPECT_TRUE(confirm->ViewModel()->IsConsumeTicket());
    EXPECT_EQ(confirm->ViewModel()->UserTicketAmount(), 12);
    EXPECT_EQ(confirm->ViewModel()->ConsumedTicketAmount(), 2);
    EXPECT_EQ(confirm->ViewModel()->Count(), 10);
    EXPECT_EQ(TextOfUI("Body/Count/Caption") + " " + TextOfUI("Body/Count/Value"), "Draws × 10")
        << "the count says what it counts";
    screen.Screenshot("gacha-confirm-ticket");
}

// The fault: a gacha list that fails on opening closes the top once the player has read why, and one that fails
// back from the results keeps the set shown.
TEST_F(GachaTopSceneTest, AFailedListClosesTheTopOnOpeningAndKeepsTheSetAfterADraw) {
    server->Misbehave("/api/gacha/info", Fault::Error(DevServer::ErrorType::Notification, "Not now"));
    AppGameSceneManager::I()->Push<GachaTopScene>();
    ASSERT_TRUE(RunUntilInRealTime([] { return bool(FindUIText("Not now")); }));
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    SettleScreens();
    EXPECT_FALSE(TopScreen().Is<GachaTopScene>());

    const auto top = Open();
    ASSERT_TRUE(TopScreen().Is<GachaTopScene>());
    const Ptr<GachaSet> shown = top->CurrentSet();
    Draw(top, false);
    ASSERT_TRUE(AwaitResults());
    server->Misbehave("/api/gacha/info", Fault::Error(DevServer::ErrorType::Notification, "Not now"));
    PressKey(Engine::Key::Escape);
    ASSERT_TRUE(RunUntilInRealTime([] { return bool(FindUIText("Not now")); }));
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    RunSeconds(1);
    ASSERT_TRUE(TopScreen().Is<GachaTopScene>());
    EXPECT_EQ(top->CurrentSet(), shown);
    EXPECT_EQ(top->ViewModel()->List().size(), 3u);
}

// A ten-draw loads the ten-item layout; a retry that the server answers replaces the results with new ones instead
// of stacking them.
TEST_F(GachaTopSceneTest, TenResultsHaveTheirLayoutAndARetryReplacesTheResults) {
    const auto top = Open();
    Draw(top, true);
    ASSERT_TRUE(AwaitResults());
    EXPECT_TRUE(FindUI("UIGachaResultTen(Clone)"));
    screen.Screenshot("gacha-result-ten");
    PressKey(Engine::Key::Escape);
    RunSeconds(1);
    SettleScreensAndNetwork();
    RunSeconds(1);
    ASSERT_TRUE(TopScreen().Is<GachaTopScene>());

    Draw(top, false);
    const auto results = AwaitResults();
    ASSERT_TRUE(results);
    results->ViewModel()->Retry();
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<GachaConfirmScene>());
    TopScreen().As<GachaConfirmScene>()->ViewModel()->ClickOk();
    ASSERT_TRUE(AwaitResults(results));
    EXPECT_NE(TopScreen().As<GachaResultScene2>(), results);
    EXPECT_TRUE(AppGameSceneManager::I()->PeekScene(1).Is<GachaTopScene>()) << "results never stack";
    EXPECT_EQ(Orbs(), 400 - 300 - 30 - 30);
}

// A drawn character that the player did not own before is marked new on its thumbnail, one already owned is not,
// in the ten-draw's layout and in the single draw's.
TEST_F(GachaTopSceneTest, ANewlyDrawnCharacterIsMarkedNewAndAnOwnedOneIsNot) {
    Store<UserCharacterModel>(R"({"UserCharacterId": "drawn-new", "PlayableCharacterId": 1002})");
    Store<UserCharacterModel>(R"({"UserCharacterId": "drawn-owned", "PlayableCharacterId": 1002})");
    const struct {
        const char* items;
        std::size_t marked;
        const char* layout;
    } cases[] = {
        {R"([{"UserGeneralItem": {"Type": 15, "Id": "drawn-owned"}, "IsAlreadyOwned": true},
             {"UserGeneralItem": {"Type": 15, "Id": "drawn-new"}, "IsAlreadyOwned": false}])",
         1, "UIGachaResultTen(Clone)"},
        {R"([{"UserGeneralItem": {"Type": 15, "Id": "drawn-new"}, "IsAlreadyOwned": false}])", 1,
         "UIGachaResultOne(Clone)"},
        {R"([{"UserGeneralItem": {"Type": 15, "Id": "drawn-owned"}, "IsAlreadyOwned": true}])", 0,
         "UIGachaResultOne(Clone)"},
    };
    for (const auto& [items, marked, layout] : cases) {
        SCOPED_TRACE(items);
        const auto answer = Make<GachaLotResponse>();
        answer->GachaResult = Record<GachaResultModel>(std::string(R"({"GachaResultItems": )") + items + "}");
        const auto param = Make<GachaResultScene2Parameter>();
        param->Result = answer;
        const auto results = PushScreen<GachaResultScene2>(Value(param));
        SettleScreens();
        RunSeconds(2);
        ASSERT_TRUE(FindUI(layout));
        const auto marks = FindAllUI("Thumbnail(Clone)/New");
        ASSERT_EQ(marks.size(), marked);
        if (marked == 1) {
            EXPECT_EQ(TextOfUI("Thumbnail(Clone)/New"), "NEW");
            const auto thumbnails = FindAllUI("Thumbnail(Clone)");
            ASSERT_FALSE(thumbnails.empty());
            EXPECT_EQ(marks[0]->GetTransform()->Parent()->GetSceneObject(), thumbnails.back())
                << "the mark stands on the new character's thumbnail";
        }
        if (marked == 1)
            screen.Screenshot(std::string_view(layout) == "UIGachaResultTen(Clone)" ? "gacha-result-new-ten"
                                                                                    : "gacha-result-new-one");
        PressKey(Engine::Key::Escape);
        RunSeconds(1);
        SettleScreens();
    }
}

} // namespace
} // namespace Velk
