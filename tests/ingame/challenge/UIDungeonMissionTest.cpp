/*
 * Drives a mission HUD through its stages, with a controller that picks the HUD by mission type
 * and a viewer that signals completion. `NotingHud` writes down each stage hook the base class
 * calls, so a test can compare the order as a list of names, and its two flags hold the HUD in a
 * waiting state until the test clears them. A run begins with `StartMissionUI`, moves on as frames
 * pass, and ends by a release or an abort. The item-get lock is checked alongside, as it is held
 * for the length of a run.
 */
#include "engine/scene/SceneObject.h"
#include "ingame/challenge/DungeonChallengeMissionViewer.h"
#include "ingame/challenge/UIDungeonMissionController.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// A mission HUD that notes its stages and can be made to wait for a start or for the release direction.
class NotingHud final : public UIDungeonMissionBase {
public:
    // Answers from a field, so one class can stand for each mission type a test needs.
    Type MissionType() const override { return type; }

    Type type = Type::Annihilation;
    bool waitStart = false;
    bool waitRelease = false;
    // Grows over the life of the HUD and is not cleared between runs.
    std::vector<std::string> stages;

protected:
    void Ready() override { stages.push_back("Ready"); }
    // The base asks again while it waits, so clearing the flag is enough to let the HUD go on.
    // `ShouldWaitShowingReleaseDirection` works the same way at the other end of the run.
    bool IsWaitStart() const override { return waitStart; }
    void OnWaitStart() override { stages.push_back("OnWaitStart"); }
    void ShowStartUI() override { stages.push_back("ShowStartUI"); }
    void ShowProgressUI() override { stages.push_back("ShowProgressUI"); }
    void ShowFinishUI() override { stages.push_back("ShowFinishUI"); }
    bool ShouldWaitShowingReleaseDirection() const override { return waitRelease; }
    void OnDispose() override { stages.push_back("OnDispose"); }
    void OnRelease() override { stages.push_back("OnRelease"); }
};

VELK_REGISTER(NotingHud) {}

struct DungeonMission : testing::Test {
    // Member initialisers run before this body, so the manager, the controller and the viewer
    // exist by the time the screens start.
    DungeonMission() { StartScreens(); }

    Handle<NotingHud> AddHud(UIDungeonMissionBase::Type type) {
        const Handle<NotingHud> hud = SceneObject::Create("Hud")->AddComponent<NotingHud>();
        // Set before the registration, so the controller cannot see the default type,
        // Annihilation, for a HUD of another one.
        hud->type = type;
        controller->RegisterMissionUI(hud, nullptr);
        return hud;
    }

    Handle<InGameManager> manager = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    Ptr<UIDungeonMissionController> controller = Make<UIDungeonMissionController>();
    Ptr<DungeonChallengeMissionViewer> viewer = Make<DungeonChallengeMissionViewer>();
};

