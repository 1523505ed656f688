#include "actors/assembly/CharacterSetups.h"

#include "actors/assembly/CharacterAssets.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/ComboHandler.h"
#include "actors/control/PlayerControlAssembly.h"
#include "actors/control/PlayerController.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/death/EnemyDead.h"
#include "actors/hate/CharacterHateModule.h"
#include "actors/hate/PlayerHateModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/ObjectInteraction.h"
#include "actors/movement/Pushback.h"
#include "actors/players/BattleModule.h"
#include "actors/players/PlayerDead.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/TargetingSelector.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "combat/attack/AttackAlert.h"
#include "combat/damage/Blow.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/DamageHit.h"
#include "combat/damage/HitStopModule.h"
#include "combat/damage/Stagger.h"
#include "combat/damage/WeakPointModule.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/passive/PassiveSkillModule.h"
#include "combat/status/Heal.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Instantiate.h"
#include "ingame/LayerDefine.h"

namespace Velk {

namespace {

void SetLayerRecursively(const Handle<Transform>& transform, int layer) {
    transform->GetSceneObject()->SetLayer(layer);
    for (const Handle<Transform>& child : transform->Children())
        SetLayerRecursively(child, layer);
}

Ptr<HateModel> HateOf(const PlayerParameter& parameter) {
    const auto unit = parameter.UserPartyUnitModel;
    const auto userCharacter = unit ? unit->UserCharacter() : nullptr;
    const auto playable = userCharacter ? userCharacter->PlayableCharacter() : nullptr;
    return playable ? playable->Hate() : nullptr;
}

} // namespace

void ScaleSetup::Process(const Handle<Character>& character) {
    character->Component::GetTransform()->SetLocalScale({m_Scale, m_Scale, m_Scale});
}

void BattleStateSetup::Process(const Handle<Character>& character) {
    character->SetBattleState(m_IsBattle);
}

void CharacterParameterSetup::Process(const Handle<Character>& character) {
    const Ptr<CharacterStatus> status = m_Parameter->CreateStatus(*character);
    character->SetParameter(status, m_Parameter, nullptr);
    character->GetSceneObject()->SetName(m_Parameter->Name());
}

void CharacterPhysicsSetup::Process(const Handle<Character>& character) {
    const CharacterGroup group = character->GroupType();
    const int layer = group == CharacterGroup::Enemy ? LayerDefine::Enemy : LayerDefine::Player;
    SetLayerRecursively(character->Component::GetTransform(), layer);
    const Ptr<CharacterPhysics>& physics = character->Physics();
    const Handle<Transform> main = character->Transforms()->MainCharacter();
    if (const Handle<CapsuleCollider> capsule =
            main ? main->GetSceneObject()->GetComponent<CapsuleCollider>() : nullptr) {
        capsule->SetTrigger(true);
        capsule->GetSceneObject()->SetLayer(LayerDefine::OverlapPushback);
        physics->SetPushbackCollider(
            Make<CharacterPushbackCollider>(capsule, 1 << LayerDefine::OverlapPushback, group));
        return;
    }
    const Handle<Engine::CharacterController> controller = character->GetCharacterController();
    if (!controller)
        return;
    const Handle<Transform> height = character->Transforms()->Height();
    const Handle<SceneObject> object =
        SceneObject::Create("PushbackCollider", height ? height : controller->GetTransform());
    object->SetLayer(layer);
    const Handle<CapsuleCollider> capsule = object->AddComponent<CapsuleCollider>();
    capsule->SetHeight(controller->Height());
    capsule->SetRadius(controller->Radius());
    capsule->SetCenter(controller->Center());
    capsule->SetDirection(CapsuleAxis::Y);
    capsule->SetTrigger(true);
    const int mask = (1 << LayerDefine::Player) | (1 << LayerDefine::Enemy) | (1 << LayerDefine::CharacterNoDamage);
    physics->SetPushbackCollider(Make<CharacterPushbackCollider>(
        capsule, mask, layer == LayerDefine::Player ? CharacterGroup::Player : CharacterGroup::Enemy));
}

void WeaponSetup::Process(const Handle<Character>& character) {
    if (!m_Weapon || !m_Weapon->GetAsset())
        return;
    const Ptr<CharacterTransform> transforms = character->Transforms();
    const Handle<Transform> model = m_Sub ? transforms->SubCharacter() : transforms->MainCharacter();
    if (!model)
        return;
    const Handle<Transform> hand = TransformExtension::FindChildByName(model, CharacterTransform::RIGHT_HAND_NODE);
    Instantiate(m_Weapon->GetAsset(), hand ? hand : model, KeepPose::Local);
}

void PlayerModuleSetup::Process(const Handle<Character>& character) {
    if (m_Parameter->MountMonsterModel)
        ProcessMounted(*character);
    else
        ProcessOnFoot(*character);
}

void PlayerModuleSetup::ProcessMounted(Character& character) {
    VELK_PENDING("PlayerModuleSetup::ProcessMounted: restraint and the long-tap skills");
    ProcessOnFoot(character);
    character.Optional().PassiveSkill.Attach(Make<PassiveSkillModule>(m_Parameter->UserPartyUnitModel));
    PlayerControlAssembly::AttachMountedModules(character, *m_Parameter);
    character.AttachStagger(Make<PlayerStagger>());
    character.Optional().SpRecoverModule.Attach(Make<SpRecoverModule>());
    character.AttachModule(Make<AttackEffectModule>());
}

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
    VELK_PENDING("PlayerModuleSetup: interactive-object and bullet hit handlers");
    slots.BattleModule.Attach(Make<BattleModule>());
    slots.HitStopModule.Attach(Make<HitStopModule>());
    character.AttachInvincibleModule(Make<InvincibleModule>());
}

