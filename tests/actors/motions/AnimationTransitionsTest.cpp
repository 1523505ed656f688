/*
 * Builds a player unit through CharacterBuilder, once with a mount and once on foot, and asks the
 * finished unit's animation players how long they blend between two hand-made sets. With a mount,
 * both the main player and the sub player must answer from a transition table. On foot there is no
 * sub player at all, so only the main one is asked.
 */
#include "actors/motions/AnimationTransitions.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationTransitionSet.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

/// The sample transition data of every mount type blends into "attack" from any clip in 0.08 s.
constexpr float INTO_ATTACK = 0.08f;

TEST(AnimationTransitionSetups, ARiderGetsATableOfItsOwnClipsFromTheSameDataAndAUnitOnFootNone) {
    const Handle<ResourceManager> assets = StartAssets();
    for (const MountType mountType : {MountType::Strike, MountType::None}) {
        SCOPED_TRACE(static_cast<int>(mountType));
        PlayerBuildParam param(1, 1, 1, mountType, 0, CharacterBodyShape::Middle, MonsterCategory::Normal, nullptr);
        // Both rounds pass the constructor the same ids, so for the unit on foot the mount is also
        // cleared from the parameter.
        if (mountType == MountType::None)
            param.MountMonster.reset();
        param.PlayerParameter = Make<PlayerParameter>();
        const auto loading = CharacterBuilder::Player(param)->Build(assets);
        ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
        ASSERT_TRUE(loading->Succeeded()) << loading->GetError().Message();
        const Ptr<SequencePlayer>& sequences = loading->GetValue()->GetSequencePlayer();
        // Gives -1 for a player without a transition table, so a missing table fails the
        // comparison with 0.08 instead of dereferencing null.
        const auto intoAttack = [](const Handle<AnimationPlayer>& player) {
            const auto idle = Make<AnimationSet>("idle", Make<AnimationClip>(ClipData{.length = 1}));
            const auto attack = Make<AnimationSet>("attack", Make<AnimationClip>(ClipData{.length = 1}));
            idle->SetId();
            attack->SetId();
            return player->Transition() ? player->Transition()->GetTransitionSec(idle, attack) : -1;
        };
        EXPECT_EQ(intoAttack(sequences->MainAnimationPlayer()), INTO_ATTACK);
        if (mountType == MountType::None) {
            EXPECT_FALSE(sequences->SubAnimationPlayer()) << "no rider";
            // The rider's checks below would fail on the sub player that is rightly absent here.
            continue;
        }
        ASSERT_TRUE(sequences->SubAnimationPlayer());
        EXPECT_EQ(intoAttack(sequences->SubAnimationPlayer()), INTO_ATTACK) << "the rider's own table";
    }
}

} // namespace
} // namespace Velk
