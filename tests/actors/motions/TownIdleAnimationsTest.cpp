/*
 * These tests run a human through the town sequence set-up and check which idle and run motions it
 * ends up with. The fixture gives the sequence player a common list with two clips and lets it
 * settle in the plain idle. Each test then calls Process once, first without a town idle list and
 * then with one cut to a single clip, and runs a further second to see which motion holds.
 */
#include "actors/motions/TownIdleAnimations.h"

#include "actors/character/Character.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

/// A human standing in the idle of its common list, with a town run, before its town set-up runs.
struct TownHuman : testing::Test {
    TownHuman() {
        Clock::UseVirtualTime(1.0 / 16);
        const Handle<AnimationPlayer> animation = SceneObject::Create("Body")->AddComponent<AnimationPlayer>();
        character->InitFields();
        const auto clips = Make<AnimationSetList>();
        for (const char* name : {"idle", "run"}) {
            const auto set = Make<AnimationSet>(name, Make<AnimationClip>(ClipData{.loop = true, .length = 1}));
            set->SetId();
            // Order matters here: idle lands at index 0 and run at index 1, the numbers the
            // sequences below are created with.
            clips->Add(set);
        }
        const auto sets = Make<SequenceSetList>();
        sets->AddSequence(SequenceSet::CreateAssetRuntime(MotionKeyToString::Get(MotionKey::Idle), 0));
        sets->AddSequence(SequenceSet::CreateAssetRuntime("town_run_f", 1));
        player->Initialize(character);
        player->SetAnimationPlayer(animation, nullptr);
        player->SetSequence(sets, clips, nullptr);
        player->SetIdle(MotionKey::Idle, 0);
        player->Reset();
        character->Initialize();
        RunFrames();
    }

    Handle<Character> character = SceneObject::Create("Human")->AddComponent<Character>();
    // Declared after character because members are initialised in declaration order and this
    // initialiser calls through it.
    const Ptr<SequencePlayer>& player = character->GetSequencePlayer();
};

TEST_F(TownHuman, WithoutATownIdleListItKeepsTheIdleOfItsCommonList) {
    const Ptr<SequenceAsset> idle = player->IdleSequenceSet();
    // Without this check, two null pointers would compare equal below and the test would pass with
    // no idle at all.
    ASSERT_TRUE(idle);

    Make<PlayerTownHumanSequenceSetup>()->Process(character);
    EXPECT_EQ(player->IdleSequenceSet(), idle);
    // The fixture adds the town run only under its own name, so finding it under the Run key shows
    // that Process made the link.
    EXPECT_EQ(player->GetActionName(MotionKey::Run, 0), "town_run_f") << "the town run still comes from its list";
    RunSeconds(1);
    EXPECT_EQ(character->CurrentSequenceType(), MotionKey::Idle);
}

// The board idle is the list's second clip: a list of the town idle alone gives the human no board idle, where a
// registration of the missing clip would leave a motion that plays nothing.
TEST_F(TownHuman, AnIdleListOfOneClipGivesTheTownIdleAndNoBoardIdle) {
    const Handle<ResourceManager> assets = StartAssets();
    const auto idles = Make<PlayerTownHumanIdleAnimationAsset>(CharacterBodyShape::Middle, Gender::Male);
    const RoutineHandle load = assets->StartRoutine(idles->Execute());
    ASSERT_TRUE(RunUntil([&] { return idles->Completed(); }));
    const Ptr<AnimationSetList> list = idles->GetAsset();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2) << "the sample list has both idles";
    // Cuts the list from two clips to one, and has to happen before Process reads it.
    list->GetAnimationSetList().pop_back();

    Make<PlayerTownHumanSequenceSetup>()->SetIdleAnimation(idles)->Process(character);
    EXPECT_TRUE(player->HasMotion(MotionKeyToString::Get(MotionKey::TownIdle)));
    EXPECT_FALSE(player->HasMotion(MotionKeyToString::Get(MotionKey::BoardIdle)));
    RunSeconds(1);
    EXPECT_EQ(character->CurrentSequenceType(), MotionKey::TownIdle) << "it stands in the town idle";
}

} // namespace
} // namespace Velk
