/*
 * Runs the quest top against a test server and follows it from its answer to the screens it opens,
 * then checks the banner and top view models on their own. The fixture signs a new player in and
 * lays a sample home at the bottom of the stack; Open pushes the top over it and lets the network
 * and then the screens settle. Tests steer the top by taps, dispatched events, stored records or a
 * replaced server answer. They judge it by the topmost screen, by the shared response object and
 * by what OnBack reported. The last tests need no server, since they feed records straight to the
 * view models.
 */
#include "outgame/quests/top/QuestTopScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "assets/AssetPath.h"
#include "data/account/ProgressRecords.h"
#include "data/boot/CommonResourceModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/farm/UserFarmRecords.h"
#include "data/quests/QuestGroupRecords.h"
#include "data/registry/Database.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/obtaininfo/GetMountMonsterInfoPopupScene.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/farm/FarmCounterScene.h"
#include "outgame/quests/character/CharacterQuestGroupListScene.h"
#include "outgame/quests/character/CharacterQuestSelectScene.h"
#include "outgame/quests/directions/FreeWalkQuestUnlockDirectionScene.h"
#include "outgame/quests/rank/QuestRankGroupListScene.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "outgame/quests/top/QuestTopViewModel.h"
#include "outgame/tutorial/TutorialController.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/EpisodeStage.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;
using BannerType = QuestPickupBannerViewModel::BannerQuestType;

// Each test gets its own server, screen and record of back calls. Members are built in the order
// they are declared and before the constructor body, so the server is there when the player signs
// in, and it is the last to be destroyed.
struct QuestTopSceneTest : testing::Test {
    QuestTopSceneTest() {
        StartScreens();
        SignInNewPlayer();
        // Tests compare the topmost screen with this handle to tell that the quest top has closed.
        below = PushSample({.name = "Home"});
    }

    // Returns whatever is topmost, cast to the quest top, so the handle is false when another
    // screen ended up there; callers assert it before use. It may be called more than once in a
    // test, and the back calls of all visits gather in the same vector.
    Handle<QuestTopScene> Open() {
        const auto param = Make<QuestTopScene::Parameter>();
        param->OnBack = [this](bool back) { backs.push_back(back); };
        PushScreen<QuestTopScene>(Value(param));
        // The top's content comes from a request, so its answer is let through before the screens
        // are waited for.
        SettleNetwork();
        SettleScreens();
        return TopScreen().As<QuestTopScene>();
    }

    TestServer server;
    OffScreen screen;
    Handle<AppGameScene> below;
    std::vector<bool> backs;
};

TEST_F(QuestTopSceneTest, TheTopShowsItsBannersAndItsBackAndEscapeTellTheHome) {
    // The first pass leaves by the back button, the second by the Escape key, and both must have
    // the same effect on the home.
    for (const bool byKey : {false, true}) {
        const Handle<QuestTopScene> top = Open();
        ASSERT_TRUE(top);
        ASSERT_TRUE(top->ViewModel());
        EXPECT_TRUE(top->ViewModel()->HasBanner()) << "the current rank's banner and the sample's own";
        // Needs more than one banner, unlike HasBanner: the view model's own test has it false for
        // one and true for two.
        EXPECT_TRUE(top->ViewModel()->HasAnyBanner());
        // The current rank's banner comes before the sample's own.
        EXPECT_EQ(top->ViewModel()->PickupBanners()[0]->QuestType(), BannerType::RankQuest);
        EXPECT_TRUE(top->ViewModel()->MainEpisodeEffectActive());
        EXPECT_TRUE(FindUI("Entries/MainQuest"));
        if (byKey)
            PressKey(Key::Escape);
        else
            Tap(FindUI("Bar/Left/Back"));
        SettleScreens();
        EXPECT_EQ(TopScreen(), below);
    }
    // One true for each pass; a way out that reported twice or not at all would change the length.
    EXPECT_EQ(backs, (std::vector<bool>{true, true}));
    // Each visit asks the server again instead of reusing the first answer.
    EXPECT_EQ(server.Requests("/api/quest/top").size(), 2u);
}

