#include "actors/character/Character.h"
#include "actors/movement/RootMotion.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "episode/Episode.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/CastEntryCommands.h"
#include "episode/commands/CastMovementCommands.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/stage/EpisodeAnimationPlayer.h"
#include "episode/stage/EpisodeCharacterSet.h"
#include "episode/stage/EpisodeLayoutHelper.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/game/EpisodeStage.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using ExecuteParameter = EpisodeCommandBase::ExecuteParameter;

/// The height of the first node named "j_spine" below the object, or -1.
float SpineHeight(const SceneObject& object) {
    for (const Ptr<SceneObject>& child : object.Children()) {
        if (child->Path().ends_with("/j_spine"))
            return child->GetTransform()->Position().y;
        if (const float found = SpineHeight(*child); found > -1)
            return found;
    }
    return -1;
}

constexpr int32_t FERRYMAN = 1;
constexpr int32_t RIDER = 2;
constexpr int32_t UNIQUE = 1;
constexpr int32_t PERSONALITY = 3;

/// The sample content's cast of the tour: the big ferryman (the big figure, 901) and the rider (model 2, of the middle
/// shape), both of personality 3, entered on a 3D episode as the tour enters them, facing +z.
struct EpisodeTurningClipTest : testing::Test {
    EpisodeTurningClipTest() {
        Clock::UseVirtualTime(1.0 / 30);
        resource = EpisodeStage::Resources();
        episode = EpisodeStage::HeaderOnly("4_900_001_001", resource);
        execute = Make<ExecuteParameter>(episode, nullptr, nullptr, false);
        entries = {Entry(FERRYMAN, 901, CharacterBodyShape::Big), Entry(RIDER, 2, CharacterBodyShape::Middle)};
        for (const Ptr<EnterAvaterPresetEpisodeCommand>& entry : entries)
            Load(entry);
        const RoutineHandle create = Run(resource->InstantiateReservedCharacters());
        EXPECT_TRUE(Testing::RunUntil([&] { return !create.IsRunning(); }));
        for (const Ptr<EnterAvaterPresetEpisodeCommand>& entry : entries)
            Run(entry->Execute(execute));
    }

    /// A command about the cast member of the id.
    template <class Command>
    static Ptr<Command> OfMember(int32_t id) {
        const auto command = Make<Command>();
        command->CharaId = id;
        command->UniqueCharacterId = UNIQUE;
        return command;
    }

    static Ptr<EnterAvaterPresetEpisodeCommand> Entry(int32_t id, int32_t model, CharacterBodyShape shape) {
        const auto entry = OfMember<EnterAvaterPresetEpisodeCommand>(id);
        entry->HModelId = model;
        entry->HBodyShape = shape;
        entry->HPersonal = PERSONALITY;
        entry->Position = {static_cast<float>(id) * 3, 0, 0};
        return entry;
    }

    void Load(const Ptr<EpisodeCommandBase>& command) {
        const RoutineHandle load = resource->LayoutHelper()->StartRoutine(command->Load(resource));
        EXPECT_TRUE(Testing::RunUntil([&] { return !load.IsRunning(); }));
    }

    RoutineHandle Run(Routine routine) { return resource->LayoutHelper()->StartRoutine(std::move(routine)); }

    Handle<Character> Member(int32_t id) const { return resource->GetCharacter(id, false, UNIQUE); }
    float Yaw(int32_t id) const { return Member(id)->GetTransform()->EulerAngles().y; }
    Ptr<AnimationClip> Playing(int32_t id) const {
        return Member(id)->GetSequencePlayer()->MainAnimationPlayer()->PlayingClip();
    }
    float Speed(int32_t id) const { return Member(id)->GetSequencePlayer()->MainAnimationPlayer()->Speed(); }

    static Ptr<RotateAvaterEpisodeCommand> Turn(int32_t id, CharacterBodyShape shape, float to, float seconds) {
        const auto turn = OfMember<RotateAvaterEpisodeCommand>(id);
        turn->Personality = PERSONALITY;
        turn->BodyType = shape;
        turn->Rotation = to;
        turn->Time = seconds;
        return turn;
    }

    Ptr<BlendAnimationSet> SetOf(const RotateAvaterEpisodeCommand& turn, float difference) const {
        return resource->GetDataAsset(turn.GetClipPath(difference)).As<BlendAnimationSet>();
    }

    /// Where the clip marks the turn's start and its end, in the clip's own time.
    static std::pair<float, float> Marks(const AnimationClip& clip) {
        std::pair<float, float> marks{-1, -1};
        for (const AnimationEvent& event : clip.Events()) {
            if (event.stringParameter == RotateAvaterEpisodeCommand::START_KEY_STRING_PARAM)
                marks.first = event.time;
            if (event.stringParameter == RotateAvaterEpisodeCommand::END_KEY_STRING_PARAM)
                marks.second = event.time;
        }
        return marks;
    }

