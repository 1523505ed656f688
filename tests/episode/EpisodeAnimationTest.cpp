/*
 * Drives an EpisodeAnimationPlayer and the turn and move routines of EpisodeCharacterTweener on a
 * virtual clock, counting completion callbacks to pin down when they fire. The animation fixture
 * wires a character, its sequence player and one main animation player together. A request made on
 * the episode player is then checked in three places: the callback count, the character's current
 * sequence and the clip the main player shows. The tweener tests start a routine on a character
 * and sample its transform between timed waits. Expectations placed before a frame is run state
 * what must happen inside the call itself, so adding a frame there would weaken them.
 */
#include "actors/character/Character.h"
#include "actors/motions/CharacterAnimationSet.h"
#include "actors/motions/UniqueMotions.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "episode/stage/EpisodeAnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

namespace Velk {
namespace {

using namespace Testing;
using Motion = Episode::MotionType;

Ptr<AnimationClip> Clip(bool loop, float length) {
    return Make<AnimationClip>(ClipData{.loop = loop, .length = length});
}

/// A character whose sequences loop their idle, walk and run, and play a half-second appearance once.
struct EpisodeAnimationTest : testing::Test {
    EpisodeAnimationTest() {
        // A step of 1/16 s is exact in binary, so 0.25 s is 4 frames and 0.5 s is 8, with no
        // rounding drift in the waits below.
        Clock::UseVirtualTime(1.0 / 16);
        character->InitFields();
        const auto clips = Make<AnimationSetList>();
        const auto sets = Make<SequenceSetList>();
        const std::pair<MotionKey, Ptr<AnimationClip>> motions[] = {{MotionKey::Idle, idle},
                                                                    {MotionKey::WalkForward, walk},
                                                                    {MotionKey::Run, run},
                                                                    {MotionKey::Appear, appear}};
        // Builds two parallel lists, one sequence and one animation set for each key, both named
        // by the same key string.
        for (const auto& [key, clip] : motions) {
            const auto set = Make<AnimationSet>(MotionKeyToString::Get(key, 0), clip);
            set->SetId();
            // The sequence stores the index of its clip, so Count() must be read before the Add
            // below: Idle gets 0, WalkForward 1, Run 2 and Appear 3. Adding first would shift each
            // sequence to the index after its own.
            sets->AddSequence(SequenceSet::CreateAssetRuntime(MotionKeyToString::Get(key, 0), clips->Count()));
            clips->Add(set);
        }
        const Ptr<SequencePlayer>& sequences = character->GetSequencePlayer();
        sequences->Initialize(character);
        sequences->SetAnimationPlayer(main, nullptr);
        // The sequence player has its character and its animation player before it is given the
        // sequences, and it is reset before the character is initialized. The closing RunFrames
        // lets this settle before a test body starts.
        sequences->SetSequence(sets, clips, nullptr);
        sequences->Reset();
        character->Initialize();
        RunFrames();
    }

