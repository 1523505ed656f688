/*
 * Makes hits visible and audible on the character that takes them, without touching HP or the
 * damage value. The base class sorts a hit into one HitType and hands it to OnHit, where the
 * subclasses play effects, play a sound or start a flash and shake. Effects and sounds are done
 * within that call. The flash and shake only start there: Update runs their timers, undoes both at
 * the end and then puts the module to sleep until the next hit wakes it.
 */
#include "combat/damage/DamageHit.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/ObjectOffsetModule.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/HitStopModule.h"
#include "engine/core/Clock.h"
#include "engine/core/random/Random.h"
#include "engine/render/Material.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/graphics/GlobalGraphicsConfig.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

/// How far toward the camera the hit effects are drawn.
constexpr float EFFECT_TOWARD_CAMERA = 0.5f;

// -1 stands for "no effect" and is skipped by the `play` helper in DamageHitEffect::OnHit.
int HashOf(const char* name) {
    return name ? EffectManager::NameToHash(name) : -1;
}

} // namespace

// ---- Base ----

void DamageHit::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    // The hook comes after m_Character is set because subclasses use the character in it.
    OnAttachModule();
}

void DamageHit::OnDamage(const HitProcessInfo& hitProcessInfo) {
    if (!IsActive())
        return;
    const DamageValue& d = *hitProcessInfo.damageValue;
    // A flinch-only hit shows nothing unless it was guarded; then it goes on and is shown as a
    // guard.
    if (d.IsShrinkOnly() && !d.IsGuarded())
        return;
    // The first match wins, so a guarded hit with attack advantage counts as Guard, and Advantage
    // is reached only when neither kind of guard applies.
    const HitType type = d.IsGuarded()         ? HitType::Guard
                         : d.IsSmallGuarded()  ? HitType::SmallGuard
                         : d.IsAttackAdvantage ? HitType::Advantage
                                               : HitType::Disadvantage;
    OnHit(type, hitProcessInfo);
}

void DamageHit::OnDirectDamage(const DamageValue& damageValue) {
    if (IsActive())
        OnDirectHit(damageValue);
}

// ---- Effects ----

const char* DamageHitEffect::GetEffectName(HitType type, bool isAlwaysDraw) {
    using namespace InGameEffectDefine;
    switch (type) {
    case HitType::Advantage:
        return isAlwaysDraw ? HIT_EFFECT_ADV_ALWAYS : HIT_EFFECT_ADV;
    case HitType::Disadvantage:
        return isAlwaysDraw ? HIT_EFFECT_DISADV_ALWAYS : HIT_EFFECT_DISADV;
    case HitType::Guard:
        return isAlwaysDraw ? NEW_HIT_GUARD_ALWAYS : NEW_HIT_GUARD;
    case HitType::SmallGuard:
        return isAlwaysDraw ? NEW_HIT_SMALL_GUARD_ALWAYS : NEW_HIT_SMALL_GUARD;
    default:
        return nullptr;
    }
}

void DamageHitEffect::OnHit(HitType type, const HitProcessInfo& info) {
    Vector3 position = info.impactPoint;
    if (const Handle<Camera> camera = FindMainCamera()) {
        const Vector3 toImpact = (info.impactPoint - camera->GetTransform()->Position()).Normalized();
        // Steps back from the impact along the line of sight. With the camera at z = 0 and the
        // impact at z = 10, the effect is drawn at z = 9.5. Without a main camera it stays at the
        // impact point.
        position = info.impactPoint - toImpact * EFFECT_TOWARD_CAMERA;
    }
    // A zero vector gives no direction to look along, so such a hit is drawn unrotated.
    const Quaternion rotation = info.fromObjectToReceiver.SqrMagnitude() > 0
                                    ? Quaternion::LookRotation(info.fromObjectToReceiver, Vector3::Up())
                                    : Quaternion::Identity();
    CharacterEffectPlayer& effects = *m_Character->EffectPlayer();
    const auto play = [&](int hash) {
        if (hash != -1)
            effects.PlayOneShot(hash, position, rotation, Vector3::One());
    };
    const DamageValue& d = *info.damageValue;
    // This effect replaces all the others: the return also skips the hit-stop and break-start
    // effects below.
    if (d.IsCritiacalBreakDamage()) {
        play(InGameEffectDefine::HIT_BREAK_WEAK_EFFECT_HASH);
        return;
    }
    // From here on effects add up: one hit can show its type's effect together with the just-step,
    // hit-stop and break-start ones.
    play(HashOf(GetEffectName(type, false)));
    if (d.IsJustStepAttack())
        play(InGameEffectDefine::HIT_EFFECT_JUST_AVOID_HASH);
    if (d.IsHitStopAttack()) {
        const Ptr<HitStopModule> hitStop = m_Character->GetModule<HitStopModule>();
        const Ptr<AttackData> attack = info.GetAttackData();
        if (hitStop && attack && attack->hitStopValue)
            hitStop->SetHitStopEffect(*attack->hitStopValue, position, rotation, false);
    }
    if (d.IsBreakStartAttack())
        play(InGameEffectDefine::NEW_BREAK_START_EFFECT_HASH);
}

