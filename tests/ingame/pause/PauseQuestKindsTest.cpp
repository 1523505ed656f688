#include "app/animation/SimpleAnimationController.h"
#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/freewalk/FreeWalkBoostController.h"
#include "ingame/pause/InGamePauseScene.h"
#include "ingame/pause/InGamePauseViewModel.h"
#include "ingame/pause/UIDungeonPause.h"
#include "ingame/questevents/QuestEventClock.h"
#include "ingame/quests/QuestManager.h"
#include "net/session/ServerTime.h"
#include "outgame/quests/freewalk/FreeWalkQuestBoostConfirmScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/BareInGameScene.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// The pause menu of a free walk or a ranking quest, in either language.
struct PauseQuestKindsTest : testing::TestWithParam<Multilingual::Language> {
    PauseQuestKindsTest() {
        StartScreens(GetParam());
        SceneObject::Create("Game")->AddComponent<GameManager>();
        PushScreen<GameCommonScene>();
    }

    std::string Language() const { return GetParam() == Multilingual::Language::English ? "en" : "ja"; }

    Handle<QuestManager> quest = SceneObject::Create("Quests")->AddComponent<QuestManager>();
    OffScreen screen;
};

// A free walk shows the points held and the running boost's time left, which opens the running boosts; with the
// expedition's end still to be taught, its way home wears a lock. Its items warn that the boost's time would be lost.
TEST_P(PauseQuestKindsTest, AFreeWalkShowsItsPointsAndRunningBoost) {
    const auto stage = Record<QuestStageModel>(R"({"QuestType": 3, "MapType": 2, "StageType": 1,
        "QuestName": "Greenway", "TutorialTypes": [58],
        "FreeWalkQuestStage": {"BoostTime": 30, "IsBoostStartReady": false, "BoostTypes": [5]}})");
    stage->FreeWalkQuestStage->BoostExpireAt = QuestEventClock::ServerNow().AddHours(0.5);
    quest->InitalizeQuest(stage, nullptr, nullptr, nullptr);
    ASSERT_TRUE(quest->GetFreeWalkBoostController());
    const Ptr<FreeWalkBoostController>& boost = quest->GetFreeWalkBoostController();
    boost->StartCount([] {});
    // The count-down is up in the field, as the in-game scene opens it.
    PushScreen<BareInGameScene>();
    boost->Start();
    ASSERT_TRUE(RunUntil([&] { return boost->IsEnableBoost(); }));
    PushScreen<InGamePauseScene>();
    SettleScreens();
    EXPECT_EQ(TextOfUI("FreeWalk/Points/Value"), "0 pt");
    EXPECT_FALSE(FindUI("Frame/Ranking"));
    EXPECT_TRUE(FindUI("ReturnHome/Lock")) << "the way home is locked";
    ASSERT_TRUE(FindUI("FreeWalk/Boost")) << "shown while the boost runs";
    EXPECT_NE(TextOfUI("FreeWalk/Boost/Time"), "");
    screen.Screenshot("pause-free-walk-" + Language());
    // What the expedition has found so far is held under the warning that the boost's time left would be lost.
    Tap(FindUI("Tabs/Items"));
    SettleScreens();
    EXPECT_TRUE(FindUI("Totals/BoostWarning")) << "the running boost is warned of";
    EXPECT_EQ(TextOfUI("Totals/FreeWalkPoint/Value"), "0") << "the points the expedition has found so far";
    screen.Screenshot("pause-free-walk-items-" + Language());
    Tap(FindUI("FreeWalk/Boost"));
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<FreeWalkQuestBoostConfirmScene>());
}

// The boost's end, reached while the menu is open, takes its count-down away.
TEST_P(PauseQuestKindsTest, TheBoostLeavesTheMenuWhenItEnds) {
    const auto stage = Record<QuestStageModel>(R"({"QuestType": 3, "MapType": 2, "StageType": 1,
        "FreeWalkQuestStage": {"BoostTime": 30, "IsBoostStartReady": false, "BoostTypes": [5]}})");
    stage->FreeWalkQuestStage->BoostExpireAt = GameManager::I()->GetServerTime()->Get().AddHours(3.0 / 3600);
    quest->InitalizeQuest(stage, nullptr, nullptr, nullptr);
    const Ptr<FreeWalkBoostController>& boost = quest->GetFreeWalkBoostController();
    ASSERT_TRUE(boost);
    boost->StartCount([] {});
    PushScreen<BareInGameScene>();
    boost->Start();
    ASSERT_TRUE(RunUntil([&] { return boost->IsEnableBoost(); }));
    const Handle<InGamePauseScene> menu = PushScreen<InGamePauseScene>();
    SettleScreens();
    ASSERT_TRUE(FindUI("FreeWalk/Boost"));
    EXPECT_TRUE(RunUntilInRealTime([] { return !FindUI("FreeWalk/Boost"); }));
    EXPECT_FALSE(menu->ViewModel()->FreeWalkBoostActivate());
}

