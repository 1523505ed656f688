/*
 * Runs the abnormal states of a character, from poison to adhesion, and picks the class for an
 * effect type in CreateAbnormalStateModule. Except for Stop, a state starts only with an activated
 * meter: the shared base checks it, then calls the state's Register, and later undoes that through
 * Unregister. Damage and SP drain are queued on the owner as commands from OnUpdate. Forbidden
 * actions and input events go through the restriction module held by Buffs, so whatever a state
 * registers there must be given back. States that can end early do so by adding elapsed time to
 * Param.
 */
#include "combat/enchant/AbnormalStates.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/CharacterTransform.h"
#include "assets/visual/VisualAssetData.h"
#include "combat/attack/DamageValue.h"
#include "combat/damage/Blow.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/DamageCommand.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/Heal.h"
#include "data/battle/AttackRecords.h"
#include "data/tuning/ClientConfig.h"
#include "engine/render/Material.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

/// Fear and freeze drain this share of the maximum SP each interval.
constexpr float SP_DRAIN_RATE = 0.05f;
constexpr float SP_DRAIN_INTERVAL = 1;

} // namespace

// The common start and end

Ptr<RestrictionEnchantModule> AbnormalEnchantModule::Restriction() const {
    return Buffs ? Buffs->Restriction() : nullptr;
}

// Null when the owner, its enchant status, the abnormal status or Param is missing, so callers
// have to test it. It is looked up anew on each call and not stored.
AbnormalAccumulatedValue* AbnormalEnchantModule::OwnMeter() const {
    const Handle<Character> owner = Owner();
    const Ptr<EnchantStatus> enchant = owner ? owner->GetEnchantStatus() : nullptr;
    return enchant && enchant->AbnormalStatus() && Param ? enchant->AbnormalStatus()->GetAccumulatedValue(EffectType())
                                                         : nullptr;
}

// Remembers each flag it registers, so that UnregisterFlags returns exactly the same set. Without
// a restriction module nothing is registered or remembered.
void AbnormalEnchantModule::RegisterFlags(std::initializer_list<Flag> flags) {
    const Ptr<RestrictionEnchantModule> restriction = Restriction();
    if (!restriction)
        return;
    for (const Flag flag : flags) {
        restriction->Register(flag);
        m_Flags.push_back(flag);
    }
}

void AbnormalEnchantModule::UnregisterFlags() {
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction())
        for (const Flag flag : m_Flags)
            restriction->Unregister(flag);
    // Cleared even when the restriction module is gone, which makes a second call harmless: it
    // finds an empty list.
    m_Flags.clear();
}

// States that override this reset their own values and then call it. When the meter is not
// activated, Register is skipped and m_IsRegistered stays false, so OnDeinitialize knows there is
// nothing to undo.
void AbnormalEnchantModule::OnInitialize() {
    AbnormalAccumulatedValue* meter = OwnMeter();
    if (!meter || !meter->IsActivate()) {
        // Restored or applied without a full meter: it leaves on the next frame without effect.
        End();
        return;
    }
    // Makes PlayOptionalEffect look its node up again for this run.
    m_OptionalEffectNode = nullptr;
    Register();
    m_IsRegistered = true;
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction())
        restriction->Run();
}

void AbnormalEnchantModule::OnDeinitialize() {
    if (AbnormalAccumulatedValue* meter = OwnMeter())
        meter->Reset(); // raises the trigger only when still full
    // The meter has been handled by now even for a state that never registered; the rest only
    // undoes a completed start.
    if (!m_IsRegistered)
        return;
    m_IsRegistered = false;
    // The state's own cleanup comes first, then its flags are returned, and last the Stop that
    // pairs with the Run in OnInitialize.
    Unregister();
    UnregisterFlags();
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction())
        restriction->Stop();
    m_OptionalEffectNode = nullptr;
}

// Poison

void Poison::OnInitialize() {
    // Reset before the base call, which may end the state without calling Register. The rate of 0
    // then keeps OnUpdate from dealing damage.
    m_DamageRate = 0;
    m_Tick.interval = 0;
    AbnormalEnchantModule::OnInitialize();
}

