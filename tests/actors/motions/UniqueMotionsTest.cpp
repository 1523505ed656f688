/*
 * These tests check how a controller combines a character's personal motion list with its shared
 * sequences. The fixture builds a player whose idle and run come from common clips, plus a list
 * holding one separate idle clip. Tests attach a controller through the Controller helper, then
 * watch the animation player to see which clip plays or which default is set. The last two tests
 * need no character: they query a list directly, one filled by hand and one produced by an asset
 * load.
 */
#include "actors/motions/UniqueMotions.h"

#include "actors/character/Character.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

/// A human with an idle and a run action, and a personal idle clip of its own.
struct UniqueMotions : testing::Test {
    UniqueMotions() {
        // A sixteenth is exact in binary, so sixteen such steps add up to exactly one second.
        Clock::UseVirtualTime(1.0 / 16);
        character->InitFields();
        const auto clips = Make<AnimationSetList>();
        for (const auto& [name, loop] : {std::pair("idle", true), {"run", true}}) {
            const auto set = Make<AnimationSet>(name, Make<AnimationClip>(ClipData{.loop = loop, .length = 1}));
            set->SetId();
            clips->Add(set);
            // The name is a plain character pointer; wrapping it in a string_view makes the
            // comparison go by text and not by address.
            if (std::string_view(name) == "run")
                run = set->clip;
        }
        const auto sets = Make<SequenceSetList>();
        // Both variations point at the same two clips, so a run resolves to the clip kept in run
        // whichever of the two is chosen.
        for (const int variation : {0, 1}) {
            sets->AddSequence(SequenceSet::CreateAssetRuntime(MotionKeyToString::Get(MotionKey::Idle, variation), 0));
            sets->AddSequence(SequenceSet::CreateAssetRuntime(MotionKeyToString::Get(MotionKey::Run, variation), 1));
        }
        const Ptr<SequencePlayer>& player = character->GetSequencePlayer();
        player->Initialize(character);
        player->SetAnimationPlayer(animation, nullptr);
        player->SetSequence(sets, clips, nullptr);
        player->Reset();
        character->Initialize();
        RunFrames();
        list->SetIdleMotion(personalIdle);
    }

    // Each call adds another controller to the same scene object and leaves earlier ones in place.
    // A null motionList stands for a character without a personal list.
    Handle<HumanUniqueMotionController> Controller(Ptr<IHasMotionAnimationClip> motionList) {
        const Handle<HumanUniqueMotionController> controller =
            character->GetSceneObject()->AddComponent<HumanUniqueMotionController>();
        controller->Setup(character, std::move(motionList));
        return controller;
    }

    Handle<Character> character = SceneObject::Create("Human")->AddComponent<Character>();
    Handle<AnimationPlayer> animation = SceneObject::Create("Body")->AddComponent<AnimationPlayer>();
    Ptr<AnimationClip> run;
    // Never added to the shared clips, so seeing it play proves that it came from the personal
    // list.
    Ptr<AnimationClip> personalIdle = Make<AnimationClip>(ClipData{.loop = true, .length = 2});
    Ptr<CharacterUniqueMotionList> list = Make<CharacterUniqueMotionList>();
};

TEST_F(UniqueMotions, TheListsIdlePlaysAsAClipAndAnyOtherKeyThroughTheSequences) {
    const Handle<HumanUniqueMotionController> controller = Controller(list);
    controller->Play(MotionKey::Idle, 0, 0.5f);
    RunFrames(1);
    EXPECT_EQ(animation->PlayingClip(), personalIdle);
    EXPECT_TRUE(controller->IsCurrentClipLooping());

    controller->Play(MotionKey::Run, 0, 0.5f);
    RunFrames(1);
    EXPECT_EQ(animation->PlayingClip(), run) << "the shared run action's clip";
    // One frame after Play the time should be near 1/16, or 0.0625. Had the 0.5 given to Play been
    // used as the start time, this would fail.
    EXPECT_LT(animation->CurrentTime(), 0.5f) << "the sequence starts from its own beginning";
}

TEST_F(UniqueMotions, TheDefaultLoopChangesOnlyForAClipOfTheListThatTheConditionAccepts) {
    const auto accept = [](const Ptr<AnimationClip>&) { return true; };
    const auto reject = [](const Ptr<AnimationClip>&) { return false; };
    const Ptr<AnimationSet> before = animation->DefaultAnimation();

    // The three refused calls each break one condition and leave the others met. They come before
    // the accepted call so that all can be compared with the untouched default.
    Controller(nullptr)->TrySetDefaultAnimation(MotionKey::Idle, accept);
    EXPECT_EQ(animation->DefaultAnimation(), before) << "no list";
    const Handle<HumanUniqueMotionController> controller = Controller(list);
    controller->TrySetDefaultAnimation(MotionKey::Run, accept);
    EXPECT_EQ(animation->DefaultAnimation(), before) << "a key the list lacks";
    controller->TrySetDefaultAnimation(MotionKey::Idle, reject);
    EXPECT_EQ(animation->DefaultAnimation(), before) << "rejected";

    controller->TrySetDefaultAnimation(MotionKey::Idle, accept);
    // The default is an animation set, so a null one must stop the test before its clip is read.
    ASSERT_TRUE(animation->DefaultAnimation());
    EXPECT_EQ(animation->DefaultAnimation()->clip, personalIdle);

    Engine::Destroy(Handle<Object>(controller));
    RunFrames(1);
    EXPECT_EQ(animation->DefaultAnimation(), before) << "destroying the controller gives the default clip back";
}

TEST(UniqueMotionListTest, TheAuthoredListHasOnlyTheIdle) {
    const auto list = Make<CharacterUniqueMotionList>();
    const auto idle = Make<AnimationClip>(ClipData{.loop = true, .length = 1});
    list->SetIdleMotion(idle);
    Ptr<AnimationClip> clip;
    EXPECT_TRUE(list->TryGet(MotionKey::Idle, clip));
    EXPECT_EQ(clip, idle);
    // The variable still holds the idle from the lookup above, so the next check shows that a
    // failed lookup clears it and does not leave the old clip behind.
    EXPECT_FALSE(list->TryGet(MotionKey::Run, clip));
    EXPECT_FALSE(clip);
}

TEST(HumanUniqueMotionListAssetTest, APersonalIdleThatFailsToLoadLeavesTheListWithoutAnIdle) {
    const Handle<ResourceManager> assets = StartAssets();
    const auto asset = Make<HumanUniqueMotionListAsset>(3, CharacterBodyShape::Big);
    const RoutineHandle load = assets->StartRoutine(asset->Execute());
    // Completion is expected even though the clip fails to load, and the asset must still provide
    // a list, only one without an idle.
    ASSERT_TRUE(RunUntil([&] { return asset->Completed(); }));
    ASSERT_TRUE(asset->Asset());
    Ptr<AnimationClip> clip;
    EXPECT_FALSE(asset->Asset()->TryGet(MotionKey::Idle, clip));
    EXPECT_FALSE(clip);
}

} // namespace
} // namespace Velk
