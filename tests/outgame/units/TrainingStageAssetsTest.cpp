/*
 * Runs the ability change screen over the built training stage and checks what happens when
 * another monster is chosen and when its finish performance plays. The fixture prepares server,
 * account, master data and assets, and Open brings up the screen with its stage and a second
 * monster to switch to. Tests then select that monster through the screen's model and watch the
 * stage's monster, camera and floor. Parts are taken away in two ways: bundles are withheld before
 * the assets start, and stage fields are emptied through reflection once the stage is up but
 * before the selection that would use them.
 */
#include "actors/character/Character.h"
#include "app/root/GameCommonScene.h"
#include "app/shell/GameManager.h"
#include "data/boot/DataSets.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "outgame/units/abilitychange/ChangeAbilityTopScene.h"
#include "outgame/units/abilitychange/ChangeAbilityTopViewModels.h"
#include "outgame/units/trainingstage/SkillTrainingSceneController.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// The ability change over the built stage, whose monster the test can swap for one of another mount type.
struct TrainingStageAssetsTest : ::testing::Test {
    // The start state is set before the sign-in that creates the player, and the missing bundles
    // must be known here because the assets start once for the whole test. The sign-in also yields
    // the user id from which Open builds the monster's id.
    explicit TrainingStageAssetsTest(std::set<std::string> absentBundles = {}) {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
        userId = SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({MountMonster, PlayableCharacter, Character, Monster, PassiveSkill});
        assets = StartAssets(std::move(absentBundles));
        PushScreen<GameCommonScene>();
    }

    /// The ability change on its sample monster, and the list's other monster, of another mount type.
    struct Opened {
        Handle<ChangeAbilityTopScene> top;
        Handle<SkillTrainingSceneController> stage;
        Ptr<SelectableItem<UserMountMonsterModel>> other;
    };

    Opened Open() {
        const auto param = Make<ChangeAbilityTopScene::Parameter>();
        param->InitialSelectUserMonsterId = userId + "-mount19";
        Opened opened{.top = PushScreen<ChangeAbilityTopScene>(Value(param))};
        SettleScreens();
        // The stage is read only after the screens have settled; the handle can still be empty, so
        // callers assert it before use.
        opened.stage = opened.top->SceneController();
        const Ptr<UserMountMonsterModel> first = opened.top->Model()->TargetMountMonster();
        // Keeps the last item that is not the shown monster, which with the sample's two is the
        // only other one. With a single monster in the list it stays null.
        for (const auto& item : *opened.top->Model()->MountMonsters())
            if (item->Model != first)
                opened.other = item;
        return opened;
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the screen
    // and the asset handle.
    TestServer server;
    OffScreen screen;
    std::string userId;
    Handle<ResourceManager> assets;
};

/// A part of the stage or of its performance that is not there: a field of the stage emptied at the other monster's
/// place, or bundles that the host lacks.
struct MissingStagePart {
    const char* name;
    // Empty when the case withholds bundles instead; it is turned into a string_view, so it must
    // not be null.
    const char* field;
    std::set<std::string> absentBundles;
    std::vector<const char*> warnings;
};

// GoogleTest finds this by argument-dependent lookup and prints the part's name in its messages in
// place of the raw bytes.
void PrintTo(const MissingStagePart& part, std::ostream* out) {
    *out << part.name;
}

struct TrainingStageMissingPartTest : TrainingStageAssetsTest, ::testing::WithParamInterface<MissingStagePart> {
    // GoogleTest sets the parameter before it builds the fixture, so GetParam already works here,
    // in time for the base to leave the bundles out.
    TrainingStageMissingPartTest() : TrainingStageAssetsTest(GetParam().absentBundles) {}

