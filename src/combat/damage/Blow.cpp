/*
 * Hits that throw or push a character are handled in two passes: PreCalculate decides from the
 * attack data whether the receiver is launched or slid and marks the DamageValue, and OnDamage
 * later reads that mark and starts the movement. A launch sets velocity and gravity on
 * CharacterPhysics, may carry a capsule on the body that hits others, and ends through the
 * grounded event, after which OnDeactive restores the physics. A slide sets a flat velocity and
 * ends by a timed event. GetBlowVector must run before OnBlowStart, because it leaves the launch's
 * gravity in fallAcceleration.
 */
#include "combat/damage/Blow.h"

#include "actors/character/BodyEffectModule.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "actors/movement/Pushback.h"
#include "actors/movement/Speed.h"
#include "assets/visual/VisualAssetData.h"
#include "combat/attack/AttackActionEffectData.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/CharacterHitHandler.h"
#include "combat/attack/DamageValue.h"
#include "combat/damage/BreakModule.h"
#include "combat/enchant/EnchantStatus.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/record/RecordValues.h"
#include "data/tuning/ActionBlowValue.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/core/random/Random.h"
#include "ingame/LayerDefine.h"

namespace Velk {

namespace {

constexpr float SPEED_SPREAD_MIN = 0.95f;
constexpr float SPEED_SPREAD_MAX = 1.05f;
constexpr float KNOCKBACK_SCALE = 10000;

// Starting point for both body attacks. The constructor turns one into the shrink-only attack,
// while SetEnchantedDamageBlow later gives the other its skill, action model and attack type.
Ptr<AttackData> MakeBodyAttack() {
    auto data = Make<AttackData>(AttackData::DefaultAttackActionModel(), DamageReactionType::ShrinkBig, 0.0f, 0,
                                 HitType::None, nullptr, nullptr, nullptr, AttackType::PhysicalAttack);
    data->SetBlowColliderFlag(true);
    return data;
}

bool IsBreaking(const Character& character) {
    const Ptr<BreakModule> breakModule = character.GetModule<BreakModule>();
    return breakModule && breakModule->IsBreaking();
}

bool IsSuperArmor(const Character& character) {
    const Ptr<SuperArmor> superArmor = character.GetSuperArmor();
    return ExistsAndActive(superArmor);
}

} // namespace

// ---- Helpers ----

HitInfo BlowHitHandler::CreateHitInfo(const Handle<Collider>& other) {
    // The attacker's own handler answers for the contact; without one, or when its answer is not
    // valid, the result is an invalid HitInfo.
    if (HitHandler) {
        const HitInfo info = HitHandler->CreateHitInfo(other);
        if (info.IsValid())
            return info;
    }
    return HitInfo::Invalid();
}

// The multiplier is a percentage and the result is rounded down: 150 at 33 gives 4950, then 49.5,
// then 49. The product is formed in int first, so it has to fit one.
int DamageBlowSkill::Multiply(int value) const {
    return static_cast<int>(std::floor(static_cast<float>(value * m_Multiplier) * 0.01f));
}

bool BlowValue::TryParse(std::string_view text, BlowValue& value) {
    const std::optional<Vector3> numbers = ParseThreeNumbers(text);
    if (!numbers)
        return false;
    value = {numbers->x, numbers->y, numbers->z};
    return true;
}

std::string BlowValue::ToString() const {
    return Format("[{0}] angle={1}, speed={2}, gravityCoefficient={3}", "BlowValue", angle, speed, gravityCoefficient);
}

// ---- Blow ----

Blow::Blow()
    : CharacterModule(Starts::Off), m_BlowObject(Make<BlowHitHandler>()), m_ShrinkOnlyAttackData(MakeBodyAttack()),
      m_DamageAttackData(MakeBodyAttack()) {
    m_ShrinkOnlyAttackData->SetShrinkOnly();
}

void Blow::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

// Super armor stops a launch except on a dead character, which can be blown regardless.
bool Blow::IsEnableHandle() const {
    return m_Character->IsDead() || !IsSuperArmor(*m_Character);
}

// Keeps the flag and the character's willUnControllable in step, covering the gap between
// PreCalculate's decision and the launch itself.
void Blow::SetWillBlow(bool willBlow) {
    m_WillBlow = willBlow;
    m_Character->willUnControllable = willBlow;
}

// A body already in flight can be launched again by Blow or BlowUp while its attenuated rate is
// above zero. A dead one that is not in flight skips the remaining checks, and a living one has to
// pass them all.
void Blow::PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) {
    if (damage.IsGuarded())
        return;
    const Ptr<AttackData> attack = hitProcessInfo.GetAttackData();
    // A character that is already breaking is not launched. The hit that starts the break still
    // can launch it, since IsBreaking turns true later, in BreakModule::OnDamage.
    if (!attack || !attack->blowValue ||
        (attack->damageReactionType != DamageReactionType::Blow &&
         attack->damageReactionType != DamageReactionType::BlowUp) ||
        IsBreaking(*m_Character))
        return;
    if (IsActive()) {
        if (m_CurrentAttenuatedBlowRate <= 0)
            return;
    } else if (!m_Character->IsDead()) {
        if (m_Character->IsInvincible() || attack->damageReactionType != DamageReactionType::Blow ||
            m_CurrentReceiveState == DamageReceiveState::None)
            return;
        // OnlyBoss turns away attackers that have an EnemyParameter but are not a threat unit. An
        // attacker without that parameter, or no attacker at all, passes.
        if (m_CurrentReceiveState == DamageReceiveState::OnlyBoss) {
            const Handle<Character>& attacker = hitProcessInfo.fromCharacter;
            const Ptr<EnemyParameter> enemy =
                attacker && attacker->Parameter() ? attacker->Parameter()->EnemyParameter.Pin() : nullptr;
            if (enemy &&
                !(enemy->EnemyUnitModel && enemy->EnemyUnitModel->Enemy() && enemy->EnemyUnitModel->IsThreat()))
                return;
        }
        if (m_IsInBreakingSuperArmor && !IsBreaking(*m_Character))
            return;
        if (m_Character->State() == CharacterState::Down)
            return;
        const Ptr<EnchantStatus> enchant = m_Character->GetEnchantStatus();
        if (enchant && !enchant->CanBlow())
            return;
    }
    damage.SetBlowFlag();
    SetWillBlow(true);
}