// The three strengths share this class and differ only in the rate and interval chosen here. A
// type not named falls back to plain poison.
void Poison::Register() {
    switch (EffectType()) {
    case AdditionalEffectType::HighPoison:
        m_DamageRate = ClientConfig::GetHighPoisonDamage();
        m_Tick.interval = ClientConfig::GetHighPoisonInterval();
        break;
    case AdditionalEffectType::DeadlyPoison:
        m_DamageRate = ClientConfig::GetDeadlyPoisonDamage();
        m_Tick.interval = ClientConfig::GetDeadlyPoisonInterval();
        break;
    default:
        m_DamageRate = ClientConfig::GetPoisonDamage();
        m_Tick.interval = ClientConfig::GetPoisonInterval();
        break;
    }
}

void Poison::Unregister() {
    m_DamageRate = 0;
    m_Tick.interval = 0;
}

// Deals a percentage of maximum HP per tick, rounded down but at least 1. A rate of 3 on 1250 HP
// gives 3750 / 100 = 37, and a rate of 1 on 50 HP gives 0, raised to 1.
void Poison::OnUpdate(float deltaTime) {
    if (m_DamageRate < 1)
        return;
    if (!m_Tick.Tick(deltaTime))
        return;
    const Handle<Character> owner = Owner();
    if (!owner || !owner->Status())
        return;
    // The product of the two integers comes before the hundredth.
    const int damage = std::max(1, (m_DamageRate * owner->Status()->HpMax()) / 100);
    owner->EnqueueCommand(Make<DirectDamageCommand>(Make<DamageValue>(damage, false, AffinityType::None, true)));
}

// Fear

void Fear::OnInitialize() {
    m_Tick.interval = 0;
    m_Value = 0;
    // Drops time left over from an earlier run, so it does not count towards the first drain.
    m_Tick.timer = 0;
    AbnormalEnchantModule::OnInitialize();
}

// The drain is worked out once from the maximum SP at the start, so a later change of the maximum
// does not alter it. The cast drops the fraction: 100 SP gives -5 and 30 SP gives -1.
void Fear::Register() {
    const Handle<Character> owner = Owner();
    const int maxSp = owner && owner->Status() ? owner->Status()->SpMax() : 0;
    // No minimum: below 20 SP nothing drains.
    m_Value = -static_cast<int>(static_cast<float>(maxSp) * SP_DRAIN_RATE);
    m_Tick.interval = SP_DRAIN_INTERVAL;
    RegisterFlags({Flag::SpRecoveryForbid, Flag::StopCoolTime});
}

void Fear::Unregister() {
    m_Value = 0;
    m_Tick.interval = 0;
}

void Fear::OnUpdate(float deltaTime) {
    // Only a negative value drains. Zero covers both a state that never registered and a maximum
    // SP too small to yield a point.
    if (m_Value >= 0)
        return;
    if (!m_Tick.Tick(deltaTime))
        return;
    if (const Handle<Character> owner = Owner())
        owner->EnqueueCommand(Make<AddSpCommand>(m_Value));
}

// Freeze

void Freeze::OnInitialize() {
    m_Value = 0;
    m_Tick.interval = 0;
    // Loaded before the base call because Register, which that call may run, puts the material on
    // the character.
    if (GraphicsManager::IsValid())
        m_Material = GraphicsManager::I()->LoadCommonAsset<Material>(MATERIAL_ASSET_NAME);
    AbnormalEnchantModule::OnInitialize();
}

// Until the elapsed time reaches the configured lock time, a hit cannot thaw the character.
bool Freeze::IsUnfreezeableByDamage() const {
    return Param && Param->TotalElapsedTime >= ClientConfig::GetFreezeUnfreezeLockTime();
}

void Freeze::SetFallAnimationDisabled(bool disabled) const {
    if (const Handle<Character> owner = Owner())
        if (const Ptr<Blow> blow = owner->GetModule<Blow>())
            blow->IsDisableFallAnimation = disabled;
}

