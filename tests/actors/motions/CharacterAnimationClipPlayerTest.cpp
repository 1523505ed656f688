/*
 * Plays loose clips on a character's animation players through CharacterAnimationClipPlayer while
 * a SequencePlayer normally drives them. The fixture first brings the character into a looping
 * idle, so that each test starts with players that already have a default animation. A clip player
 * then takes them over on its first play or default, and hands that default back on Dispose. The
 * last test covers CharacterAnimationSet by itself, without a scene.
 */
#include "actors/motions/CharacterAnimationClipPlayer.h"

#include "actors/character/Character.h"
#include "actors/motions/CharacterAnimationSet.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

Ptr<AnimationClip> Clip(bool loop, float length) {
    return Make<AnimationClip>(ClipData{.loop = loop, .length = length});
}

/// A character standing in its idle action, with a rider's player when `mounted`.
struct ClipPlayers : testing::TestWithParam<bool> {
    ClipPlayers() {
        // 1/16 is exact in binary, so repeated steps add up without rounding; the 0.5 s clips
        // below are 8 such steps.
        Clock::UseVirtualTime(1.0 / 16);
        character->InitFields();
        const auto clips = Make<AnimationSetList>();
        const auto set = Make<AnimationSet>("idle", idle);
        set->SetId();
        clips->Add(set);
        const auto sets = Make<SequenceSetList>();
        sets->AddSequence(SequenceSet::CreateAssetRuntime(MotionKeyToString::Get(MotionKey::Idle, 0)));
        const Ptr<SequencePlayer>& player = character->GetSequencePlayer();
        player->Initialize(character);
        if (GetParam())
            rider = SceneObject::Create("Rider")->AddComponent<AnimationPlayer>();
        // The players are assigned before SetSequence, which hands over the clips for each of
        // them; the rider's list stays null when there is no rider.
        player->SetAnimationPlayer(main, rider);
        player->SetSequence(sets, clips, GetParam() ? clips : nullptr);
        player->Reset();
        character->Initialize();
        RunFrames();
    }

    // These initialisers run before the constructor's body, which already uses them; only rider
    // starts empty and is filled there when the parameter is true.
    Handle<Character> character = SceneObject::Create("Human")->AddComponent<Character>();
    Handle<AnimationPlayer> main = SceneObject::Create("Body")->AddComponent<AnimationPlayer>();
    Handle<AnimationPlayer> rider;
    Ptr<AnimationClip> idle = Clip(true, 1);
    Ptr<AnimationClip> wave = Clip(true, 1);
    Ptr<AnimationClip> stamp = Clip(true, 1);
};

TEST_P(ClipPlayers, APlayerClipGoesToTheRiderWhenAMountClipTakesTheMainPlayer) {
    const auto clips = Make<CharacterAnimationClipPlayer>(character);
    clips->Play(wave);
    RunFrames(2);
    EXPECT_EQ(main->PlayingClip(), wave) << "without a mount clip the main player plays the player clip";
    // With two clips the second is the mount's, so wave moves from the main player to the rider.
    // On foot nobody is left to play wave, and only the main player is checked.
    clips->Play(wave, stamp);
    RunFrames(2);
    EXPECT_EQ(main->PlayingClip(), stamp);
    if (rider)
        EXPECT_EQ(rider->PlayingClip(), wave);
    clips->Dispose();
}

TEST_P(ClipPlayers, ItTakesThePlayersOverOnceAndGivesThemBackOnDispose) {
    // Read before any clip player exists, so it is the default that the sequences set up.
    const Ptr<AnimationSet> sequenceDefault = main->DefaultAnimation();
    const auto clips = Make<CharacterAnimationClipPlayer>(character);
    clips->Dispose();
    EXPECT_FALSE(clips->IsUsing()) << "never used: nothing to give back";
    EXPECT_EQ(main->DefaultAnimation(), sequenceDefault);

    clips->SetDefault(wave);
    EXPECT_TRUE(clips->IsUsing()) << "setting a default takes the players over as a play does";
    clips->Play(stamp);
    // The second play finds the players already taken. If it saved their default again, it would
    // save the clip player's own, and Dispose would restore that one.
    clips->Play(stamp);
    RunFrames(2);
    EXPECT_NE(main->DefaultAnimation(), sequenceDefault);
    clips->Dispose();
    EXPECT_FALSE(clips->IsUsing());
    EXPECT_EQ(main->DefaultAnimation(), sequenceDefault) << "the sequences' default again, not the first take-over's";

    clips->Play(wave);
    EXPECT_TRUE(clips->IsUsing()) << "a play after Dispose takes over again";
    clips->Dispose();
    EXPECT_EQ(main->DefaultAnimation(), sequenceDefault);
}

TEST_P(ClipPlayers, EveryClipThatEndsOnTheMainPlayerIsHeardOnceQueuedOnesToo) {
    const auto clips = Make<CharacterAnimationClipPlayer>(character);
    int completed = 0;
    clips->OnPlayCompleteEvent.Add(clips, [&completed] { ++completed; });
    clips->SetDefault(idle);
    // The one-shot and the queued clip last about 1 s together, so the 3 s run leaves time for the
    // 1 s default loop to wrap. A count of exactly 2 therefore also shows that the loop's rounds
    // raise no event.
    clips->Play(Clip(false, 0.5f));
    clips->Enqueue(Clip(false, 0.5f));
    RunSeconds(3);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(clips->CurrentClipIsLooping()) << "back in the default loop";
    clips->Dispose();
}

INSTANTIATE_TEST_SUITE_P(OnFootAndMounted, ClipPlayers, testing::Bool());

TEST(CharacterAnimationSetTest, TheLengthIsTheMainClipsAndReplacingTheSubKeepsNameAndMain) {
    const Ptr<AnimationClip> main = Clip(true, 1.5f), sub = Clip(true, 4), other = Clip(true, 2);
    const auto set = Make<CharacterAnimationSet>("walk_f", main, sub);
    EXPECT_EQ(set->Length(), 1.5f);
    // Only the sub is taken from the argument: its name and its 3 s main clip are dropped.
    set->ReplaceSub(CharacterAnimationSet("idle_normal_001", Clip(true, 3), other));
    EXPECT_EQ(set->Name(), "walk_f");
    EXPECT_EQ(set->Main(), main);
    EXPECT_EQ(set->Sub(), other);
    EXPECT_EQ(CharacterAnimationSet("none", nullptr, nullptr).Length(), 0);
}

} // namespace
} // namespace Velk