    Handle<ResourceManager> assets = Testing::StartAssets();
    /// The episode manager, which runs the turns' tweens.
    EpisodeStage stage;
    Ptr<EpisodeResource> resource;
    Ptr<Episode> episode;
    Ptr<ExecuteParameter> execute;
    std::vector<Ptr<EnterAvaterPresetEpisodeCommand>> entries;
};

// Each body shape's member talks with its own shape's set, and stands on the motion list of its shape.
TEST_F(EpisodeTurningClipTest, EachMemberTalksWithTheSetOfItsBodyShape) {
    Testing::RunFrames(2);
    for (const auto& [entry, name] : {std::pair{entries[0], "h_03_01_000"}, std::pair{entries[1], "h_03_00_000"}}) {
        SCOPED_TRACE(name);
        const AssetPath::AssetPathData path =
            AssetPath::Human_Talk_Common_Set::NameData(PERSONALITY, static_cast<int32_t>(entry->HBodyShape), 0);
        ASSERT_EQ(path.AssetName, name);
        const auto set = resource->GetDataAsset(path).As<BlendAnimationSet>();
        ASSERT_TRUE(set && set->Loop) << "the sample content has the set";
        EXPECT_EQ(Playing(entry->CharaId), set->Loop);
    }
    // The big figure's spine stands higher than the middle one's: its clips are keyed on its own skeleton.
    EXPECT_GT(SpineHeight(*Member(FERRYMAN)->GetSceneObject()), SpineHeight(*Member(RIDER)->GetSceneObject()) + 0.05f);
}

// For each side and size of turn and each body shape, the turn plays its own set's clip at the speed that fits the
// clip into the turn's time, holds the yaw until the start mark and reaches the new yaw by the end mark, drops the
// clip's own root motion, and at the clip's end gives the speed back and stands at the yaw asked for.
TEST_F(EpisodeTurningClipTest, ATurnPlaysItsSidesClipBetweenTheClipsMarks) {
    struct Case {
        int32_t member;
        CharacterBodyShape shape;
        float to;
        std::string set;
    };
    for (const Case& c : {Case{FERRYMAN, CharacterBodyShape::Big, 45, "h_03_01_019"},
                          Case{FERRYMAN, CharacterBodyShape::Big, 135, "h_03_01_020"},
                          Case{RIDER, CharacterBodyShape::Middle, -45, "h_03_00_021"},
                          Case{RIDER, CharacterBodyShape::Middle, -135, "h_03_00_022"},
                          Case{RIDER, CharacterBodyShape::Middle, 80, "h_03_00_019"},
                          Case{FERRYMAN, CharacterBodyShape::Big, -170, "h_03_01_022"}}) {
        SCOPED_TRACE(c.set);
        constexpr float SECONDS = 1.5f;
        // Every turn starts from facing +z, idling on the member's own motions, as after a walk: from a looping clip
        // the turning clip would wait for the loop's end.
        Member(c.member)->GetTransform()->SetRotation(Quaternion::Identity());
        resource->CharacterSet()
            ->GetAnimationPlayer(c.member, false, UNIQUE)
            ->PlaySequence(Episode::MotionType::Idle, true, {});
        const Ptr<RotateAvaterEpisodeCommand> turn = Turn(c.member, c.shape, c.to, SECONDS);
        Load(turn);
        ASSERT_EQ(turn->GetClipPath(c.to).AssetName, c.set);
        const Ptr<BlendAnimationSet> set = SetOf(*turn, c.to);
        ASSERT_TRUE(set && set->Start && set->Loop) << "the sample content has the set";
        const auto [startMark, endMark] = Marks(*set->Start);
        ASSERT_GT(startMark, 0) << "the start mark";
        ASSERT_GT(endMark, startMark) << "the end mark";
        const float speed = set->Start->Length() / SECONDS;
        const float held = startMark / speed;
        const float reached = endMark / speed;

        const RoutineHandle turning = Run(turn->Execute(execute));
        Testing::RunSeconds(0.1);
        EXPECT_EQ(Playing(c.member), set->Start);
        EXPECT_NEAR(Speed(c.member), speed, 1e-4f);
        Testing::RunSeconds(held - 0.2f);
        EXPECT_NEAR(Math::DeltaAngle(Yaw(c.member), 0), 0, 0.5f) << "held until the start mark";
        Testing::RunSeconds(reached - held + 0.1f);
        EXPECT_NEAR(Math::DeltaAngle(Yaw(c.member), c.to), 0, 0.5f)
            << "turned by the end mark, and by the tweener alone";
        ASSERT_TRUE(Testing::RunUntil([&] { return !turning.IsRunning(); }, 5));
        EXPECT_NEAR(Math::DeltaAngle(Yaw(c.member), c.to), 0, 0.5f);
        EXPECT_FLOAT_EQ(Speed(c.member), 1) << "the speed given back";
        Testing::RunSeconds(0.5);
        EXPECT_EQ(Playing(c.member), set->Loop) << "back to the talk stance";
        EXPECT_NEAR(Math::DeltaAngle(Yaw(c.member), c.to), 0, 0.5f) << "the clip's own turn was dropped";
    }
}

