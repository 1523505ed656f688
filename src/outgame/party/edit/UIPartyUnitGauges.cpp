/*
 * Drives a party unit's bars and the coloured combat power figure of the party screens. Plain
 * gauges write a rate straight into their image, while the animated one adds a second bar that a
 * routine moves frame by frame towards the last target. That target is kept apart from what the
 * bars show, so that stopping the animation can still bring both to the end. Combat power arrives
 * through a binder or a direct Setup, becomes text, and is compared with the recommended power to
 * choose one of three colours.
 */
#include "outgame/party/edit/UIPartyUnitGauges.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/party/UserPartyUnitInfoSet.h"

namespace Velk {
namespace {

/// Where the trailing bar counts as arrived.
constexpr float GLIDE_EPSILON = 0.001f;
/// The share of the remaining distance that the trailing bar covers each frame.
constexpr float GLIDE_STEP = 0.6f;
/// Within this share of the opposition either way, a party is even with it.
constexpr float EVEN_SHARE = 0.1f;

} // namespace

VELK_REGISTER(UIPartyUnitGauge) {
    VELK_FIELDS(m_Gauge);
}

// The colour set in the layout is remembered here, so a ChangeGaugeColor that ran before this
// would become the colour that ResetGaugeColor returns to.
void UIPartyUnitGauge::WhenCreated() {
    if (m_Gauge)
        m_DefaultColor = m_Gauge->GetColor();
}

void UIPartyUnitGauge::SetFill(float rate) {
    if (m_Gauge)
        m_Gauge->SetFillAmount(rate);
}

// The cast comes before the division, so 3 of 4 fills 0.75 rather than 0. With a maximum of zero
// the bar keeps its earlier fill.
void UIPartyUnitGauge::UpdateValue(int32_t current, int32_t max) {
    if (max != 0)
        SetFill(static_cast<float>(current) / static_cast<float>(max));
}

void UIPartyUnitGauge::UpdateValue(const IntPointValue& value) {
    SetFill(value.GetRate());
}

void UIPartyUnitGauge::ChangeGaugeColor(const Color& color) {
    if (m_Gauge)
        m_Gauge->SetColor(color);
}

void UIPartyUnitGauge::ResetGaugeColor() {
    ChangeGaugeColor(m_DefaultColor);
}

void UIPartyUnitGauge::SetEffectOnGauge(GaugeEffectType type) {
    m_EffectController.SetEffectOnGauge(type, m_Gauge ? Handle<Transform>(m_Gauge->GetTransform()) : nullptr);
}

VELK_REGISTER(UIPartyAnimationGauge) {
    VELK_FIELDS(m_AnimGauge);
}

void UIPartyAnimationGauge::WhenCreated() {
    UIPartyUnitGauge::WhenCreated();
    if (m_AnimGauge)
        m_DefaultAnimColor = m_AnimGauge->GetColor();
}

float UIPartyAnimationGauge::TrailingRate() const {
    return m_AnimGauge ? m_AnimGauge->FillAmount() : 0.0f;
}

void UIPartyAnimationGauge::SetTrailing(float rate) {
    if (m_AnimGauge)
        m_AnimGauge->SetFillAmount(rate);
}

void UIPartyAnimationGauge::ForceSetValue(float rate) {
    m_TrueRate = rate;
    SetFill(rate);
    SetTrailing(rate);
}

// The old glide is stopped first, or two routines would write the trailing bar at once. The target
// is stored even though the main bar shows the start rate, because StopAnimation(true) moves both
// bars to it.
void UIPartyAnimationGauge::AnimationValue(float startRate, float endRate) {
    StopAnimation(false);
    SetFill(startRate);
    m_TrueRate = endRate;
    if (startRate == endRate) {
        SetTrailing(endRate);
        return;
    }
    m_Animation = StartRoutine(Glide(endRate));
}

Routine UIPartyAnimationGauge::Glide(float endRate) {
    float value = TrailingRate();
    while (std::abs(value - endRate) > GLIDE_EPSILON) {
        // The step goes towards the target from either side: from 1.0 to 0.5 the bar passes 0.7,
        // 0.58 and 0.532.
        value += (value - endRate) * -GLIDE_STEP;
        SetTrailing(value);
        co_await NextFrame();
    }
    // The bar ends within GLIDE_EPSILON of the target, not exactly on it.
    SetTrailing(value);
    m_Animation = {};
}

void UIPartyAnimationGauge::StopAnimation(bool reset) {
    std::exchange(m_Animation, {}).Stop();
    if (reset) {
        SetFill(m_TrueRate);
        SetTrailing(m_TrueRate);
    }
}

void UIPartyAnimationGauge::ChangeAnimGaugeColor(const Color& color) {
    if (m_AnimGauge)
        m_AnimGauge->SetColor(color);
}

void UIPartyAnimationGauge::ResetGaugeColor() {
    UIPartyUnitGauge::ResetGaugeColor();
    ChangeAnimGaugeColor(m_DefaultAnimColor);
}

VELK_REGISTER(PartyCombatPowerInfo) {
    VELK_FIELDS(combatPower, recommendedCombatPower);
}
VELK_REGISTER(PartyCombatPowerBinder) {}

void PartyCombatPowerBinder::OnValueChanged(const PartyCombatPowerInfo& info) {
    if (m_CombatPower)
        m_CombatPower->Setup(info.combatPower, info.recommendedCombatPower);
}

VELK_REGISTER(UIPartyCombatPower) {
    VELK_FIELDS(m_CombatPowerText, m_Color);
}

CombatArrowStatus UIPartyCombatPower::CheckSufficientCombatPower(int32_t party, int32_t opposition) {
    if (party < 0 || opposition < 0)
        return CombatArrowStatus::Medium;
    // Against 1000 the margin is 100: up to 900 is Downwards, 901 to 1099 Medium, and 1100 or more
    // Upwards. Both limits lose their fraction, so against 15 they are 13 and 16.
    const float margin = static_cast<float>(opposition) * EVEN_SHARE;
    if (party <= static_cast<int32_t>(static_cast<float>(opposition) - margin))
        return CombatArrowStatus::Downwards;
    if (party < static_cast<int32_t>(static_cast<float>(opposition) + margin))
        return CombatArrowStatus::Medium;
    return CombatArrowStatus::Upwards;
}

void UIPartyCombatPower::Setup(int32_t combatPower, int32_t recommendedCombatPower) {
    // The default of -1 in PartyCombatPowerInfo ends here, before any comparison.
    if (combatPower < 0) {
        if (m_CombatPowerText)
            m_CombatPowerText->SetText("");
        return;
    }
    if (m_CombatPowerText)
        m_CombatPowerText->SetText(std::to_string(combatPower));
    UpdateCombatStatus(combatPower, recommendedCombatPower);
}

void UIPartyCombatPower::Setup(const PartyCombatPowerInfo& info) {
    Setup(info.combatPower, info.recommendedCombatPower);
}

void UIPartyCombatPower::UpdateCombatStatus(int32_t combatPower, int32_t recommendedCombatPower) {
    SetColor(CheckSufficientCombatPower(combatPower, recommendedCombatPower));
}

void UIPartyCombatPower::SetColor(CombatArrowStatus status) {
    if (!m_Color)
        return;
    switch (status) {
    case CombatArrowStatus::Downwards:
        m_Color->Set(ColorDefine::TEXT_DOWN);
        break;
    case CombatArrowStatus::Upwards:
        m_Color->Set(ColorDefine::TEXT_UP);
        break;
    default:
        m_Color->Set(ColorDefine::TEXT_DEFAULT_BLACK);
        break;
    }
}

void UIPartyCombatPower::ShowText() {
    if (m_CombatPowerText)
        m_CombatPowerText->GetSceneObject()->SetActive(true);
}

// Only the object's visibility changes; the string stays and ShowText brings it back.
void UIPartyCombatPower::Hide() {
    if (m_CombatPowerText)
        m_CombatPowerText->GetSceneObject()->SetActive(false);
}

} // namespace Velk