// Banners past the two rows that fit are reached by scrolling the banners up.
TEST_F(QuestTopSceneTest, BannersPastTheRowsThatFitAreReachedByScrolling) {
    std::string banners;
    // Builds seven banners that differ only in rank and name. At two to a row they fill three rows
    // and start a fourth, so the last one lies outside the frame.
    for (int i = 1; i <= 7; ++i)
        banners += std::string(i > 1 ? ", " : "") +
                   R"({"bannerId": 1, "questGroupId": 1001, "questType": 1, "rank": )" + std::to_string(i) +
                   R"(, "questName": "Banner )" + std::to_string(i) + R"(", "difficulty": 1})";
    // Replaces the whole answer, so the seven banners are the only ones shown and the count below
    // is exact.
    server->Misbehave("/api/quest/top", Fault::Replace(Answer::FromJson(R"({"pickUpQuestGroups": [)" + banners +
                                                                        R"(], "maxRank": 1, "rankQuestGroups": []})")));
    ASSERT_TRUE(Open());
    const auto shown = FindAllUI("Banners/Viewport/Content/QuestPickupBanner(Clone)");
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_TRUE(IsReachable(shown.front()));
    EXPECT_FALSE(IsReachable(shown.back())) << "the fourth row lies below the banners' frame";
    const Vector2 middle = ScreenPointOf(FindUI("PickUp/Banners"));
    // Moves the pointer 400 up from the middle of the banners. Positive y is up here, so the
    // content follows and the last row comes into the frame.
    Drag(middle, middle + Vector2(0, 400), 20);
    SettleScreens();
    EXPECT_TRUE(IsReachable(shown.back()));
    screen.Screenshot("quest-top-banners-scrolled");
}

// A character quest's banner opens its group's list at once, under the title of its kind.
TEST_F(QuestTopSceneTest, ACharacterQuestBannerOpensItsGroupUnderItsKindsTitle) {
    // Group and quest type are the same in both passes; only the isPackage flag decides which
    // title is shown.
    for (const auto& [isPackage, title] : {std::pair{true, "Quest Packs"}, std::pair{false, "Character Quests"}}) {
        server->Misbehave(
            "/api/quest/top",
            Fault::Replace(Answer::FromJson(
                R"({"pickUpQuestGroups": [{"bannerId": 1, "questGroupId": 6001, "questType": 6, )"
                R"("isPackage": )" +
                std::string(isPackage ? "true" : "false") + R"(}], "maxRank": 1, "rankQuestGroups": []})")));
        ASSERT_TRUE(Open());
        Tap(FindUI("Banners/Viewport/Content/QuestPickupBanner(Clone)"));
        // Opening the group goes on while requests are still being answered, so the wait serves
        // the network as well as the frames.
        ASSERT_TRUE(RunUntilWithNetwork([] { return static_cast<bool>(TopScreen().As<CharacterQuestSelectScene>()); }));
        SettleScreens();
        EXPECT_EQ(TextOfUI("NamePlate/Title"), title);
        // Two steps back are enough: from the group's quests to the top, then to the home. A list
        // of groups opened in between would need a third, and the next pass must start from the
        // home.
        Tap(FindUI("Bar/Left/Back"));
        SettleScreens();
        Tap(FindUI("Bar/Left/Back"));
        SettleScreens();
        EXPECT_EQ(TopScreen(), below);
    }
}

TEST_F(QuestTopSceneTest, AFailedTopRequestGoesBackToTheHomeOnceItsMessageIsClosed) {
    // The fault meets the first request only, which is why the visit at the end succeeds without
    // anything being reset.
    server->Misbehave("/api/quest/top", Fault::Error(DevServer::ErrorType::Notification, "Try later"));
    // Pushed by hand and not through Open, because this visit ends in a message and never in a
    // settled top.
    const auto param = Make<QuestTopScene::Parameter>();
    param->OnBack = [this](bool back) { backs.push_back(back); };
    AppGameSceneManager::I()->Push<QuestTopScene>(Value(param));
    // The network is settled inside the condition so that each poll also carries the failing
    // request forward until its dialog appears.
    ASSERT_TRUE(RunUntilInRealTime([] {
        SettleNetwork();
        return static_cast<bool>(FindUI("Dialog/Frame/Buttons/Submit"));
    }));
    EXPECT_TRUE(backs.empty()) << "not before the player has read the message";
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    SettleNetwork();
    SettleScreens();
    EXPECT_EQ(TopScreen(), below) << "the half-built screen does not stay";
    // A failed visit reports the same as a player going back, exactly once.
    EXPECT_EQ(backs, (std::vector<bool>{true}));

    EXPECT_TRUE(Open()) << "a second visit opens the top";
}