// A ranking quest shows its difficulty, target and best times, and a retry while its schedule runs.
TEST_P(PauseQuestKindsTest, ARankingQuestShowsItsTimesAndARetry) {
    const auto stage =
        Record<QuestStageModel>(R"({"QuestType": 4, "MapType": 3, "StageType": 1, "QuestName": "Race"})");
    const auto other = Record<QuestOtherDataModel>(R"({"RankingQuestInGameInfo": {"QuestGroupName": "Cup",
        "Difficulty": 2, "PastBestTime": 6543, "TargetTime": 9000}})");
    other->RankingQuestInGameInfo->ScheduleEndAt = GameManager::I()->GetServerTime()->Get().AddHours(24);
    quest->InitalizeQuest(stage, nullptr, nullptr, other);
    const Handle<InGamePauseScene> menu = PushScreen<InGamePauseScene>();
    SettleScreens();
    const bool english = GetParam() == Multilingual::Language::English;
    EXPECT_EQ(TextOfUI("Ranking/Difficulty/Hard"), english ? "Hard" : "ハード");
    EXPECT_FALSE(FindUI("Ranking/Difficulty/Normal"));
    EXPECT_EQ(TextOfUI("Ranking/Target/Time"), menu->ViewModel()->RankingQuestTargetTimeText());
    EXPECT_EQ(TextOfUI("Ranking/Best/Time"), menu->ViewModel()->RankingQuestBestTimeText());
    EXPECT_TRUE(FindUI("Buttons/Retry"));
    EXPECT_FALSE(FindUI("Frame/FreeWalk"));
    EXPECT_FALSE(FindUI("MapBody/Tickets")) << "a ranking quest has no tickets to show";
    screen.Screenshot("pause-ranking-" + Language());

    menu->ViewModel()->DisableRetryRankingQuest();
    RunFrames(1);
    EXPECT_FALSE(FindUI("Buttons/Retry")) << "gone after a refused entry";
}

// A boss drop bonus that runs shows its time left under its ticket, with its icon blinking; one that ran out during
// the dungeon attempt it was on at the entry of lasts until the clear, and says so.
TEST_P(PauseQuestKindsTest, ARunningBossDropBonusShowsItsTimeLeft) {
    SignIn("me");
    const Ptr<UserAttributeModel> attribute = UserManager::I()->My()->Attribute();
    ASSERT_TRUE(attribute);
    const auto bonusIconBlinks = [] {
        const Handle<SceneObject> icon = FindUI("BossDropBonus/Icon");
        return icon && icon->GetComponent<SimpleAnimationController>()->IsPlaying("blink");
    };

    PushScreen<InGamePauseScene>();
    SettleScreens();
    EXPECT_FALSE(FindUI("BonusTime/Active")) << "no bonus has been turned on";
    EXPECT_FALSE(bonusIconBlinks());
    Tap(FindUI("Buttons/Close"));
    SettleScreens();

    attribute->BossDropBonusExpireAt = GameManager::I()->GetServerTime()->Get().AddHours(2.5);
    PushScreen<InGamePauseScene>();
    SettleScreens();
    ASSERT_TRUE(FindUI("BonusTime/Active"));
    const bool english = GetParam() == Multilingual::Language::English;
    EXPECT_EQ(TextOfUI("BonusTime/Active/Texts/Remain"), english ? "2h30m left" : "残り2時間30分");
    EXPECT_FALSE(FindUI("BonusTime/Active/UntilClear"));
    EXPECT_TRUE(bonusIconBlinks());
    screen.Screenshot("pause-boss-drop-bonus-" + Language());
    Tap(FindUI("Buttons/Close"));
    SettleScreens();

    attribute->BossDropBonusExpireAt = GameManager::I()->GetServerTime()->Get().AddHours(-0.1);
    attribute->WasBossDropBonusEnableAsLastDungeonEnter = true;
    PushScreen<InGamePauseScene>();
    SettleScreens();
    ASSERT_TRUE(FindUI("BonusTime/Active")) << "the pause is a dungeon attempt's";
    EXPECT_FALSE(FindUI("BonusTime/Active/Texts"));
    EXPECT_EQ(TextOfUI("BonusTime/Active/UntilClear"),
              english ? "Lasts until this dungeon is cleared" : "このダンジョンのクリアまで有効");
    screen.Screenshot("pause-boss-drop-bonus-until-clear-" + Language());

    // A ticket spent from the list turns the bonus on again: its time shows in place of the until-clear text.
    attribute->BossDropBonusExpireAt = GameManager::I()->GetServerTime()->Get().AddHours(1);
    FindUI("MapBody/Tickets")->GetComponent<UIDungeonTickets>()->Setup(false);
    RunFrames(1);
    EXPECT_EQ(TextOfUI("BonusTime/Active/Texts/Remain"), english ? "1h left" : "残り1時間");
    EXPECT_FALSE(FindUI("BonusTime/Active/UntilClear"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PauseQuestKindsTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
