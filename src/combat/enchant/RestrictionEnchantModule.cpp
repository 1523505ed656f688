/*
 * Keeps one count per restriction flag and lets those counts steer input, damage and the
 * character's flick-skill setting. `Register` and `Unregister` change the counts, while `Run` and
 * `Stop` decide whether the module is on; the `Can...` queries read the counts in either state. On
 * a player's controller it installs a filter that asks back through `OnCheck` and relays its taps,
 * flicks and steps to the module's own events. The module has to be attached before
 * `SetPlayerCtrl`, because the filter takes the character at that moment.
 */
#include "combat/enchant/RestrictionEnchantModule.h"

#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/PlayerController.h"
#include "actors/control/Step.h"

namespace Velk {

namespace {

std::size_t IndexOf(RestrictionEnchantModule::RestrictionFlag flag) {
    return static_cast<std::size_t>(flag);
}

} // namespace

void RestrictionEnchantModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    // Flags may be counted before a character is attached, when mirroring does nothing, so the
    // current state is handed over here.
    MirrorFlickSkillForbid();
}

void RestrictionEnchantModule::Register(RestrictionFlag flag) {
    // Counting lets several effects hold the same flag: after two `Register` calls and one
    // `Unregister` the count is 1 and the ban still stands.
    ++m_CheckFlags.at(IndexOf(flag));
    if (flag == RestrictionFlag::FlickSkillForbid)
        MirrorFlickSkillForbid();
}

void RestrictionEnchantModule::Unregister(RestrictionFlag flag) {
    int32_t& count = m_CheckFlags.at(IndexOf(flag));
    // A surplus call stops at 0. At -1, the next `Register` would only bring the count back to 0
    // and its ban would not take hold.
    if (count > 0)
        --count;
    if (flag == RestrictionFlag::FlickSkillForbid)
        MirrorFlickSkillForbid();
}

void RestrictionEnchantModule::MirrorFlickSkillForbid() const {
    if (m_Character)
        m_Character->SetFlickSkillForbidden(!CanFlickSkill());
}

void RestrictionEnchantModule::Run() {
    // Flags must be registered before this call, since the idle motion is queued only if
    // `ForceIdle` is already counted.
    if (CheckFlag(RestrictionFlag::ForceIdle) && m_Character)
        m_Character->EnqueueCommand(Make<ActionCommand>(MotionKey::Idle, 0, false));
    if (!IsActive())
        SetActive(true);
}

void RestrictionEnchantModule::Stop() {
    // Flags are to be unregistered first; one still held by another effect keeps the module on.
    if (std::all_of(m_CheckFlags.begin(), m_CheckFlags.end(), [](int32_t count) { return count == 0; }))
        SetActive(false);
}

bool RestrictionEnchantModule::CanAddAbnormalAccumulated(AdditionalEffectType type) const {
    switch (type) {
    case AdditionalEffectType::Adhesion:
        return !CheckFlag(RestrictionFlag::AddAdhesionAccumulatedForbid);
    case AdditionalEffectType::Paralysis:
        return !CheckFlag(RestrictionFlag::AddParalysisAccumulatedForbid);
    case AdditionalEffectType::Incineration:
        return !CheckFlag(RestrictionFlag::AddIncinerationAccumulatedForbid);
    // Types without a flag of their own can always build up.
    default:
        return true;
    }
}

void RestrictionEnchantModule::SetPlayerCtrl(const Handle<PlayerController>& controller) {
    if (!controller)
        return;
    // Takes the earlier filter off its controller first, so one module never feeds from two
    // filters.
    ReleasePlayerCtrl();
    m_EnchantPlayerCtrl = Make<EnchantPlayerControl>(m_Character);
    // `OnActive` and `OnDeactive` only pass on later switches, so a module that is already on must
    // hand its state over here.
    m_EnchantPlayerCtrl->IsActivate = IsActive();
    m_EnchantPlayerCtrl->OnCheck = {this, [this](RestrictionFlag flag) { return CheckFlag(flag); }};
    m_EnchantPlayerCtrl->OnTap.Add(this, [this] { TapEvent(); });
    m_EnchantPlayerCtrl->OnFlick.Add(this, [this] { FlickEvent(); });
    m_EnchantPlayerCtrl->OnStep.Add(this, [this] { StepEvent(); });
    m_EnchantPlayerCtrl->OnAttackTap.Add(this, [this] { AttackTapEvent(); });
    m_PlayerController = controller;
    controller->AddBuffInputModule(m_EnchantPlayerCtrl);
}

