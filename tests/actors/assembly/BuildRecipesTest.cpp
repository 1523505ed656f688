/*
 * Checks what CharacterBuilder recipes put together from build parameters. A recipe gives a
 * builder with a list of assets to load and a list of set-ups to run, and both are compared by
 * type and position, so a missing, added or moved entry fails. Helpers make the sample unit, enemy
 * and companion, storing records before the parameters that look them up. The remaining tests
 * cover the asset names that follow from ids, and the set-up that shrinks a mount's spring
 * colliders for its rider.
 */
#include "actors/appearance/SpringBones.h"
#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/assembly/CharacterSetups.h"
#include "actors/assembly/CharacterVisualAssets.h"
#include "actors/assembly/MountMonsterPattern.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/companions/OptionMonsterControllerSetup.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/control/TownHumanPlayerControllerSetup.h"
#include "actors/enemies/EnemyControllerSetup.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/motions/AnimationTransitions.h"
#include "actors/motions/CharacterSequenceAssets.h"
#include "actors/motions/PlayerAttackAnimations.h"
#include "actors/motions/PlayerSkillSequences.h"
#include "actors/motions/TownIdleAnimations.h"
#include "actors/players/PlayerParameter.h"
#include "data/battle/BattleRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/animation/SpringColliders.h"
#include "engine/scene/SceneObject.h"
#include "outgame/farm/FarmCharacterControllerSetup.h"
#include "presentation/effects/GradeEffect.h"
#include "support/services/Records.h"

#include <typeindex>