// Splits the speed by an angle in degrees. With speed 40, angle 70 and both rates at 1, the rise
// is about 37.6 and the horizontal part about 13.7, before a random spread of up to 5 percent
// either way. d.y is ignored, and d is not normalised here, so the length of its x and z part
// scales the horizontal speed.
Vector3 Blow::GetBlowVector(const ActionBlowValue& value, const Vector3& d) {
    const float s = Random::Range(SPEED_SPREAD_MIN, SPEED_SPREAD_MAX) * value.speed * m_ReceiveBlowRate *
                    m_CurrentAttenuatedBlowRate;
    fallAcceleration = value.gravityCoefficient * GRAVITY_SCALE;
    const float angle = value.angle * Math::DEG_TO_RAD;
    return {s * d.x * std::cos(angle), s * std::sin(angle), s * d.z * std::cos(angle)};
}

void Blow::OnDamage(const HitProcessInfo& hitProcessInfo) {
    // PreCalculate sets this mark after checking that the attack and its blowValue exist, which is
    // why both are dereferenced below without a test.
    if (!hitProcessInfo.damageValue->IsBlow)
        return;
    const Ptr<AttackData> attack = hitProcessInfo.GetAttackData();
    const Vector3 velocity = GetBlowVector(*attack->blowValue, hitProcessInfo.fromObjectToReceiver);
    OnBlowStart(velocity, hitProcessInfo.damageValue->IsBreakStartAttack());
    // A body launched again in mid-flight reuses its capsule, and a slow blow may create none,
    // hence two separate tests.
    if (!m_BlowAttackColliderCache)
        CreateBodyVolume(hitProcessInfo);
    if (m_BlowAttackColliderCache)
        UpdateBodyVolume(hitProcessInfo);
}

