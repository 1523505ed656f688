/*
 * Drives episode effect commands and the loop-effect bookkeeping of the episode resource against a
 * small stage with one monster. The fixture builds that stage once per test and shares the
 * monster, the resource, the episode and the execute and exit parameters. Tests set up a command,
 * run its Execute, Complete or Exit routine to the end, then compare what plays in the world with
 * the loop counts the resource keeps. World loops and character loops are counted apart, so a test
 * on one kind can show that the other was left alone.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterTransform.h"
#include "actors/enemies/EnemyParameter.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "episode/Episode.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/CastEntryCommands.h"
#include "episode/commands/EffectCommands.h"
#include "episode/commands/EmoteAndLayerCommands.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/stage/EpisodeCharacterSet.h"
#include "episode/stage/EpisodeLayoutHelper.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sequences/SequenceEvent.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/EpisodeStage.h"
#include "support/game/PlayingEffects.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using ExecuteParameter = EpisodeCommandBase::ExecuteParameter;
using ExitParameter = EpisodeCommandBase::ExitParameter;

constexpr int32_t MONSTER = 11;
constexpr int32_t UNIQUE = 1;
// Links the two halves of the fixture: it is the EnemyId of the monster's unit model and also the
// id passed with the reservation, while MONSTER and UNIQUE are how the cast and the commands
// address the same character.
constexpr int64_t FIELD_ENEMY = 42;

// Steps without running a frame in between, so it suits only routines that can finish without
// engine time passing. Effects started by one call are therefore still playing when the next call
// begins.
void RunToEnd(Routine routine) {
    while (routine.Step()) {
    }
}

/// A 3D episode whose resources hold, as its cast, a field monster standing at (10, 0, 0) with a mouth a metre up,
/// and whose effects "aura" and "spark" are loaded.
struct EpisodeEffectCommandsTest : testing::Test {
    // The order matters: the monster is registered with its EnemyId, group and model in place
    // before the reservation is instantiated, because the cast is meant to take this existing
    // character. The episode and the parameters come last, as they are built on the filled
    // resource.
    EpisodeEffectCommandsTest() {
        Testing::LoadPlainEffects({"aura", "spark"}, 5);
        const Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        const auto enemy = Make<EnemyParameter>();
        enemy->EnemyUnitModel = Make<EnemyUnitModel>();
        enemy->EnemyUnitModel->EnemyId = FIELD_ENEMY;
        // Inside EnemyParameter the bare name means the class itself, so the member of the same
        // name has to be reached through the CharacterParameter base.
        enemy->CharacterParameter::EnemyParameter = enemy;
        monster = Testing::RegisteredCharacter(*registry, "Monster", {10, 0, 0}, enemy);
        monster->SetGroupType(CharacterGroup::Enemy);
        const Handle<SceneObject> model = SceneObject::Create("Model");
        monster->Transforms()->SetMain(model->GetTransform());
        const Handle<SceneObject> mouth = SceneObject::Create("c_mouth");
        // The node hangs under the model that was set as the main transform, with a local offset,
        // so it moves with the monster. Tests that name "c_mouth" or expect the mouth's height
        // depend on this.
        mouth->GetTransform()->SetParent(model->GetTransform(), KeepPose::Local);
        mouth->GetTransform()->SetLocalPosition({0, 1, 0});
        resource = EpisodeStage::Resources();
        resource->CharacterSet()->ReserveCreateMonsterIfDontReserve(false, MONSTER, 1, 1, 1, UNIQUE, FIELD_ENEMY, true,
                                                                    false);
        RunToEnd(resource->InstantiateReservedCharacters());
        episode = EpisodeStage::HeaderOnly("4_900_001_001", resource);
        execute = Make<ExecuteParameter>(episode, nullptr, nullptr, false);
        exit = Make<ExitParameter>(episode, nullptr, nullptr);
    }

    // Takes a fresh snapshot of the whole world on each call, whichever command or player started
    // the effect. The order of the result is not something to rely on: tests index it only after
    // asserting that it holds exactly one entry.
    static std::vector<Handle<EffectHandler>> Playing() {
        std::vector<Handle<EffectHandler>> playing;
        for (const Handle<EffectHandler>& effect : World::FindComponents<EffectHandler>())
            if (effect->IsPlaying())
                playing.push_back(effect);
        return playing;
    }

    // The member ids are filled in whatever the target is. With None the position is a world
    // position, and with Human the same ids must find nobody, since the cast holds them as a
    // monster.
    Ptr<PlayEffect3dEpisodeCommand> PlayCommand(bool oneShot, Episode::EffectTarget target) const {
        const auto command = Make<PlayEffect3dEpisodeCommand>();
        command->Effect = "aura";
        command->Oneshot = oneShot;
        command->Target = target;
        command->TargetId = MONSTER;
        command->UniqueId = UNIQUE;
        command->Position = {1, 2, 3};
        command->Scale = Vector3::One();
        return command;
    }

    // Repeats the effect, target and ids of PlayCommand, so that a stop built for the same target
    // addresses the loop which that play started.
    Ptr<StopEffect3dEpisodeCommand> StopCommand(Episode::EffectTarget target) const {
        const auto command = Make<StopEffect3dEpisodeCommand>();
        command->Effect = "aura";
        command->Target = target;
        command->TargetId = MONSTER;
        command->UniqueId = UNIQUE;
        return command;
    }

    /// The "spark" emote on the cast monster, at that scale.
    static Ptr<ShowPresetEmote3dEpisodeCommand> MonsterEmote(float scale) {
        const auto emote = Make<ShowPresetEmote3dEpisodeCommand>();
        emote->Prefabname = "spark";
        emote->Target = Episode::EffectTarget::Monster;
        emote->TargetId = MONSTER;
        emote->UniqueId = UNIQUE;
        emote->Scale = scale;
        return emote;
    }

    Handle<Character> monster;
    Ptr<EpisodeResource> resource;
    Ptr<Episode> episode;
    Ptr<ExecuteParameter> execute;
    Ptr<ExitParameter> exit;
};

// Comparing handles shows that the cast took the registered monster and did not create another
// one. The member tests below rest on this.
TEST_F(EpisodeEffectCommandsTest, TheCastHoldsTheFieldMonster) {
    EXPECT_EQ(resource->GetCharacter(MONSTER, true, UNIQUE), monster);
}

TEST_F(EpisodeEffectCommandsTest, AFieldMonsterOnStageKeepsItsMeshesUpdatingOffScreenUntilTheEpisodeEnds) {
    // Parents the mesh under the monster's own object, so it belongs to the character when the
    // command looks for its renderers.
    const auto meshOf = [this](const char* name, bool update) {
        const Handle<SceneObject> part = SceneObject::Create(name);
        part->GetTransform()->SetParent(monster->GetSceneObject()->GetTransform(), KeepPose::Local);
        const Handle<SkinnedMeshRenderer> mesh = part->AddComponent<SkinnedMeshRenderer>();
        mesh->updateWhenOffscreen = update;
        return mesh;
    };
    // The two starting values differ on purpose. An exit that merely cleared the flag would fail
    // on the tail, and one that left it set would fail on the body.
    const Handle<SkinnedMeshRenderer> body = meshOf("Body", false);
    const Handle<SkinnedMeshRenderer> tail = meshOf("Tail", true);
    const auto enter = Make<EnterVariableMonsterFixTransformEpisodeCommand>();
    enter->MonsterId = MONSTER;
    enter->UniqueMonster = UNIQUE;
    RunToEnd(enter->Execute(execute));
    EXPECT_TRUE(body->updateWhenOffscreen);
    EXPECT_TRUE(tail->updateWhenOffscreen);
    RunToEnd(enter->Exit(exit));
    EXPECT_FALSE(body->updateWhenOffscreen) << "each mesh gets back the flag it had";
    EXPECT_TRUE(tail->updateWhenOffscreen);
}

// A monster entered at a place keeps its meshes updating off screen, whether it enters by its execute or its complete
// step, unless its command says to leave them as they are.
TEST_F(EpisodeEffectCommandsTest, AMonsterEnteredAtAPlaceKeepsItsMeshesUpdatingOffScreenUnlessTold) {
    const Handle<SceneObject> part = SceneObject::Create("Body");
    part->GetTransform()->SetParent(monster->GetSceneObject()->GetTransform(), KeepPose::Local);
    const Handle<SkinnedMeshRenderer> mesh = part->AddComponent<SkinnedMeshRenderer>();
    // The part is switched off so that the test also covers renderers on inactive objects, which a
    // search of active ones alone would miss.
    part->SetActive(false);
    for (const bool complete : {false, true}) {
        for (const bool leave : {false, true}) {
            // Needed on every pass: the exit leaves the flag as it is, so a pass with leave set
            // would otherwise start from the true of the pass before.
            mesh->updateWhenOffscreen = false;
            const auto enter = Make<EnterMonsterPresetEpisodeCommand>();
            enter->MonsterId = MONSTER;
            enter->UniqueMonster = UNIQUE;
            enter->Scale = 1;
            enter->IsInvalidBoundsExpand = leave;
            if (complete)
                enter->Complete(execute);
            else
                RunToEnd(enter->Execute(execute));
            EXPECT_EQ(mesh->updateWhenOffscreen, !leave) << complete << leave;
            RunToEnd(enter->Exit(exit));
            EXPECT_EQ(mesh->updateWhenOffscreen, !leave) << "the flag stays after the episode";
        }
    }
}

TEST_F(EpisodeEffectCommandsTest, ALoopEffectTakesAnotherInstanceWhileItsNameIsPlayingAndReusesAStoppedOne) {
    const EffectLease first = resource->AddAndGetLoopEffect("aura");
    // Nothing has been played yet, so a record counts as taken from the moment it is handed out,
    // not from Play. That is why this second request gets its own instance.
    const EffectLease second = resource->AddAndGetLoopEffect("aura");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(resource->LoopEffectCount(), 2u);
    first->Play();
    // With false the stopped record stays in the list for reuse; with true, further down, the
    // record is dropped and its lease ends. Each call here affects one of the two "aura" records,
    // which is why the count goes from 2 to 1 and not to 0.
    resource->StopLoopEffect("aura", false);
    EXPECT_EQ(resource->AddAndGetLoopEffect("aura"), first) << "the stopped record is played again";
    // Frames are run while the effect is handed out but not playing, to give the pool its chance
    // to take it back.
    Testing::RunFrames(2);
    EXPECT_TRUE(first) << "a loop effect stays out of the pool while nothing plays on it";
    resource->StopLoopEffect("aura", true);
    EXPECT_FALSE(first) << "released";
    EXPECT_EQ(resource->LoopEffectCount(), 1u);
    resource->StopLoopEffect("nothing", true);
    EXPECT_EQ(resource->LoopEffectCount(), 1u);
    resource->ReleaseAllAsset();
    EXPECT_FALSE(second);
    EXPECT_EQ(resource->LoopEffectCount(), 0u);
}

TEST_F(EpisodeEffectCommandsTest, ALoopEffectThatIsNotLoadedGivesNoneAndRecordsNothing) {
    // The expected error has to be announced before the call that raises it.
    Testing::ExpectError("not loaded");
    EXPECT_FALSE(resource->AddAndGetLoopEffect("missing"));
    EXPECT_EQ(resource->LoopEffectCount(), 0u);
}

TEST_F(EpisodeEffectCommandsTest, ACharacterLoopEffectStopsOnlyForItsOwnCharacterAndTheRestAtTheRelease) {
    const Handle<Character> other = SceneObject::Create("Other")->AddComponent<Character>();
    other->InitFields();
    const int hash = EffectManager::NameToHash("aura");
    // The event comes from the resource and the playing from the character's own player, so both
    // sides must agree. The event is requested for the same character and hash that are then
    // played.
    for (const Handle<Character>& character : {monster, other})
        character->EffectPlayer()->Play(resource->AddAndGetCharacterLoopEffectEvent(hash, character), hash, {}, {},
                                        Vector3::One());
    ASSERT_EQ(Playing().size(), 2u);
    // Right character but wrong hash, so this stops nothing. The next call matches on both, and
    // the count drops from 2 to 1.
    resource->StopCharacterLoopEffect(EffectManager::NameToHash("spark"), monster);
    resource->StopCharacterLoopEffect(hash, other);
    EXPECT_EQ(resource->CharacterLoopEffectCount(), 1u);
    EXPECT_EQ(other->EffectPlayer()->PlayingCount(), 0u);
    EXPECT_EQ(monster->EffectPlayer()->PlayingCount(), 1u) << "another hash, or another character's, goes on";
    resource->ReleaseAllAsset();
    EXPECT_EQ(resource->CharacterLoopEffectCount(), 0u);
    EXPECT_EQ(monster->EffectPlayer()->PlayingCount(), 0u);
}

TEST_F(EpisodeEffectCommandsTest, AWorldLoopStopsAndPlaysAgainOnTheSameInstanceAndItsExitGivesItBack) {
    const auto play = PlayCommand(false, Episode::EffectTarget::None);
    play->Rotate = {0, 90, 0};
    RunToEnd(play->Execute(execute));
    ASSERT_EQ(Playing().size(), 1u);
    const Handle<EffectHandler> effect = Playing()[0];
    EXPECT_TRUE(Testing::IsNear(effect->GetTransform()->Position(), Vector3(1, 2, 3)));
    EXPECT_NEAR(effect->GetTransform()->Rotation().EulerAngles().y, 90, 0.01f);
    RunToEnd(StopCommand(Episode::EffectTarget::None)->Execute(execute));
    EXPECT_FALSE(effect->IsEmitting());
    EXPECT_EQ(resource->LoopEffectCount(), 1u) << "kept for a later play";
    // The second play finds the stopped record, so the count stays at 1 and the handle taken
    // before the stop emits again. A new instance would have made it 2.
    RunToEnd(play->Execute(execute));
    EXPECT_TRUE(effect->IsEmitting());
    EXPECT_EQ(resource->LoopEffectCount(), 1u);
    RunToEnd(play->Exit(exit));
    EXPECT_EQ(resource->LoopEffectCount(), 0u);
    EXPECT_TRUE(effect->IsIdle()) << "back in the pool";
}

TEST_F(EpisodeEffectCommandsTest, AOneShotPlaysInTheWorldOrAtTheMembersNodeAndNothingWithoutTheMemberOrNode) {
    RunToEnd(PlayCommand(true, Episode::EffectTarget::None)->Execute(execute));
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_TRUE(Testing::IsNear(Playing()[0]->GetTransform()->Position(), Vector3(1, 2, 3)));
    // A one-shot is not recorded as a loop, so there is nothing for a later stop or exit to find.
    EXPECT_EQ(resource->LoopEffectCount(), 0u);

    const auto onMember = PlayCommand(true, Episode::EffectTarget::Monster);
    onMember->Node = "c_mouth";
    RunToEnd(onMember->Execute(execute));
    ASSERT_EQ(monster->EffectPlayer()->PlayingCount(), 1u);
    // No frame has run since the first one-shot, so it still plays and the total is 2, while the
    // monster's player counts only its own.
    EXPECT_EQ(Playing().size(), 2u);

    const auto missingNode = PlayCommand(true, Episode::EffectTarget::Monster);
    missingNode->Node = "nowhere";
    // Uses the monster's ids with another target kind, so the lookup fails on the kind and not on
    // an unknown number.
    const auto human = PlayCommand(true, Episode::EffectTarget::Human);
    RunToEnd(missingNode->Execute(execute));
    RunToEnd(human->Execute(execute));
    EXPECT_EQ(Playing().size(), 2u) << "a missing node or member plays nothing";
}

TEST_F(EpisodeEffectCommandsTest, AMembersLoopFollowsItAndTheStopCommandEndsIt) {
    const auto play = PlayCommand(false, Episode::EffectTarget::Monster);
    // No node is named, so this is an offset from the monster itself. After the move to (20, 0, 0)
    // and a frame for tracking to catch up, the effect is expected at (20, 1, 0).
    play->Position = {0, 1, 0};
    play->IsTrackNodePos = play->IsTrackNodeRot = play->IsTrackNodeScale = true;
    RunToEnd(play->Execute(execute));
    ASSERT_EQ(Playing().size(), 1u);
    const Handle<EffectHandler> effect = Playing()[0];
    EXPECT_EQ(resource->CharacterLoopEffectCount(), 1u);
    monster->GetTransform()->SetPosition({20, 0, 0});
    Testing::RunFrames();
    EXPECT_TRUE(Testing::IsNear(effect->GetTransform()->Position(), Vector3(20, 1, 0)));
    RunToEnd(StopCommand(Episode::EffectTarget::Monster)->Execute(execute));
    EXPECT_EQ(resource->CharacterLoopEffectCount(), 0u);
    EXPECT_FALSE(effect->IsEmitting());
}

// With a distance of 10 the standoff is 1. Right gives (1, 1, 0) and the offset (0, 0, 1) makes it
// (1, 1, 1); Left mirrors x, and Center keeps only the height. None ignores the distance: its
// result is the bare offset, y 2 and not 3.
TEST(EpisodePresetEmoteTest, ThePlacementStandsOffByATenthOfTheDistanceAndTheOffset) {
    struct Case {
        Episode::EpisodeEffectPlacement placement;
        Vector3 offset;
        Vector3 expected;
    };
    const Case cases[] = {
        {Episode::EpisodeEffectPlacement::Right, {0, 0, 1}, {1, 1, 1}},
        {Episode::EpisodeEffectPlacement::Left, {}, {-1, 1, 0}},
        {Episode::EpisodeEffectPlacement::Center, {}, {0, 1, 0}},
        {Episode::EpisodeEffectPlacement::None, {0, 2, 0}, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        ShowPresetEmote3dEpisodeCommand command;
        command.Distance = 10;
        command.Placement = c.placement;
        command.Offset = c.offset;
        EXPECT_TRUE(Testing::IsNear(command.PlacementOffset(), c.expected)) << ToNumber(c.placement);
    }
}

TEST_F(EpisodeEffectCommandsTest, APresetEmoteLoopsAtTheMonstersMouthUntilTheRelease) {
    const Ptr<ShowPresetEmote3dEpisodeCommand> emote = MonsterEmote(2);
    emote->Distance = 10;
    emote->Placement = Episode::EpisodeEffectPlacement::Center;
    // The emote is loaded through the resource before it is executed.
    RunToEnd(emote->Load(resource));
    RunToEnd(emote->Execute(execute));
    ASSERT_EQ(Playing().size(), 1u);
    const Handle<EffectHandler> effect = Playing()[0];
    // The mouth is at (10, 1, 0) and the centre placement adds 10 / 10 = 1 to y. The scale of 2
    // sizes the effect but does not stretch this offset, or y would be 3.
    EXPECT_TRUE(Testing::IsNear(effect->GetTransform()->Position(), Vector3(10, 2, 0))) << "a metre above the mouth";
    EXPECT_TRUE(Testing::IsNear(effect->GetTransform()->LocalScale(), Vector3(2, 2, 2)));
    EXPECT_EQ(resource->CharacterLoopEffectCount(), 1u);

    const auto nobody = Make<ShowPresetEmote3dEpisodeCommand>();
    nobody->Prefabname = "spark";
    nobody->Target = Episode::EffectTarget::Human;
    nobody->TargetId = MONSTER;
    RunToEnd(nobody->Execute(execute));
    EXPECT_EQ(resource->CharacterLoopEffectCount(), 1u) << "no member, no emote";

    RunToEnd(emote->Exit(exit));
    resource->ReleaseAllAsset();
    EXPECT_EQ(resource->CharacterLoopEffectCount(), 0u);
    EXPECT_FALSE(effect->IsEmitting());
}

TEST_F(EpisodeEffectCommandsTest, APresetEmotesExitStopsItsOwnLoopOnItsMemberAndNoWorldLoop) {
    const EffectLease world = resource->AddAndGetLoopEffect("spark");
    ASSERT_TRUE(world);
    world->Play();
    const Ptr<ShowPresetEmote3dEpisodeCommand> emote = MonsterEmote(1);
    RunToEnd(emote->Load(resource));
    RunToEnd(emote->Execute(execute));
    // Executing the same command twice gives two character loops, so its exit has more than one to
    // stop. With the world loop that makes three playing effects.
    RunToEnd(emote->Execute(execute));
    ASSERT_EQ(resource->CharacterLoopEffectCount(), 2u);
    ASSERT_EQ(Playing().size(), 3u);
    // Gathered before the exit, because a stopped effect might no longer show up in Playing. The
    // lease and the handles are different types, so the world loop is left out by comparing the
    // raw pointers.
    std::vector<Handle<EffectHandler>> emotes;
    for (const Handle<EffectHandler>& effect : Playing())
        if (effect.Get() != world.operator->())
            emotes.push_back(effect);

    RunToEnd(emote->Exit(exit));
    EXPECT_EQ(resource->CharacterLoopEffectCount(), 0u) << "both emotes of the command stop at its exit";
    for (const Handle<EffectHandler>& effect : emotes)
        EXPECT_FALSE(effect->IsEmitting());
    EXPECT_EQ(resource->LoopEffectCount(), 1u) << "a world loop of the same name is another command's";
    EXPECT_TRUE(world->IsEmitting());
}

} // namespace
} // namespace Velk