TEST_F(DungeonMission, RunsTheHudThroughItsStagesAndBackToIdle) {
    const Handle<NotingHud> hud = AddHud(UIDungeonMissionBase::Type::Annihilation);
    EXPECT_FALSE(hud->GetSceneObject()->IsActiveSelf()) << "idle HUDs are hidden";
    int shown = 0, started = 0, finished = 0, closed = 0;
    hud->onShow.Add([&] { ++shown; });
    hud->onShowStartUI.Add([&] { ++started; });
    hud->onShowFinishUI.Add([&] { ++finished; });
    hud->onClose.Add([&] { ++closed; });

    controller->StartMissionUI(UIDungeonMissionBase::Type::Annihilation, viewer);
    EXPECT_TRUE(hud->IsRunning());
    EXPECT_TRUE(hud->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(manager->GetItemGetController()->IsLocked()) << "the item-get notices wait while a mission HUD runs";
    // Two frames are enough to get from the start to Progress when nothing makes the HUD wait.
    RunFrames(2);
    EXPECT_EQ(hud->CurrentState(), UIDungeonMissionBase::State::Progress);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(started, 1);

    // Completion comes from the viewer; the test does not tell the HUD itself.
    viewer->OnComplete();
    RunFrames(3);
    EXPECT_EQ(hud->CurrentState(), UIDungeonMissionBase::State::Finish)
        << "without the clear popup a HUD stays in its finish stage";
    hud->ReleaseSelf();
    RunFrames(1);
    // Comparing the whole list also shows that `OnWaitStart` is left out when no wait is asked
    // for, and that the release hook comes before the dispose hook.
    EXPECT_EQ(hud->stages, (std::vector<std::string>{"Ready", "ShowStartUI", "ShowProgressUI", "ShowFinishUI",
                                                     "OnRelease", "OnDispose"}));
    EXPECT_FALSE(hud->IsRunning());
    EXPECT_FALSE(hud->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager->GetItemGetController()->IsLocked());
}

TEST_F(DungeonMission, WaitsForTheStartAndForTheReleaseDirectionWhileAsked) {
    const Handle<NotingHud> hud = AddHud(UIDungeonMissionBase::Type::Challenge);
    hud->waitStart = true;
    hud->waitRelease = true;
    controller->StartMissionUI(UIDungeonMissionBase::Type::Challenge, viewer);
    // One frame more than an unhindered HUD needs to reach Progress, so it is the flag that holds
    // it here.
    RunFrames(3);
    EXPECT_EQ(hud->CurrentState(), UIDungeonMissionBase::State::WaitingStart);
    hud->waitStart = false;
    RunFrames(2);
    EXPECT_EQ(hud->CurrentState(), UIDungeonMissionBase::State::Progress);
    viewer->OnComplete();
    // The same three frames that bring a HUD without the flag to Finish.
    RunFrames(3);
    EXPECT_EQ(hud->CurrentState(), UIDungeonMissionBase::State::WaitingShowReleaseDirection);
    hud->waitRelease = false;
    RunFrames(2);
    EXPECT_EQ(hud->CurrentState(), UIDungeonMissionBase::State::Finish);
    EXPECT_EQ(hud->stages.front(), "Ready");
    EXPECT_EQ(hud->stages[1], "OnWaitStart");
}

TEST_F(DungeonMission, AbortDisposesOnlyRunningHudsAndGivesTheItemLogBack) {
    const Handle<NotingHud> annihilation = AddHud(UIDungeonMissionBase::Type::Annihilation);
    const Handle<NotingHud> challenge = AddHud(UIDungeonMissionBase::Type::Challenge);
    controller->StartMissionUI(UIDungeonMissionBase::Type::EventChallenge, viewer);
    EXPECT_FALSE(annihilation->IsRunning());
    EXPECT_FALSE(challenge->IsRunning()) << "a type without a HUD runs none";

    controller->StartMissionUI(UIDungeonMissionBase::Type::Challenge, viewer);
    RunFrames(2);
    // No frame runs between the abort and the checks, so the HUD must be disposed of and the lock
    // given back within the call.
    controller->AbortUI();
    EXPECT_FALSE(challenge->IsRunning());
    // Exactly one, so an abort that disposed of the HUD twice would fail as well.
    EXPECT_EQ(std::ranges::count(challenge->stages, "OnDispose"), 1);
    EXPECT_TRUE(annihilation->stages.empty()) << "an idle HUD is left alone";
    EXPECT_FALSE(manager->GetItemGetController()->IsLocked());
}

TEST_F(DungeonMission, RegistersAndRemovesByType) {
    AddHud(UIDungeonMissionBase::Type::Annihilation);
    // Two HUDs share the Challenge type, which registration allows; the handle to the earlier one
    // tells below which of them was removed.
    const Handle<NotingHud> first = AddHud(UIDungeonMissionBase::Type::Challenge);
    AddHud(UIDungeonMissionBase::Type::Challenge);
    EXPECT_TRUE(controller->ContainsMissionType(UIDungeonMissionBase::Type::Challenge));
    EXPECT_FALSE(controller->ContainsMissionType(UIDungeonMissionBase::Type::EventChallenge));
    const auto removed = controller->RemoveMissionUIInstance(UIDungeonMissionBase::Type::Challenge);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->ui.Get(), first.Get()) << "the first registered of the type";
    // Three were registered, so the second Challenge HUD and the Annihilation one remain.
    EXPECT_EQ(controller->MissionUIList().size(), 2u);
    // Removing a type that has no HUD gives an empty result.
    EXPECT_FALSE(controller->RemoveMissionUIInstance(UIDungeonMissionBase::Type::EventChallenge));
}

} // namespace
} // namespace Velk
