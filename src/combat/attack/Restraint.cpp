/*
 * Holds a character in place while another one attacks it, strikes the held characters, and
 * applies the special effects of a hit. SetRestraint takes the held character out of physics,
 * pushback and input, and Update calls UnSetRestraint, which reverses this, once the holder no
 * longer attacks. The strike event loads its action id, caches its attack values, and then passes
 * a short-lived attack volume to the holder's module. The SpecialAttack functions are independent
 * of that state and work from the effect, the hit and the two characters passed in.
 */
#include "combat/attack/Restraint.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/FromRestraintModule.h"
#include "actors/control/PlayerController.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/Pushback.h"
#include "assets/resources/ResourceManager.h"
#include "assets/visual/VisualAssetDirector.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/bullets/BulletManager.h"
#include "combat/bullets/BulletStatus.h"
#include "combat/damage/Blow.h"
#include "combat/damage/Damage.h"
#include "combat/damage/DamageCommand.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/GrantEnchant.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/Heal.h"
#include "data/battle/AttackRecords.h"
#include "data/skills/ISkillModel.h"
#include "engine/core/Clock.h"
#include "ingame/LayerDefine.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"

namespace Velk {

VELK_REGISTER(RestraintAttackEvent) {}

// ---- Held ----

Ptr<CharacterCommand> ToRestraintModule::RestraintControl::ConvertInput(PlayerTouchInfo& /*playerTouchInfo*/,
                                                                        bool& forceDisable) {
    // Both parts matter to the caller: the input is flagged as disabled and no command is produced
    // from it.
    forceDisable = true;
    return nullptr;
}

void ToRestraintModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    m_RestraintControl = Make<RestraintControl>();
}

Handle<PlayerController> ToRestraintModule::Controller() {
    // Looked up on first use and again for as long as the handle is empty, so a controller that
    // appears after OnAttach is still found. The result may be null, which both callers check.
    if (!m_PlayerController)
        m_PlayerController = m_Character->GetPlayerController();
    return m_PlayerController;
}

// Each change made here has its counterpart in UnSetRestraint, so a new one must be added in both
// places or the character keeps it after release.
void ToRestraintModule::SetRestraint(const Handle<Character>& fromCharacter) {
    m_FromRestraintCharacter = fromCharacter;
    m_IsRestraint = true;
    const Ptr<CharacterPhysics>& physics = m_Character->Physics();
    physics->enableGravity = false;
    physics->SetEnablePushback(false);
    physics->enableReceivePushback = false;
    if (physics->PushbackCollider)
        physics->PushbackCollider->SetEnableCapsuleCollider(false);
    m_Character->GetSceneObject()->SetLayer(LayerDefine::IgnoreAllCollider);
    if (const Handle<PlayerController> controller = Controller())
        controller->AddInputModule(m_RestraintControl);
    const Ptr<EnchantStatus> enchant = m_Character->GetEnchantStatus();
    // Removes an earlier Adhesion before the new one is applied below, so the hold starts from its
    // own duration and value.
    if (enchant)
        enchant->RemoveEnchant(AdditionalEffectType::Adhesion);
    auto adhesion = Make<AdditionalEffectModel>();
    adhesion->Type = AdditionalEffectType::Adhesion;
    adhesion->TargetType = AdditionalEffectTargetType::MySelf;
    adhesion->RangeType = AdditionalEffectRangeType::Single;
    adhesion->Duration = ADHESION_DURATION;
    adhesion->Value = ADHESION_VALUE;
    if (enchant) {
        if (const Ptr<AbnormalStatus>& abnormal = enchant->AbnormalStatus()) {
            // The accumulation meter is raised before Apply, so the effect arrives with
            // ADHESION_VALUE already added to it. A character without an abnormal status or
            // without this meter skips the step and still gets the effect.
            if (AbnormalAccumulatedValue* meter = abnormal->Meter(AdditionalEffectType::Adhesion))
                meter->AddAccumulated(ADHESION_VALUE);
        }
        enchant->Apply(adhesion, nullptr, nullptr);
    }
}

