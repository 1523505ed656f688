#include "support/game/EpisodeStage.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/input/InputManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeScene.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraParameter.h"
#include "support/engine/Frames.h"
#include "support/game/MainCamera.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

Ptr<ProbeEpisodeCommand> WaitingMessage(std::string name = "message") {
    const auto message = EpisodeStage::Probe(std::move(name));
    message->WaitForTap = true;
    return message;
}

int Count(const std::string& step) {
    return static_cast<int>(std::ranges::count(ProbeEpisodeCommand::Log(), step));
}

/// A field with a party of three (the first plays, the other two wait off the field), two others beside it, one shown
/// and one hidden, and the camera following the player.
struct EpisodeFieldTest : testing::Test {
    EpisodeFieldTest() {
        cameras = StartMainCamera();
        const auto character = [this](const std::string& name, bool active) {
            const Handle<Character> made =
                RegisteredCharacter(*characters, name, {}, GroupParameter(CharacterGroup::Player));
            made->GetSceneObject()->SetActive(active);
            return made;
        };
        player = character("Player", true);
        // A unit off the field that something showed: the end of an episode hides it all the same.
        sub1 = character("Sub1", true);
        sub2 = character("Sub2", false);
        shown = character("Shown", true);
        hidden = character("Hidden", false);
        for (const auto& [no, unit] : {std::pair{1, player}, std::pair{2, sub1}, std::pair{3, sub2}})
            characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(no, nullptr, unit, nullptr, nullptr));
        cameras->ChangeTargetCharacter(player);
        cameras->ChangeFollowCamera();
        cameras->MoveImmediate();
    }

    bool Active(const Handle<Character>& character) const { return character->GetSceneObject()->IsActiveSelf(); }

    Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<CameraManager> cameras;
    EpisodeStage stage;
    Handle<Character> player, sub1, sub2, shown, hidden;
};

// After an episode the characters are shown as they were before it (those off the field's units hidden), and the
// camera follows the player again, placed at once; an episode asked to leave the camera keeps the camera's target as
// the episode left it.
TEST_F(EpisodeFieldTest, TheCharactersComeBackAsTheyWereAndTheCameraFollowsThePlayerAgain) {
    for (const bool leaveCamera : {false, true}) {
        SCOPED_TRACE(leaveCamera ? "the camera left to the episode" : "the camera handed back");
        ProbeEpisodeCommand::Log().clear();
        bool ended = false;
        const auto message = WaitingMessage();
        stage.manager->SetScriptSource({stage.manager, [message](std::string) -> Ptr<IEpisodeCommandUnpacker> {
                                            return Make<ProbeUnpacker>(EpisodeStage::Script({message}));
                                        }});
        stage.manager->PlayEpisode("1_001_001_001", leaveCamera, [&ended] { ended = true; });
        ASSERT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));
        EXPECT_FALSE(Active(player) || Active(shown) || Active(sub1)) << "the faded start hides the field's characters";
        // As the episode's camera commands do: a fixed camera, then another to look at.
        cameras->ChangeFixedCamera({0, 10, -10}, Quaternion::Identity(), 40, -1, nullptr, true);
        cameras->ChangeTargetCharacter(shown);
        RunFrames(2);
        ASSERT_NE(cameras->CurrentBehaviourType(), CameraBehaviourType::Follow);

        EpisodeStage::Dispatch("OnClick");
        ASSERT_TRUE(RunUntil([&] { return ended; }));
        EXPECT_TRUE(Active(player));
        EXPECT_TRUE(Active(shown));
        EXPECT_FALSE(Active(hidden)) << "hidden before, hidden after";
        EXPECT_FALSE(Active(sub1)) << "the units off the field stay hidden";
        EXPECT_FALSE(Active(sub2));
        EXPECT_EQ(cameras->CurrentBehaviourType(), CameraBehaviourType::Follow);
        EXPECT_EQ(cameras->GetCurrentCameraTransform().targetCharacter, leaveCamera ? shown : player);
        cameras->ChangeTargetCharacter(player);
    }
}