void Blow::OnActive() {
    // The launch has happened, so the pending state set by SetWillBlow ends here.
    m_Character->willUnControllable = false;
    m_WillBlow = false;
    m_GroundSubscription = m_Character->onGrounded.Subscribe(this, &Blow::OnGrounded);
    m_CurrentAttenuatedBlowRate = 1;
    m_BlowTime = 0;
    FallTime = 0;
}

void Blow::OnBlowStart(const Vector3& velocity, bool isBreakStart) {
    SetActive(true);
    m_BlowStartPosition = m_Character->GetPosition();
    const Ptr<CharacterPhysics>& physics = m_Character->Physics();
    physics->SetVelocity(velocity);
    physics->SetGravity(fallAcceleration);
    // Look control would turn the body away from the facing set below, so it is off during the
    // flight. OnDeactive switches the module on again.
    if (const Ptr<LookDirection> look = m_Character->Look()) {
        look->UseTarget = false;
        look->EnableLimit = false;
        look->SetActive(false);
    }
    // At a break's start the fall motion would compete with the Break motion that BreakModule
    // plays. The turn below is skipped along with it.
    if (IsDisableFallAnimation || isBreakStart)
        return;
    m_Character->PlayAnimation(MotionKey::FallFaceUpLoop, 0, 0, true, 0, {}, {});
    // The body faces against its travel: a velocity of (3, 8, 4) gives (-3, 0, -4). A purely
    // vertical launch has no such direction, so the rotation stays as it was.
    const Vector3 back = Vector3{-velocity.x, 0, -velocity.z};
    if (back.SqrMagnitude() > 0) {
        if (const Ptr<LookDirection> look = m_Character->Look())
            look->SetDirection(back, true);
        m_Character->RootTransform()->SetRotation(Quaternion::LookRotation(back, Vector3::Up()));
    }
}

int Blow::GetLayerMask() const {
    // Built from the blown character's own group, not the attacker's, plus the Gimmick layer.
    return CharacterGroupExtensions::ToLayerMask(m_Character->GroupType()) | (1 << LayerDefine::Gimmick);
}

void Blow::CreateBodyVolume(const HitProcessInfo& hitProcessInfo) {
    const Ptr<AttackData> attack = hitProcessInfo.GetAttackData();
    if (attack->blowValue->speed < SET_COLLIDER_MIN_BLOW_VALUE)
        return;
    m_BlowAttackColliderCache =
        AttackCollision::AddCapsule(m_IsCurrentBlowEnchantedDamage ? m_DamageAttackData : m_ShrinkOnlyAttackData,
                                    GetLayerMask(), m_BlowObject, hitProcessInfo.attackColliderLayer, nullptr);
    m_BlowObject->HitHandler = hitProcessInfo.fromCharacter ? hitProcessInfo.fromCharacter->CharacterHit() : nullptr;
    const Handle<CapsuleCollider> capsule = m_BlowAttackColliderCache->GetCollider<CapsuleCollider>();
    // The shape is copied before the radius is read, because that radius becomes the default for
    // blows that are not enchanted.
    if (const Ptr<CharacterPushbackCollider>& pushback = m_Character->Physics()->PushbackCollider)
        pushback->CopyColliderParameter(*capsule);
    m_DefaultBlowColliderRadius = capsule->Radius();
    m_BlowAttackColliderCache->GetTransform()->SetParent(m_Character->RootTransform());
    m_BlowAttackColliderCache->GetTransform()->SetLocalPosition(Vector3::Zero());
    m_BlowAttackColliderCache->GetTransform()->SetLocalRotation(Quaternion::Identity());
    // The capsule stays off while the body rises. Update enables it once the body falls, or
    // UpdateBodyVolume does so at once for an enchanted blow.
    SetEnableBlowCollider(false);
}

