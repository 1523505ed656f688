#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/scene/Transform.h"
#include "presentation/animation/ExternalController.h"
#include "presentation/animation/MotionKey.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"

#include <bit>
#include <cmath>

namespace Velk {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// Exact in binary, so that steps land on a clip's very end.
constexpr double FRAME = 1.0 / 16;

/// A clip that holds the named float "pose" at a value.
Ptr<AnimationSet> Pose(const std::string& name, float value, float length, bool loop = false) {
    const auto set = Make<AnimationSet>(
        name, Make<AnimationClip>(ClipData{.fields = {{.field = "pose", .curve = Curve::Constant(0, length, value)}},
                                           .loop = loop,
                                           .length = length}));
    set->SetId();
    return set;
}

struct Listener : Object, IAnimationPlayHandler {
    void OnPlayStartDefault() override { heard.push_back("default"); }
    void OnPlayStart() override { heard.push_back("start"); }
    void OnPlayCancel() override { heard.push_back("cancel"); }
    void OnLoop() override { heard.push_back("loop"); }
    void OnAnimationForward(float seconds) override { elapsed += seconds; }
    void OnPlayComplete() override {
        heard.push_back("complete");
        std::exchange(onComplete, nullptr)();
    }

    std::vector<std::string> heard;
    float elapsed = 0;
    Action<> onComplete;
};

class AnimationPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        Clock::UseVirtualTime(FRAME);
        player->SetDefaultAnimation(idle);
        player->PlayImmediate(idle);
        player->ChangePlayState(PlayState::Playing);
        player->SetHandler(listener);
    }

    float Shown() const {
        player->ForceEvaluate(0);
        return player->GetAnimator()->GetFloat("pose");
    }

    Ptr<AnimationSet> idle = Pose("idle", 0, 1, /*loop=*/true);
    Ptr<AnimationSet> attack = Pose("attack", 10, 1);
    Ptr<AnimationSet> guard = Pose("guard", 20, 1);
    Ptr<Listener> listener = Make<Listener>();
    Handle<AnimationPlayer> player = SceneObject::Create()->AddComponent<AnimationPlayer>();
};