void Freeze::Register() {
    RegisterFlags({Flag::MoveForbid, Flag::TapAttackForbid, Flag::FlickSkillForbid, Flag::LongTapSkillForbid,
                   Flag::PartyChangeForbid, Flag::ReserveOpmonSkillForbid, Flag::ExSkillForbid, Flag::SpRecoveryForbid,
                   Flag::AddAdhesionAccumulatedForbid, Flag::AddParalysisAccumulatedForbid,
                   Flag::AddIncinerationAccumulatedForbid, Flag::TapEvent, Flag::FlickEvent, Flag::HitDamageEvent});
    // The handlers belong to the three event flags registered above, and Unregister removes the
    // same three.
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction()) {
        restriction->TapEvent.Add(this, &Freeze::OnInput);
        restriction->FlickEvent.Add(this, &Freeze::OnInput);
        restriction->HitDamageEvent.Add(this, &Freeze::OnHitDamage);
    }
    const Handle<Character> owner = Owner();
    if (!owner)
        return;
    // Freeze replaces these three states. The accumulation flags registered above name the same
    // three, so they are also kept from building up while it lasts.
    if (const Ptr<EnchantStatus> enchant = owner->GetEnchantStatus()) {
        enchant->RemoveEnchant(AdditionalEffectType::Adhesion);
        enchant->RemoveEnchant(AdditionalEffectType::Paralysis);
        enchant->RemoveEnchant(AdditionalEffectType::Incineration);
    }
    const int maxSp = owner->Status() ? owner->Status()->SpMax() : 0;
    // Unlike fear, freeze drains at least 1 point: a maximum of 10 SP gives 0.5, cut to 0 and then
    // raised to 1. A maximum of 200 gives -10.
    m_Value = -std::max(static_cast<int>(static_cast<float>(maxSp) * SP_DRAIN_RATE), 1);
    m_Tick.interval = SP_DRAIN_INTERVAL;
    if (owner->GetSequencePlayer())
        owner->GetSequencePlayer()->Pause();
    if (m_Material && owner->GetCharacterRenderer())
        owner->GetCharacterRenderer()->SetMaterial(m_Material);
    SetFallAnimationDisabled(true);
    const Ptr<BreakModule> breaking = owner->GetModule<BreakModule>();
    // A character in the middle of a break keeps its break action; any other is sent to idle.
    if (!(breaking && breaking->IsBreaking()))
        owner->EnqueueCommand(Make<ActionCommand>(MotionKey::Idle, 0, false));
}

// Each tap or flick moves the elapsed time forward, which shortens the freeze.
void Freeze::OnInput() {
    if (Param)
        Param->AddElapsedTime(INPUT_REDUCTION);
}

void Freeze::OnHitDamage() {
    if (!IsUnfreezeableByDamage() || !Param)
        return;
    // Thaws on the next tick.
    Param->AddElapsedTime(RemainingTime());
    // Given back here already, without waiting for Unregister, which does it again when the state
    // ends.
    SetFallAnimationDisabled(false);
}

void Freeze::OnUpdate(float deltaTime) {
    const Handle<Character> owner = Owner();
    if (!owner)
        return;
    // Pause and material are asserted on every update, so the frozen look returns if something
    // else resumed the sequence or changed the material. The comparison avoids setting a material
    // that is already in place.
    if (owner->GetSequencePlayer())
        owner->GetSequencePlayer()->Pause();
    if (const Ptr<CharacterRenderer> renderer = owner->GetCharacterRenderer();
        renderer && m_Material && renderer->GetMainFirstMaterial() != m_Material)
        renderer->SetMaterial(m_Material);
    if (m_Value < 0 && m_Tick.Tick(deltaTime))
        owner->EnqueueCommand(Make<AddSpCommand>(m_Value));
    // Once a frozen enemy can be thawed by a hit and still has time left, hits on it are marked
    // through ForceCritical. That is a counter on Buffs, so the flag lets each freeze raise it a
    // single time.
    if (!m_IsSetUnfreezable && owner->CharacterType() == CharacterParameter::CharacterType::Enemy &&
        IsUnfreezeableByDamage() && RemainingTime() > 0 && Buffs) {
        m_IsSetUnfreezable = true;
        ++Buffs->ForceCritical;
    }
}

void Freeze::Unregister() {
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction()) {
        restriction->TapEvent.Remove(this, &Freeze::OnInput);
        restriction->FlickEvent.Remove(this, &Freeze::OnInput);
        restriction->HitDamageEvent.Remove(this, &Freeze::OnHitDamage);
    }
    if (const Handle<Character> owner = Owner()) {
        if (owner->GetSequencePlayer())
            owner->GetSequencePlayer()->Resume();
        if (m_Material && owner->GetCharacterRenderer())
            owner->GetCharacterRenderer()->ResetMaterial();
    }
    m_Value = 0;
    m_Tick.interval = 0;
    SetFallAnimationDisabled(false);
    // Lowers the counter only if this freeze raised it, which keeps the count balanced.
    if (m_IsSetUnfreezable && Buffs) {
        --Buffs->ForceCritical;
        m_IsSetUnfreezable = false;
    }
}

// Incineration