// Runs for new and reused capsules alike, so a second blow in the same flight can change the
// attack, the radius and the attacker credited.
void Blow::UpdateBodyVolume(const HitProcessInfo& hitProcessInfo) {
    const Handle<CapsuleCollider> capsule = m_BlowAttackColliderCache->GetCollider<CapsuleCollider>();
    if (m_IsCurrentBlowEnchantedDamage) {
        m_BlowAttackColliderCache->SetAttackData(m_DamageAttackData);
        m_IsCurrentBlowEnchantedDamage = false;
        capsule->SetRadius(m_EnchantBlowColliderRadius);
        SetEnableBlowCollider(true);
        if (m_EnchantBlowVisualAsset && m_EnchantBlowVisualAsset->HasActivatedEffect()) {
            if (const Ptr<BodyEffectModule> body = m_Character->GetModule<BodyEffectModule>()) {
                const auto& effect = m_EnchantBlowVisualAsset->m_ActivatedEffectInfo;
                body->AddEffect(effect.EffectHash, effect.NodeName, effect.isSub);
                m_IsBlowEffectAdded = true;
            }
        }
    } else {
        m_BlowAttackColliderCache->SetAttackData(m_ShrinkOnlyAttackData);
        capsule->SetRadius(m_DefaultBlowColliderRadius);
    }
    m_BlowObject->HitHandler = hitProcessInfo.fromCharacter ? hitProcessInfo.fromCharacter->CharacterHit() : nullptr;
}

void Blow::SetEnableBlowCollider(bool enable) {
    if (!m_BlowAttackColliderCache)
        return;
    m_BlowAttackColliderCache->SetEnabled(enable);
    m_BlowAttackColliderCache->Collider->SetEnabled(enable);
}

// Has to be called before the blow's OnDamage, which picks the body attack by this flag. A
// damageRate of 50 halves the skill's powers. When attackData has no skill, the one from an
// earlier call is cleared.
void Blow::SetEnchantedDamageBlow(const AttackData& attackData, int damageRate, float radius,
                                  Ptr<VisualAssetData> visualAsset) {
    m_IsCurrentBlowEnchantedDamage = true;
    m_DamageAttackData->SetSkill(attackData.skill() ? Make<DamageBlowSkill>(attackData.skill(), damageRate) : nullptr);
    m_DamageAttackData->SetAttackActionModel(attackData.attackActionModel());
    m_DamageAttackData->SetAttackType(attackData.AttackType());
    m_EnchantBlowColliderRadius = radius > 0 ? radius : m_DefaultBlowColliderRadius;
    m_EnchantBlowVisualAsset = std::move(visualAsset);
}

// Time runs at the character's own speed rate, so attenuation, timeout and physics slow down
// together: at a rate of 0.5, the 8-second limit takes 16 seconds of clock time.
void Blow::Update() {
    const Ptr<Speed> speed = m_Character->GetSpeed();
    const float rate = speed ? speed->GetCurrentSequenceSpeedRate() : 1.0f;
    const float dt = Clock::DeltaTime() * rate;
    if (m_CurrentAttenuatedBlowRate > 0) {
        const bool isPlayer = m_Character->CharacterType() == CharacterParameter::CharacterType::Player;
        m_CurrentAttenuatedBlowRate -=
            dt * (isPlayer ? MAX_ATTENUATED_PLAYER_BLOW_SEC_RCP : MAX_ATTENUATED_ENEMY_BLOW_SEC_RCP);
    }
    const Ptr<CharacterPhysics>& physics = m_Character->Physics();
    // A flight that outlasts the limit is put back at its start point without velocity. The module
    // stays on and the timer restarts, as it is still the grounded event that ends the flight.
    if (m_BlowTime > FORCE_RESET_POSITION_TIME) {
        physics->SetVelocity(Vector3::Zero());
        physics->SetPosition(m_BlowStartPosition);
        m_BlowTime = 0;
        return;
    }
    m_BlowTime += dt;
    const bool falling = physics->Velocity().y < 0;
    if (m_BlowAttackColliderCache && !m_BlowAttackColliderCache->IsEnabled() && falling)
        SetEnableBlowCollider(true);
    if (falling)
        FallTime += dt;
    physics->SetTimeScale(rate);
}

void Blow::OnGrounded() {
    SetActive(false);
}