void RestrictionEnchantModule::ReleasePlayerCtrl() {
    if (!m_EnchantPlayerCtrl)
        return;
    if (m_PlayerController)
        m_PlayerController->RemoveBuffInputModule<EnchantPlayerControl>();
    m_EnchantPlayerCtrl->OnTap.RemoveAll(this);
    m_EnchantPlayerCtrl->OnFlick.RemoveAll(this);
    m_EnchantPlayerCtrl->OnStep.RemoveAll(this);
    m_EnchantPlayerCtrl->OnAttackTap.RemoveAll(this);
    m_EnchantPlayerCtrl->OnCheck = {};
    m_EnchantPlayerCtrl = nullptr;
    m_PlayerController = nullptr;
}

void RestrictionEnchantModule::OnDetach() {
    ReleasePlayerCtrl();
    // The character's status effects no longer count here; a module attached in this one's place says what they ban.
    if (m_Character)
        m_Character->SetFlickSkillForbidden(false);
    m_Character = nullptr;
}

void RestrictionEnchantModule::OnActive() {
    if (m_EnchantPlayerCtrl)
        m_EnchantPlayerCtrl->IsActivate = true;
}

void RestrictionEnchantModule::OnDeactive() {
    if (m_EnchantPlayerCtrl)
        m_EnchantPlayerCtrl->IsActivate = false;
}

Ptr<CharacterCommand> RestrictionEnchantModule::EnchantPlayerControl::ConvertInput(PlayerTouchInfo& playerTouchInfo,
                                                                                   bool& forceDisable) {
    if (!IsActivate)
        return nullptr;
    const InputType input = playerTouchInfo.currentInputType;
    if (playerTouchInfo.controllType == ControllType::Attack) {
        // `forceDisable` is only ever raised here, so a ban set before this call survives.
        if ((Check(RestrictionFlag::TapAttackForbid) && input == InputType::Tap) ||
            (Check(RestrictionFlag::FlickSkillForbid) && input == InputType::Flick) ||
            (Check(RestrictionFlag::LongTapSkillForbid) && input == InputType::LongTap))
            forceDisable = true;
        // Checked apart from the ban: with `TapAttackForbid` and `AttackTapEvent` both counted, a
        // tap is swallowed and still reported.
        if (Check(RestrictionFlag::AttackTapEvent) && input == InputType::Tap)
            OnAttackTap();
    } else {
        if (Check(RestrictionFlag::MoveForbid))
            forceDisable = true;
        // Off the attack control, a flick counts as a step only while the character's step module
        // allows an avoid.
        if (input == InputType::Flick && m_Character)
            if (const Ptr<Step>& step = m_Character->Optional().Step.Module(); step && step->CanAvoid())
                OnStep();
    }
    if (Check(RestrictionFlag::TapEvent) && input == InputType::Tap)
        OnTap();
    else if (Check(RestrictionFlag::FlickEvent) && input == InputType::Flick)
        OnFlick();
    return nullptr;
}

void RestrictionEnchantModule::OnDamage(const HitProcessInfo& hitProcessInfo) {
    const Ptr<DamageValue>& damage = hitProcessInfo.damageValue;
    // Hits that only shrink, or that deal 0, raise no event.
    if (CheckFlag(RestrictionFlag::HitDamageEvent) && damage && !damage->IsShrinkOnly() && damage->GetValue() != 0)
        HitDamageEvent();
}

void RestrictionEnchantModule::PreCalculate(const HitProcessInfo&, DamageValue& damage) {
    // Doubles once, however often the flag is counted: with a count of 3, 150 becomes 300.
    if (CheckFlag(RestrictionFlag::HitDamageUp))
        damage.SetValue(damage.GetValue() * 2);
}

} // namespace Velk