    /// Empties the entry of a list field of the stage at an index.
    static void EmptyEntry(SkillTrainingSceneController& stage, const char* field, std::size_t index) {
        const TypeInfo& type = TypeOf<SkillTrainingSceneController>();
        const FieldInfo* info = type.FindField(field);
        Value value = info->Get(stage);
        if (std::string_view(field) == "m_MonsterNodes") {
            // The list is a copy, so emptying an entry changes nothing on the stage until Set
            // writes the whole list back. A failed range check returns from this helper alone: the
            // field stays as it was and the calling test runs on with the failure recorded.
            auto nodes = value.As<std::vector<Handle<Transform>>>();
            ASSERT_LT(index, nodes.size());
            nodes[index] = nullptr;
            value = Value(nodes);
        } else {
            auto materials = value.As<std::vector<Ptr<Material>>>();
            ASSERT_LT(index, materials.size());
            materials[index] = nullptr;
            value = Value(materials);
        }
        info->Set(stage, value);
    }
};

// Each missing part leaves what it would have changed as it was, with a log line, and the rest goes on: the other
// monster is shown, its finish performance ends, and the screen goes on into the ability choice.
TEST_P(TrainingStageMissingPartTest, LeavesThatPartOutAndTheScreenUsable) {
    const MissingStagePart& part = GetParam();
    const Opened opened = Open();
    ASSERT_TRUE(opened.stage && opened.stage->Monster() && opened.other);
    const MountMonsterModel& master = *opened.other->Model->MountMonster();
    // Nodes are counted from mount type 1, so type 2 has entry 1; a type of 0 would wrap to a huge
    // index and fail the range check. The floor materials are indexed by the element's value
    // itself, without the subtraction.
    if (std::string_view(part.field) == "m_MonsterNodes")
        EmptyEntry(*opened.stage, part.field, static_cast<std::size_t>(master.MountType) - 1);
    else if (std::string_view(part.field) == "m_ElementTypeMaterials") {
        // The sample's two monsters share an element: the other one takes another, whose floor is missing.
        const ElementalType shown = opened.top->Model()->TargetMountMonster()->MountMonster()->ElementalType;
        const Ptr<MountMonsterModel> other = opened.other->Model->MountMonster();
        other->ElementalType = shown == ElementalType::Fire ? ElementalType::Water : ElementalType::Fire;
        EmptyEntry(*opened.stage, part.field, static_cast<std::size_t>(other->ElementalType));
    }
    // Warnings are announced before the selection and the performance that log them.
    for (const char* warning : part.warnings)
        ExpectWarning(warning);
    const auto floor = TypeOf<SkillTrainingSceneController>()
                           .FindField("m_ElementRenderer")
                           ->Get(*opened.stage)
                           .As<Handle<Renderer>>();
    ASSERT_TRUE(floor);
    const Ptr<Material> floorBefore = floor->SharedMaterial();

    opened.top->Model()->MountMonsters()->Select(opened.other);
    ASSERT_TRUE(RunUntil([&] {
        return opened.stage->CurrentUserMountMonster() == opened.other->Model && opened.stage->Monster();
    })) << "the monster is shown all the same";
    const RoutineHandle finish = opened.stage->PlayFinishMonsterAnimation(opened.other->Model);
    ASSERT_TRUE(RunUntilInRealTime([&] { return !finish.IsRunning(); })) << "the performance finishes";
    // The cases that withhold bundles have an empty field and match neither branch; they rest on
    // the checks that all cases share.
    if (std::string_view(part.field) == "m_ElementTypeMaterials")
        EXPECT_EQ(floor->SharedMaterial(), floorBefore) << "the floor stays as it was";
    else if (std::string_view(part.field) == "m_MonsterNodes")
        EXPECT_FALSE(opened.stage->Monster()->GetSceneObject()->GetTransform()->Parent()) << "the monster stands apart";

    opened.top->ViewModel()->ClickGacha();
    EXPECT_TRUE(RunUntil([&] {
        return opened.top->Progress()->Value() == ChangeAbilityProgress::State::ChoiceAbilitySelection;
    })) << "the screen goes on";
}

// Stand expects two warnings, because without the node the finish performance loses its effect as
// well. The lambda makes each name the suffix of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachPart, TrainingStageMissingPartTest,
    ::testing::Values(
        MissingStagePart{"Stand",
                         "m_MonsterNodes",
                         {},
                         {"The training stage has no node for mount type",
                          "The training stage plays its finish without the effect"}},
        MissingStagePart{"Floor", "m_ElementTypeMaterials", {}, {"The training stage has no floor for element"}},
        MissingStagePart{"VoiceTiming", "", {"farm/trainingstart"}, {"The training stage has no voice timing for"}},
        MissingStagePart{
            "Effect", "", {"effect/ef_teaching_finish"}, {"The training stage plays its finish without the effect"}}),
    [](const ::testing::TestParamInfo<MissingStagePart>& info) { return std::string(info.param.name); });

