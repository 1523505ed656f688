/*
 * Fits out an already created character step by step: each Process receives the character and adds
 * to it, for example status, layers, colliders, renderer state, a weapon, combat modules or a
 * controller. The steps share no state with each other; what one leaves on the character, such as
 * its push-back collider or its attached modules, is what a later one finds. Order therefore
 * matters: the enemy modules write their push type onto the push-back collider only if the physics
 * step has already made it. A missing model, asset or record mostly means a skipped part or a null
 * passed on, but the player steps need their parameter.
 */
#include "actors/assembly/CharacterSetups.h"

#include "actors/assembly/CharacterAssets.h"
#include "actors/character/BodyEffectModule.h"
#include "actors/character/ChangeColorModule.h"
#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterObjectParameter.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/companions/OptionMonsterSkillModule.h"
#include "actors/control/ComboHandler.h"
#include "actors/control/ControllableAttack.h"
#include "actors/control/PlayerCameraModule.h"
#include "actors/control/PlayerControlAssembly.h"
#include "actors/control/PlayerController.h"
#include "actors/control/SkillChain.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/battlelog/EnemyBattleLogModule.h"
#include "actors/enemies/death/EnemyDead.h"
#include "actors/enemies/forms/EnemyFormChange.h"
#include "actors/hate/CharacterHateModule.h"
#include "actors/hate/PlayerHateModule.h"
#include "actors/lookat/LookAtTargets.h"
#include "actors/movement/CharacterColliderSettings.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/ObjectInteraction.h"
#include "actors/movement/ObjectOffsetModule.h"
#include "actors/movement/Pushback.h"
#include "actors/movement/RootMotion.h"
#include "actors/players/BattleModule.h"
#include "actors/players/PlayerDead.h"
#include "actors/players/PlayerParameter.h"
#include "actors/skills/UnitOptionMonsterModule.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/SearchOperator.h"
#include "actors/targeting/TargetingSelector.h"
#include "app/utility/hierarchy/SceneObjectExtension.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "combat/attack/AttackAlert.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/Restraint.h"
#include "combat/bullets/BulletHitHandler.h"
#include "combat/damage/Blow.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/DamageHit.h"
#include "combat/damage/Dead.h"
#include "combat/damage/HitStopModule.h"
#include "combat/damage/Stagger.h"
#include "combat/damage/WeakPointModule.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/passive/PassiveSkillModule.h"
#include "combat/status/Heal.h"
#include "data/battle/BattleRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/animation/SpringColliders.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "ingame/LayerDefine.h"
#include "ingame/gimmicks/InteractiveObjectHitHandler.h"
#include "ingame/map/MapManager.h"
#include "presentation/facial/EyeController.h"
#include "presentation/facial/FacialData.h"
#include "presentation/facial/FacialModules.h"

