// The units that a UI model renderer shows: the unit a skill preview plays on, and a party unit as separate models.
#include "actors/assembly/BuildEntries.h"
#include "actors/assembly/BuildParams.h"
#include "actors/character/Character.h"
#include "actors/character/InvincibleModule.h"
#include "actors/character/Placeholders.h"
#include "actors/players/PlayerParameter.h"
#include "app/utility/hierarchy/ComponentUtility.h"
#include "combat/enchant/GrantEnchant.h"
#include "combat/status/CharacterStatus.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/skills/SkillEnums.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "ingame/LayerDefine.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/party/PartyUnitSimpleModelLoading.h"
#include "outgame/party/UIPartyUnitModelRenderer.h"
#include "outgame/party/stage/UIPartyEditAnimationSetup.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {

namespace {

/// The level every skill of a preview unit plays at.
constexpr int32_t PREVIEW_SKILL_LEVEL = 1;

// A missing character or profile counts as the middle shape, the one that the body-shape offsets
// don't move.
CharacterBodyShape BodyShapeOf(const Ptr<CharacterModel>& character) {
    const Ptr<CharacterProfileModel> profile = character ? character->CharacterProfile() : nullptr;
    return profile ? profile->BodyShape : CharacterBodyShape::Middle;
}

bool IsGuard(const Ptr<PlayerSkillModel>& skill) {
    return skill && skill->Module && skill->Module->ModuleType == PlayerSkillModuleType::Guard;
}

// Looks at direct children only and takes the first match. The parent must not be null.
Handle<Transform> ChildOf(const Handle<Transform>& parent, const char* name) {
    for (const Handle<Transform>& child : parent->Children())
        if (child->GetSceneObject()->Name() == name)
            return child;
    return nullptr;
}

} // namespace

// Collects the build's parts from the character, the mount and the skills, any of which may be
// missing, and returns the running load. The set-up of the finished unit is handed over as a
// callback to BuildAndSetup.
Ptr<UIModelRenderer::CharacterLoading> UIModelRenderer::LoadAndSetupUnitModel(
    const Ptr<PlayableCharacterModel>& character, const Ptr<MountMonsterModel>& mountMonster, const Skills& skills,
    OnCharacter onComplete) {
    const Ptr<CharacterModel> human = character ? character->Character() : nullptr;
    // The unit carries the default weapon of its mount type; without a character there is none.
    const Ptr<WeaponModel> weapon =
        character ? Database::I().GetDefaultWeapon(MountTypeExtension::ToWeaponType(character->MountType)) : nullptr;
    const PlayerBuildParam param(character, weapon, mountMonster);
    const Ptr<CharacterBuilder> builder = CharacterBuilder::SimpleMountMonsterAndHuman(param);
    std::vector<Ptr<PlayerSkillSlotModel>> slots;
    // Null skills are left out rather than kept as gaps: a skill, a null and another skill give
    // two slots.
    for (const Ptr<PlayerSkillModel>& skill : skills)
        if (skill)
            slots.push_back(skill->CreateDummySlotModel(PREVIEW_SKILL_LEVEL));
    const Ptr<MonsterModel> monster = mountMonster ? mountMonster->Monster() : nullptr;
    const CharacterBodyShape bodyShape = BodyShapeOf(human);
    CharacterBuildAssetExtensions::FarmCharacterSkillSequence(
        *builder, param.MountType(), param.MainElement, std::move(slots), nullptr, nullptr, bodyShape,
        monster ? monster->VoiceCategory : MonsterVoiceCategory::None);
    CharacterBuildSetupExtensions::PlayerSkillSequenceSetup(*builder);
    // The preview unit moves under physics, so it needs this step; SetupPartyUnitModels builds its
    // units without it.
    CharacterBuildSetupExtensions::PhysicsSetup(*builder);
    // Requested now so that the effect can be ready when a guard is previewed; nothing here waits
    // for it. Without an effect manager the step is skipped.
    if (EffectManager::IsValid())
        for (const Ptr<PlayerSkillModel>& skill : skills)
            if (IsGuard(skill))
                EffectManager::I()->LoadEffect(GUARD_EFFECT_NAME);
    return BuildAndSetup(
        builder,
        [this, mountMonster, bodyShape](const Handle<Character>& built) {
            SetupSkillPreviewUnit(built, mountMonster, bodyShape);
        },
        std::move(onComplete));
}