TEST_F(QuestTopSceneTest, TheFreeWalkBeltWaitsUntilTheTopIsUpAndTellsWhenItHasGone) {
    const Handle<QuestTopScene> top = Open();
    ASSERT_TRUE(top);
    const auto above = PushSample({.name = "Above"});
    int ended = 0;
    // The routine runs on the top while another screen covers it, so it has to wait. The callback
    // writes to a local of this test, which is why the belt is seen to its end below.
    top->StartRoutine(top->OpenFreeWalkReleaseDirection([&ended] { ++ended; }));
    SettleScreens();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(above)) << "not over another screen";
    above->Complete();
    // Finding the tap area is not enough: it can exist before it takes input, and a tap sent too
    // early would be lost.
    ASSERT_TRUE(RunUntil([] {
        const Handle<SceneObject> tap = FindUI("UIOpenFreeWalkQuest(Clone)/Tap");
        return tap && IsReachable(tap);
    })) << "the belt comes once the top is up";
    // The callback marks the belt's end and not its appearance, so it must not have run while the
    // belt is still up.
    EXPECT_EQ(ended, 0);
    Tap(FindUI("UIOpenFreeWalkQuest(Clone)/Tap"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(top));
    EXPECT_EQ(ended, 1);
}

TEST_F(QuestTopSceneTest, TheEntriesOpenTheRankGroupsAndTheCharacterQuests) {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    // A flag of type 52 opens the character quests. It is stored before the top opens, so the
    // entry is active from the start with no update event.
    Store<UserFlagModel>(R"({"UserFlagId": "f52", "Type": 52, "Value": true})");
    const Handle<QuestTopScene> top = Open();
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->ViewModel()->IsCharacterQuestActive());
    Tap(FindUI("Entries/MainQuest"));
    SettleScreens();
    const Handle<QuestRankGroupListScene> groups = TopScreen().As<QuestRankGroupListScene>();
    ASSERT_TRUE(groups);
    // Compares the pointers and not the contents: both screens hold one response object, so a
    // change made in the groups is also seen by the top.
    EXPECT_EQ(groups->Param()->Response, top->TopResponse()) << "the groups read and change the top's answer";
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    Tap(FindUI("Entries/CharacterQuest"));
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<CharacterQuestGroupListScene>());
}

TEST_F(QuestTopSceneTest, TheLockedRankingEntryOnlyTellsWhenItOpens) {
    const Handle<QuestTopScene> top = Open();
    ASSERT_TRUE(top);
    // No flag of type 54 has been stored for the new player, which leaves this entry locked.
    ASSERT_FALSE(top->ViewModel()->IsRankingQuestActive());
    Tap(FindUI("Entries/RankingQuest"));
    SettleScreens();
    EXPECT_EQ(TextOfUI("CommonDialogSmall(Clone)/Frame/Body/Message"), "Unlocks after episode 2.");
    Tap(FindUI("CommonDialogSmall(Clone)/Frame/Buttons/Submit"));
    SettleScreens();
    // The same scene is back on top, so the locked entry neither replaced it nor opened a second
    // one.
    EXPECT_EQ(TopScreen().As<QuestTopScene>(), top);
}

// Flags that a tutorial's completion sets open the entries at once, on "update_user_flag".
TEST_F(QuestTopSceneTest, TheEntriesFollowTheFlagsAsSoonAsTheyAreUpdated) {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    const Handle<QuestTopScene> top = Open();
    ASSERT_TRUE(top);
    ASSERT_FALSE(top->ViewModel()->IsCharacterQuestActive());
    ASSERT_FALSE(top->ViewModel()->IsRankingQuestActive());
    // Type 52 belongs to the character quests and type 54 to the ranking.
    Store<UserFlagModel>(R"({"UserFlagId": "f52", "Type": 52, "Value": true})");
    Store<UserFlagModel>(R"({"UserFlagId": "f54", "Type": 54, "Value": true})");
    // Sent after both flags are stored, because a handler that ran earlier would still find the
    // entries locked.
    AppGameSceneManager::I()->Dispatch(std::string(TutorialController::UPDATE_USER_FLAG));
    SettleScreens();
    EXPECT_TRUE(top->ViewModel()->IsCharacterQuestActive());
    EXPECT_TRUE(top->ViewModel()->IsRankingQuestActive());
}