TEST_F(AnimationPlayerTest, CompletesOneBlendEarlyAndFadesIntoTheDefault) {
    player->PlayImmediate(attack);
    RunFrames(12);
    EXPECT_THAT(listener->heard, ElementsAre("cancel", "start"));
    RunFrames();
    EXPECT_THAT(listener->heard, ElementsAre("cancel", "start", "complete", "default"));
    RunFrames(2);
    EXPECT_NEAR(Shown(), 10 * (1 - 2 * FRAME / 0.2), 1e-4);
    RunFrames(2);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(AnimationPlayerTest, AQueuedClipCutsInAtTheEndUnlessATransitionIsListed) {
    player->PlayImmediate(attack);
    player->Enqueue(guard);
    RunFrames(15);
    EXPECT_EQ(Shown(), 10);
    RunFrames();
    EXPECT_EQ(Shown(), 20);

    player->SetTransition(Make<AnimationTransitionSet>(std::vector<AnimationTransition>{{guard, nullptr, 0.5f}}));
    player->Enqueue(attack);
    RunFrames(12);
    EXPECT_FLOAT_EQ(Shown(), 15);
}

TEST_F(AnimationPlayerTest, AStepOntoTheVeryEndLoopsOnce) {
    RunFrames(20);
    EXPECT_THAT(listener->heard, ElementsAre("loop"));
    EXPECT_FLOAT_EQ(listener->elapsed, 20 * FRAME);
    EXPECT_FLOAT_EQ(player->CurrentTime(), 4 * FRAME);
}

// Steps within a pass, onto its end, over several passes and backwards: the time the player keeps and what it reports
// are, to the bit, what wrapping each step's end by the clip's length gives, one forward for a step within its pass and
// the rest of the pass, the loop and the remainder for one that reaches its end.
TEST_F(AnimationPlayerTest, ALoopingClipSteppedAtAnySpeedKeepsAndReportsTheWrappedTimeOfEachStepsEnd) {
    struct Heard : Object, IAnimationPlayHandler {
        void OnPlayStartDefault() override {}
        void OnPlayStart() override {}
        void OnPlayCancel() override {}
        void OnPlayComplete() override {}
        void OnLoop() override { heard.push_back(-1); }
        void OnAnimationForward(float seconds) override { heard.push_back(seconds); }
        std::vector<float> heard;
    };
    for (const float speed : {1.0f, 0.37f, 2.5f, 23.0f, -0.37f, -1.0f}) {
        SCOPED_TRACE(speed);
        const auto heard = Make<Heard>();
        player->SetHandler(heard);
        player->PlayImmediate(idle);
        player->UpdateSpeed(speed);
        const double length = idle->clip->Length();
        double current = player->CurrentTime();
        std::vector<float> expected;
        for (int frame = 0; frame < 40; ++frame) {
            const double from = current;
            const double to = from + FRAME * speed;
            current = std::abs(to) < length ? to : std::fmod(to, length);
            if (to < length) {
                expected.push_back(static_cast<float>(to - from));
            } else {
                expected.push_back(static_cast<float>(length - from));
                expected.push_back(-1);
                expected.push_back(static_cast<float>(to - length));
            }
            RunFrames();
            EXPECT_EQ(std::bit_cast<std::uint32_t>(player->CurrentTime()),
                      std::bit_cast<std::uint32_t>(static_cast<float>(current)))
                << "frame " << frame;
        }
        EXPECT_EQ(heard->heard, expected);
        player->UpdateSpeed(1);
    }
}

// Clips of other lengths, each played while another runs, and so on an instance that an earlier one let go of: each
// loops at its own length, and keeps its own time wrapped by it, whatever played before.
TEST_F(AnimationPlayerTest, EachClipLoopsAndWrapsAtItsOwnLength) {
    const Ptr<AnimationSet> clips[] = {Pose("short", 1, 0.25f, true), Pose("long", 2, 1.5f, true),
                                       Pose("half", 3, 0.5f, true), Pose("long", 2, 1.5f, true)};
    for (const Ptr<AnimationSet>& clip : clips) {
        const double length = clip->clip->Length();
        SCOPED_TRACE(length);
        player->PlayImmediate(clip);
        listener->heard.clear();
        for (int frame = 1; frame <= 40; ++frame) {
            RunFrames();
            const double played = frame * FRAME;
            EXPECT_EQ(player->CurrentTime(), std::fmod(played, length)) << "frame " << frame;
            EXPECT_EQ(std::ranges::count(listener->heard, "loop"), static_cast<int>(played / length))
                << "frame " << frame;
        }
    }
}

TEST_F(AnimationPlayerTest, APlayAskedForAtCompletionWinsOverTheDefault) {
    player->PlayImmediate(attack);
    listener->onComplete = [&] { player->PlayImmediate(guard); };
    RunFrames(14);
    EXPECT_THAT(listener->heard, ElementsAre("cancel", "start", "complete", "cancel", "start"));
    EXPECT_EQ(Shown(), 20);
}

TEST_F(AnimationPlayerTest, AnInterruptedBlendGoesOnFromTheClipThatShowsMore) {
    player->SetTransition(Make<AnimationTransitionSet>(std::vector<AnimationTransition>{}, 0.5f));
    for (const auto& [frames, expected] : {std::pair(2, 0 * 0.75f + 20 * 0.25f), {6, 10 * 0.25f + 20 * 0.75f}}) {
        player->PlayImmediate(idle);
        player->Play(attack);
        RunFrames(frames);
        player->Play(guard);
        EXPECT_FLOAT_EQ(Shown(), expected);
    }
}

// A clip is blending out while a blend leaves it: until the blend is over, or until a later play lets it fall out of
// the mix.
TEST_F(AnimationPlayerTest, AClipBlendsOutUntilTheBlendIsOverOrALaterPlayDropsIt) {
    player->PlayImmediate(attack);
    RunFrames();
    EXPECT_FALSE(player->IsBlendingOut(attack->clip)) << "the clip played";
    player->Play(guard);
    RunFrames();
    EXPECT_TRUE(player->IsBlendingOut(attack->clip));
    EXPECT_FALSE(player->IsBlendingOut(guard->clip));
    EXPECT_FALSE(player->IsBlendingOut(nullptr));
    RunFrames(5);
    EXPECT_FALSE(player->IsBlendingOut(attack->clip)) << "the blend is over";
    EXPECT_EQ(Shown(), 20);

    player->SetTransition(Make<AnimationTransitionSet>(std::vector<AnimationTransition>{}, 0.5f));
    for (const auto& [frames, leaving] : {std::pair(2, idle), {6, attack}}) {
        SCOPED_TRACE(frames);
        player->PlayImmediate(idle);
        player->Play(attack);
        RunFrames(frames);
        player->Play(guard);
        EXPECT_TRUE(player->IsBlendingOut(leaving->clip)) << "the clip that shows more";
        EXPECT_EQ(player->IsBlendingOut(attack->clip), leaving == attack);
    }
}

// A blend finished at once shows only the clip that it blended into, and lets the clip it left fall out of the mix.
TEST_F(AnimationPlayerTest, AFinishedBlendShowsOnlyTheClipItBlendedInto) {
    player->PlayImmediate(attack);
    RunFrames();
    player->Play(guard);
    RunFrames();
    ASSERT_TRUE(player->IsBlendingOut(attack->clip));
    player->FinishBlend();
    EXPECT_FALSE(player->IsBlendingOut(attack->clip));
    RunFrames();
    EXPECT_EQ(Shown(), 20) << "the guard alone, before the blend's time was over";
    player->FinishBlend();
    RunFrames();
    EXPECT_EQ(Shown(), 20) << "with no blend running it changes nothing";
}

TEST_F(AnimationPlayerTest, WithNothingToFollowItCompletesOnceAndHolds) {
    player->SetDefaultAnimation(nullptr);
    player->PlayImmediate(attack);
    RunFrames(50);
    EXPECT_THAT(listener->heard, ElementsAre("cancel", "start", "complete"));
    EXPECT_EQ(Shown(), 10);
    player->Enqueue(guard);
    RunFrames();
    EXPECT_EQ(Shown(), 20);
}

// An enemy changes its motion every few frames, and the player plays each change on the instance that an earlier
// change let go of: each still plays its clip from the start.
TEST_F(AnimationPlayerTest, MotionsChangedAgainAndAgainEachPlayFromTheirStart) {
    const auto change = [this] {
        player->PlayImmediate(attack);
        RunFrames(8);
        player->PlayImmediate(guard);
        RunFrames(8);
    };
    change();
    change();
    change();
    player->PlayImmediate(attack);
    listener->heard.clear();
    RunFrames(12);
    EXPECT_TRUE(listener->heard.empty()) << "the attack plays from its start, not from where the instance was";
    RunFrames();
    EXPECT_THAT(listener->heard, ElementsAre("complete", "default"));
    EXPECT_EQ(Shown(), 10);
}

/// Gives the player its next clip at each completion, before the queued one is taken: the queue never runs dry.
struct Feeder : Object, IAnimationPlayHandler {
    void OnPlayStartDefault() override {}
    void OnPlayStart() override {}
    void OnPlayCancel() override {}
    void OnLoop() override {}
    void OnAnimationForward(float) override {}
    void OnPlayComplete() override { player->Enqueue(clips[fed++ % clips.size()]); }

    Handle<AnimationPlayer> player;
    std::vector<Ptr<AnimationSet>> clips;
    std::size_t fed = 0;
};

// A motion whose follow-up is queued before the one under way ends, again and again, plays each clip in turn, and
// its queue keeps its room rather than growing with the clips it has taken.
TEST_F(AnimationPlayerTest, AQueueThatNeverRunsDryPlaysEachClipInTurnAndKeepsItsRoom) {
    const auto feeder = Make<Feeder>();
    feeder->player = player;
    feeder->clips = {attack, guard};
    player->SetHandler(feeder);
    player->PlayImmediate(guard);
    player->Enqueue(attack);
    RunFrames(16 * 4);
    const std::size_t before = AllocationCount();
    for (int clip = 0; clip < 64; ++clip) {
        EXPECT_EQ(Shown(), clip % 2 == 0 ? 10 : 20) << "clip " << clip;
        RunFrames(16);
    }
    if (CountsAllocations())
        EXPECT_EQ(AllocationCount(), before);
}

TEST_F(AnimationPlayerTest, ABorrowerKeepsThePlayerUntilItDisposes) {
    ExternalController borrower = player->GetExternalController();
    ExternalController(borrower).PlayImmediate(attack->clip);
    for (const float value : {1.0f, 2.0f, 3.0f})
        borrower.Enqueue(Pose("", value, 1)->clip);
    for (const float value : {1.0f, 2.0f, 3.0f}) {
        RunFrames(16);
        EXPECT_EQ(Shown(), value);
    }
    EXPECT_TRUE(listener->heard.empty());
    borrower.Dispose();
    RunFrames(16);
    EXPECT_THAT(listener->heard, ElementsAre("complete", "default"));
}

TEST_F(AnimationPlayerTest, TwoClipsWithoutARiderPlayTheMainOne) {
    ExpectWarning("subPlayerがありません");
    NonSequenceAnimationPlayer(player, nullptr).PlayImmediate(attack->clip, guard->clip);
    EXPECT_EQ(Shown(), 10);
}

TEST(AnimationSetListTest, AddingByAKnownNameReplacesInPlace) {
    const auto list = Make<AnimationSetList>();
    const auto other = Pose("", 1, 1)->clip;
    list->Add({Pose("run", 0, 1), nullptr, Pose("Jump", 0, 1), Pose("idle", 0, 1)});
    list->Add("run", other);
    EXPECT_EQ(list->GetDefault()->clip, other);
    list->Sort();
    EXPECT_EQ(list->Get(0)->name + list->Get(1)->name + list->Get(2)->name, "idleJumprun");
    EXPECT_FALSE(list->GetAnimationSetByIndex(3));
}

TEST(MotionKeyTest, EveryKeyButNoneHasItsOwnName) {
    std::set<std::string> names;
    for (const MotionKey key : EnumValues<MotionKey>())
        EXPECT_TRUE(names.insert(GetActionName(key)).second) << EnumName(key);
    EXPECT_EQ(GetActionName(MotionKey{33}), "");
    EXPECT_EQ(GetActionName(MotionKey::Attack, 12), "attack_012");
    EXPECT_EQ(GetActionName(MotionKey::Idle, 1), "idle_normal_001");
    EXPECT_EQ(MotionKeyToString::GetPlayerAttackString(7), "attack_00000007");
}

} // namespace
} // namespace Velk
