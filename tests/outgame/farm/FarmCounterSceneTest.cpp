/*
 * Opens the farm counter screen against a test server and taps through it as a player would. The
 * fixture signs in a new player, releases features on client and server, and pushes the counter
 * with a parameter built from stored records. The tests then compare the view model with those
 * records and the server's answers, and check which screen or dialog each button brings up. Flags
 * and altered answers have to be in place before the counter is pushed, because it asks the server
 * while it opens. The helpers that tap a button also return to the counter, so one test can try
 * several in a row.
 */
#include "outgame/farm/FarmCounterScene.h"

#include "app/shell/GameManager.h"
#include "data/account/ProgressRecords.h"
#include "data/battle/BattleRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/friend/FriendBreedingMenuScene.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/farm/MountMonsterTopViewModel.h"
#include "outgame/farm/buildings/FarmBuildingManageScene.h"
#include "outgame/farm/counter/FarmEntranceScene.h"
#include "outgame/farm/slots/FarmMountMonsterViewModels.h"
#include "outgame/sale/SaleMountMonsterSelectScene.h"
#include "outgame/units/abilitychange/ChangeAbilityTopScene.h"
#include "outgame/units/training/SkillTrainingMountMonsterSelectScene.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/CombatPower.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// These are looked up as shown on screen, so they have to match the game's texts word for word.
constexpr const char* QUEST_HINT = "Clear more quests to unlock this.";
constexpr const char* EPISODE_HINT = "Unlocks after episode 1.";
constexpr const char* LIMIT_EXCEEDED = "Done for today";

struct FarmCounterSceneTest : testing::Test {
    // The members are initialised before this body runs, so the server already exists when the
    // screens start and the player signs in.
    FarmCounterSceneTest() {
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        userId = SignInNewPlayer();
        // Drops what signing in has sent, so the request counts in the tests cover the counter's
        // own calls.
        server.ForgetRequests();
    }

    /// Releases those features to the player, on the client and on the server alike.
    void SetFlags(std::initializer_list<UserFlagType> flags) {
        // The flag's number goes into the record's key as well as its type, so several flags do
        // not overwrite each other: a flag numbered 3 would be stored as "f3".
        for (const UserFlagType flag : flags) {
            const std::string type = std::to_string(static_cast<int>(flag));
            Store<UserFlagModel>(R"({"UserFlagId": "f)" + type + R"(", "Type": )" + type + R"(, "Value": true})");
        }
        // Without this the server's answers could disagree with the flags stored on the client.
        server.GiveFlags(userId, flags);
    }

    /// A farm of three slots, two of them holding a monster, and one building standing and one stored.
    Handle<FarmCounterScene> Open(Ptr<BreedingScene::Parameter> breeding = nullptr) {
        const auto param = Make<FarmCounterScene::SceneParam>();
        // Empty for an ordinary opening. When set, the counter passes straight on to the breeding
        // screen.
        param->BreedingSceneParam = breeding;
        param->UserFarmModels.push_back(Store<UserFarmModel>(R"({"UserFarmId": "farm1"})"));
        param->UserFarmBuildingModels.push_back(
            Store<UserFarmBuildingModel>(R"({"UserFarmBuildingId": "b1", "FarmBuildingId": 1, "IsAssigned": true})"));
        param->UserFarmBuildingModels.push_back(
            Store<UserFarmBuildingModel>(R"({"UserFarmBuildingId": "b2", "FarmBuildingId": 2})"));
        // The master records of the player's monsters, which the lists that open from here show.
        LoadMasterData({FixedDataType::MountMonster});
        // The monsters below name no kind, so they belong to kind 0, and this record gives the
        // lists something to look up for it.
        Store<MountMonsterModel>(R"({"MountMonsterId": 0})");
        UsePlainCombatPower();
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1", "ParameterMaxLevel": 10, "HpLevel": 1})");
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m2", "ParameterMaxLevel": 10, "HpLevel": 1})");
        Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s1", "No": 1, "UserMountMonsterId": "m1"})");
        Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s2", "No": 2, "UserMountMonsterId": "m2"})");
        Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s3", "No": 3, "UserMountMonsterId": ""})");
        // Counts the runs of the closing callback, which lets a test tell leaving by home from
        // leaving by back.
        param->OnClose = [this] { ++closed; };
        const auto counter = PushScreen<FarmCounterScene>(Value(param));
        // The answers are awaited first, since they fill what the screen shows; then the screens
        // can come to rest.
        SettleNetwork();
        SettleScreens();
        return counter;
    }

    /// Taps the button and, when it opened a screen, goes back to the counter; whether that screen was `T`.
    template <class T>
    bool Opens(const char* button, const char* back = "Bar/Left/Back") {
        // When another screen than `T` comes up it is left open and the result is false. Success
        // also needs the counter on top again, so the next button can be tapped from there.
        Tap(FindUI(button));
        SettleScreens();
        const bool opened = bool(TopScreen().As<T>());
        if (opened) {
            Tap(FindUI(back));
            SettleScreens();
        }
        return opened && TopScreen().As<FarmCounterScene>();
    }

    /// Whether the top dialog says that, and closes it with its one button.
    bool SaysAndCloses(const char* text, const char* button = "Close") {
        SettleScreens();
        // Both texts are read before the tap, because the dialog is gone afterwards.
        const bool says = FindUIText(text) && TextOfUI("Buttons/Submit") == button;
        // The dialog is closed even when its text is wrong, so one failed check does not block the
        // taps that follow.
        if (const auto close = FindUI("Buttons/Submit"))
            Tap(close);
        SettleScreens();
        return says && TopScreen().As<FarmCounterScene>();
    }

    TestServer server;
    OffScreen screen;
    std::string userId;
    int closed = 0;
};

