/*
 * Drives HP and SP gauges from a character's status. SetActive subscribes an updater to its status
 * event and refreshes it at once; from then on each event reads GetRate again and writes the
 * gauges. The HP updater moves a second gauge with a delay to show damage, and the SP updater also
 * dims its image when no slot skill is payable. Missing statuses count as a rate of 0, and missing
 * gauges are skipped.
 */
#include "ingame/statuswindows/GaugeUpdaters.h"

#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/widgets/gauges/UIGauge.h"
#include "app/widgets/gauges/UIGaugeEdges.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/ISkillModel.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(HPGaugeSet) {
    VELK_FIELDS(HpGauge, DamageGauge, HpText, Edge, GaugeEdge, HealEffect);
}
VELK_REGISTER(SpGaugeSet) {
    VELK_FIELDS(SpGauge, SpConsumeGauge, SpGaugeEffect, SpConsumeGaugeMask, SpGaugeEffectAnimation, SpText, Edge,
                GaugeEdge, ConsumeGaugeEdgeEffect, Duration);
}
VELK_REGISTER(ExGaugeSet) {
    VELK_FIELDS(ExtremeSkillGauge, FillGaugeEffect, ActivateSkillEffect, GaugeEdge, EdgeEffect, DecreaseEdgeEffect,
                ExGaugeEdge, OriginalSprite, DecreaseSprite);
}
VELK_REGISTER(CoolTimeGaugeSet) {
    VELK_FIELDS(CoolTimeGauge, CompleteEffect, PushEffect, GaugeConditionIcon, GaugeDefaultColor, GaugeWinceColor);
}

// The base

void GaugeUpdater::SetActive(bool active) {
    // Keeps a repeated call from adding the same handler twice.
    if (active == m_IsActive)
        return;
    m_IsActive = active;
    if (active) {
        RegisterEvents();
        // Events were not heard while inactive, so the gauge has to catch up here.
        Update();
    } else {
        UnregisterEvents();
    }
}

// Unregisters whatever the active state, and resets the flag so that a later SetActive(true)
// registers again.
void GaugeUpdater::Dispose() {
    UnregisterEvents();
    m_IsActive = false;
    m_PauseStacker.Clear();
}

void GaugeUpdater::Update() {
    if (m_Gauge)
        m_Gauge->SetValue(GetRate(), 0);
}

void GaugeUpdater::ChangeImageSprite(const Ptr<Sprite>& sprite) {
    if (sprite && m_Gauge && m_Gauge->GaugeImage())
        m_Gauge->GaugeImage()->SetSprite(sprite);
}

// HP

HpGaugeUpdater::HpGaugeUpdater(Ptr<CharacterStatus> status, const HPGaugeSet& set)
    : StatusGaugeUpdater(set.HpGauge, std::move(status)), m_DamageGauge(set.DamageGauge), m_HealEffect(set.HealEffect) {
    // The base constructor has already stored the status, so GetRate works here. The HP gauge
    // itself is first written by Update on activation.
    if (m_DamageGauge)
        m_DamageGauge->SetValue(GetRate(), 0);
}

float HpGaugeUpdater::GetRate() const {
    return m_TargetStatus ? m_TargetStatus->HpRate() : 0;
}

// The fade does not pause the stacker; it just makes this check true, so a heal effect due during
// it is skipped, not stored for later.
bool HpGaugeUpdater::IsPause() const {
    return StatusGaugeUpdater::IsPause() || (UIManager::IsValid() && UIManager::I()->Fade()->IsFadeOut());
}

void HpGaugeUpdater::RegisterEvents() {
    if (m_TargetStatus)
        m_TargetStatus->onUpdateHp.Add(this, &HpGaugeUpdater::OnUpdateHp);
}

void HpGaugeUpdater::UnregisterEvents() {
    if (m_TargetStatus)
        m_TargetStatus->onUpdateHp.Remove(this, &HpGaugeUpdater::OnUpdateHp);
}

void HpGaugeUpdater::PlayHealEffectOnRise(float rate) {
    if (m_Gauge && m_Gauge->IsFillAmountLessThan(rate) && m_HealEffect && !IsPause())
        m_HealEffect->Play();
}

void HpGaugeUpdater::OnUpdateHp() {
    const float rate = GetRate();
    // Has to come before the HP gauge is set, since it compares the new rate with the old fill:
    // from 0.4 to 0.6 plays the effect, from 0.6 to 0.4 does not.
    PlayHealEffectOnRise(rate);
    if (m_Gauge)
        m_Gauge->SetValue(rate, 0);
    if (m_DamageGauge)
        m_DamageGauge->SetValue(rate, DURATION, INPUT_RESERVE_TIME);
}

void HpGaugeUpdater::Update() {
    StatusGaugeUpdater::Update();
    // Duration 0 puts both gauges on the same rate, so activation shows no damage slide.
    if (m_DamageGauge)
        m_DamageGauge->SetValue(GetRate(), 0);
}

// SP

SpGaugeUpdater::SpGaugeUpdater(Ptr<CharacterStatus> status, const SpGaugeSet& set, const Handle<Character>& character)
    : StatusGaugeUpdater(set.SpGauge, std::move(status)), m_SpGauge(set.SpGauge), m_Skills(SkillsOf(character)) {}

// Returns a copy of the list. The updater takes it once, at construction, and does not see skills
// added to or removed from the parameter's list afterwards.
std::vector<Ptr<ISkillModel>> SpGaugeUpdater::SkillsOf(const Handle<Character>& character) {
    const Ptr<PlayerParameter> parameter =
        character && character->Parameter() ? character->Parameter().As<PlayerParameter>() : nullptr;
    return parameter ? parameter->Skills : std::vector<Ptr<ISkillModel>>{};
}

void SpGaugeUpdater::ApplyUsableLook(const UIGauge& gauge, const CharacterStatus& status,
                                     const std::vector<Ptr<ISkillModel>>& skills) {
    if (!gauge.GaugeImage())
        return;
    // Null entries and skills of other model types do not count. With an empty list nothing is
    // payable, so the image gets alpha 0.5.
    const bool payable = std::ranges::any_of(skills, [&](const Ptr<ISkillModel>& skill) {
        return skill && skill->GetSkillModelType() == SkillModelType::PlayerSkillSlot && status.CanUseSp(*skill);
    });
    gauge.GaugeImage()->SetAlpha(payable ? AVAILABLE_COLOR_ALPHA : UNAVAILABLE_COLOR_ALPHA);
}

float SpGaugeUpdater::GetRate() const {
    return m_TargetStatus ? m_TargetStatus->SpRate() : 0;
}

void SpGaugeUpdater::RegisterEvents() {
    // Update is the handler itself, so each SP change refreshes both the fill and the alpha.
    if (m_TargetStatus)
        m_TargetStatus->onUpdateSp.Add(this, &SpGaugeUpdater::Update);
}

void SpGaugeUpdater::UnregisterEvents() {
    if (m_TargetStatus)
        m_TargetStatus->onUpdateSp.Remove(this, &SpGaugeUpdater::Update);
}

void SpGaugeUpdater::Update() {
    StatusGaugeUpdater::Update();
    if (m_SpGauge && m_TargetStatus)
        ApplyUsableLook(*m_SpGauge, *m_TargetStatus, m_Skills);
}

// Effects on gauges

void GaugeEffectController::RemoveAllEffect() {
    for (EffectLease& effect : m_EffectList)
        if (effect)
            effect->Stop();
    m_EffectList.clear();
}

} // namespace Velk