// A character that comes onto the field while the episode fades in, as a quest's boss may do behind its prologue, is
// shown after the episode as one that was there before it: whenever it comes, the episode gives back what it hid.
TEST_F(EpisodeFieldTest, ACharacterThatComesWhileTheEpisodeFadesInIsShownAfterIt) {
    const auto message = WaitingMessage();
    stage.manager->SetScriptSource({stage.manager, [message](std::string) -> Ptr<IEpisodeCommandUnpacker> {
                                        return Make<ProbeUnpacker>(EpisodeStage::Script({message}));
                                    }});
    bool ended = false;
    stage.manager->PlayEpisode("1_001_001_001", false, [&ended] { ended = true; });
    RunFrames(1);
    ASSERT_TRUE(Active(player)) << "the fade in still runs";
    const Handle<Character> boss = RegisteredCharacter(*characters, "Boss", {}, GroupParameter(CharacterGroup::Enemy));
    ASSERT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));
    EXPECT_FALSE(Active(boss)) << "the faded start hides it with the others";
    const Handle<Character> late = RegisteredCharacter(*characters, "Late", {}, GroupParameter(CharacterGroup::Enemy));

    EpisodeStage::Dispatch("OnClick");
    ASSERT_TRUE(RunUntil([&] { return ended; }));
    EXPECT_TRUE(Active(boss));
    EXPECT_TRUE(Active(late)) << "one that came during the episode stays as it came";
    EXPECT_TRUE(Active(player));
    EXPECT_TRUE(Active(shown));
    EXPECT_FALSE(Active(hidden));
}

// The close of the screen waits for the request's camera step, which is given the header's exit camera duration.
TEST_F(EpisodeFieldTest, TheScreenClosesOnceTheCameraStepHasRunForTheHeadersDuration) {
    const auto message = WaitingMessage();
    EpisodeCommands commands = EpisodeStage::Script({message});
    commands.front().As<EpisodeTypeEpisodeCommand>()->ExitCameraDuration = 1.5f;
    const auto request = EpisodeStage::Request();
    float asked = -1;
    request->ResumeCameraFunc({stage.holder, [&asked](float duration) -> Routine {
                                   asked = duration;
                                   return [](float duration) -> Routine { co_await WaitSeconds(duration); }(duration);
                               }});
    const RoutineHandle playing = stage.Play(request, commands);
    ASSERT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));
    EpisodeStage::Dispatch("OnClick");
    ASSERT_TRUE(RunUntil([&] { return asked >= 0; }));
    EXPECT_EQ(asked, 1.5f);
    RunSeconds(1.3);
    EXPECT_TRUE(TopScreen().Is<EpisodeScene>()) << "the screen waits for the camera";
    EXPECT_TRUE(playing.IsRunning());
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }, 1));
    EXPECT_FALSE(TopScreen().Is<EpisodeScene>());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

using namespace Testing;

// While an episode plays, another request is refused: its routine ends at once, nothing of it loads or plays, and it
// is not kept to play later; its load step still runs. The one that plays is not disturbed.
TEST(EpisodeRequestTest, APlayWhileAnotherPlaysIsRefusedAndLeavesNothingBehind) {
    EpisodeStage stage;
    const auto message = WaitingMessage();
    const RoutineHandle first = stage.Play(EpisodeStage::Request(), EpisodeStage::Script({message}));
    ASSERT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));

    const auto refusedRequest = EpisodeStage::Request("1_001_001_002");
    int loadSteps = 0;
    refusedRequest->OnCompleteLoad({stage.holder, [&loadSteps] { ++loadSteps; }});
    const RoutineHandle refused = stage.Play(refusedRequest, EpisodeStage::Script({EpisodeStage::Probe("other")}));
    EXPECT_FALSE(refused.IsRunning()) << "ended at once";
    EXPECT_EQ(loadSteps, 1);
    EXPECT_FALSE(stage.manager->ContainLoadRequest("1_001_001_002"));
    RunFrames(10);
    EXPECT_EQ(Count("load other"), 0);
    EXPECT_TRUE(message->IsExecuteAlive());
    EXPECT_TRUE(first.IsRunning());

    EpisodeStage::Dispatch("OnClick");
    ASSERT_TRUE(RunUntil([&] { return !first.IsRunning(); }));
    RunFrames(10);
    EXPECT_EQ(stage.completed, std::vector<std::string>{"1_001_001_001"});
    EXPECT_EQ(Count("enter other"), 0) << "the refused one does not play later";
    EXPECT_FALSE(stage.manager->IsPlaying());
}

