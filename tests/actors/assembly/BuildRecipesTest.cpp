#include "actors/appearance/SpringBones.h"
#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/assembly/CharacterSetups.h"
#include "actors/assembly/MountMonsterPattern.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/control/TownHumanPlayerControllerSetup.h"
#include "actors/motions/AnimationTransitions.h"
#include "actors/motions/PlayerSkillSequences.h"
#include "actors/motions/TownIdleAnimations.h"
#include "actors/players/PlayerParameter.h"
#include "engine/animation/SpringColliders.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/GradeEffect.h"

#include <typeindex>

namespace Velk {
namespace {

constexpr int SAMPLE_HUMAN = 1;
constexpr int SAMPLE_MOUNT = 1;
constexpr int SAMPLE_WEAPON = 1;

PlayerBuildParam Unit(MountType mountType) {
    PlayerBuildParam param(SAMPLE_HUMAN, SAMPLE_MOUNT, SAMPLE_WEAPON, mountType, 0, CharacterBodyShape::Middle,
                           MonsterCategory::Normal, nullptr);
    param.PlayerParameter = Make<PlayerParameter>();
    return param;
}

std::vector<std::string> SetupsOf(const CharacterBuilder& builder) {
    std::vector<std::string> types;
    for (const Ptr<ICharacterSetup>& setup : builder.Setups()) {
        const ICharacterSetup& each = *setup;
        types.emplace_back(typeid(each).name());
    }
    return types;
}

TEST(BuildRecipesTest, EachRecipeRunsItsSetupsInItsOrder) {
    using T = std::type_index;
    const T weapon = typeid(WeaponSetup), spring = typeid(SpringBoneSetup), state = typeid(BattleStateSetup),
            renderer = typeid(CharacterRendererSetup), pattern = typeid(MonsterPatternSetup),
            modelSetting = typeid(HumanModelSettingSetup), grade = typeid(GradeEffect),
            parameter = typeid(CharacterParameterSetup), transitions = typeid(PlayerAnimationTransitionSetup),
            skills = typeid(PlayerSkillSequenceSetup), physics = typeid(CharacterPhysicsSetup),
            modules = typeid(PlayerModuleSetup), controller = typeid(PlayerControllerSetup), scale = typeid(ScaleSetup);
    struct Case {
        std::string recipe;
        Ptr<CharacterBuilder> builder;
        std::vector<T> setups;
    };
    MonsterBuildParam monster = Unit(MountType::Strike).MountMonster->Monster;
    PlayerBuildParam onFoot = Unit(MountType::None);
    onFoot.MountMonster.reset();
    const std::vector<Case> cases = {
        {"mounted player",
         CharacterBuilder::Player(Unit(MountType::Strike)),
         {parameter, weapon, spring, state, renderer, pattern, grade, modelSetting, transitions, skills, physics,
          modules, controller}},
        {"player on foot",
         CharacterBuilder::Player(onFoot),
         {parameter, weapon, spring, state, renderer, transitions, skills, physics, modules, controller}},
        {"human town unit",
         PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::Strike)),
         {parameter, weapon, spring, state, renderer, transitions, physics, modules,
          typeid(TownHumanPlayerControllerSetup), typeid(PlayerTownHumanSequenceSetup)}},
        {"story human",
         PlayerBuildParamExtensions::RirurAzad(onFoot),
         {parameter, scale, spring, state, renderer, transitions, physics, typeid(TownHumanPlayerControllerSetup)}},
        {"simple human", CharacterBuilder::SimpleHuman(onFoot.Human), {weapon, spring, state, renderer}},
        {"simple monster", CharacterBuilder::SimpleMonster(monster), {scale, renderer, pattern}},
        {"simple mount monster",
         CharacterBuilder::SimpleMountMonster(*Unit(MountType::Strike).MountMonster),
         {scale, renderer, pattern, grade}},
        {"simple rider",
         CharacterBuilder::SimpleMountMonsterAndHuman(Unit(MountType::Strike)),
         {weapon, spring, state, renderer, pattern, modelSetting, grade}},
    };
    for (const Case& recipe : cases) {
        SCOPED_TRACE(recipe.recipe);
        std::vector<std::string> expected;
        for (const T& type : recipe.setups)
            expected.emplace_back(type.name());
        EXPECT_EQ(SetupsOf(*recipe.builder), expected);
        EXPECT_TRUE(recipe.builder->Create());
    }
}

/// A rider on a mount whose tail, wing and fin have spring colliders, and whose rider names some of them.
struct HumanModelSettings : testing::Test {
    HumanModelSettings() {
        character->Transforms()->SetRoot(character->Component::GetTransform());
        const Handle<Transform> mount = SceneObject::Create("Mount")->GetTransform();
        const Handle<Transform> body = SceneObject::Create("Body", mount)->GetTransform();
        tail = SceneObject::Create("Tail", body)->AddComponent<Engine::SpringSphereCollider>();
        wing = SceneObject::Create("Wing", body)->AddComponent<Engine::SpringCapsuleCollider>();
        fin = SceneObject::Create("Fin", SceneObject::Create("Back", body)->GetTransform())
                  ->AddComponent<Engine::SpringPanelCollider>();
        kept = SceneObject::Create("Horn", body)->AddComponent<Engine::SpringSphereCollider>();
        character->Transforms()->SetMain(mount);
        rider = SceneObject::Create("Rider")->GetTransform();
        setting = rider->GetSceneObject()->AddComponent<HumanModelSetting>();
        setting->SetIgnoreSpringColliderNames({"Body", "Tail", "Wing", "Back/Fin", "Missing"});
    }

    Handle<Character> character = SceneObject::Create("Rider on mount")->AddComponent<Character>();
    Handle<Transform> rider;
    Handle<HumanModelSetting> setting;
    Handle<Engine::SpringSphereCollider> tail;
    Handle<Engine::SpringCapsuleCollider> wing;
    Handle<Engine::SpringPanelCollider> fin;
    Handle<Engine::SpringSphereCollider> kept;
};

TEST_F(HumanModelSettings, TheMountsCollidersThatTheRiderNamesLoseTheirSize) {
    character->Transforms()->SetSub(rider, "");
    std::vector<Handle<Transform>> found;
    EXPECT_TRUE(setting->TryFindIgnoreSpringColliderObject(tail->GetTransform()->Parent(), found));
    EXPECT_EQ(found.size(), 4u) << "the root by its own name, and three paths below it";

    Make<HumanModelSettingSetup>()->Process(character);
    EXPECT_EQ(tail->radius, 0);
    EXPECT_EQ(wing->radius, 0);
    EXPECT_EQ(wing->height, 0);
    EXPECT_EQ(fin->width, 0);
    EXPECT_EQ(fin->height, 0);
    EXPECT_GT(kept->radius, 0) << "not named";
}

TEST_F(HumanModelSettings, WithoutARiderNothingChanges) {
    rider->SetParent(character->Component::GetTransform());
    Make<HumanModelSettingSetup>()->Process(character);
    EXPECT_GT(tail->radius, 0);
    EXPECT_GT(fin->width, 0);
}

} // namespace
} // namespace Velk