// Another monster's camera point is reached only once its model stands on the stage, and at the end of a change the
// monster rears up on its join motion, which the performance waits out.
TEST_F(TrainingStageAssetsTest, TheCameraGoesToAMonsterOnceItStandsThereAndTheFinishPlaysItsJoinMotion) {
    const Opened opened = Open();
    ASSERT_TRUE(opened.stage && opened.stage->Monster() && opened.other);
    const Handle<Character> before = opened.stage->Monster();
    opened.top->Model()->MountMonsters()->Select(opened.other);
    bool movedEarly = false;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled while the old monster still stands, and |= keeps one early movement from being
        // lost to later samples. The handle may be empty between the two monsters, so the wait
        // ends only on a new one that exists.
        if (opened.stage->Monster() == before)
            movedEarly |= opened.stage->IsCameraMoving();
        return opened.stage->Monster() && opened.stage->Monster() != before;
    }));
    EXPECT_FALSE(movedEarly) << "not while the model loads";
    EXPECT_TRUE(opened.stage->IsCameraMoving()) << "but as soon as it stands there";

    bool started = false;
    opened.stage->OnPlayFinishAnimation.Add(opened.stage, [&started] { started = true; });
    const RoutineHandle finish = opened.stage->PlayFinishMonsterAnimation(opened.other->Model);
    ASSERT_TRUE(RunUntilInRealTime([&] { return started; }));
    RunFrames(1);
    const Handle<AnimationPlayer> motion = opened.stage->Monster()->GetSequencePlayer()->MainAnimationPlayer();
    ASSERT_TRUE(motion);
    EXPECT_FALSE(motion->CurrentClipIsLooping()) << "the join motion plays once";
    ASSERT_TRUE(motion->PlayingClip());
    EXPECT_NEAR(motion->PlayingClip()->Length(), 0.8, 0.01);
    // Against a motion of 0.8 seconds, the checks fall at about 0.5, where the performance must
    // still run, at 1.0, where it must have ended, and at 1.5, where the idle loop must be back.
    RunSeconds(0.3);
    screen.Screenshot("training-stage-join-motion");
    RunSeconds(0.2);
    EXPECT_TRUE(finish.IsRunning()) << "the performance lasts as long as the motion";
    RunSeconds(0.5);
    EXPECT_FALSE(finish.IsRunning());
    RunSeconds(0.5);
    EXPECT_TRUE(motion->CurrentClipIsLooping()) << "and the monster stands idle again";
}

TEST_F(TrainingStageAssetsTest, AStageWithoutTheCameraPointOfAMountTypeLeavesTheCameraAndStillShowsTheMonster) {
    const auto param = Make<ChangeAbilityTopScene::Parameter>();
    param->InitialSelectUserMonsterId = userId + "-mount19";
    const auto top = PushScreen<ChangeAbilityTopScene>(Value(param));
    SettleScreens();
    const Handle<SkillTrainingSceneController> stage = top->SceneController();
    ASSERT_TRUE(stage && stage->Monster()) << "the stage shows the first monster";
    const Ptr<UserMountMonsterModel> first = top->Model()->TargetMountMonster();

    const auto& monsters = *top->Model()->MountMonsters();
    const auto other =
        std::find_if(monsters.begin(), monsters.end(), [&](const auto& item) { return item->Model != first; });
    ASSERT_NE(other, monsters.end());
    const MountMonsterModel& master = *(*other)->Model->MountMonster();
    // With equal mount types both monsters would share one camera point and the camera would have
    // no reason to move, so the check at the end would prove nothing.
    ASSERT_NE(master.MountType, first->MountMonster()->MountType) << "the sample's two monsters stand apart";

    // The stage loses the other monster's camera point.
    const TypeInfo& type = TypeOf<SkillTrainingSceneController>();
    auto nodes = type.FindField("m_CameraNodes")->Get(*stage).As<std::vector<Handle<Transform>>>();
    const auto mountIndex = static_cast<std::size_t>(master.MountType) - 1;
    ASSERT_LT(mountIndex, nodes.size());
    nodes[mountIndex] = nullptr;
    type.FindField("m_CameraNodes")->Set(*stage, Value(nodes));

    const Vector3 cameraBefore = stage->GetCamera()->GetTransform()->Position();
    ExpectWarning("The training stage has no node for mount type");
    top->Model()->MountMonsters()->Select(*other);
    ASSERT_TRUE(RunUntil([&] { return stage->CurrentUserMountMonster() == (*other)->Model && stage->Monster(); }))
        << "the other monster is shown all the same";
    // A second passes after the monster appears, so a camera move that began late would still show
    // in the position.
    RunSeconds(1);
    EXPECT_FALSE(stage->IsCameraMoving());
    EXPECT_EQ(stage->GetCamera()->GetTransform()->Position(), cameraBefore) << "the camera stays where it stood";
}

} // namespace
} // namespace Velk