// The ranking tutorial's story ends on a dark screen, kept so until the ranking fades itself in.
TEST(QuestTopRankingTutorialTest, TheStoryBeforeTheFirstRankingKeepsTheScreenDarkUntilTheRankingOpens) {
    // Set up without the fixture, since this test also needs a stage for the story and no home
    // below the top.
    TestServer server;
    OffScreen screen;
    EpisodeStage stage;
    SignInNewPlayer();
    // Leaves only the header of each episode: the test cares about how the story ends, not what it
    // shows.
    PlayEveryEpisodeAsHeaderOnly(stage.manager);
    // Creates the manager only when there is none yet, so that there are never two.
    if (!GameManager::IsValid())
        SceneObject::Create("Game")->AddComponent<GameManager>();
    const Ptr<TutorialController> tutorial = GameManager::I()->TutorialCtrl();
    Store<UserFlagModel>(R"({"UserFlagId": "f54", "Type": 54, "Value": true})");
    const auto param = Make<QuestTopScene::Parameter>();
    PushScreen<QuestTopScene>(Value(param));
    SettleNetwork();
    SettleScreens();
    const Handle<QuestTopScene> top = TopScreen().As<QuestTopScene>();
    ASSERT_TRUE(top && top->ViewModel()->IsRankingQuestActive());
    // Set once the top has settled, so that the tap on the ranking entry is what starts the story.
    tutorial->SetTutorialTypes({TutorialType::RankingQuest});

    // Starts empty so that three outcomes stay apart: no story completed, completed with the fade
    // let go, and completed in the dark. Only the last equals true.
    std::optional<bool> keptDarkAtTheEnd;
    // The fade has to be read at the moment the episode completes, since by the time the ranking
    // is open the flag is expected to be false again. The subscription is kept in a local so that
    // it lasts through the wait.
    const Subscription watch = stage.manager->onCompleteEpisode.Subscribe(
        [&](const std::string&) { keptDarkAtTheEnd = UIManager::I()->Fade()->IsFadeOutKeep(); });
    Tap(FindUI("Entries/RankingQuest"));
    // Either ranking screen counts as arrival.
    ASSERT_TRUE(RunUntilWithNetwork(
        [&] { return TopScreen().As<RankingQuestTopScene>() || TopScreen().As<RankingQuestHistoryScene>(); }));
    EXPECT_TRUE(stage.failed.empty());
    // Exactly one episode ran; a replay or an extra story would lengthen the list.
    EXPECT_EQ(stage.completed, std::vector<std::string>{"4_000_001_007"});
    EXPECT_EQ(keptDarkAtTheEnd, true) << "the story does not fade the quest top back in at its end";
    EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOutKeep()) << "the ranking is free to fade in";
}

TEST_F(QuestTopSceneTest, RankGroupUpdatesAndBadgesFromAboveChangeTheTopsAnswer) {
    const Handle<QuestTopScene> top = Open();
    ASSERT_TRUE(top);
    // Taken once and read after every event, so the checks hold only if the top edits this object
    // in place and does not swap in a new one.
    const Ptr<QuestTopResponse> response = top->TopResponse();
    // Stops here on an empty list, because the next line reads its first element.
    ASSERT_FALSE(response->RankQuestGroups.empty());
    const int32_t first = response->RankQuestGroups[0]->QuestGroupId;

    const auto badge = Make<QuestTopScene::BadgeUpdateParam>();
    badge->QuestGroupId = first;
    badge->Badge = QuestGroupBadge::New;
    AppGameSceneManager::I()->Dispatch(QuestTopScene::Event::BadgeUpdate, Value(badge));
    EXPECT_EQ(response->RankQuestGroups[0]->Badge, QuestGroupBadge::New);
    const auto before = response->RankQuestGroups.size();
    // The same parameter is sent again with an id that no group in the answer has.
    badge->QuestGroupId = 999999;
    AppGameSceneManager::I()->Dispatch(QuestTopScene::Event::BadgeUpdate, Value(badge));
    EXPECT_EQ(response->RankQuestGroups.size(), before) << "an unknown group changes nothing";

    // An update replaces the list and does not merge into it: however many groups there were, only
    // group 2001 remains, and the highest rank is taken over with it.
    const auto update = Make<QuestTopScene::RankQuestGroupParam>();
    update->RankQuestGroups = {Record<QuestGroupModel>(R"({"QuestGroupId": 2001, "Rank": 1})")};
    update->MaxRank = 7;
    AppGameSceneManager::I()->Dispatch(QuestTopScene::Event::RequestUpdate, Value(update));
    ASSERT_EQ(response->RankQuestGroups.size(), 1u);
    EXPECT_EQ(response->RankQuestGroups[0]->QuestGroupId, 2001);
    EXPECT_EQ(response->MaxRank, 7);
}