    // Default member initializers run in declaration order before the constructor body. The
    // character, the clips and the episode player therefore exist when the body wires them up, and
    // player must stay declared after character, which it is built from.
    Handle<Character> character = SceneObject::Create("Human")->AddComponent<Character>();
    Handle<AnimationPlayer> main = SceneObject::Create("Body")->AddComponent<AnimationPlayer>();
    Ptr<AnimationClip> idle = Clip(true, 1);
    Ptr<AnimationClip> walk = Clip(true, 1);
    Ptr<AnimationClip> run = Clip(true, 1);
    Ptr<AnimationClip> appear = Clip(false, 0.5f);
    Ptr<EpisodeAnimationPlayer> player = Make<EpisodeAnimationPlayer>(character);
};

TEST_F(EpisodeAnimationTest, MotionTypesPlayTheirKeysAndLoopingOnesCompleteAtOnce) {
    for (const auto& [type, key] : {std::pair{Motion::Walk, MotionKey::WalkForward},
                                    {Motion::ButtleIdle, MotionKey::Idle},
                                    {Motion::Run, MotionKey::Run}}) {
        int completions = 0;
        player->PlaySequence(type, true, [&] { ++completions; });
        // No frame has run since the request, so a looping motion has to report its completion
        // from within PlaySequence. A caller that waits for a loop to end would otherwise wait
        // forever.
        EXPECT_EQ(completions, 1) << EnumName(type);
        // The character's current sequence is read after two frames, unlike the callback, which is
        // checked without waiting.
        RunFrames(2);
        EXPECT_EQ(character->CurrentSequenceType(), key) << EnumName(type);
        EXPECT_EQ(player->PlayingMotionType(), type);
    }
}

TEST_F(EpisodeAnimationTest, AMotionThatEndsCompletesAtItsEnd) {
    int completions = 0;
    player->PlaySequence(Motion::Appear, false, [&] { ++completions; });
    EXPECT_EQ(completions, 0);
    // The appearance lasts 0.5 s: the check at 0.25 s falls inside it, and the one at 0.75 s falls
    // after its end.
    RunSeconds(0.25);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(EpisodeAnimationTest, NoneAndUniqueClipPlayNothingButAreRecorded) {
    // Starts a known sequence first, so that the loop can tell "left alone" from "replaced":
    // WalkForward has to survive both requests.
    player->PlaySequence(Motion::Walk, true, {});
    RunFrames(2);
    for (const Motion type : {Motion::None, Motion::UniqueClip}) {
        int completions = 0;
        player->PlaySequence(type, false, [&] { ++completions; });
        EXPECT_EQ(completions, 1);
        // The recorded type changes although the character goes on walking, so PlayingMotionType
        // tells what was last asked for, not what is on screen.
        EXPECT_EQ(player->PlayingMotionType(), type);
        RunFrames(2);
        EXPECT_EQ(character->CurrentSequenceType(), MotionKey::WalkForward) << "nothing else plays";
    }
}

// A motion that the character has a clip of its own for plays that clip through its personal motions, which report
// no end: a looping clip completes at once, another at its length.
TEST_F(EpisodeAnimationTest, APersonalClipCompletesAtOnceWhenItLoopsElseAtItsEnd) {
    const auto list = Make<CharacterUniqueMotionList>();
    const Handle<HumanUniqueMotionController> controller =
        character->GetSceneObject()->AddComponent<HumanUniqueMotionController>();
    controller->Setup(character, list);
    // A second episode player is built here, after the personal motion controller has been
    // attached and set up, in place of the fixture's own, which was made before the controller
    // existed.
    const auto personal = Make<EpisodeAnimationPlayer>(character);
    for (const bool loops : {true, false}) {
        SCOPED_TRACE(loops ? "a looping clip" : "a clip played once");
        const Ptr<AnimationClip> own = Clip(loops, 0.75f);
        // Replaces the idle clip in the list the controller was set up with, so the second pass
        // picks up the clip that does not loop without a new controller.
        list->SetIdleMotion(own);
        int completions = 0;
        personal->PlaySequence(MotionKey::Idle, false, [&] { ++completions; });
        RunFrames(1);
        EXPECT_EQ(main->PlayingClip(), own);
        if (loops) {
            EXPECT_EQ(completions, 1);
            continue;
        }
        EXPECT_EQ(completions, 0);
        // One frame and 0.5 s make 0.5625 s, short of the clip's 0.75 s; the next wait reaches
        // 1.0625 s, past its end.
        RunSeconds(0.5);
        EXPECT_EQ(completions, 0);
        RunSeconds(0.5);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(EpisodeAnimationTest, ALooseClipCompletesWhenItEndsAndASharedMotionTakesTheCharacterBack) {
    int completions = 0;
    player->PlayAnimationClip(Clip(false, 0.5f), false, [&] { ++completions; });
    // A clip handed over directly has no motion type of its own and is recorded as UniqueClip.
    EXPECT_EQ(player->PlayingMotionType(), Motion::UniqueClip);
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
    // The extra second, well past the 0.5 s clip, would expose a callback fired again after the
    // end.
    RunSeconds(1);
    EXPECT_EQ(completions, 1) << "once";
    EXPECT_TRUE(player->HasClipPlayer());
    player->PlaySequence(Motion::Idle, false, {});
    EXPECT_FALSE(player->HasClipPlayer()) << "the loose-clip player is given up";
}

struct ClipSetCase {
    const char* name;
    bool start, loop, end;
    /// Seconds after which it has completed, and before which it has not.
    float completedBy;
    float notBefore;
};

// Clips of one second: the first present one plays, the rest queue behind it; a looping first clip completes at its
// first loop, another at the end of the play.
const ClipSetCase CLIP_SETS[] = {
    {"EndOnly", false, false, true, 1.2f, 0.5f},
    {"LoopAndEnd", false, true, true, 1.2f, 0.9f},
    {"StartLoopAndEnd", true, true, true, 1.2f, 0.5f},
};

class EpisodeClipSetTest : public EpisodeAnimationTest, public testing::WithParamInterface<ClipSetCase> {};

TEST_P(EpisodeClipSetTest, CompletesAtTheEndOfItsFirstClipOrItsFirstLoop) {
    const ClipSetCase& expected = GetParam();
    const auto set = Make<BlendAnimationSet>();
    set->Start = expected.start ? Clip(false, 1) : nullptr;
    set->Loop = expected.loop ? Clip(true, 1) : nullptr;
    set->End = expected.end ? Clip(false, 1) : nullptr;
    int completions = 0;
    int before = 0;
    player->CharacterMotionPlay(Motion::UniqueClip, set, false, [&] { ++completions; }, [&] { ++before; });
    // Nothing was requested on this player earlier, so the begin callback runs inside the call.
    EXPECT_EQ(before, 1);
    RunSeconds(expected.notBefore);
    EXPECT_EQ(completions, 0);
    // Waits for the remainder, so the total since the request is completedBy: 0.5 + 0.7 = 1.2 s
    // for EndOnly.
    RunSeconds(expected.completedBy - expected.notBefore);
    EXPECT_EQ(completions, 1);
    // Where there is a loop, it has to hold even with an end clip behind it: at 1.2 s the main
    // player is still on Loop.
    if (expected.loop)
        EXPECT_EQ(main->PlayingClip(), set->Loop) << "the loop goes on";
}

INSTANTIATE_TEST_SUITE_P(Sets, EpisodeClipSetTest, testing::ValuesIn(CLIP_SETS),
                         [](const auto& info) { return std::string(info.param.name); });

// A set started while a looping clip plays ends that loop first and begins when the clip after it does, unless told
// to begin at once.
TEST_F(EpisodeAnimationTest, ASetEndsTheLoopingClipBeforeItBeginsUnlessImmediate) {
    for (const bool immediate : {false, true}) {
        player->PlayAnimationClip(Clip(true, 1), true, {});
        RunSeconds(0.25);
        const auto set = Make<BlendAnimationSet>();
        set->Loop = Clip(true, 1);
        int before = 0;
        player->CharacterMotionPlay(Motion::UniqueClip, set, immediate, {}, [&] { ++before; });
        EXPECT_EQ(before, immediate ? 1 : 0) << immediate;
        // Only 0.5 s of the 1 s looping clip has passed by the end of this wait, so the set must
        // cut the loop short and not wait for its next boundary.
        RunSeconds(0.25);
        EXPECT_EQ(before, 1) << immediate;
        EXPECT_EQ(main->PlayingClip(), set->Loop) << immediate;
    }
}

TEST(EpisodeCharacterTweenerTest, TheShorterTurnCrossesTheBackWhereThatIsShorter) {
    // Going from 170 to -170 is -340 as written, and a full turn added makes it 20. The last row,
    // 170, is already within half a turn and stays as it is.
    for (const auto& [from, to, turn] : {std::tuple{170.0f, -170.0f, 20.0f},
                                         {-170.0f, 170.0f, -20.0f},
                                         {10.0f, 350.0f, -20.0f},
                                         {-90.0f, 80.0f, 170.0f}}) {
        const auto [start, end] = EpisodeCharacterTweener::ShorterTurn(from, to);
        // Compares the difference alone, so either end may be the one shifted by 360.
        EXPECT_NEAR(end - start, turn, 0.001f) << from << " to " << to;
    }
}

struct EpisodeTweenerTest : testing::Test {
    EpisodeTweenerTest() { Clock::UseVirtualTime(1.0 / 20); }

    float Yaw() const { return character->GetTransform()->EulerAngles().y; }

    Handle<Character> character = SceneObject::Create("Walker")->AddComponent<Character>();
    Handle<SceneObject> host = SceneObject::Create("Host");
    Handle<Component> holder = host->AddComponent<Transform>();
};

TEST_F(EpisodeTweenerTest, AWorldTurnWaitsItsOffsetsAroundTheTurn) {
    int completions = 0;
    character->StartRoutine(
        EpisodeCharacterTweener::RotateCharacterWorldRotation(character, 1, 0, 90, [&] { ++completions; }, 0.3f, 0.2f));
    RunSeconds(0.25);
    EXPECT_NEAR(Yaw(), 0, 0.01f) << "still waiting";
    RunSeconds(0.3);
    EXPECT_GT(Yaw(), 20);
    EXPECT_LT(Yaw(), 80);
    RunSeconds(0.3);
    EXPECT_NEAR(Yaw(), 90, 0.01f);
    EXPECT_EQ(completions, 0) << "the end offset";
    RunSeconds(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(EpisodeTweenerTest, ARelativeTurnAndAMoveEndExactlyWhereTheyAim) {
    character->GetTransform()->SetRotation(Quaternion::Euler(0, 30, 0));
    int completions = 0;
    // The angle is added to the current yaw: 30 + 45 = 75, and an even turn would stand at 52.5
    // half-way, inside the bounds below.
    character->StartRoutine(EpisodeCharacterTweener::RotateCharacter(character, 0.5f, 45, [&] { ++completions; }));
    RunSeconds(0.25);
    EXPECT_GT(Yaw(), 40);
    EXPECT_LT(Yaw(), 70);
    RunSeconds(0.5);
    EXPECT_NEAR(Yaw(), 75, 0.01f);

    character->StartRoutine(
        EpisodeCharacterTweener::MoveCharacter(character, 0, {4, 0, 2}, {}, [&] { ++completions; }));
    EXPECT_EQ(completions, 2) << "at once";
    EXPECT_TRUE(IsNear(character->GetTransform()->Position(), {4, 0, 2}));
    character->StartRoutine(
        EpisodeCharacterTweener::MoveCharacter(character, 1, {4, 0, 6}, {4, 0, 2}, [&] { ++completions; }));
    RunSeconds(0.5);
    // Half-way from z 2 to z 6 is 4. One 1/20 s frame of an even move covers 0.2, which the
    // tolerance of 0.3 allows for.
    EXPECT_NEAR(character->GetTransform()->Position().z, 4, 0.3f);
    RunSeconds(0.6);
    EXPECT_TRUE(IsNear(character->GetTransform()->Position(), {4, 0, 6}));
    EXPECT_EQ(completions, 3);
}

} // namespace
} // namespace Velk