void Incineration::OnInitialize() {
    m_Tick.interval = 0;
    m_DamageValue = 0;
    m_Tick.timer = 0;
    AbnormalEnchantModule::OnInitialize();
}

// Builds a debuff for the owner in code and returns the module that was applied, so RemoveDebuffs
// can later take off that very one. The duration is rounded up to whole units: 9.5 remaining gives
// 10.5 and so 11. It outlasts the burn, which leaves the removal to Unregister.
Ptr<EnchantEffectModule> Incineration::ApplyDebuff(AdditionalEffectType type, int32_t id, int value) {
    const Handle<Character> owner = Owner();
    const Ptr<EnchantStatus> enchant = owner ? owner->GetEnchantStatus() : nullptr;
    if (!enchant)
        return nullptr;
    auto effect = Make<AdditionalEffectModel>();
    effect->AdditionalEffectId = id;
    effect->Type = type;
    effect->Value = value;
    effect->TargetType = AdditionalEffectTargetType::MySelf;
    effect->RangeType = AdditionalEffectRangeType::Single;
    effect->DecorationId = 0;
    // As long as the burn, and a second more.
    effect->Duration = static_cast<int32_t>(std::ceil(RemainingTime() + 1));
    return enchant->Apply(effect, nullptr, owner);
}

void Incineration::RemoveDebuffs() {
    const Handle<Character> owner = Owner();
    const Ptr<EnchantStatus> enchant = owner ? owner->GetEnchantStatus() : nullptr;
    // Iterates over the addresses of the two members so that each can be set to null after its
    // removal. Calling this with no debuffs applied does nothing.
    for (Ptr<EnchantEffectModule>* debuff : {&m_DefDebuff, &m_MdefDebuff}) {
        if (*debuff && enchant)
            enchant->RemoveEnchant(*debuff);
        *debuff = nullptr;
    }
}

// Called directly by Register, or by the break's end when the burn began during a break.
void Incineration::StartBurning() {
    m_IsWaitingBreakEnd = false;
    if (const Handle<Character> owner = Owner(); owner && owner->GetCharacterRenderer())
        owner->GetCharacterRenderer()->SetPropertyAnimation(CharacterRenderer::PropertyAnimType::Incineration);
}

void Incineration::Register() {
    const Handle<Character> owner = Owner();
    const bool isEnemy = owner && owner->CharacterType() == CharacterParameter::CharacterType::Enemy;
    // Despite the rate in the config names, OnUpdate deals this number as it is, not as a share of
    // HP. The cast drops any fraction of the value used for characters that are not enemies.
    m_DamageValue = isEnemy ? ClientConfig::GetIncinerationDamageRateEnemy()
                            : static_cast<int>(ClientConfig::GetIncinerationDamageRate());
    m_Tick.interval = ClientConfig::GetIncinerationInterval();
    RegisterFlags({Flag::AddAdhesionAccumulatedForbid, Flag::StepEvent});
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction())
        restriction->StepEvent.Add(this, &Incineration::OnStep);
    if (const Ptr<EnchantStatus> enchant = owner ? owner->GetEnchantStatus() : nullptr)
        enchant->RemoveEnchant(AdditionalEffectType::Adhesion);
    // Takes off any earlier pair before the two members are overwritten, since the members are
    // what RemoveDebuffs finds them by.
    RemoveDebuffs();
    const int debuff =
        isEnemy ? ClientConfig::GetIncinerationDebuffValueEnemy() : ClientConfig::GetIncinerationDebuffValuePlayer();
    m_DefDebuff = ApplyDebuff(AdditionalEffectType::DefenseDebuff, DEF_DEBUFF_ID, debuff);
    m_MdefDebuff = ApplyDebuff(AdditionalEffectType::MagicDefDebuff, MDEF_DEBUFF_ID, debuff);
    // A breaking enemy glows with its break; the burn's glow waits for the break's end.
    const Ptr<BreakModule> breaking = owner ? owner->GetModule<BreakModule>() : nullptr;
    if (breaking && breaking->IsBreaking()) {
        m_IsWaitingBreakEnd = true;
        // The subscription lasts until Unregister, so a further break that ends during the same
        // burn sets the glow again.
        breaking->onBreakEnd.Add(this, &Incineration::StartBurning);
    } else {
        StartBurning();
    }
}

// Each step the character makes shortens the burn.
void Incineration::OnStep() {
    if (Param)
        Param->AddElapsedTime(STEP_REDUCTION);
}