namespace Velk {
namespace {

using namespace Testing;

// Describes a rider on the sample mount with the sample weapon. The mount is passed in whatever
// the mount type, so a test that wants a unit on foot clears MountMonster itself.
PlayerBuildParam Unit(MountType mountType) {
    PlayerBuildParam param(SAMPLE_HUMAN, SAMPLE_MOUNT, SAMPLE_WEAPON, mountType, 0, CharacterBodyShape::Middle,
                           MonsterCategory::Normal, nullptr);
    // Left with its default contents: the recipes need a parameter to be there, and the lists
    // compared here do not depend on what it says.
    param.PlayerParameter = Make<PlayerParameter>();
    return param;
}

// Turns the builder's set-ups into type names, in the order they are to run. Strings make a failed
// comparison print both lists.
std::vector<std::string> SetupsOf(const CharacterBuilder& builder) {
    std::vector<std::string> types;
    for (const Ptr<ICharacterSetup>& setup : builder.Setups()) {
        // Through a reference to a polymorphic object, typeid gives the type of the set-up itself
        // and not of its interface.
        const ICharacterSetup& each = *setup;
        types.emplace_back(typeid(each).name());
    }
    return types;
}

TEST(BuildRecipesTest, EachRecipeRunsItsSetupsInItsOrder) {
    using T = std::type_index;
    // The order of these names means nothing; the order that counts is the one in each case's
    // list.
    const T weapon = typeid(WeaponSetup), spring = typeid(SpringBoneSetup), state = typeid(BattleStateSetup),
            renderer = typeid(CharacterRendererSetup), pattern = typeid(MonsterPatternSetup),
            modelSetting = typeid(HumanModelSettingSetup), grade = typeid(GradeEffect),
            parameter = typeid(CharacterParameterSetup), transitions = typeid(PlayerAnimationTransitionSetup),
            skills = typeid(PlayerSkillSequenceSetup), physics = typeid(CharacterPhysicsSetup),
            modules = typeid(PlayerModuleSetup), controller = typeid(PlayerControllerSetup), scale = typeid(ScaleSetup),
            eyes = typeid(OutgameHumanEyeSetup), facial = typeid(OutgameAutoFacialSetup),
            npc = typeid(NpcControllerSetup), farm = typeid(FarmCharacterControllerSetup);
    struct Case {
        std::string recipe;
        Ptr<CharacterBuilder> builder;
        std::vector<T> setups;
    };
    MonsterBuildParam monster = Unit(MountType::Strike).MountMonster->Monster;
    PlayerBuildParam onFoot = Unit(MountType::None);
    // A recipe takes the presence of MountMonster as the sign of a mount, so MountType::None is
    // not left to say it alone.
    onFoot.MountMonster.reset();
    // The cases are best read in pairs. A player on foot has the mounted player's list without
    // pattern, grade and model setting, the three that concern the mount. The town unit is given a
    // mounted description and still has none of the three, as it appears on foot. The flag of Npc
    // adds eyes and facial ahead of the controller. Order differs between recipes too: grade comes
    // before the model setting for a player and after it for a simple rider.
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
        {"out-game human",
         HumanBuildParamExtensions::SimpleHumanOutgame(onFoot.Human),
         {weapon, spring, state, renderer, eyes, facial}},
        {"out-game townsperson",
         CharacterBuilder::Npc(onFoot.Human, true),
         {weapon, spring, state, renderer, eyes, facial, npc}},
        {"townsperson", CharacterBuilder::Npc(onFoot.Human, false), {weapon, spring, state, renderer, npc}},
        {"out-game rider",
         CharacterBuilder::SimpleMountMonsterAndOutGameHuman(Unit(MountType::Strike)),
         {weapon, spring, state, renderer, pattern, eyes, facial, modelSetting, grade}},
        {"talking mount monster",
         CharacterBuilder::SimpleTalkMountMonster(*Unit(MountType::Strike).MountMonster),
         {scale, renderer, pattern, grade, typeid(NpcTalkMountMonsterSequenceSetup)}},
        {"farm rider",
         CharacterBuilder::FarmMountmonsterAndHuman(Unit(MountType::Strike)),
         {weapon, spring, state, renderer, skills, pattern, farm, npc, grade}},
        {"farm mount monster",
         CharacterBuilder::FarmMountMonster(*Unit(MountType::Strike).MountMonster),
         {scale, renderer, skills, pattern, farm, npc, grade}},
    };
    for (const Case& recipe : cases) {
        SCOPED_TRACE(recipe.recipe);
        std::vector<std::string> expected;
        // Type names vary by compiler, so the expected strings are made from the types themselves
        // instead of being written out.
        for (const T& type : recipe.setups)
            expected.emplace_back(type.name());
        EXPECT_EQ(SetupsOf(*recipe.builder), expected);
        // Besides having the right list, each recipe must be able to create its character here,
        // where the test has loaded no asset beforehand.
        EXPECT_TRUE(recipe.builder->Create());
    }
}

/// The kinds of the assets of a description, in the order added.
std::vector<std::string> AssetsOf(const CharacterBuilder& builder) {
    std::vector<std::string> types;
    // Works as SetupsOf does, on the other list. A type may be in both: GradeEffect is loaded as
    // an asset and run as a set-up.
    for (const Ptr<ICharacterAssetBase>& asset : builder.Assets()) {
        const ICharacterAssetBase& each = *asset;
        types.emplace_back(typeid(each).name());
    }
    return types;
}

// Compares the assets of recipes outside battle, then looks into single assets through FindAsset.
// The order matters as much as the content, and it is not the same everywhere: a farm rider lists
// the mount before the weapon, a battle player the weapon before the mount.
TEST(BuildRecipesTest, FarmAndTalkingMountMonstersLoadTheirOwnAssetsInOrder) {
    using T = std::type_index;
    struct Case {
        std::string recipe;
        Ptr<CharacterBuilder> builder;
        std::vector<T> assets;
    };
    PlayerBuildParam rider = Unit(MountType::Strike);
    // A character record with its own model id, distinct from the sample human's, to see which of
    // the two the recipe uses.
    rider.Human.CharacterModel = Make<CharacterModel>();
    rider.Human.CharacterModel->ModelId = 7;
    const T sequence = typeid(PlayerCommonSequenceAsset), transition = typeid(PlayerAnimationTransitionAsset),
            sub = typeid(PlayerSubMotionAsset), monster = typeid(MonsterPrefabAsset), grade = typeid(GradeEffect),
            skills = typeid(PlayerSkillSequenceAsset), attacks = typeid(PlayerAttackAnimationAsset);
    // The farm recipes load skills and attacks; the talking mount has neither and puts its idle
    // animation straight after the model. The out-game human takes the out-game version of the
    // human model, and with no graphics settings given its list holds no face atlas.
    const std::vector<Case> cases = {
        {"farm mount monster",
         CharacterBuilder::FarmMountMonster(*Unit(MountType::Strike).MountMonster),
         {monster, sequence, transition, sub, skills, attacks, grade}},
        {"farm rider",
         CharacterBuilder::FarmMountmonsterAndHuman(rider),
         {typeid(HumanPrefabAsset), monster, typeid(WeaponPrefabAsset), sequence, transition, sub, skills, attacks,
          grade}},
        {"talking mount monster",
         CharacterBuilder::SimpleTalkMountMonster(*Unit(MountType::Strike).MountMonster),
         {monster, typeid(NpcTalkMountMonsterIdleAnimationAsset), sequence, transition, sub, grade}},
        {"out-game human without graphics settings",
         HumanBuildParamExtensions::SimpleHumanOutgame(rider.Human),
         {typeid(HumanPrefabAssetOutgame), typeid(WeaponPrefabAsset), sequence, transition}},
    };
    for (const Case& recipe : cases) {
        SCOPED_TRACE(recipe.recipe);
        std::vector<std::string> expected;
        for (const T& type : recipe.assets)
            expected.emplace_back(type.name());
        EXPECT_EQ(AssetsOf(*recipe.builder), expected);
    }
    // Model id 7 from the record, padded to six digits, gives h_000007.
    EXPECT_EQ(CharacterBuilder::FarmMountmonsterAndHuman(rider)->FindAsset<HumanPrefabAsset>()->AssetName().AssetName,
              "h_000007")
        << "a farm rider's model is its character record's";
    // Nothing has been loaded at this point, so the asset must answer with an empty result and not
    // fail.
    EXPECT_TRUE(CharacterBuilder::FarmMountMonster(*Unit(MountType::Strike).MountMonster)
                    ->FindAsset<PlayerAttackAnimationAsset>()
                    ->GetAsset()
                    .empty());
    // The second set of clips belongs to a rider and is chosen by body shape, which a mount alone
    // does not have.
    EXPECT_FALSE(CharacterBuilder::FarmMountMonster(*Unit(MountType::Strike).MountMonster)
                     ->FindAsset<PlayerAttackAnimationAsset>()
                     ->HasSub())
        << "a mount alone loads no rider's clips";
}

/// An enemy of several forms with an AI record and a colour pattern.
Ptr<EnemyParameter> PatternedEnemy() {
    // The enemy's own record has to be in the database first, because CreateFrom gets only the
    // unit record and reaches the other through EnemyId 101. AiId 123 and SearchOperationType 2
    // come back later in the names of the two AI assets.
    Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 101,
        "MonsterId": 1, "ElementalType": 3, "EnemyAi": {"EnemyAiId": 1, "AiId": 123, "SearchOperationType": 2},
        "EnemyActions": [{"EnemyActionId": 10101, "AttackType": 1, "Range": 3, "AttackPower": 100, "AttackId": 1}]}]})"));
    // The Design entry is what gives this enemy a pattern, and with it a pattern texture among its
    // assets.
    return EnemyParameter::CreateFrom(Record<EnemyUnitModel>(R"({"MapEnemyId": 101, "EnemyId": 101, "PopCount": 1,
        "EnemyUniqueIds": [1011], "Hp": 120, "ScaleFactor": 1, "ModelId": 101, "MotionId": 101, "SequenceId": 101,
        "Design": {"TextureName": "stripe", "Color": "FF8000"}})"));
}