void ToRestraintModule::UnSetRestraint() {
    // The state is cleared first, so IsRestraint already returns false while the rest of the
    // release runs, and Update does not release a second time.
    m_FromRestraintCharacter = nullptr;
    m_IsRestraint = false;
    const Ptr<CharacterPhysics>& physics = m_Character->Physics();
    physics->enableGravity = true;
    physics->SetEnablePushback(true);
    physics->enableReceivePushback = true;
    if (physics->PushbackCollider)
        physics->PushbackCollider->SetEnableCapsuleCollider(true);
    // The layer is chosen again from the character type, because SetRestraint does not store the
    // one it replaced. Everything that is not an Enemy goes to the Player layer.
    m_Character->GetSceneObject()->SetLayer(m_Character->CharacterType() == CharacterParameter::CharacterType::Enemy
                                                ? LayerDefine::Enemy
                                                : LayerDefine::Player);
    if (const Handle<PlayerController> controller = Controller())
        controller->RemoveInputModule<RestraintControl>();
    if (m_Character->CanMove())
        m_Character->EnqueueCommand(Make<ActionCommand>(MotionKey::Idle, 0, false));
    // Shows the character whatever its visibility was, so one hidden during the hold does not stay
    // hidden.
    SetVisible(true);
    if (const Ptr<EnchantStatus> enchant = m_Character->GetEnchantStatus())
        enchant->RemoveEnchant(AdditionalEffectType::Adhesion);
    // Raised last, so subscribers find physics, layer, input and visibility already restored.
    onUnSetRestraint();
}

void ToRestraintModule::SetVisible(bool visible) {
    if (const Ptr<CharacterRenderer> renderer = m_Character->GetCharacterRenderer())
        renderer->SetVisible(visible);
}

void ToRestraintModule::Update() {
    if (!m_IsRestraint)
        return;
    const Handle<Character>& holder = m_FromRestraintCharacter;
    // Polled on every update, so the hold also ends when the holder disappears, dies or is
    // interrupted out of its attack, without the holder having to report it.
    if (!holder || holder->IsDead() || holder->State() != CharacterState::Attack)
        UnSetRestraint();
}

// ---- The strike ----

void RestraintAttackEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) {
    // The index counts from 1. With the ids {501, 502}, index 2 gives 502, while 0 or 3 is out of
    // range and leaves the id at 0. onLoaded is called in both cases.
    m_AttackActionId = 0;
    if (m_AttackActionIndex >= 1 && static_cast<size_t>(m_AttackActionIndex) <= loader.AttackActionIds.size())
        m_AttackActionId = loader.AttackActionIds[static_cast<size_t>(m_AttackActionIndex - 1)];
    onLoaded();
}

void RestraintAttackEvent::Initalize() {
    // Built once and kept for later runs. It reads m_AttackActionId, so LoadAsset has to come
    // first.
    if (!m_AttackValue) {
        m_AttackValue = Make<AttackValueCache>();
        m_AttackValue->AttackAction = AttackData::GetAttackAction(m_AttackActionId);
        m_AttackValue->BlowValue = AttackData::GetBlowValue(0);
        m_AttackValue->KnockbackValue = AttackData::GetKnockbackValue(0);
        m_AttackValue->HitStopValue = AttackData::GetHitStopValue(0);
    }
    // Begin strikes through this module, so it is attached here when the character does not have
    // one yet.
    Ptr<FromRestraintModule> holder;
    if (!TryGetModule(holder))
        AttachModule(Make<FromRestraintModule>());
}

// Requires Initalize, because m_AttackValue is used unchecked. The skill may be null when no
// current action item resolves or when the item is not a skill.
void RestraintAttackEvent::Begin() {
    const Handle<Character> owner = GetCharacter();
    if (!owner)
        return;
    Ptr<Object> item;
    TryResolve(SequenceObjectName::CurrentActionItem(), item);
    const Ptr<ISkillModel> skill = item ? item.As<ISkillModel>() : nullptr;
    auto data = Make<AttackData>(m_AttackValue->AttackAction, DamageReactionType::Damage, 0.0f, 0, HitType::None,
                                 m_AttackValue->BlowValue, m_AttackValue->KnockbackValue, m_AttackValue->HitStopValue,
                                 AttackTypeUtil::GetAttackType(*owner, skill));
    data->SetSkill(skill);
    if (m_IsNoDamage)
        data->SetNoDamage();
    const int mask = CharacterOpponentUtility::ToOpponentLayerMask(owner->GroupType());
    const Handle<AttackCollider> volume =
        owner->GetAttackCollision()->AddSphere(data, mask, CharacterGroupExtensions::ToAttackLayer(owner->GroupType()));
    Ptr<FromRestraintModule> holder;
    if (TryGetModule(holder))
        holder->DamageToRestraintCharacter(*volume);
    // The sphere exists only to carry the attack data and masks to the holder's module, so it is
    // removed within the same call and does not stay behind as a live volume.
    AttackCollision::RemoveSphere(volume, owner.Get());
}

// ---- Special attacks ----

