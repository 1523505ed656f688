/*
 * Drives a free-walk challenge from the wait for its start time, through its countdown, to success
 * or timeout, and checks the HUD that follows it. Container and Area build the records, and the
 * fixture makes a world whose quest event manager ticks the controller. Tests of the wait call
 * Start, while tests of the countdown go through StartWithHud, which returns once the time count
 * is enabled. The area lookup and the difficulty sprites are tested without that world.
 */
#include "ingame/freewalk/FreeWalkChallengeController.h"
#include "app/animation/SimpleAnimationController.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/ChallengeRecords.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/hud/UIFreeWalkChallenge.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventClock.h"
#include "ingame/questevents/QuestEventManager.h"
#include "support/engine/Frames.h"
#include "support/game/SampleMap.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// X and Y give the lower left corner on the ground; FindArea compares Y with a world z.
Ptr<FieldBonusChallengeAreaModel> Area(int32_t id, float x, float y, float width, float height) {
    const auto area = Make<FieldBonusChallengeAreaModel>();
    area->AreaId = id;
    area->X = x;
    area->Y = y;
    area->Width = width;
    area->Height = height;
    return area;
}

/// A container of one challenge in area 1 that starts `secondsToStart` from now: defeat two enemies in 10 s.
Ptr<FieldBonusChallengeContainerModel> Container(double secondsToStart) {
    const auto challenge = Make<FieldBonusChallengeModel>();
    challenge->FieldBonusChallengeId = 77;
    challenge->AreaId = 1;
    challenge->TimeLimit = 10;
    challenge->TaskType = FieldBonusChallengeTaskType::DefeatEnemy;
    challenge->TaskCount = 2;
    // The task counts defeats, yet the tests report them by calling CountTask directly, so no
    // enemy with this id has to exist.
    challenge->EnemyIds = {5};
    const auto container = Make<FieldBonusChallengeContainerModel>();
    container->StartAt = QuestEventClock::ServerNow().AddSeconds(secondsToStart);
    container->FieldBonusChallenges = {challenge};
    container->Difficulty = ChallengeMissionDifficulty::B;
    return container;
}

/// The quest event manager, whose clock drives the challenge, in a world with a map, on frames of 0.05 s.
struct FreeWalkChallengeControllerTest : testing::Test {
    FreeWalkChallengeControllerTest() {
        // With virtual time a frame lasts 0.05 s however fast the machine is, so the short waits
        // and narrow tolerances below give the same result on each run. It is set before the map
        // and the manager exist, so they see it from their first frame.
        Engine::Clock::UseVirtualTime(0.05);
        StartSampleMap();
        events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        events->SetupQuestEvent(nullptr, nullptr);
    }

    Ptr<FreeWalkChallengeController> Controller(double secondsToStart) {
        return Make<FreeWalkChallengeController>(Container(secondsToStart),
                                                 WireArray<Ptr<FieldBonusChallengeAreaModel>>{Area(1, 0, 0, 10, 10)});
    }
    /// Starts area 1's challenge with its HUD in place, and lets its start run.
    void StartWithHud(const Ptr<FreeWalkChallengeController>& controller) {
        const Handle<SceneObject> hud =
            Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIAdventureChallenge")));
        // The challenge is started before the HUD is set up, because Setup takes its data from the
        // controller. The count is not yet enabled when StartChallenge returns, hence the wait at
        // the end.
        controller->StartChallenge(1);
        // As the in-game scene does on the challenge's open event.
        controller->UIFreeWalkChallenge = hud->GetComponent<UIFreeWalkChallenge>();
        controller->UIFreeWalkChallenge->Setup(controller);
        EXPECT_TRUE(RunUntil([&] { return controller->IsTimeCountEnable(); }));
    }

    Handle<QuestEventManager> events;
};

