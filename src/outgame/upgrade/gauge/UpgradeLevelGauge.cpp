/*
 * Computes level gauges from experience and animates them on sliders. The view model turns totals
 * into values, targets and maxima; three binders pass such values to the animation controller on
 * their own object, which moves its slider a step per frame. The controller reports each value and
 * the arrival to registered commands, and the view model's events take such reports back in: a
 * dynamic value decides which gauge is in front, an arrival runs the actions left by
 * ApplyGaugeUpdate. A value has to be written before its target, because setting a value cancels
 * the move in progress.
 */
#include "outgame/upgrade/gauge/UpgradeLevelGauge.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "engine/core/Clock.h"
#include "engine/math/Math.h"

namespace Velk {

VELK_REGISTER(UpgradeLevelGaugeViewModel) {}
VELK_REGISTER(UpgradeLevelGaugeAnimationController::ClampLinearParameter) {
    VELK_FIELDS(m_MaxAnimationDuration, m_DefaultAnimationDuration, m_MinAnimationDuration);
}
VELK_REGISTER(UpgradeLevelGaugeAnimationController) {
    VELK_FIELDS(m_Gauge, m_IsClampValue, m_AnimationStyle, m_Erasticity, m_ClampLinearParameter);
    VELK_METHODS(SetCurrentValue, Set, SetMaxValue);
}
VELK_REGISTER(UpgradeLevelGaugeCurrentValueBinder) {}
VELK_REGISTER(UpgradeLevelGaugeMaxValueBinder) {}
VELK_REGISTER(UpgradeLevelGaugeTargetValueBinder) {}

namespace {

/// Closer than this, the gauge has arrived.
constexpr float ARRIVED = 0.01f;

} // namespace

// The view model

float UpgradeLevelGaugeViewModel::LevelDataContainer::GaugeValue() const {
    const float fraction = RequireExp > 0 ? static_cast<float>(CurrentLevelExp) / static_cast<float>(RequireExp) : 1.0f;
    return static_cast<float>(Level) + fraction;
}

UpgradeLevelGaugeViewModel::LevelDataContainer UpgradeLevelGaugeViewModel::GetLevelAndRequireExp(
    int32_t totalExp) const {
    if (m_ExpTable.empty()) {
        VELK_LOG_WARNING(VelkLog::UI(), "The level gauge has no experience table: level 1 of 1");
        return {.Level = 1};
    }
    // Held in 64 bits, so that subtracting an entry from a very low total cannot overflow.
    int64_t rest = totalExp;
    for (size_t index = 0; index < m_ExpTable.size(); ++index) {
        rest -= m_ExpTable[index];
        // With the table 100, 200 and a total of 150, rest goes to 50 and then to -150, which
        // gives level 2 with 50 of 200, a gauge value of 2.25. A total of exactly 100 leaves rest
        // at 0 and so counts as level 2 with nothing in it.
        if (rest < 0)
            return {.Level = static_cast<int32_t>(index) + 1,
                    .CurrentLevelExp = static_cast<int32_t>(rest + m_ExpTable[index]),
                    .RequireExp = m_ExpTable[index]};
    }
    // At the highest level the last segment is repeated as full, so the experience still needed
    // comes out as 0. GaugeValue is then one above the highest level, which Preview cuts back.
    return {.Level = static_cast<int32_t>(m_ExpTable.size()) + 1,
            .CurrentLevelExp = m_ExpTable.back(),
            .RequireExp = m_ExpTable.back()};
}

void UpgradeLevelGaugeViewModel::Setup(const Ptr<IModelProvider<int32_t>>& totalExp,
                                       const Ptr<IModelProvider<int32_t>>& appendTotalExp,
                                       std::vector<int32_t> expTable) {
    m_ExpTable = std::move(expTable);
    m_CurrentMaxLevel.Set(static_cast<int32_t>(m_ExpTable.size()) + 1);
    m_IsLevelLimitUp.Set(false);
    m_DynamicGaugeMaxValue.Set(static_cast<float>(m_CurrentMaxLevel.Get()));
    m_GaugeMaxValue.Set(m_DynamicGaugeMaxValue.Get());
    // A new total is only stored; the gauges are recomputed when the appended amount is delivered.
    ModelBind(totalExp, {this, [this](int32_t total) { m_TotalExp = total; }});
    ModelBind(appendTotalExp, {this, &UpgradeLevelGaugeViewModel::Preview});
}

// With the table 100, 200, a total of 50 and 100 appended, the base gauge stays at 1.5, the
// dynamic target becomes 2.25, the level shown is 2 and 150 experience is still needed.
void UpgradeLevelGaugeViewModel::Preview(int32_t appended) {
    const float maxLevel = static_cast<float>(m_CurrentMaxLevel.Get());
    const LevelDataContainer current = GetLevelAndRequireExp(m_TotalExp);
    const float shown = std::min(current.GaugeValue(), maxLevel);
    m_GaugeValue.Set(shown);
    m_TargetGaugeValue.Set(shown);
    // Added in 64 bits and clamped, so a huge appended amount stops at the int32_t limit and does
    // not wrap to a negative total.
    const int64_t reached = std::clamp<int64_t>(int64_t{m_TotalExp} + appended, INT32_MIN, INT32_MAX);
    const LevelDataContainer next = GetLevelAndRequireExp(static_cast<int32_t>(reached));
    m_DynamicGaugeValue.Set(current.GaugeValue());
    m_DynamicTargetGaugeValue.Set(std::min(next.GaugeValue(), maxLevel));
    m_CurrentLevel.Set(next.Level);
    m_CurrentRequireExp.Set(next.RequireExp - next.CurrentLevelExp);
    m_IsLevelUp.Set(next.Level != current.Level);
    m_IsValueMax.Set(next.Level == m_CurrentMaxLevel.Get());
}

void UpgradeLevelGaugeViewModel::OnUpdateDynamicGaugeValue(float value) {
    const float dynamicMax = m_DynamicGaugeMaxValue.Get();
    int32_t dynamicLevel = Math::FloorToInt(std::min(value, dynamicMax));
    // A value at the very top belongs to the last segment: with a maximum of 3, the value 3 counts
    // as level 2, filled up.
    if (dynamicMax == static_cast<float>(dynamicLevel))
        --dynamicLevel;
    const float baseMax = m_GaugeMaxValue.Get();
    int32_t baseLevel = Math::FloorToInt(std::min(m_GaugeValue.Get(), baseMax));
    // Compared with the dynamic level, as the base gauge's own top is: both gauges share one highest level.
    if (baseMax == static_cast<float>(dynamicLevel))
        --baseLevel;
    // With a base of 1.5 and a maximum of 3, a dynamic value of 1.9 keeps the base gauge in front,
    // and 2.1 sends it behind.
    m_IsFrontGauge.Set(baseLevel >= dynamicLevel);
}

void UpgradeLevelGaugeViewModel::ApplyGaugeUpdate(const Action<>& onComplete) {
    // Queued before the values change, so the action is already waiting whenever the arrival is
    // reported.
    m_OnComplete.Add(this, [this, onComplete] {
        m_IsFrontDynamicGauge.Set(true);
        m_IsFrontGauge.Set(true);
        onComplete();
    });
    // The base gauge takes over the dynamic gauge's maximum, start and target before those are
    // reset below; resetting first would lose the preview.
    m_GaugeMaxValue.Set(m_DynamicGaugeMaxValue.Get());
    m_GaugeValue.Set(m_DynamicGaugeValue.Get());
    // Written after the value, because SetCurrentValue stops the controller and makes that value
    // its target.
    m_TargetGaugeValue.Set(m_DynamicTargetGaugeValue.Get());
    m_DynamicGaugeMaxValue.Set(static_cast<float>(m_CurrentMaxLevel.Get()));
    m_DynamicGaugeValue.Set(0);
    m_DynamicTargetGaugeValue.Set(0);
    m_IsFrontDynamicGauge.Set(false);
    m_IsFrontGauge.Set(true);
}

// Needs no experience table or provider: value, target and maximum of both gauges are all
// limitLevel, so there is no distance to animate.
void UpgradeLevelGaugeViewModel::Setup(int32_t currentLevel, int32_t limitLevel, int32_t newLevel,
                                       int32_t newLimitLevel) {
    m_CurrentLevel.Set(currentLevel);
    m_CurrentMaxLevel.Set(limitLevel);
    const float full = static_cast<float>(limitLevel);
    m_DynamicGaugeMaxValue.Set(full);
    m_DynamicGaugeValue.Set(full);
    m_DynamicTargetGaugeValue.Set(full);
    m_GaugeMaxValue.Set(full);
    m_GaugeValue.Set(full);
    m_TargetGaugeValue.Set(full);
    m_NextLevel.Set(newLevel);
    m_NextMaxLevel.Set(newLimitLevel);
    m_IsLevelLimitUp.Set(true);
    m_IsLevelUp.Set(false);
    m_CurrentRequireExp.Set(0);
}

// The animation controller

void UpgradeLevelGaugeAnimationController::ClampLinearParameter::Setup(float current, float target) {
    Direction = target >= current ? 1 : -1;
    const float distance = std::abs(target - current);
    // An infinite speed makes NextValue land on the target in one step, since it clamps there.
    float magnitude = std::numeric_limits<float>::infinity();
    if (m_MaxAnimationDuration != 0) {
        magnitude = 1 / m_DefaultAnimationDuration;
        // With the defaults, a distance of 1 runs at 2 levels per second and takes 0.5 seconds. A
        // distance of 0.5 is under 0.666 and is slowed to take 0.333 seconds; a distance of 5 is
        // over 2 and is sped up to take 1 second.
        if (distance < m_MinAnimationDuration / m_DefaultAnimationDuration)
            magnitude = distance / m_MinAnimationDuration;
        else if (distance > m_MaxAnimationDuration / m_DefaultAnimationDuration)
            magnitude = distance / m_MaxAnimationDuration;
    }
    Speed = magnitude * static_cast<float>(Direction);
}

void UpgradeLevelGaugeAnimationController::ChangeCurrentValue(float value) {
    m_CurrentValue = value;
    OnUpdateValue(value);
}

void UpgradeLevelGaugeAnimationController::ShowValue(float value) {
    // Below the maximum only the fraction is drawn, so 3.25 fills a quarter. The maximum itself is
    // passed whole, as its fraction of 0 would empty the bar.
    if (m_Gauge)
        m_Gauge->SetValue(m_IsClampValue && value < m_MaxValue ? std::fmod(value, 1.0f) : value);
}

void UpgradeLevelGaugeAnimationController::SetCurrentValue(float value) {
    m_IsRunning = false;
    ChangeCurrentValue(value);
    m_TargetValue = value;
    ShowValue(value);
}

void UpgradeLevelGaugeAnimationController::SetMaxValue(float value) {
    m_MaxValue = value;
    // Drawn again because the same value may now be at the maximum, or no longer be.
    ShowValue(m_CurrentValue);
}

void UpgradeLevelGaugeAnimationController::Set(float value) {
    m_TargetValue = value;
    // Timed from the value now shown, so a new target in mid-move continues from there without a
    // jump.
    m_ClampLinearParameter.Setup(m_CurrentValue, value);
    // A target equal to the current value starts no move, and so no arrival is reported for it.
    m_IsRunning = !Math::Approximately(m_CurrentValue, m_TargetValue);
}

float UpgradeLevelGaugeAnimationController::NextValue() {
    const float deltaTime = Clock::DeltaTime();
    if (m_AnimationStyle == AnimationStyle::ClampLinear) {
        const float moved = m_CurrentValue + m_ClampLinearParameter.Speed * deltaTime;
        // The clamp depends on the direction, so a long frame cannot carry the value past the
        // target.
        return m_ClampLinearParameter.Direction < 0 ? std::max(moved, m_TargetValue) : std::min(moved, m_TargetValue);
    }
    return Math::SmoothDamp(m_CurrentValue, m_TargetValue, m_Velocity, m_Erasticity, deltaTime);
}

void UpgradeLevelGaugeAnimationController::UpdateStep() {
    if (!m_IsRunning)
        return;
    // Tested before moving, so a step that lands on the target is reported one frame later. The
    // tolerance is needed because SmoothDamp only creeps up on its target.
    if (std::abs(m_CurrentValue - m_TargetValue) < ARRIVED) {
        // Cleared before the commands run, so a move that a completion command starts through Set
        // keeps running.
        m_IsRunning = false;
        ChangeCurrentValue(m_TargetValue);
        ShowValue(m_TargetValue);
        ChangeCurrentValue(m_TargetValue);
        m_OnCompleteGaugeUpdate(std::vector<Value>());
        return;
    }
    ChangeCurrentValue(NextValue());
    ShowValue(m_CurrentValue);
}

// These commands hear only the end of an animated move; SetCurrentValue does not call them.
void UpgradeLevelGaugeAnimationController::RegisterEvent(const Handle<IHasAsyncCommand>& command) {
    m_OnCompleteGaugeUpdate.Add(command, &IHasAsyncCommand::OnEvent);
}

void UpgradeLevelGaugeAnimationController::UnRegisterEvent(const Handle<IHasAsyncCommand>& command) {
    m_OnCompleteGaugeUpdate.Remove(command, &IHasAsyncCommand::OnEvent);
}

// These commands hear every change of the current value, jumps by SetCurrentValue included.
void UpgradeLevelGaugeAnimationController::RegisterEvent(const Handle<IHasUpdateFloatValueCommand>& command) {
    OnUpdateValue.Add(command, &IHasUpdateFloatValueCommand::OnEvent);
}

void UpgradeLevelGaugeAnimationController::UnRegisterEvent(const Handle<IHasUpdateFloatValueCommand>& command) {
    OnUpdateValue.Remove(command, &IHasUpdateFloatValueCommand::OnEvent);
}

// The binders

void UpgradeLevelGaugeCurrentValueBinder::OnAwake() {
    // Looked up once; on an object without a controller, later values are dropped.
    m_Controller = GetComponent<UpgradeLevelGaugeAnimationController>();
}

void UpgradeLevelGaugeCurrentValueBinder::OnValueChanged(const float& value) {
    if (m_Controller)
        m_Controller->SetCurrentValue(value);
}

void UpgradeLevelGaugeMaxValueBinder::OnAwake() {
    m_Controller = GetComponent<UpgradeLevelGaugeAnimationController>();
}

void UpgradeLevelGaugeMaxValueBinder::OnValueChanged(const float& value) {
    if (m_Controller)
        m_Controller->SetMaxValue(value);
}

void UpgradeLevelGaugeTargetValueBinder::OnAwake() {
    m_Controller = GetComponent<UpgradeLevelGaugeAnimationController>();
}

void UpgradeLevelGaugeTargetValueBinder::OnValueChanged(const float& value) {
    if (m_Controller)
        m_Controller->Set(value);
}

} // namespace Velk