void EnemyModuleSetup::Process(const Handle<Character>& character) {
    character->AttachDead(Make<EnemyDead>());
    character->AttachHate(Make<CharacterHateModule>(nullptr));
    character->AttachModule(Make<DamageHitEffect>());
    character->AttachModule(Make<EnemyDamageHitSe>());
    character->AttachModule(Make<EnemyDamageHitObjectEffect>());
    VELK_PENDING("EnemyModuleSetup: the interactive-object and bullet hit handlers");
    AttachReactions(*character);
    character->Optional().HitStopModule.Attach(Make<HitStopModule>());
    character->AttachInvincibleModule(Make<InvincibleModule>());
    const Ptr<EnemyUnitModel> unit = m_Parameter ? m_Parameter->EnemyUnitModel : nullptr;
    if (unit && unit->Enemy() && unit->IsThreat())
        character->AttachModule(Make<RegeneHealModule>());
}

void EnemyModuleSetup::AttachReactions(Character& character) {
    const Ptr<EnemyUnitModel> unit = m_Parameter ? m_Parameter->EnemyUnitModel : nullptr;
    if (!unit)
        return;
    CharacterOptionalModule& slots = character.Optional();
    if (unit->BlowRate > 0) {
        const Ptr<Blow>& blow = slots.Blow.Attach(Make<Blow>());
        blow->SetReceiveBlowRate(static_cast<float>(unit->BlowRate) / 100);
        blow->SetEnableInBreakingSuperArmorOnly(unit->BlowCondition == EnemyBlowCondition::InBreakingSuperArmor);
    }
    if (unit->PushBackType != PushBackType::NotPush)
        slots.KnockBack.Attach(Make<KnockBack>());
    else if (const Ptr<CharacterPhysics>& physics = character.Physics())
        physics->enableReceivePushback = false;
    auto stagger = Make<EnemyStagger>();
    stagger->SetStaggerPoint(unit->Wince);
    character.AttachStagger(stagger);
    if (unit->Breakable)
        slots.Break.Attach(Make<BreakModule>());
    if (!unit->WeakPoints.empty())
        slots.WeakPoint.Attach(Make<WeakPointModule>())->Initialize(unit->WeakPoints);
}

void PlayerControllerSetup::Process(const Handle<Character>& character) {
    PlayerControlAssembly::InstallController(*character, *m_Parameter, m_Walk);
}

} // namespace Velk