void UIModelRenderer::SetupSkillPreviewUnit(const Handle<Character>& character,
                                            const Ptr<MountMonsterModel>& mountMonster, CharacterBodyShape bodyShape) {
    // Without a mount the unit has no element.
    const ElementalType element = mountMonster ? mountMonster->ElementalType : ElementalType::None;
    character->SetParameter(CharacterStatus::CreateDummy(element),
                            PlayerParameter::CreateDummyPlayerParameter(mountMonster), nullptr);
    character->AttachInvincibleModule(Make<InvincibleModule>());
    // A unit in a menu grants nothing with its hits.
    if (const Ptr<IGrantEnchant>& grant = character->GetGrantEnchant())
        grant->Disable();
    character->ReplaceGrantEnchantForSkillView(Make<DummyGrantEnchant>());
    SetupCharacter(character, true, true, true, bodyShape);

    const Handle<Transform> self = GetTransform();
    const Handle<Transform> characterTransform = character->Component::GetTransform();
    // An existing node is used again and its pose set anew, so a second unit starts from the same
    // state as the first.
    Handle<Transform> node = ChildOf(self, CHARACTER_NODE_NAME);
    if (!node)
        node = SceneObject::Create(CHARACTER_NODE_NAME)->GetTransform();
    node->SetParent(self, KeepPose::Local);
    node->SetLocalPosition(Vector3::Zero());
    node->SetLocalRotation(Quaternion::Identity());
    // Cancels the scale of the unit's present parent: 0.5 there gives the node a scale of 2, and a
    // scale of 0 counts as 1 to avoid dividing by zero. Only x is read, so the parent is taken to
    // be scaled evenly. If the renderer has that same scale, the unit ends up at world scale 1.
    const float parentScale = characterTransform->Parent() ? characterTransform->Parent()->LossyScale().x : 1;
    node->SetLocalScale(Vector3::One() / (parentScale != 0 ? parentScale : 1));
    const Handle<SceneObject> nodeObject = node->GetSceneObject();
    // The node goes when the unit does. The handle is tested because the node may already be gone,
    // for instance together with the renderer.
    character->GetSceneObject()->AddComponent<OnDestroyCallbackComponent>()->OnDestroyAction.Add([nodeObject] {
        if (nodeObject)
            Destroy(nodeObject);
    });
    // Keeps the place that the set-up has given the unit. The local scale is set afterwards,
    // because keeping the world pose may change it.
    characterTransform->SetParent(node, KeepPose::World);
    characterTransform->SetLocalScale(Vector3::One());
    // The capsule is switched on only once the unit has its final parent and scale.
    if (const Handle<CharacterController> capsule = character->GetCharacterController())
        capsule->SetEnabled(true);

    // The unit moves under physics: without a ground of the layout's it would fall out of the picture, so it gets a
    // floor under its feet. The set-up has aimed the camera at the unit, which stands at the model position rather
    // than at the renderer: the camera's depth is measured from where it is now.
    Handle<Transform> groundNode = ChildOf(self, GROUND_NAME);
    // A ground that already exists keeps its place; it is only put on the right layer and used for
    // the camera's depth below.
    if (!groundNode) {
        const Handle<SceneObject> floor = SceneObject::Create(GROUND_NAME);
        groundNode = floor->GetTransform();
        groundNode->SetParent(self, KeepPose::Local);
        // The capsule comes to rest a skin width above what it meets: the floor lies that much lower.
        const Handle<CharacterController> capsule = character->GetCharacterController();
        // With the unit at a height of 2 and a skin width of 0.08, the floor lies at 1.92. Without
        // a capsule it lies exactly at the unit's position.
        groundNode->SetPosition(characterTransform->Position() - Vector3(0, capsule ? capsule->SkinWidth() : 0, 0));
        groundNode->SetLocalRotation(Quaternion::Identity());
        const Handle<BoxCollider> box = floor->AddComponent<BoxCollider>();
        box->SetSize(GROUND_SIZE);
        box->SetCenter(GROUND_CENTER);
        // Uses the callback component added above. Only a floor made here is destroyed with the
        // unit; a ground found under the renderer stays.
        character->GetSceneObject()->GetComponent<OnDestroyCallbackComponent>()->OnDestroyAction.Add([floor] {
            if (floor)
                Destroy(floor);
        });
    }
    const Vector3 ground = groundNode->LocalPosition();
    groundNode->GetSceneObject()->SetLayer(LayerDefine::Ground);
    if (m_UI3DCamera) {
        const Handle<Transform> camera = m_UI3DCamera->GetTransform();
        const Vector3 start = camera->LocalPosition();
        const Vector3 forward = camera->Forward();
        const float scale = GetCanvasCorrectionScale();
        // The camera's distance from the ground, measured along its view, is divided by the canvas
        // scale; its sideways offset is kept. With the camera at z -10, the ground at 0 and a
        // forward of (0, 0, 1), the depth is -10, and a scale of 2 moves the camera to z -5. A
        // scale of 1 leaves it in place.
        const float depth = Vector3::Dot(start - ground, forward);
        camera->SetLocalPosition(start - forward * depth + forward * depth / scale);
    }
}