TEST_F(QuestTopSceneTest, TheBreedingPairFromAboveLeavesForTheFarmCounterWhichBreedsItAtOnce) {
    // Stored in the registry before the top opens; the farm counter's parameter must later carry
    // this very building.
    Store<UserFarmBuildingModel>(R"({"UserFarmBuildingId": "b1", "FarmBuildingId": 1, "IsAssigned": true})");
    const Handle<QuestTopScene> top = Open();
    ASSERT_TRUE(top);
    // Puts a screen above the quest top, so the event has to pass it on the way down and the popup
    // must go together with the top.
    const Handle<AppGameScene> popup = PushSample({.name = "ObtainInfo"});
    SettleScreens();
    // Kept as a pointer so that the end of the test can tell whether breeding received this object
    // or a copy of it.
    const auto pair = BreedingScene::Parameter::Breeding("male", "female", QuestOpenParam{.QuestGroupId = 1});

    EXPECT_TRUE(
        AppGameSceneManager::I()->Dispatch(Value(GetMountMonsterInfoPopupScene::SceneEvent::GoToBreeding), Value(pair)))
        << "the top takes the pair";
    SettleNetwork();
    SettleScreens();
    EXPECT_FALSE(top) << "the top and the screens above it are replaced";
    EXPECT_FALSE(popup);
    // False tells the home that the player moved on to another place, in contrast to the true of
    // the back button.
    EXPECT_EQ(backs, (std::vector<bool>{false})) << "the home is told the player did not go back";
    ASSERT_TRUE(TopScreen().As<BreedingScene>());
    // Read through the GameScene base, whose Param gives the value the scene was opened with.
    const auto breeding = static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param();
    EXPECT_EQ(breeding.As<Ptr<BreedingScene::Parameter>>(), pair) << "breeding opens with the popup's pair";
    const auto scenes = AppGameSceneManager::I();
    // PeekScene counts down from the topmost screen. The stack must read breeding, farm counter,
    // home, so 1 is the counter and 2 the home.
    const auto counter = scenes->PeekScene(1).As<FarmCounterScene>();
    ASSERT_TRUE(counter) << "the farm counter under breeding";
    const auto farm = static_cast<const SceneManagement::GameScene&>(*counter).Param().As<Ptr<FarmCounterSceneParam>>();
    ASSERT_TRUE(farm);
    ASSERT_EQ(farm->UserFarmBuildingModels.size(), 1u) << "the registry's buildings";
    EXPECT_EQ(farm->UserFarmBuildingModels[0]->UserFarmBuildingId, "b1");
    EXPECT_EQ(scenes->PeekScene(2), below);
}