TEST(FreeWalkChallengeAreaTest, TheFirstAreaThatHoldsThePointIsTakenButNeverOneWithANegativeId) {
    // The two larger areas cover the same ground and the small one lies within them, so the result
    // depends on order and on the id, not on which area fits best.
    const FreeWalkChallengeController controller(
        Make<FieldBonusChallengeContainerModel>(),
        {Area(-1, 0, 0, 100, 100), Area(3, 10, 20, 5, 5), Area(4, 0, 0, 100, 100)});
    struct Case {
        float x, z;
        int32_t areaId;
    };
    const Case cases[] = {
        {12, 22, 3},  // inside both: the first in order
        {10, 20, 3},  // the left and lower edges belong to the area
        {15, 22, 4},  // its right edge does not
        {50, 50, 4},  // the negative area holds it too, but is never taken
        {-1, 50, -2}, // outside every area
    };
    for (const Case& each : cases) {
        const auto* area = controller.FindArea(each.x, each.z);
        // A lookup that finds nothing is shown as -2 and not as -1, because -1 is the id of the
        // first area: taking that area by mistake would then show up as a wrong id.
        EXPECT_EQ(area ? area->areaId : -2, each.areaId) << each.x << ", " << each.z;
    }
}

TEST_F(FreeWalkChallengeControllerTest, AStartTimeAlreadyPastEndsTheWaitAtTheFirstTick) {
    const auto controller = Controller(-30);
    controller->Start();
    EXPECT_TRUE(controller->IsWaitingForStart());
    // Three frames of 0.05 s are enough, since a start 30 s in the past leaves nothing to wait
    // for.
    RunSeconds(0.15);
    EXPECT_FALSE(controller->IsWaitingForStart());
    controller->Release();
}

TEST_F(FreeWalkChallengeControllerTest, APauseHoldsTheWaitForTheStartTime) {
    const auto controller = Controller(0.5);
    controller->Start();
    controller->Pause();
    // The start is only 0.5 s away, so a wait that went on during the pause would be over long
    // before these 2 s are.
    RunSeconds(2);
    EXPECT_TRUE(controller->IsWaitingForStart());
    controller->Resume();
    // After the resume 0.3 s of the 0.5 s have gone by, so the wait still holds. The next 0.5 s
    // bring the sum to 0.8 s, which is past the moved start.
    RunSeconds(0.3);
    EXPECT_TRUE(controller->IsWaitingForStart()) << "the paused span moved the start later";
    RunSeconds(0.5);
    EXPECT_FALSE(controller->IsWaitingForStart());
    controller->Release();
}

TEST_F(FreeWalkChallengeControllerTest, TheTasksCountDownToSuccessAndThenTheCountStops) {
    const auto controller = Controller(0);
    StartWithHud(controller);
    EXPECT_EQ(controller->ChallengeInfo()->FieldBonusChallengeId, 77);
    EXPECT_EQ(controller->ChallengeDifficulty(), ChallengeMissionDifficulty::B);
    EXPECT_EQ(controller->RemainingCountData().WholeCount, 2);
    // The tolerance of 0.1 s is two frames, for time that may run between the start of the count
    // and this check.
    EXPECT_NEAR(controller->RemainingTime(), 10, 0.1);
    controller->CountTask();
    EXPECT_EQ(controller->RemainingCountData().RemainingTargetCount, 1);
    EXPECT_TRUE(controller->IsTimeCountEnable());
    // The task count is 2, so this second call brings the remaining number to 0, and the time
    // count stops with nearly all of the 10 s left.
    controller->CountTask();
    EXPECT_EQ(controller->RemainingCountData().RemainingTargetCount, 0);
    EXPECT_FALSE(controller->IsTimeCountEnable()) << "success stops the count";
    controller->Release();
}

TEST_F(FreeWalkChallengeControllerTest, TheTimeRunsOutUnlessPaused) {
    const auto controller = Controller(0);
    StartWithHud(controller);
    // About 6 of the 10 s are left after this, so the 20 s spent paused would run the time out
    // several times over if the pause did not hold it.
    RunSeconds(4);
    controller->Pause();
    const float frozen = controller->RemainingTime();
    RunSeconds(20);
    EXPECT_EQ(controller->RemainingTime(), frozen);
    EXPECT_TRUE(controller->IsTimeCountEnable()) << "a paused count does not reach 0";
    controller->Resume();
    // The wait is measured from the frozen value, with six more frames as a margin, so the test
    // holds whatever fraction the pause caught.
    RunSeconds(frozen + 0.3);
    EXPECT_FALSE(controller->IsTimeCountEnable());
    EXPECT_EQ(controller->RemainingCountData().RemainingTargetCount, 2) << "nothing counted";
    controller->Release();
}