TEST_F(FarmCounterSceneTest, UpdatesTheFarmCountsItsSlotsAndEachOpenButtonOpensItsScreen) {
    SetFlags({UserFlagType::ReleaseFarm, UserFlagType::FarmBreeding, UserFlagType::PassiveSkillTraining,
              UserFlagType::PassiveSkillGacha, UserFlagType::MountMonsterSell});
    const auto counter = Open();
    ASSERT_TRUE(counter);
    // Exactly one request each: opening the counter must not ask twice.
    EXPECT_EQ(server.Requests("/api/farm/update").size(), 1u);
    EXPECT_EQ(server.Requests("/api/mount-monster/top").size(), 1u);
    const Ptr<MountMonsterTopViewModel> model = counter->ViewModel();
    EXPECT_TRUE(model->IsOpenFarm());
    // The third slot counts as a slot but holds no monster, hence two of three.
    EXPECT_EQ(model->AssignedMountMonsterCount(), 2);
    EXPECT_EQ(model->MountMonsterSlotCount(), 3);
    EXPECT_TRUE(model->HasGrowLimitMonster()) << "a farm that trains nothing holds its monsters at their limit";
    EXPECT_EQ(counter->FriendBreedingLeftCount(), 3) << "the server's count of today";
    EXPECT_FALSE(model->IsLimitFriendBreeding());
    EXPECT_TRUE(FindUIText("Monster Training")) << "the header's title";
    screen.Screenshot("farm-counter");

    EXPECT_TRUE(Opens<FarmEntranceScene>("Menu/Farm", "Top/Back")) << "the farm has a back button of its own";
    EXPECT_TRUE(Opens<BreedingScene>("Menu/Breeding"));
    EXPECT_TRUE(Opens<FriendBreedingMenuScene>("Menu/FriendBreeding"));
    EXPECT_TRUE(Opens<SkillTrainingMountMonsterSelectScene>("Menu/SkillTraining"));
    EXPECT_TRUE(Opens<ChangeAbilityTopScene>("Menu/SkillChange"));
    // The stand-in kind of the player's monsters has no model: the sale list's preview asks for it and for the motions
    // that it plays, which no bundle holds.
    ExpectError("character/monster/model/m_0000000 is not in the manifest");
    // The expected errors are announced before the tap that causes them.
    ExpectError("_000000_seq_list is not in the manifest");
    ExpectError("_000000_submotion_list_00 is not in the manifest");
    EXPECT_TRUE(Opens<SaleMountMonsterSelectScene>("Menu/Sell"));
    EXPECT_TRUE(counter->HideUIOnPause()) << "once it has opened another screen";
}