TEST(QuestPickupBannerViewModelTest, EachKindOfBannerShowsItsOwnPictureAndLines) {
    StartScreens();
    // The character that the banner with id 3001 refers to. Its element 2 picks the picture and
    // its mount type 4 appears as the rod.
    Store<PlayableCharacterModel>(
        R"({"PlayableCharacterId": 3001, "CharacterId": 1, "Rarity": 3, "MountType": 4, "ElementalType": 2})");
    // One banner record with all that the view model should make of it. An episode of -1 means
    // that the banner has none.
    struct Case {
        const char* banner;
        BannerType type;
        AssetPath::AssetPathData picture;
        int32_t episode;
        WeaponType weapon;
    };
    // Quest type 6 is split by IsPackage into package and character banners, while type 2 has no
    // kind of its own but still gets the group picture. Only the rank quest turns its rank into an
    // episode, here 3. A package ignores the character side and shows no weapon.
    const Case cases[] = {
        {R"({"BannerId": 7, "QuestType": 1, "Rank": 3, "QuestName": "D"})", BannerType::RankQuest,
         AssetPath::EventGroupBanner::NameData(7), 3, WeaponType::None},
        {R"({"BannerId": 7, "QuestType": 2})", BannerType::None, AssetPath::EventGroupBanner::NameData(7), -1,
         WeaponType::None},
        {R"({"BannerId": 8, "QuestType": 6, "IsPackage": true})", BannerType::PackageQuest,
         AssetPath::PackageQuest::GlobalNameData("topbanner", 8), -1, WeaponType::None},
        {R"({"BannerId": 3001, "QuestType": 6})", BannerType::CharacterQuest,
         AssetPath::CharacterQuestBg::NameData("banner", 2), -1, WeaponType::Rod},
        // A character missing from the registry: only the type.
        {R"({"BannerId": 4040, "QuestType": 6})", BannerType::CharacterQuest, {}, -1, WeaponType::None},
    };
    for (const Case& test : cases) {
        const auto record = Record<PickUpQuestGroupModel>(test.banner);
        const auto banner = Make<QuestPickupBannerViewModel>();
        banner->Setup(record);
        EXPECT_EQ(banner->QuestType(), test.type) << test.banner;
        // The static function must agree with the instance, so callers can sort a record without
        // building a view model.
        EXPECT_EQ(QuestPickupBannerViewModel::GetBannerQuestType(*record), test.type) << test.banner;
        // Only the bundle name is compared, not the rest of the path data.
        EXPECT_EQ(banner->PickupBanner().AssetBundleName, test.picture.AssetBundleName) << test.banner;
        EXPECT_EQ(banner->EpisodeNo(), test.episode) << test.banner;
        EXPECT_EQ(banner->Weapon(), test.weapon) << test.banner;
    }
}

// A character quest's banner shows its character's element, weapon and rarity; a rank quest's its difficulty.
TEST(QuestPickupBannerTest, EachKindShowsItsOwnMarks) {
    StartScreens();
    Store<PlayableCharacterModel>(
        R"({"PlayableCharacterId": 3001, "CharacterId": 1, "Rarity": 3, "MountType": 4, "ElementalType": 2})");
    // Builds the view model, hands it to the widget's binder and runs one frame so that the
    // bindings write into the widget. Both are returned, which keeps the model alive while the
    // caller looks at the widget.
    const auto show = [](const char* json) {
        const auto banner = Make<QuestPickupBannerViewModel>();
        banner->Setup(Record<PickUpQuestGroupModel>(json));
        // ShowWidget is given a bare JSON member, without braces around it.
        const Handle<SceneObject> widget = ShowWidget(R"("template": "UI/New/Quest/Mvvm/QuestPickupBanner")");
        widget->GetComponent<ContextBinder>()->SetContext(banner);
        RunFrames(1);
        return std::pair{widget, banner};
    };
    const auto [character, characterModel] = show(R"({"BannerId": 3001, "QuestType": 6})");
    // Checks that a picture was set on each mark, not which one it is.
    for (const char* mark : {"CharacterQuest/Element", "CharacterQuest/Weapon"})
        EXPECT_TRUE(character->GetTransform()->Find(mark)->GetSceneObject()->GetComponent<Image>()->GetSprite())
            << mark;
    EXPECT_EQ(character->GetTransform()
                  ->Find("CharacterQuest/Rarity/Number")
                  ->GetSceneObject()
                  ->GetComponent<Text>()
                  ->GetText(),
              "3");
    // The banner holds the parts for both kinds, and the part that does not apply must be switched
    // off.
    EXPECT_FALSE(character->GetTransform()->Find("Rank")->GetSceneObject()->IsActiveSelf());

    // A rank quest's banner names its difficulty, whichever it is.
    const std::pair<int, const char*> difficulties[] = {{0, "Easy"}, {1, "Normal"}, {2, "Hard"}};
    for (const auto& [difficulty, shown] : difficulties) {
        // Adds the difficulty to the message of a failure in the inner loop, which otherwise names
        // only the mark.
        SCOPED_TRACE(shown);
        // The joined string is a temporary that lives until the end of the whole expression, so
        // the pointer from c_str stays valid during the call.
        const auto [rank, rankModel] =
            show((R"({"BannerId": 7, "QuestType": 1, "Rank": 3, "QuestName": "D", "Difficulty": )" +
                  std::to_string(difficulty) + "}")
                     .c_str());
        // Looks at all three badges for each difficulty, so a badge left on fails too. With
        // difficulty 1, Normal must be active and Easy and Hard must not.
        for (const auto& [other, mark] : difficulties) {
            const Handle<Transform> badge = rank->GetTransform()->Find(std::string("Rank/") + mark);
            // Ends the test on a missing badge, because the next line dereferences it.
            ASSERT_TRUE(badge) << mark;
            EXPECT_EQ(badge->GetSceneObject()->IsActiveSelf(), other == difficulty) << mark;
        }
        EXPECT_EQ(rank->GetTransform()->Find(std::string("Rank/") + shown + "/Label")->GetComponent<Text>()->GetText(),
                  shown);
        EXPECT_FALSE(rank->GetTransform()->Find("CharacterQuest")->GetSceneObject()->IsActiveSelf());
    }
}