// Starts the rider and up to two option monsters side by side and returns at once with a loading
// that ends when all of them have. The unit must not be null, as it is dereferenced straight away.
Ptr<PartyUnitSimpleModelLoading> UIModelRenderer::SetupPartyUnitModels(const Ptr<UserPartyUnitModel>& unit,
                                                                       bool withOptionMonsters) {
    const PlayerBuildParam param(*unit);
    const Ptr<CharacterModel> human = param.Human.CharacterModel;
    const CharacterBodyShape bodyShape = BodyShapeOf(human);
    const Ptr<CharacterBuilder> builder = CharacterBuilder::SimpleMountMonsterAndHuman(param);
    // The party stage's units take their appear motion from the formation clips of their mount type and body.
    UIPartyEditAnimationSetupExtensions::UIPartyEditFormationAnimationAsset(*builder, param.MountType(), bodyShape);
    UIPartyEditAnimationSetupExtensions::UIPartyEditFormationAnimationSetup(*builder);
    const Ptr<CharacterLoading> build = builder->Build(Handle<Component>(this));
    // Sets up the rider as soon as its own build is done, without waiting for the companions. A
    // failed build is passed over here and reported by the combined observer below.
    build->Observe(this, [this, bodyShape](const Handle<Character>& built, const Error& error) {
        if (!error && built && built->GetSceneObject())
            SetupCharacter(built, true, true, true, bodyShape);
    });

    // Index 0 is the left monster and index 1 the right. An empty slot, or one without a master
    // record, stays null and counts as absent, not as failed.
    std::array<Ptr<CharacterLoading>, 2> companions;
    if (withOptionMonsters) {
        const std::array<Ptr<UserOptionMonsterModel>, 2> slots{unit->LeftUserOptionMonster(),
                                                               unit->RightUserOptionMonster()};
        for (std::size_t slot = 0; slot < slots.size(); ++slot)
            if (const Ptr<OptionMonsterModel> master = slots[slot] ? slots[slot]->OptionMonster() : nullptr)
                companions[slot] = LoadAndSetupOptionMonsterModel(master);
    }
    const auto loading = Make<PartyUnitSimpleModelLoading>(build, companions[0], companions[1]);
    // Holds only loads that exist: with just a left monster the list has two entries, the rider
    // and that one.
    std::vector<Ptr<CharacterLoading>> started{build};
    for (const Ptr<CharacterLoading>& companion : companions)
        if (companion)
            started.push_back(companion);
    // Every started load must succeed; the first failure fails the whole, so that no caller waits for ever.
    Future<>::Combine(started)->Observe(
        this, [this, loading, build, companions](const std::vector<Handle<Character>>&, const Error& error) {
            // A cancelled loading gets neither a stage nor a result.
            if (loading->IsCanceled())
                return;
            const Handle<Character> rider = build->GetValue();
            // The rider may have finished long before the companions, so its scene object is
            // tested again here. When no load reported an error, the failure gets one of its own.
            if (error || !rider || !rider->GetSceneObject())
                return loading->Fail(error ? error : Error(std::runtime_error("The party unit did not build")));
            const Handle<SceneObject> stage = SceneObject::Create("PartyUnit");
            stage->GetTransform()->SetParent(GetTransform(), KeepPose::Local);
            const Handle<UIPartyUnitModelRenderer> placed = stage->AddComponent<UIPartyUnitModelRenderer>();
            // The companions' loads have succeeded by now, so their values can be read; an absent
            // one is passed as null.
            placed->Setup(rider, companions[0] ? companions[0]->GetValue() : nullptr,
                          companions[1] ? companions[1]->GetValue() : nullptr, stage);
            loading->Success(placed);
        });
    return loading;
}

} // namespace Velk
