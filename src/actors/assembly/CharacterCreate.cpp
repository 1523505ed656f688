/*
 * Creates the character object from assets that have finished loading. Both creators follow one
 * path: instantiate an inactive root, put the model under it, record the transforms, initialise
 * the fields, wire the sequence player, then initialise the character and give it a death module.
 * The fuller creator also applies the model's own settings, mounts an optional rider and attaches
 * sound, node and target modules. Inputs must be set before creation, because the main model is
 * used without a null check.
 */
#include "actors/assembly/CharacterCreate.h"

#include "actors/assembly/CharacterAssets.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterSound.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/DummyDead.h"
#include "actors/character/OptionalModule.h"
#include "actors/motions/CharacterSequenceAssets.h"
#include "actors/targeting/TargetPositionOffsetSetting.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Instantiate.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {
namespace {

/// The character root, by its name as the store keys names: a name with capitals would be lowered on every build.
/// It is inactive from the start: what is built under it is created there but enabled only once it is shown.
Handle<SceneObject> InstantiateCharacterRoot() {
    static Resources::CachedLookup root(Strings::ToLower(MinimumCharacterCreate::CHARACTER_ROOT));
    return InstantiateInactive(root.Get<SceneObject>());
}

} // namespace

// The flag must be set before creation, as the builder does from its list of set-ups. With it set,
// the character leaves creation without a death module from here, and a set-up has to attach one
// first.
void CharacterCreate::AttachPlaceholderDead(Character& character) const {
    if (!m_DeadModuleFromSetups)
        character.AttachDead(Make<DummyDead>());
}

// The main asset is required. The sub asset may be null, which gives a character without a rider.
MinimumCharacterCreate& MinimumCharacterCreate::SetInputPrefab(Ptr<ModelPrefabAsset> main, Ptr<ModelPrefabAsset> sub) {
    m_MainPrefabAsset = std::move(main);
    m_SubPrefabAsset = std::move(sub);
    return *this;
}

// The sequence asset is required, since creation reads its lists unconditionally. The sub motion
// is needed only for a rider.
MinimumCharacterCreate& MinimumCharacterCreate::SetInputSequence(Ptr<CharacterSequenceAsset> sequence,
                                                                 Ptr<PlayerSubMotionAsset> subMotion) {
    m_SequenceAsset = std::move(sequence);
    m_SubMotionAsset = std::move(subMotion);
    return *this;
}

// Either result may stay null, and creation handles a model without settings. When the object
// carries several components of one kind, the first in component order wins.
MinimumCharacterCreate::ModelSettings MinimumCharacterCreate::FindModelSettings(const SceneObject& main) {
    // Both settings sit on the model's own object: one look through its components finds the first of each.
    ModelSettings found;
    for (const Ptr<Component>& component : main.Components()) {
        if (!found.model)
            found.model = CachedCast<MonsterModelSetting>(component.Get());
        if (!found.target)
            found.target = CachedCast<TargetPositionOffsetSetting>(component.Get());
    }
    return found;
}

void MinimumCharacterCreate::ApplyModelSetting(Character& character, const Handle<SceneObject>& main,
                                               const MonsterModelSetting& setting) {
    if (const Handle<Engine::CharacterController> controller = character.GetCharacterController()) {
        const float height = setting.GetHeight();
        const float radius = setting.GetRadius();
        // The capsule's centre sits at half the height plus the offset, but never lower than one
        // radius. Height 2, offset 0 and radius 0.5 give max(1, 0.5) = 1; height 1 with offset
        // -0.4 gives max(0.1, 0.5) = 0.5.
        controller->SetShape(height, radius, {0, std::max(height * 0.5f + setting.GetOffset(), radius), 0});
    }
    const auto& attachments = setting.GetAttachmentObjects();
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        // An empty slot is skipped but still uses up its index, because the index picks the node.
        // With slots 0 and 2 filled and 1 empty, the objects go to the nodes numbered 0 and 2.
        if (!attachments[i])
            continue;
        const std::string nodeName = Format("{0}{1}", ATTACHMENT_NODE, i);
        const Handle<Transform> node = TransformExtension::FindChildByName(main->GetTransform(), nodeName);
        // A missing node costs only this attachment: the error is logged and the remaining ones
        // are still placed.
        if (!node) {
            EngineLog::Error(Format("The model {0} has no node {1} for its attachment", main->Name(), nodeName));
            continue;
        }
        character.Transforms()->AddAttachmentObjects(Instantiate(attachments[i], node));
    }
    character.Transforms()->SetStatusUIOffset(setting.GetStatusUIOffset());
}