void Blow::OnDeactive() {
    m_Character->willUnControllable = false;
    m_WillBlow = false;
    // Without this, ordinary landings after the flight would keep calling OnGrounded.
    m_GroundSubscription.Dispose();
    if (const Ptr<LookDirection> look = m_Character->Look())
        look->SetActive(true);
    const Ptr<CharacterPhysics>& physics = m_Character->Physics();
    physics->SetVelocity(Vector3::Zero());
    physics->ResetGravity();
    physics->ResetTimeScale();
    // A request that no capsule used, as with a blow below the speed limit, must not carry over
    // into the next flight.
    m_IsCurrentBlowEnchantedDamage = false;
    if (m_BlowAttackColliderCache) {
        AttackCollision::RemoveCapsule(m_BlowAttackColliderCache, nullptr);
        m_BlowAttackColliderCache = nullptr;
    }
    m_BlowObject->HitHandler = nullptr;
    // The effect's hash is read from the asset, so the effect has to come off before the asset is
    // released below.
    if (m_IsBlowEffectAdded && m_EnchantBlowVisualAsset) {
        if (const Ptr<BodyEffectModule> body = m_Character->GetModule<BodyEffectModule>())
            body->SubEffect(m_EnchantBlowVisualAsset->m_ActivatedEffectInfo.EffectHash);
    }
    m_IsBlowEffectAdded = false;
    m_EnchantBlowVisualAsset = nullptr;
}

// ---- Knock-back ----

bool KnockBack::IsEnableHandle() const {
    // A slide may not disturb the velocity of a running launch. Unlike in Blow, being dead gives
    // no exemption from super armor.
    if (!IsKnockBackEnabled || IsSuperArmor(*m_Character))
        return false;
    const Ptr<Blow> blow = m_Character->GetModule<Blow>();
    return !blow || !blow->IsActive();
}

// The slide's length, time multiplied by speed, travels as a scaled integer: 0.2 and 10 give 2,
// stored as 20000. OnDamage turns that back into 2, and Begin divides by the time to get a speed
// of 10.
void KnockBack::PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) {
    if (damage.IsGuarded() || m_Character->IsInvincible())
        return;
    const Ptr<AttackData> attack = hitProcessInfo.GetAttackData();
    const Ptr<ActionKnockbackValue> k = attack ? attack->knockbackValue : nullptr;
    if (!k)
        return;
    if (k->time > 0 && k->speed != 0)
        damage.AddExtraStatusDamage(ExtraStatusType::KnockBack,
                                    static_cast<int>(std::nearbyint(k->time * k->speed * KNOCKBACK_SCALE)), true);
}

void KnockBack::OnDamage(const HitProcessInfo& hitProcessInfo) {
    const Ptr<AttackData> attack = hitProcessInfo.GetAttackData();
    const Ptr<ActionKnockbackValue> k = attack ? attack->knockbackValue : nullptr;
    if (!k)
        return;
    ExtraStatusDamage entry;
    if (!hitProcessInfo.damageValue->TryGetExtraStatusDamage(ExtraStatusType::KnockBack, entry))
        return;
    // The length comes from the entry but the time from the attack, so a changed entry value
    // alters how far and how fast the slide goes, not how long it lasts.
    const float length = static_cast<float>(entry.Value) / KNOCKBACK_SCALE;
    if (length == 0)
        return;
    Begin(hitProcessInfo.fromObjectToReceiver, k->time, length);
}

// Covers the length at constant speed, so time must not be zero. Ground friction would cut the
// distance short and stays off until the timed event calls End.
void KnockBack::Begin(const Vector3& d, float time, float length) {
    SetActive(true);
    m_Character->Physics()->SetVelocity({d.x * length / time, 0, d.z * length / time});
    m_Character->Physics()->enableGroundFriction = false;
    Action<> end;
    end.Add(this, &KnockBack::End);
    m_Character->RegisterEvent(time, end);
}

// KnockBack has no OnDeactive of its own, so switching the module off without End would leave
// ground friction disabled.
void KnockBack::End() {
    m_Character->Physics()->enableGroundFriction = true;
    SetActive(false);
}

} // namespace Velk