/// A companion whose master record names AI 7.
Ptr<OptionMonsterParameter> CompanionWithAI() {
    // Both master records go in before CreateFrom: the user record names only companion 41, whose
    // record leads on to monster 101 and to AI 7.
    Store<MonsterModel>(R"({"MonsterId": 101, "ModelId": 101, "MotionId": 101, "SequenceId": 101})");
    Store<OptionMonsterModel>(
        R"({"OptionMonsterId": 41, "MonsterId": 101, "ScaleFactor": 0.8, "Role": 1, "OptionMonsterAi": {"AiId": 7}})");
    return OptionMonsterParameter::CreateFrom(Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 41})"), 7,
                                              OptionMonsterStandType::Left, UnitColorType::Single, OpmonType::Own);
}

// Checks both lists of the battle recipes together, since a set-up often relies on an asset of the
// same recipe. Each case is given input that brings out the optional entries: a design, an AI
// record, a search kind.
TEST(BuildRecipesTest, EachInGameRecipeLoadsItsAssetsAndRunsItsSetupsInItsOrder) {
    using T = std::type_index;
    struct Case {
        std::string recipe;
        Ptr<CharacterBuilder> builder;
        std::vector<T> assets;
        std::vector<T> setups;
    };
    const T parameter = typeid(CharacterParameterSetup), scale = typeid(ScaleSetup),
            renderer = typeid(CharacterRendererSetup), pattern = typeid(MonsterPatternSetup),
            monsterTransitions = typeid(MonsterAnimationTransitionSetup),
            additional = typeid(CharacterAdditionalSequenceSetup), physics = typeid(CharacterPhysicsSetup),
            monster = typeid(MonsterPrefabAsset), common = typeid(MonsterCommonSequenceAsset),
            monsterTable = typeid(MonsterAnimationTransitionAsset), playerSequence = typeid(PlayerCommonSequenceAsset),
            playerTable = typeid(PlayerAnimationTransitionAsset);
    const auto statusHolder = Record<StatusHolderObjectModel>(
        R"({"StatusHolderObjectId": 7, "Name": "Supply Cart", "GimmickAssetName": "RecoveryPot", "Hp": 450})");
    PlayerBuildParam patterned = Unit(MountType::Strike);
    // A design is added because the pattern texture is an asset only when there is one to load.
    // The pattern set-up needs no such condition: it is also in the list of a mounted player whose
    // design was not set.
    patterned.MountMonster->Monster.Design = Record<MonsterDesignModel>(R"({"TextureName": "stripe"})");
    // An enemy and a companion share the start of both lists, from the monster model to its
    // transition table and from the parameter to the scale and renderer. The enemy then adds its
    // pattern, its search AI and the spring bones. The town unit, though described as mounted,
    // loads no monster. The battle object is the shortest, with a single asset, and its renderer
    // set-up comes last instead of near the front.
    const std::vector<Case> cases = {
        {"mounted player",
         CharacterBuilder::Player(patterned),
         {typeid(HumanPrefabAsset), typeid(WeaponPrefabAsset), monster, typeid(MountMonsterPatternTextureAsset),
          playerSequence, playerTable, typeid(PlayerSubMotionAsset), typeid(PlayerSkillSequenceAsset),
          typeid(PlayerVisualAsset), typeid(GradeEffect)},
         {parameter, typeid(WeaponSetup), typeid(SpringBoneSetup), typeid(BattleStateSetup), renderer, pattern,
          typeid(GradeEffect), typeid(HumanModelSettingSetup), typeid(PlayerAnimationTransitionSetup),
          typeid(PlayerSkillSequenceSetup), physics, typeid(PlayerModuleSetup), typeid(PlayerControllerSetup)}},
        {"human town unit",
         PlayerBuildParamExtensions::Human_NoAttack(Unit(MountType::Strike)),
         {typeid(HumanPrefabAsset), typeid(WeaponPrefabAsset), typeid(PlayerTownHumanSequenceAsset), playerTable,
          typeid(PlayerTownHumanIdleAnimationAsset)},
         {parameter, typeid(WeaponSetup), typeid(SpringBoneSetup), typeid(BattleStateSetup), renderer,
          typeid(PlayerAnimationTransitionSetup), physics, typeid(PlayerModuleSetup),
          typeid(TownHumanPlayerControllerSetup), typeid(PlayerTownHumanSequenceSetup)}},
        {"enemy",
         CharacterBuilder::Enemy(EnemyBuildParam(PatternedEnemy())),
         {monster, common, monsterTable, typeid(MountMonsterPatternTextureAsset), typeid(EnemyAdditionalSequenceAsset),
          typeid(EnemyVisualAsset), typeid(EnemyAIAsset), typeid(EnemySearchAIAsset)},
         {parameter, scale, renderer, pattern, monsterTransitions, additional, physics, typeid(SpringBoneSetup),
          typeid(EnemyModuleSetup), typeid(EnemyControllerSetup)}},
        {"companion",
         CharacterBuilder::OptionMonster(OptionMonsterBuildParam(CompanionWithAI(), false)),
         {monster, common, monsterTable, typeid(OptionMonsterAdditionalSequenceAsset), typeid(OptionMonsterVisualAsset),
          typeid(OptionMonsterAIAsset)},
         {parameter, scale, renderer, monsterTransitions, additional, physics, typeid(OptionMonsterModuleSetup),
          typeid(OptionMonsterControllerSetup)}},
        {"battle object",
         CharacterBuilder::CharacterObject(statusHolder),
         {typeid(CharacterObjectPrefabAsset)},
         {parameter, typeid(CharacterObjectPhysicsSetup), typeid(CharacterObjectModuleSetup), renderer}},
    };
    // Gives the same kind of strings as AssetsOf and SetupsOf, so one helper serves both
    // comparisons.
    const auto names = [](const std::vector<T>& types) {
        std::vector<std::string> expected;
        for (const T& type : types)
            expected.emplace_back(type.name());
        return expected;
    };
    for (const Case& recipe : cases) {
        SCOPED_TRACE(recipe.recipe);
        EXPECT_EQ(AssetsOf(*recipe.builder), names(recipe.assets));
        EXPECT_EQ(SetupsOf(*recipe.builder), names(recipe.setups));
        EXPECT_TRUE(recipe.builder->Create());
    }
    // Zero and a negative id both count as no weapon. The asset and its set-up have to disappear
    // together, as the set-up would have no model to attach.
    for (const int weaponModelId : {0, -1}) {
        PlayerBuildParam unarmed = Unit(MountType::Strike);
        unarmed.Human.WeaponModelId = weaponModelId;
        const Ptr<CharacterBuilder> builder = CharacterBuilder::Player(unarmed);
        EXPECT_FALSE(builder->FindAsset<WeaponPrefabAsset>()) << weaponModelId;
        // The set-ups are searched by cast, because FindAsset looks through the assets alone.
        EXPECT_FALSE(std::ranges::any_of(builder->Setups(), [](const Ptr<ICharacterSetup>& setup) {
            return static_cast<bool>(setup.As<WeaponSetup>());
        })) << "no weapon, no weapon set-up";
    }
    const Ptr<CharacterBuilder> enemy = CharacterBuilder::Enemy(EnemyBuildParam(PatternedEnemy()));
    // AiId 123 padded to six digits behind mns_.
    EXPECT_EQ(enemy->FindAsset<EnemyAIAsset>()->AssetName().AssetName, "mns_000123");
    EXPECT_EQ(enemy->FindAsset<EnemySearchAIAsset>()->AssetName().AssetName, "cmn_000002")
        << "the tree of the record's search kind";
}