TEST(QuestTopViewModelTest, BannerCountsAndBadgesFollowTheRecordsAndTheLocks) {
    StartScreens();
    const auto model = Make<QuestTopViewModel>();
    // HasBanner turns true at one banner and HasAnyBanner only at two, whatever the names suggest.
    for (const auto& [count, hasBanner, hasAny] :
         {std::tuple{0, false, false}, std::tuple{1, true, false}, std::tuple{2, true, true}}) {
        std::vector<Ptr<PickUpQuestGroupModel>> banners;
        for (int i = 0; i < count; ++i)
            banners.push_back(Record<PickUpQuestGroupModel>(R"({"BannerId": 1, "QuestType": 1})"));
        // The same model is set up three times, so each call must drop the earlier banners: the
        // last pass has to count 2, not 0 + 1 + 2 = 3.
        model->Setup(banners, "Aria");
        EXPECT_EQ(model->PickupBanners().Count(), count);
        EXPECT_EQ(model->HasBanner(), hasBanner) << count;
        EXPECT_EQ(model->HasAnyBanner(), hasAny) << count;
    }
    EXPECT_EQ(model->NpcName(), "Aria");

    // Two kinds of badge: a count of 120 is shown as a number and is past what the badge can
    // display, while an enabled badge with a count of 0 becomes an exclamation mark.
    const auto shown = Record<BadgeModel>(R"({"Type": 9, "Enable": true, "Count": 120})");
    const auto exclaimed = Record<BadgeModel>(R"({"Type": 7, "Enable": true, "Count": 0})");
    // The locks are set before the badges because UpdateBadges takes them into account. The two
    // false values keep the character and ranking quests locked.
    model->UpdateReleaseMenuCondition(true, false, false);
    model->UpdateBadges(exclaimed, nullptr, shown, shown);
    EXPECT_TRUE(model->QuestBadge()->IsEnabled());
    EXPECT_TRUE(model->QuestBadge()->IsExclamation());
    EXPECT_FALSE(model->EventBadge()->IsEnabled()) << "no record, no badge";
    EXPECT_FALSE(model->CharacterQuestBadge()->IsEnabled()) << "locked entries hide their badges whatever the record";
    EXPECT_FALSE(model->RankingQuestBadge()->IsEnabled());

    // Same records as before, now with everything unlocked, so any difference in the badges comes
    // from the locks alone.
    model->UpdateReleaseMenuCondition(true, true, true);
    model->UpdateBadges(exclaimed, nullptr, shown, shown);
    EXPECT_TRUE(model->CharacterQuestBadge()->IsNumber());
    EXPECT_TRUE(model->CharacterQuestBadge()->IsOverflow());
    EXPECT_TRUE(model->RankingQuestBadge()->IsEnabled());

    // Runs while all entries are unlocked, so the effect is expected on the character and ranking
    // quests together.
    model->ActivateCurrentQuestButtonEffect();
    EXPECT_TRUE(model->CharacterQuestEffectActive());
    EXPECT_TRUE(model->RankingQuestEffectActive());
    model->InActivateCurrentQuestButtonEffect();
    EXPECT_FALSE(model->MainEpisodeEffectActive());
    EXPECT_FALSE(model->CharacterQuestEffectActive());
}

} // namespace
} // namespace Velk