void Incineration::Unregister() {
    m_DamageValue = 0;
    m_Tick.interval = 0;
    const Handle<Character> owner = Owner();
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction())
        restriction->StepEvent.Remove(this, &Incineration::OnStep);
    RemoveDebuffs();
    const Ptr<BreakModule> breaking = owner ? owner->GetModule<BreakModule>() : nullptr;
    // Removed whether or not Register subscribed, so a burn that ends before the break does not
    // start its glow afterwards.
    if (breaking)
        breaking->onBreakEnd.Remove(this, &Incineration::StartBurning);
    m_IsWaitingBreakEnd = false;
    // While a break is running the property animation is left alone, because it then belongs to
    // the break.
    if (owner && owner->GetCharacterRenderer() && !(breaking && breaking->IsBreaking()))
        owner->GetCharacterRenderer()->StopPropertyAnimation();
}

void Incineration::OnUpdate(float deltaTime) {
    // Zero until Register has run, so a state that ended at its start deals nothing.
    if (m_DamageValue < 1)
        return;
    if (!m_Tick.Tick(deltaTime))
        return;
    if (const Handle<Character> owner = Owner())
        owner->EnqueueCommand(
            Make<DirectDamageCommand>(Make<Velk::DamageValue>(m_DamageValue, false, AffinityType::None, true)));
}

// Paralysis

void Paralysis::Register() {
    RegisterFlags({Flag::ForceIdle, Flag::MoveForbid, Flag::TapAttackForbid, Flag::FlickSkillForbid,
                   Flag::LongTapSkillForbid, Flag::PartyChangeForbid, Flag::ExSkillForbid});
}

void Paralysis::Unregister() {
    // Leaves the paralysis motion that OnUpdate started.
    if (const Handle<Character> owner = Owner())
        owner->EnqueueCommand(Make<ActionCommand>(MotionKey::Idle, 0, false));
}

// ForceIdle is registered for this state, and whenever the owner is found in idle the paralysis
// motion is started. Checking on each update brings it back after another action has returned the
// character to idle.
void Paralysis::OnUpdate(float /*deltaTime*/) {
    if (const Handle<Character> owner = Owner(); owner && owner->CurrentSequenceType() == MotionKey::Idle)
        owner->EnqueueCommand(Make<ActionCommand>(MotionKey::Paralysis, 0, false));
}

// Stop

void Stop::OnInitialize() {
    // Stop checks no meter and does its own registering and cleanup, so it takes effect whenever a
    // restriction module exists. Without one the flag list stays empty.
    const Ptr<RestrictionEnchantModule> restriction = Buffs ? Buffs->Restriction() : nullptr;
    if (!restriction)
        return;
    m_Flags = {Flag::ForceIdle,          Flag::MoveForbid,        Flag::TapAttackForbid,         Flag::FlickSkillForbid,
               Flag::LongTapSkillForbid, Flag::PartyChangeForbid, Flag::ReserveOpmonSkillForbid, Flag::ExSkillForbid};
    for (const Flag flag : m_Flags)
        restriction->Register(flag);
    restriction->Run();
}

void Stop::OnDeinitialize() {
    const Ptr<RestrictionEnchantModule> restriction = Buffs ? Buffs->Restriction() : nullptr;
    if (!restriction)
        return;
    for (const Flag flag : m_Flags)
        restriction->Unregister(flag);
    m_Flags.clear();
    // Pairs with the Run in OnInitialize and comes after the flags have been returned.
    restriction->Stop();
}

// Plays the decoration's extra effect and sound. The two are independent: a decoration may have
// either one, and the sound does not need the effect manager.
void AbnormalEnchantModule::PlayOptionalEffect() {
    const Ptr<VisualAssetData> decoration = Decoration();
    const Handle<Character> owner = Owner();
    if (!decoration || !owner)
        return;
    if (decoration->HasOptionalEffect() && EffectManager::IsValid()) {
        const VisualAssetData::EffectInfo& effect = decoration->m_OptionalEffectInfo;
        // The node is looked up by name once and kept until the state starts or ends again. If it
        // is not found, the effect still plays, just without a parent.
        if (!m_OptionalEffectNode && owner->Transforms())
            m_OptionalEffectNode = owner->Transforms()->Find(effect.NodeName, effect.isSub);
        if (const EffectLease played = EffectManager::I()->GetEffect(effect.EffectHash)) {
            // Attached before Play, so the effect starts at the node.
            if (m_OptionalEffectNode)
                played->GetTransform()->SetParent(m_OptionalEffectNode, KeepPose::Local);
            played->Play();
        }
    }
    if (decoration->HasOptionalSe())
        SoundManager::PlaySE(decoration->m_OptionalSeInfo.SeId, 1, 1, false, owner->GetTransform());
}