TEST(BuildRecipesTest, AssetNamesFollowFromTheirIds) {
    // Builds the attack asset with or without a rider's body shape, as the two farm recipes do,
    // and gives its main and sub list names for one attack. The names come from the ids alone, so
    // no asset has to be loaded.
    const auto farmAttacks = [](MountType mountType, std::optional<CharacterBodyShape> rider, int attackId) {
        const std::vector<int32_t> attackIds{attackId};
        const Ptr<PlayerAttackAnimationAsset> asset =
            rider ? Make<PlayerAttackAnimationAsset>(mountType, attackIds, *rider)
                  : Make<PlayerAttackAnimationAsset>(mountType, attackIds);
        // The first is the main list and the second the sub list; for the case without a rider,
        // the table below reads just the first.
        return std::pair(asset->MainMotionListName(attackId), asset->SubMotionListName(attackId));
    };
    struct Case {
        AssetPath::AssetPathData name;
        std::string bundle;
        std::string asset;
    };
    // In each row the bundle path ends in the asset's name. The padding depends on the kind: six
    // digits for humans and AI, seven for monsters and weapons, eight for attacks and two for
    // mount types. So 12 becomes h_000012, while weapon 5 becomes wep_0000005. A gimmick's name is
    // put in lower case. An attack's main list ends in _00 without a rider and has no ending with
    // one, where the sub list carries the body shape, 02 for Small.
    const std::vector<Case> cases = {
        {Make<HumanPrefabAsset>(12)->AssetName(), "character/human/model/h_000012", "h_000012"},
        {Make<HumanPrefabAssetOutgame>(12)->AssetName(), "character/human/outgamemodel/h_000012_og", "h_000012_og"},
        {Make<HumanFaceAtlasAsset>(12, true)->AssetName(), "character/faceatlas/h_000012_og_high", "h_000012_og_high"},
        {Make<HumanFaceAtlasAsset>(12, false)->AssetName(), "character/faceatlas/h_000012_og", "h_000012_og"},
        {Make<MonsterPrefabAsset>(1234)->AssetName(), "character/monster/model/m_0001234", "m_0001234"},
        {Make<WeaponPrefabAsset>(5)->AssetName(), "character/weapon/wep_0000005", "wep_0000005"},
        {Make<EnemyAIAsset>(123)->AssetName(), "ai/mns_000123", "mns_000123"},
        {Make<EnemySearchAIAsset>(SearchOperationType::Long)->AssetName(), "ai/cmn_000002", "cmn_000002"},
        {Make<OptionMonsterAIAsset>(7)->AssetName(), "ai/opt_000007", "opt_000007"},
        {Make<CharacterObjectPrefabAsset>(Record<StatusHolderObjectModel>(R"({"GimmickAssetName": "RecoveryPot"})"))
             ->AssetName(),
         "map/gimmick/recoverypot", "recoverypot"},
        {Make<MountMonsterPatternTextureAsset>("stripe")->CreateAssetName(),
         "character/monster/patterntexture/m_ptn_stripe", "m_ptn_stripe"},
        {Make<NpcTalkMountMonsterIdleAnimationAsset>(MountType::Wide)->AssetName(),
         "character/monster/talk/animationset/m_03", "m_03"},
        {farmAttacks(MountType::None, std::nullopt, 3).first,
         "character/player/attack/mount00/attack_00000003_motion_list_00", "attack_00000003_motion_list_00"},
        {farmAttacks(MountType::Strike, CharacterBodyShape::Small, 3).first,
         "character/player/attack/mount01/attack_00000003_motion_list", "attack_00000003_motion_list"},
        {farmAttacks(MountType::Strike, CharacterBodyShape::Small, 3).second,
         "character/player/attack/mount01/attack_00000003_submotion_list_02", "attack_00000003_submotion_list_02"},
    };
    // Bundle and asset are compared apart, so a failure shows which half of the name is wrong.
    for (const Case& each : cases) {
        EXPECT_EQ(each.name.AssetBundleName, each.bundle);
        EXPECT_EQ(each.name.AssetName, each.asset);
    }
}