TEST_F(FarmCounterSceneTest, EntranceGetsTheFarmAndTheRegistrysSlotsAsTheyAreWhenTapped) {
    SetFlags({UserFlagType::ReleaseFarm});
    const auto counter = Open();
    Tap(FindUI("Menu/Farm"));
    SettleScreens();
    // The counter's hand-over is read from the opened screen itself: its parameter is unpacked to
    // the entrance's type, and a different type would fail the assertion below.
    const auto param =
        static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param().As<Ptr<FarmEntranceScene::Parameter>>();
    ASSERT_TRUE(param);
    ASSERT_TRUE(param->Farm());
    EXPECT_EQ(param->Farm()->UserFarmId, "farm1");
    // All three slots are passed on, including the one without a monster, whereas of the two
    // buildings only b1 is assigned and gets through.
    EXPECT_EQ(param->MountMonsters.size(), 3u);
    EXPECT_EQ(param->FarmDetail->UserFarmBuildings().size(), 1u) << "only the buildings standing on the farm";

    // Back from it, a slot emptied meanwhile shows.
    Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s2", "No": 2, "UserMountMonsterId": ""})");
    Tap(FindUI("Top/Back"));
    SettleScreens();
    // The count falls from 2 to 1 although nothing told the counter about the change, so it has to
    // read the slots again when it comes back to the front.
    EXPECT_EQ(counter->ViewModel()->AssignedMountMonsterCount(), 1);
}

TEST_F(FarmCounterSceneTest, AnswersWithoutSlotsBuildingsOrPositionsShowAnEmptyFarm) {
    SetFlags({UserFlagType::ReleaseFarm});
    // Every answer leaves its lists out, so the registry holds no slot, building or position of the farm.
    server->Misbehave("/api/farm/update", Fault::Replace(Answer::FromJson("{}")));
    server->Misbehave("/api/mount-monster/top", Fault::Replace(Answer::FromJson("{}")));
    // Matches every record, and being generic it works for all three tables.
    const auto all = [](const auto&) { return true; };
    Database::I().UserFarmMountMonsters().Delete(all);
    Database::I().UserFarmBuildings().Delete(all);
    Database::I().UserFarmBuildingPositions().Delete(all);
    // Open is not used here, because it would store the very slots and buildings that this test
    // needs to be absent.
    const auto param = Make<FarmCounterScene::SceneParam>();
    param->UserFarmModels.push_back(Store<UserFarmModel>(R"({"UserFarmId": "farm1"})"));
    const auto counter = PushScreen<FarmCounterScene>(Value(param));
    SettleNetwork();
    SettleScreens();
    ASSERT_TRUE(counter);
    const Ptr<MountMonsterTopViewModel> model = counter->ViewModel();
    // The farm still counts as open, since that does not depend on having slots or buildings.
    EXPECT_TRUE(model->IsOpenFarm());
    EXPECT_EQ(model->MountMonsterSlotCount(), 0);
    EXPECT_EQ(model->AssignedMountMonsterCount(), 0);
    EXPECT_FALSE(model->HasGrowLimitMonster()) << "no monster to hold at its limit";
    EXPECT_EQ(counter->FriendBreedingLeftCount(), 0) << "an absent count is none left";

    Tap(FindUI("Menu/Farm"));
    SettleScreens();
    const Handle<FarmEntranceScene> entrance = TopScreen().As<FarmEntranceScene>();
    ASSERT_TRUE(entrance);
    ASSERT_TRUE(entrance->FarmDetail());
    EXPECT_TRUE(entrance->FarmDetail()->UserFarmBuildings().empty());
    EXPECT_EQ(entrance->FarmDetail()->ExpHp(), 0);
    EXPECT_TRUE(entrance->MountMonsters().empty());
    // Slots without a record have to appear locked up to MonsterMax, although the list handed over
    // is empty.
    for (int index = 0; index < FarmMountMonsterAssignViewModel::MonsterMax; ++index)
        EXPECT_TRUE(entrance->ViewModel()->Slot(index)->IsLocked()) << "slot " << index + 1 << " has no record";

    // Goes one screen deeper, as the building screen too must open when no position is stored.
    Tap(FindUI("Buttons/Buildings"));
    SettleScreens();
    const Handle<FarmBuildingManageScene> buildings = TopScreen().As<FarmBuildingManageScene>();
    ASSERT_TRUE(buildings);
    EXPECT_TRUE(buildings->Positions().empty());
}