namespace SpecialAttack {

namespace {

// Turns a whole hundredth into a fraction for the blow radius. CalcDrain divides integers instead.
constexpr float PERCENT = 0.01f;

} // namespace

void PreCalculate(const AdditionalEffectModel& param, DamageValue& damageValue) {
    if (param.Type == AdditionalEffectType::IncreaseBreakDamageAttack)
        damageValue.SetForceIncreaseBreakDamage();
    else if (param.Type == AdditionalEffectType::ForceGuardBreak)
        damageValue.SetForceGuardBreakFlag();
}

void PreApply(const HitProcessInfo& hit, const AdditionalEffectModel& param, const AttackActionModel& /*actionModel*/,
              const Handle<Character>& fromChara, const Handle<Character>& toChara) {
    if (param.Type == AdditionalEffectType::CreateBulletOnAttackPoint) {
        const Ptr<AttackData> attack = hit.GetAttackData();
        const Ptr<ISkillModel> skill = attack ? attack->skill() : nullptr;
        if (!skill || !fromChara)
            return;
        // The first bullet of the skill is used, or -1 when it has none. The shot is made at the
        // impact point with no rotation, and the status follows the hit collider only if there is
        // one.
        const int bulletId = skill->GetBulletIds().empty() ? -1 : skill->GetBulletIds()[0];
        auto status = Make<BulletStatus>(fromChara, skill, skill->GetBulletAttackActionIds(0), nullptr);
        if (hit.hitCollider)
            status->SetAttachTransform(hit.hitCollider->GetTransform());
        const Ptr<BulletData> data = BulletManager::IsValid() ? BulletManager::I()->GetBulletData(bulletId) : nullptr;
        if (const Ptr<IBulletLauncher> launcher = fromChara->Bullet())
            launcher->Shot(status, data, hit.impactPoint, Quaternion::Identity());
        return;
    }
    if (param.Type == AdditionalEffectType::DamageBlow) {
        // The effect only enriches a blow that the hit already causes, so a hit without one, or a
        // target without the Blow module, is left as it is.
        if (!hit.damageValue->IsBlow || !toChara)
            return;
        const Ptr<Blow> blow = toChara->GetModule<Blow>();
        if (!blow)
            return;
        Ptr<VisualAssetData> visual;
        if (param.DecorationId >= 1 && ResourceManager::IsValid())
            visual = ResourceManager::I()->VisualDirector()->Get(param.DecorationId);
        // The first extra value is in hundredths, so 250 gives a radius of 2.5. Without extra
        // values -1 is passed.
        const float radius = param.OtherValues.empty() ? -1.0f : static_cast<float>(param.OtherValues[0]) * PERCENT;
        blow->SetEnchantedDamageBlow(*hit.GetAttackData(), param.Value, radius, visual);
    }
}

// Fewer than two extra values means a share of the damage dealt: Value 20 on a hit of 500 heals
// 100 with no direct damage. With the extra values {10, 5}, a target maximum of 2000 and an
// attacker maximum of 3000, the result is 200 direct damage and a heal of 150. Fractions are cut
// off, so 33% of 10 is 3.
DrainAmounts CalcDrain(const AdditionalEffectModel& param, int hitDamage, int targetHpMax, int attackerHpMax) {
    // Whole percentages of whole amounts, in integers: a float hundredth would take 20% of 500 to 99.
    const auto percentOf = [](int64_t percent, int64_t amount) { return static_cast<int>(percent * amount / 100); };
    DrainAmounts amounts;
    if (param.OtherValues.size() < 2) {
        amounts.heal = percentOf(param.Value, hitDamage);
    } else {
        amounts.directDamage = percentOf(param.OtherValues[0], targetHpMax);
        amounts.heal = percentOf(param.OtherValues[1], attackerHpMax);
    }
    return amounts;
}

void Apply(const HitProcessInfo& hit, const AdditionalEffectModel& param, const AttackActionModel& /*actionModel*/,
           const Handle<Character>& fromChara, const Handle<Character>& toChara) {
    if (param.Type != AdditionalEffectType::HpDrain || !fromChara)
        return;
    // Without a target the maximum counts as 0, so the direct damage is 0 while the attacker's
    // heal is still worked out.
    const int targetHpMax = toChara ? toChara->Status()->HpMax() : 0;
    const DrainAmounts amounts =
        CalcDrain(param, hit.damageValue->GetValue(), targetHpMax, fromChara->Status()->HpMax());
    auto info = Make<HealInfo>();
    info->Grantor = fromChara;
    info->RecoverHp = amounts.heal;
    // Must be the same test as in CalcDrain, since directDamage is only filled in for this form.
    if (param.OtherValues.size() >= 2) {
        if (toChara)
            toChara->EnqueueCommand(
                Make<DirectDamageCommand>(Make<DamageValue>(amounts.directDamage, false, AffinityType::None, true)));
        info->EnableEffectUI = false;
    }
    fromChara->EnqueueCommand(Make<HealCommand>(info));
}

// The action is taken by value so that it lives in the coroutine until the wait is over, even if
// the caller's own copy is gone by then.
Routine DelayAction(float wait, Action<> act) {
    co_await WaitSeconds(wait);
    act();
}

} // namespace SpecialAttack

} // namespace Velk