// The root template must carry a Character component, as the result is used unchecked. The
// transforms are recorded before the fields are initialised, and the sequence player is fully
// wired before the character itself is initialised. Keep this order when adding steps.
Handle<Character> MinimumCharacterCreate::Create() {
    const Handle<SceneObject> root = InstantiateCharacterRoot();
    const Handle<Character> character = root->GetComponent<Character>();
    const Handle<SceneObject> main = Instantiate(m_MainPrefabAsset->GetAsset(), root->GetTransform(), KeepPose::Local);
    // The creation adds no setting to the model: what is found here also holds for its last step.
    const ModelSettings settings = FindModelSettings(*main);
    if (settings.model)
        ApplyModelSetting(*character, main, *settings.model);
    const Ptr<CharacterTransform> transforms = character->Transforms();
    transforms->SetRoot(root->GetTransform());
    transforms->SetMain(main->GetTransform());

    Handle<AnimationPlayer> subPlayer;
    Ptr<AnimationSetList> subMotions;
    // A rider needs both its model and its motions. If either is absent or failed to load, the
    // main model is built alone, and the player and motion list for the rider stay null.
    if (m_SubPrefabAsset && m_SubPrefabAsset->GetAsset() && m_SubMotionAsset && m_SubMotionAsset->GetAsset()) {
        // Inactive as the root is until it sits in the root's tree, which then shows it with the rest.
        const Handle<SceneObject> rider = InstantiateInactive(m_SubPrefabAsset->GetAsset());
        transforms->SetSub(rider->GetTransform(), CharacterTransform::MOUNT_NODE);
        // Takes the template's own flag, so a rider whose template is inactive stays inactive.
        rider->SetActive(m_SubPrefabAsset->GetAsset()->IsActiveSelf());
        subPlayer = rider->AddComponent<AnimationPlayer>();
        subMotions = m_SubMotionAsset->GetAsset();
    }

    character->InitFields();
    const Handle<AnimationPlayer> mainPlayer = main->AddComponent<AnimationPlayer>();
    const Ptr<SequencePlayer>& sequencePlayer = character->GetSequencePlayer();
    sequencePlayer->Initialize(character);
    sequencePlayer->SetAnimationPlayer(mainPlayer, subPlayer);
    // The main model's sequences and motions come from one asset and the rider's motions from
    // another; null stands for no rider.
    sequencePlayer->SetSequence(m_SequenceAsset->SequenceSetList(), m_SequenceAsset->MotionList(), subMotions);
    sequencePlayer->Reset();
    character->Initialize();
    AttachPlaceholderDead(*character);
    character->Optional().Sound.Attach(Make<CharacterSound>());
    // A target setting counts only beside a monster model setting: on a model with the former
    // alone, it is found but not used.
    if (settings.model)
        AttachModelSettingModules(*character, *settings.model, settings.target);
    return character;
}

void MinimumCharacterCreate::AttachModelSettingModules(Character& character, const MonsterModelSetting& setting,
                                                       TargetPositionOffsetSetting* target) {
    // Attached only when there are node settings to switch between. It starts from the root
    // transform, which creation has recorded by now.
    if (setting.HasChangeNodeSettings())
        character.Optional()
            .NodeSettingModule.Attach(Make<NodeSettingModule>())
            ->Initialize(character.Transforms()->Root(), setting.GetChangeNodeSettings(),
                         setting.GetDefaultNodeSetting());
    // The model names the point that stands in for the character as a target.
    if (target) {
        const Ptr<TargetableSettingModule>& targetable =
            character.Optional().TargetableSettingModule.Attach(Make<TargetableSettingModule>());
        targetable->SetForceActive(true);
        // The module holds the target weakly, so it does not keep the model's component alive.
        targetable->SetCamouflageTargetPosition(Weak<ITargetable>(target));
    }
}

CharacterObjectCreate& CharacterObjectCreate::SetInputPrefab(Ptr<ModelPrefabAsset> main) {
    m_MainPrefabAsset = std::move(main);
    return *this;
}

// A shorter form of the other creation: no rider, no model settings, no sound module. The sequence
// player gets an animation player but no sequences here, and it is not reset.
Handle<Character> CharacterObjectCreate::Create() {
    const Handle<SceneObject> root = InstantiateCharacterRoot();
    const Handle<Character> character = root->GetComponent<Character>();
    const Handle<SceneObject> main = Instantiate(m_MainPrefabAsset->GetAsset(), root->GetTransform(), KeepPose::Local);
    const Ptr<CharacterTransform> transforms = character->Transforms();
    transforms->SetRoot(root->GetTransform());
    transforms->SetMain(main->GetTransform());
    character->InitFields();
    const Handle<AnimationPlayer> player = main->AddComponent<AnimationPlayer>();
    const Ptr<SequencePlayer>& sequencePlayer = character->GetSequencePlayer();
    sequencePlayer->Initialize(character);
    sequencePlayer->SetAnimationPlayer(player, nullptr);
    character->Initialize();
    // The same rule as for other characters: a set-up that brings its own death module suppresses
    // the placeholder.
    AttachPlaceholderDead(*character);
    return character;
}

} // namespace Velk