// ---- Sounds ----

namespace {

constexpr int SE_ADVANTAGE = SE_ID::OTHER_HIT_LARGE;
constexpr int SE_GUARD = SE_ID::HIT_SMALL_GUARD;
constexpr int SE_DISADVANTAGE = SE_ID::OTHER_HIT_SMALL;
constexpr int SE_DIRECT = SE_ID::HIT_SMALL;
constexpr int SE_LOCAL_PLAYER_ADVANTAGE = SE_ID::HIT_LARGE;

int OpponentSe(DamageHit::HitType type) {
    switch (type) {
    case DamageHit::HitType::Advantage:
        return SE_ADVANTAGE;
    case DamageHit::HitType::Guard:
    case DamageHit::HitType::SmallGuard:
        return SE_GUARD;
    // Disadvantage has no case of its own and gets its sound here.
    default:
        return SE_DISADVANTAGE;
    }
}

} // namespace

void DamageHitSe::PlaySe(int id) {
    // An id of -1 means silence, so a subclass can return it to mute a type of hit.
    if (id != -1)
        SoundManager::PlaySE(id, 1, 1, false, m_Character->GetTransform());
}

void DamageHitSe::OnHit(HitType type, const HitProcessInfo& /*info*/) {
    PlaySe(GetPlaySEID(type));
}

void DamageHitSe::OnDirectHit(const DamageValue& /*damage*/) {
    PlaySe(GetPlayDirectSEID());
}

int EnemyDamageHitSe::GetPlaySEID(HitType type) const {
    return OpponentSe(type);
}

int EnemyDamageHitSe::GetPlayDirectSEID() const {
    return SE_DIRECT;
}

int OpmonDamageHitSe::GetPlaySEID(HitType type) const {
    return OpponentSe(type);
}

int OpmonDamageHitSe::GetPlayDirectSEID() const {
    return SE_DIRECT;
}

int PlayerDamageHitSe::GetPlaySEID(HitType type) const {
    // A character without a parameter isn't treated as remote, so a player of the player group
    // still gets the local sounds.
    const bool isLocalPlayer = m_Character->CharacterType() == CharacterParameter::CharacterType::Player &&
                               m_Character->GroupType() == CharacterGroup::Player &&
                               !(m_Character->Parameter() && m_Character->Parameter()->IsRemote);
    if (!isLocalPlayer)
        return OpponentSe(type);
    // Only the unguarded sounds differ from OpponentSe; both kinds of guard sound the same for
    // everyone.
    switch (type) {
    case HitType::Advantage:
        return SE_LOCAL_PLAYER_ADVANTAGE;
    case HitType::Guard:
    case HitType::SmallGuard:
        return SE_GUARD;
    default:
        return SE_DIRECT;
    }
}

int PlayerDamageHitSe::GetPlayDirectSEID() const {
    return SE_DIRECT;
}

// ---- Flash and shake ----

void DamageHitObjectEffect::OnAttachModule() {
    m_OffsetModule = m_Character->Optional().ObjectOffsetModule.Module();
    AttachModule();
}

void DamageHitObjectEffect::OnHit(HitType /*type*/, const HitProcessInfo& info) {
    // Repeats the set-up from attach, so a graphics manager or config that was missing then is
    // picked up now. It has to come before the durations are copied into the timers.
    AttachModule();
    // Update puts the module to sleep when it has nothing left to do; without this call the new
    // timers would not run.
    m_Character->SetTickDormant(*this, false);
    // Zero makes the next Update pick a shake offset at once instead of waiting out the old count.
    m_DamageObjectShakeFrameCount = 0;
    // A hit during a running flash restarts the time at its full length; durations don't add up.
    m_DamageMaterialTimeLeft = m_DamageMaterialMaxDuration;
    m_DamageObjectShakeTimeLeft = m_DamageObjectShakeMaxDuration;
    const Quaternion inverse = m_Character->GetTransform()->Rotation().Inverse();
    // Turned into the character's own axes: a hit direction equal to the character's forward
    // becomes (0, 0, 1), whichever way it faces in the world.
    m_CurrentDamageFromObjectToReceiver = inverse * info.fromObjectToReceiver;
    m_CurrentDamageFromObjectToReceiverQuat =
        Quaternion::FromToRotation(Vector3::Up(), m_CurrentDamageFromObjectToReceiver);
}

void DamageHitObjectEffect::SwitchMaterial(bool enable) {
    const Ptr<CharacterRenderer> renderer = m_Character->GetCharacterRenderer();
    if (enable) {
        if (const Ptr<Material> material = GetDamageMaterial(); material && renderer)
            renderer->SetMaterialWithoutTexture(material);
    } else if (renderer) {
        renderer->ResetMaterial();
    }
    // Set even when no material or renderer was found. Otherwise Update would try the switch again
    // on every tick, and its test for going to sleep could not pass.
    m_EnableDamageMaterial = enable;
}

