#include "actors/motions/TownIdleAnimations.h"

#include "actors/character/Character.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(TownIdleAnimations, AHumanWithoutATownIdleListKeepsTheIdleOfItsCommonList) {
    Clock::UseVirtualTime(1.0 / 16);
    const Handle<Character> character = SceneObject::Create("Human")->AddComponent<Character>();
    const Handle<AnimationPlayer> animation = SceneObject::Create("Body")->AddComponent<AnimationPlayer>();
    character->InitFields();
    const auto clips = Make<AnimationSetList>();
    for (const char* name : {"idle", "run"}) {
        const auto set = Make<AnimationSet>(name, Make<AnimationClip>(ClipData{.loop = true, .length = 1}));
        set->SetId();
        clips->Add(set);
    }
    const auto sets = Make<SequenceSetList>();
    sets->AddSequence(SequenceSet::CreateAssetRuntime(MotionKeyToString::Get(MotionKey::Idle), 0));
    sets->AddSequence(SequenceSet::CreateAssetRuntime("town_run_f", 1));
    const Ptr<SequencePlayer>& player = character->GetSequencePlayer();
    player->Initialize(character);
    player->SetAnimationPlayer(animation, nullptr);
    player->SetSequence(sets, clips, nullptr);
    player->SetIdle(MotionKey::Idle, 0);
    player->Reset();
    character->Initialize();
    RunFrames();
    const Ptr<SequenceAsset> idle = player->IdleSequenceSet();
    ASSERT_TRUE(idle);

    Make<PlayerTownHumanSequenceSetup>()->Process(character);
    EXPECT_EQ(player->IdleSequenceSet(), idle);
    EXPECT_EQ(player->GetActionName(MotionKey::Run, 0), "town_run_f") << "the town run still comes from its list";
    RunSeconds(1);
    EXPECT_EQ(character->CurrentSequenceType(), MotionKey::Idle);
}

} // namespace
} // namespace Velk