// The big figure turns heavier: its clip of a quarter turn is longer and waits longer before its feet come round.
TEST_F(EpisodeTurningClipTest, TheBigFigureWindsUpLongerThanTheMiddleOne) {
    const Ptr<RotateAvaterEpisodeCommand> big = Turn(FERRYMAN, CharacterBodyShape::Big, 90, 1);
    const Ptr<RotateAvaterEpisodeCommand> middle = Turn(RIDER, CharacterBodyShape::Middle, 90, 1);
    Load(big);
    Load(middle);
    const Ptr<BlendAnimationSet> bigSet = SetOf(*big, 90);
    const Ptr<BlendAnimationSet> middleSet = SetOf(*middle, 90);
    ASSERT_TRUE(bigSet && middleSet && bigSet->Start && middleSet->Start);
    EXPECT_GT(bigSet->Start->Length(), middleSet->Start->Length());
    EXPECT_GT(Marks(*bigSet->Start).first / bigSet->Start->Length(),
              Marks(*middleSet->Start).first / middleSet->Start->Length());
}

// A turn cut short by a later walk of the same member ends at once and gives back the clip's speed. The big figure
// has no walking motion of its own here, so its turning clip goes on under the walk: the clip's own root turn stays
// dropped for as long as the clip shows, and the walk ends facing exactly its way. Then the member has its own root
// motion back.
TEST_F(EpisodeTurningClipTest, ATurnCutShortByAWalkGivesBackTheRootMotionAndTheSpeed) {
    Member(FERRYMAN)->GetTransform()->SetRotation(Quaternion::Identity());
    resource->CharacterSet()
        ->GetAnimationPlayer(FERRYMAN, false, UNIQUE)
        ->PlaySequence(Episode::MotionType::Idle, true, {});
    const Ptr<RotateAvaterEpisodeCommand> turn = Turn(FERRYMAN, CharacterBodyShape::Big, 135, 1.5f);
    Load(turn);
    const Ptr<BlendAnimationSet> set = SetOf(*turn, 135);
    ASSERT_TRUE(set && set->Start) << "the sample content has the set";
    const RoutineHandle turning = Run(turn->Execute(execute));
    Testing::RunSeconds(0.1);
    ASSERT_EQ(Playing(FERRYMAN), set->Start);
    ASSERT_TRUE(Member(FERRYMAN)->GetRootMotion()->HasForceRootMotionHandler());
    ASSERT_GT(std::abs(Speed(FERRYMAN) - 1), 1e-3f) << "the clip runs at its own speed";

    const auto walk = OfMember<MoveAvaterEpisodeCommand>(FERRYMAN);
    walk->StartPosition = {3, 0, 0};
    walk->MovedPosition = {6, 0, 0};
    walk->Time = 0.5f;
    walk->MotionType = Episode::MotionType::Walk;
    Load(walk);
    const RoutineHandle walking = Run(walk->Execute(execute));
    EXPECT_TRUE(Testing::RunUntil([&] { return !turning.IsRunning(); }, 0.2)) << "the turn is over";
    EXPECT_FLOAT_EQ(Speed(FERRYMAN), 1);
    EXPECT_EQ(Playing(FERRYMAN), set->Start) << "no walking motion takes over";
    EXPECT_TRUE(Member(FERRYMAN)->GetRootMotion()->HasForceRootMotionHandler()) << "while the clip still shows";
    ASSERT_TRUE(Testing::RunUntil([&] { return !walking.IsRunning(); }, 5));
    EXPECT_NEAR(Math::DeltaAngle(Yaw(FERRYMAN), 90), 0, 0.5f) << "facing the walk's way, +x";
    Testing::RunSeconds(1.5);
    EXPECT_NE(Playing(FERRYMAN), set->Start) << "the walk's end has played the idle";
    EXPECT_FALSE(Member(FERRYMAN)->GetRootMotion()->HasForceRootMotionHandler()) << "once the clip is gone";
    EXPECT_FLOAT_EQ(Speed(FERRYMAN), 1);
    EXPECT_NEAR(Math::DeltaAngle(Yaw(FERRYMAN), 90), 0, 0.5f);
}

} // namespace
} // namespace Velk