void DamageHitObjectEffect::Update() {
    const float dt = Clock::DeltaTime();
    // Both times are read before they are reduced, so the tick that uses up the rest still counts
    // as on. With 0.1 s left and ticks of 0.04 s, three ticks see 0.1, 0.06 and 0.02, and the
    // fourth resets the material.
    const float materialLeft = m_DamageMaterialTimeLeft;
    const float shakeLeft = m_DamageObjectShakeTimeLeft;
    if (materialLeft > 0)
        m_DamageMaterialTimeLeft -= dt;
    // Switches only on a change, so GetDamageMaterial is asked once per flash, and a hit during a
    // flash keeps the material already shown.
    if ((materialLeft > 0) != m_EnableDamageMaterial)
        SwitchMaterial(materialLeft > 0);
    if (shakeLeft > 0) {
        m_DamageObjectShakeTimeLeft = std::max(0.0f, m_DamageObjectShakeTimeLeft - dt);
        const Vector3 v = Random::OnUnitSphere();
        // The absolute value keeps y positive, and the rotation lays the y axis along the hit
        // direction, so the shake pushes the character away from the blow and never towards it.
        // With radius 0.2, (0.6, -0.8, 0) gives (0.12, 0.16, 0) before the rotation.
        const Vector3 offset = m_CurrentDamageFromObjectToReceiverQuat *
                               Vector3{v.x * m_DamageObjectShakeRadius, std::abs(v.y * m_DamageObjectShakeRadius),
                                       v.z * m_DamageObjectShakeRadius};
        if (ExistsAndActive(m_OffsetModule)) {
            // Holds one offset for several ticks. With a frequency of 3, a tick sets the offset
            // and leaves the count at 2, the next two bring it to 0, and the fourth sets a new
            // one. A frequency of 1 or less gives a new offset every tick.
            if (m_DamageObjectShakeFrameCount < 1) {
                m_OffsetModule->SetOffset(offset);
                m_DamageObjectShakeFrameCount = m_DamageObjectShakeFrameFreq;
            }
            --m_DamageObjectShakeFrameCount;
        }
    }
    if ((shakeLeft > 0) != m_EnableDamageObjectShake) {
        // The last random offset would otherwise stay on the character after the shake.
        if (shakeLeft <= 0 && ExistsAndActive(m_OffsetModule))
            m_OffsetModule->ResetOffset();
        m_EnableDamageObjectShake = shakeLeft > 0;
    }
    // With both over and undone, the ticks would do nothing until the next hit, which wakes the module.
    if (m_DamageMaterialTimeLeft <= 0 && m_DamageObjectShakeTimeLeft <= 0 && !m_EnableDamageMaterial &&
        !m_EnableDamageObjectShake)
        m_Character->SetTickDormant(*this, true);
}

void DamageHitObjectEffect::OnReset() {
    SwitchMaterial(false);
}

void EnemyDamageHitObjectEffect::AttachModule() {
    if (!GraphicsManager::IsValid())
        return;
    const GraphicsManager& graphics = *GraphicsManager::I();
    if (const Ptr<GlobalGraphicsConfig>& config = graphics.GlobalConfig()) {
        m_DamageMaterialMaxDuration = config->enemyDamageMaterialDuration;
        m_DamageObjectShakeMaxDuration = config->enemyDamageObjectShakeDuration;
        m_DamageObjectShakeFrameFreq = config->enemyDamageObjectShakeFreq;
        m_DamageObjectShakeRadius = config->enemyDamageObjectShakeRadius;
    }
    // One test covers both materials: they are loaded together, and a later call loads them again
    // only if the default one is still null.
    if (!m_DefaultMaterial) {
        m_DefaultMaterial = graphics.LoadCommonAsset<Material>(DEFAULT_MATERIAL_ASSET_NAME);
        m_OnBreakMaterial = graphics.LoadCommonAsset<Material>(ON_BREAK_MATERIAL_ASSET_NAME);
    }
}

Ptr<Material> EnemyDamageHitObjectEffect::GetDamageMaterial() const {
    const Ptr<BreakModule> breakModule = m_Character->GetModule<BreakModule>();
    // A character without a break module flashes with the default material.
    return breakModule && breakModule->IsBreaking() ? m_OnBreakMaterial : m_DefaultMaterial;
}

void PlayerDamageHitObjectEffect::AttachModule() {
    if (!GraphicsManager::IsValid())
        return;
    const GraphicsManager& graphics = *GraphicsManager::I();
    // Without a config the durations, frequency and radius keep the values they already have.
    if (const Ptr<GlobalGraphicsConfig>& config = graphics.GlobalConfig()) {
        m_DamageMaterialMaxDuration = config->playerDamageMaterialDuration;
        m_DamageObjectShakeMaxDuration = config->playerDamageObjectShakeDuration;
        m_DamageObjectShakeFrameFreq = config->playerDamageObjectShakeFreq;
        m_DamageObjectShakeRadius = config->playerDamageObjectShakeRadius;
    }
    if (!m_DefaultMaterial)
        m_DefaultMaterial = graphics.LoadCommonAsset<Material>(MATERIAL_ASSET_NAME);
}

} // namespace Velk