// A request for an episode loaded ahead runs its load step at once and plays what was loaded, whose commands were
// handed the preload values; one that was not loaded ahead runs it once loaded, and its commands get no values.
TEST(EpisodeRequestTest, APreloadedEpisodeCallsBackAtOnceAndItsCommandsGetThePreloadValues) {
    EpisodeStage stage;
    const auto ahead = EpisodeStage::Probe("ahead");
    ahead->LoadFrames = 5;
    int preloaded = 0;
    stage.manager->PreLoad("1_001_001_001", Make<ProbeUnpacker>(EpisodeStage::Script({ahead})),
                           {stage.holder, [&preloaded] { ++preloaded; }}, {Make<Object>(), Make<Object>()});
    EXPECT_EQ(ahead->PreloadValues(), 2u);
    ASSERT_TRUE(RunUntil([&] { return preloaded == 1; }));

    const auto request = EpisodeStage::Request();
    int loadSteps = 0;
    request->OnCompleteLoad({stage.holder, [&loadSteps] { ++loadSteps; }});
    const RoutineHandle playing = stage.holder->StartRoutine(stage.manager->Play(request));
    EXPECT_EQ(loadSteps, 1) << "at once";
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
    EXPECT_EQ(Count("executed ahead"), 1);
    EXPECT_EQ(Count("load ahead"), 1) << "what was loaded ahead plays";

    ProbeEpisodeCommand::Log().clear();
    const auto later = EpisodeStage::Probe("later");
    later->LoadFrames = 5;
    stage.manager->SetScriptSource({stage.manager, [later](std::string) -> Ptr<IEpisodeCommandUnpacker> {
                                        return Make<ProbeUnpacker>(EpisodeStage::Script({later}));
                                    }});
    const auto unloaded = EpisodeStage::Request("1_001_001_002");
    loadSteps = 0;
    unloaded->OnCompleteLoad({stage.holder, [&loadSteps] { ++loadSteps; }});
    const RoutineHandle second = stage.holder->StartRoutine(stage.manager->Play(unloaded));
    EXPECT_EQ(loadSteps, 0);
    RunFrames(8);
    EXPECT_EQ(loadSteps, 1) << "once loaded";
    ASSERT_TRUE(RunUntil([&] { return !second.IsRunning(); }));
    EXPECT_EQ(later->PreloadValues(), 0u) << "a plain play hands an empty list";
}

// A screen kept faded out before the episode makes its start a fade whatever the request says, so the field's
// characters are hidden behind it; otherwise a request without transitions shows the field throughout.
struct EpisodeKeptFadeTest : testing::TestWithParam<bool> {};

TEST_P(EpisodeKeptFadeTest, AScreenKeptFadedOutMakesTheStartAFade) {
    const bool keep = GetParam();
    EpisodeStage stage;
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> someone =
        RegisteredCharacter(*characters, "Someone", {}, GroupParameter(CharacterGroup::Player));
    const Handle<UIFade> fade = UIManager::I()->Fade();
    fade->SetIsFadeOutKeep(keep);
    const auto message = WaitingMessage();
    const RoutineHandle playing = stage.Play(EpisodeStage::Request(), EpisodeStage::Script({message}));
    bool fadedOut = false;
    ASSERT_TRUE(RunUntil([&] {
        fadedOut = fadedOut || fade->IsFadeOut();
        return message->IsExecuteAlive();
    }));
    EXPECT_EQ(fadedOut, keep);
    EXPECT_EQ(someone->GetSceneObject()->IsActiveSelf(), !keep);
    EpisodeStage::Dispatch("OnClick");
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
    EXPECT_FALSE(fade->IsFadeOutKeep()) << "the episode's end sets the flag to its own";
    EXPECT_TRUE(someone->GetSceneObject()->IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Fade, EpisodeKeptFadeTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "KeptFadedOut" : "NotKept"; });

// The before-episode step is told which episode it precedes; an unset step gives nothing to wait for, and so does a
// cleared camera step, which leaves the camera where the episode put it.
TEST(EpisodeParameterTest, TheBeforeStepIsToldTheNameAndAClearedCameraStepGivesNothing) {
    const auto request = Make<EpisodeParameter>("1_001_001_001", false);
    EXPECT_FALSE(request->InvokeBeforeEpisode());
    EXPECT_FALSE(request->InvokeAfterEpisode(Make<EpisodeAfterParam>()));
    std::string told;
    request->OnBeforeEpisode([&told](Ptr<EpisodeBeforeParam> before) {
        told = before->AssetName;
        return Routine();
    });
    EXPECT_FALSE(request->SetName("1_001_001_002").InvokeBeforeEpisode()) << "its routine is the one it gave";
    EXPECT_EQ(told, "1_001_001_002");
    EXPECT_FALSE(request->ResumeCameraFunc(nullptr).InvokeResumeCameraFunc(1.5f));
}

} // namespace
} // namespace Velk