TEST_F(FarmCounterSceneTest, ClosedButtonsTellHowToOpenThem) {
    // The farm closed; skill change open without breeding.
    SetFlags({UserFlagType::PassiveSkillGacha});
    const auto counter = Open();
    const Ptr<MountMonsterTopViewModel> model = counter->ViewModel();
    EXPECT_FALSE(model->IsOpenFarm());
    EXPECT_EQ(model->MountMonsterSlotCount(), 0) << "no slot counts without the farm";
    EXPECT_TRUE(FindUI("Menu/Farm/Lock")) << "a closed button shows its lock";
    EXPECT_FALSE(FindUI("Menu/SkillChange/Lock"));

    Tap(FindUI("Menu/Farm"));
    // Closing the dialog here is what makes the next button reachable.
    EXPECT_TRUE(SaysAndCloses(QUEST_HINT)) << "the farm";
    Tap(FindUI("Menu/SkillTraining"));
    EXPECT_TRUE(SaysAndCloses(QUEST_HINT)) << "skill training";
    Tap(FindUI("Menu/Breeding"));
    EXPECT_TRUE(SaysAndCloses(EPISODE_HINT)) << "breeding";
    // Breeding is closed while friend breedings are left: the unlock hint, not the limit.
    Tap(FindUI("Menu/FriendBreeding"));
    EXPECT_TRUE(SaysAndCloses(EPISODE_HINT)) << "friend breeding";
    EXPECT_TRUE(Opens<ChangeAbilityTopScene>("Menu/SkillChange"));
}

TEST_F(FarmCounterSceneTest, FriendBreedingWithNoneLeftTodayShowsTheLimitNotTheHint) {
    SetFlags({UserFlagType::ReleaseFarm, UserFlagType::FarmBreeding});
    // Replaced before Open, because the counter fetches this answer while opening.
    server->Misbehave("/api/mount-monster/top",
                      Fault::Replace(Answer::FromJson(R"({"leftFriendBreedingDailyCount": 0})")));
    const auto counter = Open();
    EXPECT_TRUE(counter->ViewModel()->IsLimitFriendBreeding());
    // The breeding flag is set, so it is the count of 0 alone that closes the button.
    EXPECT_FALSE(counter->ViewModel()->IsOpenFriendBreeding());
    EXPECT_TRUE(FindUIText(LIMIT_EXCEEDED)) << "the counter marks it";
    Tap(FindUI("Menu/FriendBreeding"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().As<FarmCounterScene>()) << "a dialog";
    // Checked while the dialog is still up, since SaysAndCloses takes it away.
    EXPECT_FALSE(FindUIText(EPISODE_HINT));
    // The limit dialog's button reads "OK" where the hint dialogs have "Close", which is why the
    // label is passed.
    EXPECT_TRUE(SaysAndCloses(LIMIT_EXCEEDED, "OK"));
}

TEST_F(FarmCounterSceneTest, OnlyTheHomeButtonRunsTheClosingCallback) {
    SetFlags({UserFlagType::ReleaseFarm});
    Open();
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().As<FarmCounterScene>());
    EXPECT_EQ(closed, 0) << "back leaves without it";
    // Back has removed the first counter, so a second one is opened. The tally carries over, and
    // the 1 at the end therefore belongs to the home event alone.
    Open();
    AppGameSceneManager::I()->Dispatch("ClickHome");
    SettleScreens();
    EXPECT_FALSE(TopScreen().As<FarmCounterScene>());
    EXPECT_EQ(closed, 1);
}

TEST_F(FarmCounterSceneTest, OpenedForBreedingItGoesStraightOnAndAQuestFromThereClosesItForTheHome) {
    SetFlags({UserFlagType::ReleaseFarm, UserFlagType::FarmBreeding});
    const auto breeding = Make<BreedingScene::Parameter>();
    const auto counter = Open(breeding);
    ASSERT_TRUE(counter);
    EXPECT_TRUE(counter->GetSceneUITransitionConfig().SkipOpen);
    EXPECT_TRUE(counter->HideUIOnPause());
    // No button was tapped, so it was the parameter that brought this screen up.
    ASSERT_TRUE(TopScreen().As<BreedingScene>());
    const auto param = static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param();
    EXPECT_EQ(param.As<Ptr<BreedingScene::Parameter>>(), breeding)
        << "the breeding screen gets the counter's parameter";

    // The event is sent while the breeding screen is on top, so the counter has to act on it from
    // underneath and take both screens away.
    AppGameSceneManager::I()->Dispatch(Value(FarmCounterScene::SceneEvent::GoToQuest),
                                       Value(QuestOpenParam{.QuestGroupId = 1, .QuestId = 100010101}));
    // The handle turns false once the counter is gone. The wait runs in real time and settles the
    // screens on each try until then.
    EXPECT_TRUE(RunUntilInRealTime([&] {
        SettleScreens();
        return !counter;
    })) << "the counter fades out and goes, with the breeding screen above it";
    EXPECT_FALSE(TopScreen().As<BreedingScene>());
}

} // namespace
} // namespace Velk