// Adhesion.

namespace {

/// The motions a stuck character moves with in place of its own.
constexpr std::array<std::pair<MotionKey, MotionKey>, 5> ADHESION_MOTIONS{{
    {MotionKey::Run, MotionKey::AdhesionWalk},
    {MotionKey::StepForward, MotionKey::AdhesionStepForward},
    {MotionKey::StepBack, MotionKey::AdhesionStepBack},
    {MotionKey::StepLeft, MotionKey::AdhesionStepLeft},
    {MotionKey::StepRight, MotionKey::AdhesionStepRight},
}};

} // namespace

void Adhesion::Register() {
    RegisterFlags({Flag::ForceIdle, Flag::TapAttackForbid, Flag::FlickSkillForbid, Flag::LongTapSkillForbid,
                   Flag::PartyChangeForbid, Flag::ExSkillForbid, Flag::AttackTapEvent});
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction())
        restriction->AttackTapEvent.Add(this, &Adhesion::OnTap);
    // Swaps the run and the four steps for their adhesion versions. Unregister walks the same
    // table, so an entry added there is both set and removed.
    if (const Handle<Character> owner = Owner())
        if (const Ptr<ForceChangeMotionKeyModule> motions = owner->GetModule<ForceChangeMotionKeyModule>())
            for (const auto& [key, replacement] : ADHESION_MOTIONS)
                motions->SetForceChangeKeyName(key, MotionKeyToString::Get(replacement), MOTION_PRIORITY);
    // Lets the first tap count at once.
    m_Interval = 0;
}

void Adhesion::Unregister() {
    // The flags are returned here already; the base calls this again after Unregister and finds
    // the list empty.
    UnregisterFlags();
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction())
        restriction->AttackTapEvent.Remove(this, &Adhesion::OnTap);
    const Handle<Character> owner = Owner();
    if (!owner)
        return;
    if (const Ptr<ForceChangeMotionKeyModule> motions = owner->GetModule<ForceChangeMotionKeyModule>())
        for (const auto& [key, replacement] : ADHESION_MOTIONS)
            motions->RemoveForceChangeKeyName(key, MotionKeyToString::Get(replacement));
    // A run begun while stuck is broken off, so that the next one starts with the character's own
    // motion.
    if (owner->CurrentSequenceType() == MotionKey::Run)
        owner->EnqueueCommand(Make<ActionCommand>(MotionKey::Idle, 0, false));
}

void Adhesion::OnUpdate(float deltaTime) {
    if (m_Interval > 0)
        m_Interval -= deltaTime;
    // A blow frees the character: adding the whole remaining time uses up the state.
    if (const Handle<Character> owner = Owner(); owner && owner->State() == CharacterState::Blow && Param)
        Param->AddElapsedTime(RemainingTime());
}

// A tap shortens the state and plays the extra effect, but only once per INTERVAL_TIME. Taps in
// between are ignored, so tapping faster than that gains nothing.
void Adhesion::OnTap() {
    if (m_Interval > 0 || !Param)
        return;
    Param->AddElapsedTime(TAP_REDUCTION);
    PlayOptionalEffect();
    m_Interval = INTERVAL_TIME;
}

// The three poison types share one class, which tells them apart by its effect type in Register. A
// type that is not an abnormal state gives null, which callers must expect.
Ptr<EnchantEffectModule> CreateAbnormalStateModule(AdditionalEffectType type) {
    switch (type) {
    case AdditionalEffectType::Adhesion:
        return Make<Adhesion>();
    case AdditionalEffectType::Poison:
    case AdditionalEffectType::HighPoison:
    case AdditionalEffectType::DeadlyPoison:
        return Make<Poison>();
    case AdditionalEffectType::Fear:
        return Make<Fear>();
    case AdditionalEffectType::Incineration:
        return Make<Incineration>();
    case AdditionalEffectType::Freeze:
        return Make<Freeze>();
    case AdditionalEffectType::Paralysis:
        return Make<Paralysis>();
    case AdditionalEffectType::Stop:
        return Make<Velk::Stop>();
    default:
        return nullptr;
    }
}

} // namespace Velk