namespace Velk {

namespace {

/// The characters that the push-back capsule touches reach the character's own contact event.
void ForwardContacts(const Handle<Character>& character) {
    // Reads PushbackCollider without a check, so the caller must have made sure that there is one.
    character->Physics()->PushbackCollider->onContactCharacter.Add(
        character, [character](const Handle<Character>& other) { character->onContactCharacter.Invoke(other); });
}

// Walks from the party unit to the playable character's hate record and stops at the first missing
// link, so a parameter without a unit gives null. Both player variants hand the result to
// PlayerHateModule as it is, null included.
Ptr<HateModel> HateOf(const PlayerParameter& parameter) {
    const auto unit = parameter.UserPartyUnitModel;
    const auto userCharacter = unit ? unit->UserCharacter() : nullptr;
    const auto playable = userCharacter ? userCharacter->PlayableCharacter() : nullptr;
    return playable ? playable->Hate() : nullptr;
}

/// The main model's own capsule as the push-back collider, or a new one sized like the character controller on the
/// layer given.
void AddPushbackCollider(const Handle<Character>& character, int layer) {
    const Ptr<CharacterPhysics>& physics = character->Physics();
    const Handle<Transform> main = character->Transforms()->MainCharacter();
    // Without a main model the conditional gives null, which takes the same path as a model
    // without a capsule. The layer goes only to a collider created here; a capsule found on the
    // model is handed over with the character's group instead.
    if (const Handle<CapsuleCollider> capsule =
            main ? main->GetSceneObject()->GetComponent<CapsuleCollider>() : nullptr)
        physics->SetPushbackCollider(capsule, /*overlappedCollider=*/true, character->GroupType());
    else
        physics->CreatePushbackCollider(layer);
    // The member is read back rather than assumed to be filled, since ForwardContacts dereferences
    // it.
    if (physics->PushbackCollider)
        ForwardContacts(character);
}

/// Puts every object of the model, inactive ones too, on the character's layer, and each part with its own collider
/// settings on the layer they name, in one walk down the tree: a part's settings come after the layer set on it, and
/// the walk below it touches only its descendants.
void SetPhysicsLayers(SceneObject& object, int layer, const Character& character) {
    object.SetLayer(layer);
    // The transform comes first, and holds no settings; most objects are bones, which carry nothing else.
    for (std::size_t index = 1; index < object.Components().size(); ++index)
        if (CharacterColliderSettings* settings =
                CachedCast<CharacterColliderSettings>(object.Components()[index].Get()))
            settings->Apply(character);
    // Children get the plain layer again, not one that a part's settings chose, so a layer set on
    // a part by its settings does not pass down to the objects below it.
    for (std::size_t index = 0; index < object.Children().size(); ++index)
        SetPhysicsLayers(*object.Children()[index], layer, character);
}

/// The enemy records give the blow rate in percent.
constexpr float BLOW_RATE_PERCENT = 100;

} // namespace

// The qualified call picks Component's GetTransform, the transform of the character's own object.
// The scale is set, not multiplied: 1.5 gives {1.5, 1.5, 1.5} however often this runs, and the
// models below inherit it.
void ScaleSetup::Process(const Handle<Character>& character) {
    character->Component::GetTransform()->SetLocalScale({m_Scale, m_Scale, m_Scale});
}

void BattleStateSetup::Process(const Handle<Character>& character) {
    character->SetBattleState(m_IsBattle);
}

// The status is made for this character first, because SetParameter takes it together with the
// parameter. The parameter is used without a check and must not be null.
void CharacterParameterSetup::Process(const Handle<Character>& handle) {
    Character& character = *handle;
    const Ptr<CharacterStatus> status = m_Parameter->CreateStatus(character);
    character.SetParameter(status, m_Parameter, nullptr);
    character.GetSceneObject()->SetName(m_Parameter->Name());
}

void CharacterPhysicsSetup::Process(const Handle<Character>& character) {
    const CharacterGroup group = character->GroupType();
    // Only the Enemy group gets the enemy layer; every other group, whatever it is, shares the
    // player layer.
    const int layer = group == CharacterGroup::Enemy ? LayerDefine::Enemy : LayerDefine::Player;
    SetPhysicsLayers(*character->GetSceneObject(), layer, *character);
    // Comes after the walk, so the walk cannot overwrite the layer that a collider created here is
    // given.
    AddPushbackCollider(character, layer);
}

// Unlike CharacterPhysicsSetup, this sets the layer last, so that objects added below the
// character on the way get it too, and it does not apply the collider settings of single parts.
void CharacterObjectPhysicsSetup::Process(const Handle<Character>& character) {
    AddPushbackCollider(character, LayerDefine::Object);
    if (const Handle<Engine::CharacterController> controller = character->GetCharacterController())
        controller->SetEnabled(false);
    // The push-back collider stays on the character for code that reads it; only its capsule is
    // switched off.
    if (const Ptr<CharacterPushbackCollider>& pushback = character->Physics()->PushbackCollider)
        pushback->SetEnableCapsuleCollider(false);
    SetLayerRecursively(character->Component::GetTransform(), LayerDefine::Object);
}

void CharacterRendererSetup::Process(const Handle<Character>& character) {
    const Ptr<CharacterTransform> transforms = character->Transforms();
    const Handle<Transform> main = transforms->MainCharacter();
    const Handle<Transform> sub = transforms->SubCharacter();
    const Ptr<CharacterRenderer> renderer = character->GetCharacterRenderer();
    // Either model may be missing and is then passed as null; for a character without a rider the
    // second argument is null.
    renderer->SetModel(main ? main->GetSceneObject() : nullptr, sub ? sub->GetSceneObject() : nullptr);
    // Before the first face, which a high-resolution atlas already shows.
    if (m_CharacterFaceAtlasAsset)
        if (const Ptr<CharacterFaceAtlas> atlas = m_CharacterFaceAtlasAsset->GetAsset())
            renderer->SetFaceAtlas(atlas, true);
    renderer->SetFaceType(m_HasHuman ? CharacterFaceType::BlinkEye : CharacterFaceType::None);
    // Aura and flash are set in both directions, so a renderer that had one on loses it here. A
    // set-up built without a category counts as Normal and gets no aura.
    renderer->SetAura(m_MonsterCategory == MonsterCategory::Rare);
    renderer->SetOpmonFlash(m_IsOptionMonster);
    // Only the companion constructor supplies a colour. For the others the member still holds its
    // default, Single, which must not reach the renderer as if it had been chosen.
    if (m_IsOptionMonster)
        renderer->SetOpmonUnitColor(m_UnitColorType);
}

// Returns a Ptr to this same set-up so that calls can be chained. The atlas is only read in
// Process, so it has to be loaded by then to have an effect.
Ptr<CharacterRendererSetup> CharacterRendererSetup::SetHighResFaceAtlas(Ptr<HumanFaceAtlasAsset> faceAtlas) {
    m_CharacterFaceAtlasAsset = std::move(faceAtlas);
    return Ptr<CharacterRendererSetup>(this);
}

void OutgameHumanEyeSetup::Process(const Handle<Character>& character) {
    const Handle<Transform>& main = character->Transforms()->MainCharacter();
    if (!main)
        return;
    // The search includes inactive objects, so eyes on a part that is switched off during the
    // build are still found.
    const Handle<EyeController> eyes = main->GetSceneObject()->GetComponentInChildren<EyeController>(Inactive::Include);
    if (!eyes)
        return;
    eyes->Setup(*character, m_BodyShape);
    // Asked only after Setup has run on the controller; one that then reports itself invalid
    // leaves the character without the eye module.
    if (eyes->IsValid())
        character->AttachModule(Make<EyeControlModule>());
}

void OutgameAutoFacialSetup::Process(const Handle<Character>& character) {
    character->AttachModule(Make<FacialControlModule>());
}

void NpcControllerSetup::Process(const Handle<Character>& character) {
    // The tests rely on their order: the instance is used only once the manager is known to be
    // valid, and the map type counts only when a map model exists.
    if (!MapManager::IsValid() || !MapManager::I()->IsExistMapModel() || MapManager::I()->GetMapType() != MapType::Town)
        return;
    character->GetSceneObject()->AddComponent<LookAtCharacterTarget>()->Initialize(character, true);
}

void HumanModelSettingSetup::Process(const Handle<Character>& character) {
    const Ptr<CharacterTransform> transforms = character->Transforms();
    // Falls back to the character's own transform when no root is recorded. The setting may sit
    // anywhere below it, on an inactive object too.
    const Handle<Transform>& root = transforms->Root() ? transforms->Root() : character->Component::GetTransform();
    const Handle<HumanModelSetting> setting =
        root->GetSceneObject()->GetComponentInChildren<HumanModelSetting>(Inactive::Include);
    // The mount is the main model and its rider the sub model. With either one missing, or with a
    // setting that does not ask for it, no collider is changed.
    const Handle<Transform>& mount = transforms->MainCharacter();
    if (!setting || !setting->IgnoreAnySpringCollider() || !transforms->SubCharacter() || !mount)
        return;
    std::vector<Handle<Transform>> found;
    // The search starts at each direct child of the mount, not at the mount's own object. The list
    // is shared by all rounds; an entry still in it from an earlier child would only be set to
    // zero again.
    for (int i = 0; i < mount->ChildCount(); ++i) {
        if (!setting->TryFindIgnoreSpringColliderObject(mount->GetChild(i), found))
            continue;
        for (const Handle<Transform>& object : found) {
            const Handle<SceneObject> owner = object->GetSceneObject();
            // The first kind found wins, in the order sphere, capsule, panel: on an object with
            // both a sphere and a capsule only the sphere shrinks.
            if (const Handle<Engine::SpringSphereCollider> sphere =
                    owner->GetComponent<Engine::SpringSphereCollider>()) {
                sphere->radius = 0;
            } else if (const Handle<Engine::SpringCapsuleCollider> capsule =
                           owner->GetComponent<Engine::SpringCapsuleCollider>()) {
                // Both values have to go: a radius of 0 with a height left is still a line
                // segment, and a height of 0 with a radius left is still a ball.
                capsule->radius = 0;
                capsule->height = 0;
            } else if (const Handle<Engine::SpringPanelCollider> panel =
                           owner->GetComponent<Engine::SpringPanelCollider>()) {
                panel->width = 0;
                panel->height = 0;
            }
        }
    }
}

void WeaponSetup::Process(const Handle<Character>& character) {
    // An asset never set, a load that gave nothing and an instance that could not be made all end
    // the same way, with the weapon slot left as it was.
    if (!m_WeaponPrefabAsset || !m_WeaponPrefabAsset->GetAsset())
        return;
    const Handle<SceneObject> weapon = SceneObjectUtility::Realizes(m_WeaponPrefabAsset->GetAsset());
    if (!weapon)
        return;
    character->Optional().Weapon.Attach(Make<ChangeableWeapon>(nullptr, weapon->GetTransform(), m_AttachToSub));
}

namespace {

/// The handlers through which the character's attacks reach gimmicks (a companion's leave them alone) and cancel
/// opposing bullets.
void AddHitHandlers(Character& character, bool withInteractiveObjects) {
    // With no attack collision there is nothing to hang a handler on, so neither is added. The
    // module set-up of battle objects does not call this at all.
    const Ptr<AttackCollision> collision = character.GetAttackCollision();
    if (!collision)
        return;
    const Handle<Character> self(&character);
    if (withInteractiveObjects)
        collision->AddHitHandler(Make<InteractiveObjectHitHandler>(self));
    collision->AddHitHandler(Make<BulletHitHandler>(self));
}

} // namespace

// The mount model alone decides the variant. The parameter must be set, since neither variant
// checks it.
void PlayerModuleSetup::Process(const Handle<Character>& character) {
    if (m_Parameter->MountMonsterModel)
        ProcessMounted(*character);
    else
        ProcessOnFoot(*character);
}

// The fuller of the two player variants: on top of what a unit on foot has, it brings stagger,
// restraint, camera, step, inertia, skill chain and passive skills, among others. A module meant
// for both variants has to be added in both methods, as they share only the helpers.
void PlayerModuleSetup::ProcessMounted(Character& character) {
    CharacterOptionalModule& slots = character.Optional();
    character.AttachDead(Make<PlayerDead>());
    character.AttachHate(Make<PlayerHateModule>(HateOf(*m_Parameter)));
    character.AttachStagger(Make<PlayerStagger>());
    character.AttachModule(Make<DamageHitEffect>());
    character.AttachModule(Make<PlayerDamageHitSe>());
    character.AttachModule(Make<PlayerDamageHitObjectEffect>());
    slots.LockOnTargetingSelector.Attach(Make<LockOnTargetingSelector>());
    slots.TargetingSelector.Attach(Make<TargetingSelector>());
    slots.Combo.Attach(Make<ComboHandler>());
    slots.Blow.Attach(Make<Blow>());
    slots.KnockBack.Attach(Make<KnockBack>());
    slots.BattleModule.Attach(Make<BattleModule>());
    slots.ToRestraintModule.Attach(Make<ToRestraintModule>());
    slots.PlayerCameraModule.Attach(Make<PlayerCameraModule>());
    PlayerControlAssembly::AttachStep(character, *m_Parameter);
    AddHitHandlers(character, true);
    slots.InertiaMove.Attach(Make<InertiaMove>());
    slots.SpRecoverModule.Attach(Make<SpRecoverModule>());
    slots.HitStopModule.Attach(Make<HitStopModule>());
    // The party unit may be null here and is passed on unchecked; the companion test below checks
    // it before use.
    slots.PassiveSkill.Attach(Make<PassiveSkillModule>(m_Parameter->UserPartyUnitModel));
    slots.SkillChain.Attach(Make<SkillChain>());
    slots.ControllableAttack.Attach(Make<ControllableAttack>());
    slots.ObjectOffsetModule.Attach(Make<ObjectOffsetModule>());
    character.AttachModule(Make<AttackEffectModule>());
    slots.GroundingSlopeModule.Attach(Make<GroundingSlopeModule>());
    character.AttachInvincibleModule(Make<InvincibleModule>());
    slots.BodyEffectModule.Attach(Make<BodyEffectModule>());
    slots.ForceChangeMotionKeyModule.Attach(Make<ForceChangeMotionKeyModule>());
    const auto unit = m_Parameter->UserPartyUnitModel;
    // One companion on either side is enough, and two still bring a single module.
    if (unit && (unit->HasLeftOptionMonster() || unit->HasRightOptionMonster()))
        character.AttachModule(Make<UnitOptionMonsterModule>());
    // For a remote player the two selectors are attached but switched off, so their slots are
    // filled while they stay idle. The early return also keeps ObjectInteraction from it, so
    // whatever is added below this block goes to local players only.
    if (m_Parameter->IsRemote) {
        slots.TargetingSelector.SetActiveIfAttached(false);
        slots.LockOnTargetingSelector.SetActiveIfAttached(false);
        return;
    }
    slots.ObjectInteraction.Attach(Make<ObjectInteraction>());
}

// IsRemote is not consulted here: a unit on foot gets ObjectInteraction either way.
void PlayerModuleSetup::ProcessOnFoot(Character& character) {
    CharacterOptionalModule& slots = character.Optional();
    slots.LockOnTargetingSelector.Attach(Make<LockOnTargetingSelector>());
    slots.TargetingSelector.Attach(Make<TargetingSelector>());
    character.AttachDead(Make<PlayerDead>());
    character.AttachHate(Make<PlayerHateModule>(HateOf(*m_Parameter)));
    character.AttachModule(Make<DamageHitEffect>());
    character.AttachModule(Make<PlayerDamageHitSe>());
    character.AttachModule(Make<PlayerDamageHitObjectEffect>());
    slots.Blow.Attach(Make<Blow>());
    slots.Combo.Attach(Make<ComboHandler>());
    slots.KnockBack.Attach(Make<KnockBack>());
    slots.ObjectInteraction.Attach(Make<ObjectInteraction>());
    AddHitHandlers(character, true);
    slots.BattleModule.Attach(Make<BattleModule>());
    slots.HitStopModule.Attach(Make<HitStopModule>());
    character.AttachInvincibleModule(Make<InvincibleModule>());
}

// Works without a parameter or a model, in which case the hate module gets null. The hit sound and
// hit object effect are the player's kinds, not the enemy's.
void CharacterObjectModuleSetup::Process(const Handle<Character>& character) {
    const Ptr<StatusHolderObjectModel> model = m_Parameter ? m_Parameter->Model : nullptr;
    character->AttachDead(Make<ObjectDead>());
    character->AttachHate(Make<CharacterHateModule>(model ? model->Hate() : nullptr));
    character->AttachModule(Make<DamageHitEffect>());
    character->AttachModule(Make<PlayerDamageHitSe>());
    character->AttachModule(Make<PlayerDamageHitObjectEffect>());
    character->AttachInvincibleModule(Make<InvincibleModule>());
}

void EnemyModuleSetup::Process(const Handle<Character>& enemy) {
    // The enemy is looked up once: each of its modules is attached to it in turn.
    Character& character = *enemy;
    // A null unit runs through the whole method: hate gets null, the push type is None, the
    // stagger point is 0, and blow, break, weak points, regeneration and form change are left out,
    // while the common modules are still attached.
    const Ptr<EnemyUnitModel> unit = m_Parameter ? m_Parameter->EnemyUnitModel : nullptr;
    CharacterOptionalModule& slots = character.Optional();
    // Has to stay the first attachment. AttachesDeadModuleFirst answers true for this set-up, so
    // the character may arrive without the placeholder, and a module attached earlier that looked
    // for a death module would find none.
    character.AttachDead(Make<EnemyDead>());
    character.AttachHate(Make<CharacterHateModule>(unit ? unit->Hate() : nullptr));
    character.AttachModule(Make<DamageHitEffect>());
    character.AttachModule(Make<EnemyDamageHitSe>());
    character.AttachModule(Make<EnemyDamageHitObjectEffect>());
    // A rate of 0 leaves the blow slot empty instead of attaching a module with rate 0, so code
    // that asks whether the slot is attached sees the difference.
    if (unit && unit->BlowRate > 0) {
        const Ptr<Blow>& blow = slots.Blow.Attach(Make<Blow>());
        // A recorded 50 becomes 0.5 and 150 becomes 1.5; nothing is clamped here.
        blow->SetReceiveBlowRate(static_cast<float>(unit->BlowRate) / BLOW_RATE_PERCENT);
        blow->SetEnableInBreakingSuperArmorOnly(unit->BlowCondition == EnemyBlowCondition::InBreakingSuperArmor);
    }
    const Velk::PushBackType pushBack = unit ? unit->PushBackType : Velk::PushBackType::None;
    // NotPush and None are different cases. NotPush switches off receiving push-back and gets no
    // knock-back module; None, which is also the value without a unit, still gets one.
    if (pushBack == Velk::PushBackType::NotPush)
        character.Physics()->enableReceivePushback = false;
    else
        slots.KnockBack.Attach(Make<KnockBack>());
    // The type is written for NotPush as well. Without an earlier physics step there is no
    // collider, and the type is dropped.
    if (const Ptr<CharacterPushbackCollider>& capsule = character.Physics()->PushbackCollider)
        capsule->PushBackType = pushBack;
    const auto stagger = Make<EnemyStagger>();
    character.AttachStagger(stagger);
    stagger->SetStaggerPoint(unit ? unit->Wince : 0);
    // An enemy whose character type is OptionMonster is treated like a companion here: it gets the
    // bullet handler but not the one for gimmicks.
    AddHitHandlers(character, character.CharacterType() != CharacterParameter::CharacterType::OptionMonster);
    if (unit && unit->Breakable)
        slots.Break.Attach(Make<BreakModule>());
    // A list given empty still makes the enemy one with weak points, and so one whose battle is logged.
    if (unit && !unit->WeakPoints.IsAbsent())
        slots.WeakPoint.Attach(Make<WeakPointModule>())->Initialize(unit->WeakPoints);
    // Asks the slots, not the record, so it must come after both attachments above. Weak points or
    // a break module alone is enough; an enemy with neither gets no battle log.
    if (slots.WeakPoint.IsAttached() || slots.Break.IsAttached())
        slots.EnemyBattleLog.Attach(Make<EnemyBattleLogModule>());
    slots.HitStopModule.Attach(Make<HitStopModule>());
    slots.ObjectOffsetModule.Attach(Make<ObjectOffsetModule>());
    slots.ChangeColorModule.Attach(Make<ChangeColorModule>());
    // Being a threat counts only when the unit also has its Enemy record; without it neither slope
    // grounding nor regeneration is attached.
    if (unit && unit->Enemy() && unit->IsThreat()) {
        slots.GroundingSlopeModule.Attach(Make<GroundingSlopeModule>());
        character.AttachModule(Make<RegeneHealModule>());
    }
    if (unit && unit->HasMultiForm())
        character.AttachModule(Make<EnemyFormChange>());
    character.AttachInvincibleModule(Make<InvincibleModule>());
    slots.BodyEffectModule.Attach(Make<BodyEffectModule>());
    slots.ObjectInteraction.Attach(Make<ObjectInteraction>());
    slots.SearchOperator.Attach(Make<SearchOperator>());
}

void OptionMonsterModuleSetup::Process(const Handle<Character>& character) {
    const Ptr<UserOptionMonsterModel> user = m_Parameter ? m_Parameter->UserOptionMonsterModel() : nullptr;
    CharacterOptionalModule& slots = character->Optional();
    character->AttachDead(Make<OptionMonsterDead>());
    // The user model alone is not enough: its OptionMonster record must be there before Hate is
    // read, otherwise the module gets null.
    character->AttachHate(Make<CharacterHateModule>(user && user->OptionMonster() ? user->Hate() : nullptr));
    character->AttachStagger(Make<PlayerStagger>());
    character->AttachModule(Make<DamageHitEffect>());
    character->AttachModule(Make<OpmonDamageHitSe>());
    character->AttachModule(Make<OptionMonsterSkillModule>());
    // Attached without conditions and with the module's own defaults, unlike an enemy's, whose
    // record decides whether there is one and sets its rate.
    slots.Blow.Attach(Make<Blow>());
    slots.KnockBack.Attach(Make<KnockBack>());
    AddHitHandlers(*character, false);
    slots.HitStopModule.Attach(Make<HitStopModule>());
    slots.ObjectOffsetModule.Attach(Make<ObjectOffsetModule>());
    character->AttachInvincibleModule(Make<InvincibleModule>());
    slots.BodyEffectModule.Attach(Make<BodyEffectModule>());
}

// Passes the walk flag on and decides nothing itself. The parameter is dereferenced without a
// check, so it must be set.
void PlayerControllerSetup::Process(const Handle<Character>& character) {
    PlayerControlAssembly::InstallController(*character, *m_Parameter, m_Walk);
}

} // namespace Velk