// The HUD over its layout: the difficulty's letter and the count from the start, a warning once the whole seconds left
// reach 3, and at the end the failure banner, after which the controller goes on to the next challenge.
TEST_F(FreeWalkChallengeControllerTest, TheHudWarnsOnceAtThreeSecondsAndShowsTheBannerOfItsEnd) {
    const auto controller = Controller(0);
    StartWithHud(controller);
    const Handle<UIFreeWalkChallenge> hud = controller->UIFreeWalkChallenge;
    const Handle<SceneObject> root = hud->GetSceneObject();
    EXPECT_TRUE(hud->IsShowUI());
    // The HUD counts upwards, showing tasks done over the whole number, while RemainingCountData
    // counts down: one CountTask turns 0/2 into 1/2.
    EXPECT_EQ(root->Find("Main/Body/Count/Text")->GetComponent<Text>()->GetText(), "0/2");
    EXPECT_TRUE(root->Find("Main/Body/Difficulty")->GetComponent<Image>()->IsEnabled()) << "B has its letter";
    EXPECT_TRUE(root->Find("Main/Body/MinionIcon")->GetComponent<Image>()->IsEnabled()) << "an enemy task";
    EXPECT_FALSE(root->Find("Main/Body/MountIcon")->GetComponent<Image>()->IsEnabled());
    controller->CountTask();
    EXPECT_EQ(root->Find("Main/Body/Count/Text")->GetComponent<Text>()->GetText(), "1/2");

    const Handle<SimpleAnimationController> warning =
        root->Find("Main/Body/Warning")->GetComponent<SimpleAnimationController>();
    // Stopping just below 4 s puts the check right before the warning is due, so one that came too
    // early would be caught here.
    EXPECT_TRUE(RunUntil([&] { return controller->RemainingTime() < 4; }, 10));
    EXPECT_FALSE(warning->IsPlaying("show"));
    EXPECT_TRUE(RunUntil([&] { return warning->IsPlaying("show"); }, 2)) << "at 3 whole seconds";
    EXPECT_EQ(root->Find("Main/Body/Time/Value")->GetComponent<Text>()->GetText(), "3");

    // The time runs out: the main part hides and the failure banner plays.
    EXPECT_TRUE(RunUntil([&] { return !controller->IsTimeCountEnable(); }, 10));
    const Handle<SimpleAnimationController> failed = root->Find("Failed")->GetComponent<SimpleAnimationController>();
    EXPECT_TRUE(failed->IsPlaying("showPopup"));
    // The main part is still allowed to be visible when the banner starts, so its hiding is waited
    // for and not checked at once.
    EXPECT_TRUE(RunUntil([&] { return !hud->IsShowUI(); }, 2));
}

TEST(ChallengeMissionDifficultySpriteSetTest, GivesTheLetterOfEachDifficultyAndNoneOutsideThem) {
    const std::vector<Ptr<Sprite>> sprites = {Make<Sprite>(), Make<Sprite>(), Make<Sprite>(), Make<Sprite>()};
    // Difficulties count from 1 and the sprites from 0, so value 1 takes sprites[0] and value 4
    // takes sprites[3]. The values 0 and 5 lie just outside and give no sprite.
    for (int32_t value = 1; value <= 4; ++value)
        EXPECT_EQ(ChallengeMissionDifficultySpriteSet::Get(sprites, static_cast<ChallengeMissionDifficulty>(value)),
                  sprites[value - 1]);
    EXPECT_FALSE(ChallengeMissionDifficultySpriteSet::Get(sprites, static_cast<ChallengeMissionDifficulty>(0)));
    EXPECT_FALSE(ChallengeMissionDifficultySpriteSet::Get(sprites, static_cast<ChallengeMissionDifficulty>(5)));
    EXPECT_FALSE(ChallengeMissionDifficultySpriteSet::Get({}, ChallengeMissionDifficulty::C)) << "a short set";
}

} // namespace
} // namespace Velk