/// A rider on a mount whose tail, wing and fin have spring colliders, and whose rider names some of them.
struct HumanModelSettings : testing::Test {
    // Builds Mount, Body and, below Body, Tail, Wing, Back/Fin and Horn, and makes the mount the
    // character's main transform. The rider is created but not attached: how it is attached is
    // what the two tests vary.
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
        // Paths are relative to Body. The list mixes the kinds that the search must handle: the
        // starting object's own name, direct children, a path of two steps, and a name that
        // matches nothing. Horn is left out on purpose, as the collider that must keep its size.
        setting->SetIgnoreSpringColliderNames({"Body", "Tail", "Wing", "Back/Fin", "Missing"});
    }

    Handle<Character> character = SceneObject::Create("Rider on mount")->AddComponent<Character>();
    Handle<Transform> rider;
    Handle<HumanModelSetting> setting;
    // One collider of each shape, since each keeps its size in other fields: a radius, a radius
    // and height, or a width and height.
    Handle<Engine::SpringSphereCollider> tail;
    Handle<Engine::SpringCapsuleCollider> wing;
    Handle<Engine::SpringPanelCollider> fin;
    Handle<Engine::SpringSphereCollider> kept;
};

TEST_F(HumanModelSettings, TheMountsCollidersThatTheRiderNamesLoseTheirSize) {
    // Registering the rider as the sub transform is what lets the set-up find its
    // HumanModelSetting.
    character->Transforms()->SetSub(rider, "");
    std::vector<Handle<Transform>> found;
    // The search starts at Body, the parent of Tail. Of the five names, Body, Tail, Wing and
    // Back/Fin are found; Missing is passed over and does not make the search fail.
    EXPECT_TRUE(setting->TryFindIgnoreSpringColliderObject(tail->GetTransform()->Parent(), found));
    EXPECT_EQ(found.size(), 4u) << "the root by its own name, and three paths below it";

    // The colliders stay on their objects with a size of zero, so the components can still be read
    // afterwards. Body is among the objects found too, but has no collider to change.
    Make<HumanModelSettingSetup>()->Process(character);
    EXPECT_EQ(tail->radius, 0);
    EXPECT_EQ(wing->radius, 0);
    EXPECT_EQ(wing->height, 0);
    EXPECT_EQ(fin->width, 0);
    EXPECT_EQ(fin->height, 0);
    EXPECT_GT(kept->radius, 0) << "not named";
}

TEST_F(HumanModelSettings, WithoutARiderNothingChanges) {
    // The rider is a child of the character here but was never registered with SetSub. Its setting
    // still holds the names, so the sizes stay because the set-up goes by the registered transform
    // and not by a search through the children.
    rider->SetParent(character->Component::GetTransform());
    Make<HumanModelSettingSetup>()->Process(character);
    // Relies on new colliders having a size above zero by default; the fixture sets none.
    EXPECT_GT(tail->radius, 0);
    EXPECT_GT(fin->width, 0);
}

} // namespace
} // namespace Velk
