#pragma once

#include "app/binding/BindingSources.h"
#include "app/binding/VelkViewModel.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

/// Turns a total experience and a pending amount into two gauges drawn over each other: the base gauge, what the
/// object has, and the dynamic gauge, what it would have with the pending amount. A gauge value is a level with a
/// fraction: 3.25 is level 3, a quarter of the way to level 4.
class UpgradeLevelGaugeViewModel final : public VelkViewModel {
public:
    struct LevelDataContainer {
        int32_t Level = 0;
        /// Experience into that level.
        int32_t CurrentLevelExp = 0;
        /// Experience of that level's segment.
        int32_t RequireExp = 0;

        /// Level + CurrentLevelExp / RequireExp; a segment of no experience counts as full.
        float GaugeValue() const;
    };

    /// Entry i of the table is the experience from level i + 1 to level i + 2; the highest level is one past its end.
    void Setup(const Ptr<IModelProvider<int32_t>>& totalExp, const Ptr<IModelProvider<int32_t>>& appendTotalExp,
               std::vector<int32_t> expTable);
    /// Shows a rise of the level limit, both gauges full.
    void Setup(int32_t currentLevel, int32_t limitLevel, int32_t newLevel, int32_t newLimitLevel);
    /// Commits the preview: the base gauge animates to it, and `onComplete` runs once it has arrived.
    void ApplyGaugeUpdate(const Action<>& onComplete);
    /// The level that a total reaches. With an empty table, level 1 of 1, full.
    LevelDataContainer GetLevelAndRequireExp(int32_t totalExp) const;

    int32_t CurrentLevel() const { return m_CurrentLevel.Get(); }
    int32_t CurrentMaxLevel() const { return m_CurrentMaxLevel.Get(); }
    int32_t NextLevel() const { return m_NextLevel.Get(); }
    int32_t NextMaxLevel() const { return m_NextMaxLevel.Get(); }
    bool IsLevelUp() const { return m_IsLevelUp.Get(); }
    bool IsLevelLimitUp() const { return m_IsLevelLimitUp.Get(); }
    bool IsValueMax() const { return m_IsValueMax.Get(); }
    int32_t CurrentRequireExp() const { return m_CurrentRequireExp.Get(); }
    float DynamicGaugeValue() const { return m_DynamicGaugeValue.Get(); }
    float DynamicTargetGaugeValue() const { return m_DynamicTargetGaugeValue.Get(); }
    float DynamicGaugeMaxValue() const { return m_DynamicGaugeMaxValue.Get(); }
    bool IsFrontDynamicGauge() const { return m_IsFrontDynamicGauge.Get(); }
    float GaugeValue() const { return m_GaugeValue.Get(); }
    float TargetGaugeValue() const { return m_TargetGaugeValue.Get(); }
    float GaugeMaxValue() const { return m_GaugeMaxValue.Get(); }
    bool IsFrontGauge() const { return m_IsFrontGauge.Get(); }

    /// The view's base gauge has reached its target.
    VELK_EVENT(OnCompleteGaugeAnim) { OnCompleteGaugeAnimation(); }
    /// The dynamic gauge shows a new value: the base gauge stays in front until the dynamic one passes into a
    /// higher level.
    VELK_EVENT(UpdateDynamicGaugeValue, float value) { OnUpdateDynamicGaugeValue(value); }

private:
    /// Runs the actions that wait for the arrival, each once.
    void OnCompleteGaugeAnimation() { std::exchange(m_OnComplete, {})(); }
    void OnUpdateDynamicGaugeValue(float value);
    void Preview(int32_t appended);

    Property<int32_t> m_CurrentLevel{this, "CurrentLevel"};
    Property<int32_t> m_CurrentMaxLevel{this, "CurrentMaxLevel"};
    Property<int32_t> m_NextLevel{this, "NextLevel"};
    Property<int32_t> m_NextMaxLevel{this, "NextMaxLevel"};
    Property<bool> m_IsLevelUp{this, "IsLevelUp"};
    Property<bool> m_IsLevelLimitUp{this, "IsLevelLimitUp"};
    Property<bool> m_IsValueMax{this, "IsValueMax"};
    Property<int32_t> m_CurrentRequireExp{this, "CurrentRequireExp"};
    Property<float> m_DynamicGaugeValue{this, "DynamicGaugeValue"};
    Property<float> m_DynamicTargetGaugeValue{this, "DynamicTargetGaugeValue"};
    Property<float> m_DynamicGaugeMaxValue{this, "DynamicGaugeMaxValue"};
    Property<bool> m_IsFrontDynamicGauge{this, "IsFrontDynamicGauge", true};
    Property<float> m_GaugeValue{this, "GaugeValue"};
    Property<float> m_TargetGaugeValue{this, "TargetGaugeValue"};
    Property<float> m_GaugeMaxValue{this, "GaugeMaxValue"};
    Property<bool> m_IsFrontGauge{this, "IsFrontGauge", true};
    std::vector<int32_t> m_ExpTable;
    int32_t m_TotalExp = 0;
    Action<> m_OnComplete;
};

VELK_ENUM(UpgradeLevelGaugeAnimationStyle, SmoothDamp = 0, ClampLinear = 1);

/// Moves a slider's shown value toward a target, frame by frame, filling it with the value's fraction below the
/// maximum. Reports each shown value and the arrival to the data-binding commands on its object.
class UpgradeLevelGaugeAnimationController final : public Component,
                                                   public IHasAsyncEvent,
                                                   public IHasUpdateFloatValueEvent {
public:
    using AnimationStyle = UpgradeLevelGaugeAnimationStyle;

    /// How a ClampLinear move is timed: one level per default duration, but never shorter than the least duration nor
    /// longer than the most; a most of 0 arrives at the next frame.
    struct ClampLinearParameter {
        float m_MaxAnimationDuration = 1;
        float m_DefaultAnimationDuration = 0.5f;
        float m_MinAnimationDuration = 0.333f;
        float Speed = 0;
        int32_t Direction = 1;

        void Setup(float current, float target);
    };

    /// Shows the value at once, and stops there.
    void SetCurrentValue(float value);
    /// Moves to a new target.
    void Set(float value);
    void SetMaxValue(float value);

    float CurrentValue() const { return m_CurrentValue; }
    float TargetValue() const { return m_TargetValue; }
    bool IsRunning() const { return m_IsRunning; }

    void RegisterEvent(const Handle<IHasAsyncCommand>& command) override;
    void UnRegisterEvent(const Handle<IHasAsyncCommand>& command) override;
    void RegisterEvent(const Handle<IHasUpdateFloatValueCommand>& command) override;
    void UnRegisterEvent(const Handle<IHasUpdateFloatValueCommand>& command) override;

    Handle<Slider> m_Gauge;
    bool m_IsClampValue = true;
    AnimationStyle m_AnimationStyle = AnimationStyle::SmoothDamp;
    /// SmoothDamp's smoothing time, in seconds.
    float m_Erasticity = 0.2f;
    ClampLinearParameter m_ClampLinearParameter;
    Action<float> OnUpdateValue;
    Action<std::vector<Value>> m_OnCompleteGaugeUpdate;

private:
    VELK_REFLECT(UpgradeLevelGaugeAnimationController);
    void UpdateStep() override;
    void ChangeCurrentValue(float value);
    void ShowValue(float value);
    float NextValue();

    float m_CurrentValue = 0;
    float m_TargetValue = 0;
    float m_MaxValue = std::numeric_limits<float>::max();
    float m_Velocity = 0;
    bool m_IsRunning = false;
};

/// Passes a path's value to the controller on the same object: the shown value, the maximum or the target.
class UpgradeLevelGaugeCurrentValueBinder final : public DataBinding::Binder<float> {
    void OnAwake() override;
    void OnValueChanged(const float& value) override;
    Handle<UpgradeLevelGaugeAnimationController> m_Controller;
};

class UpgradeLevelGaugeMaxValueBinder final : public DataBinding::Binder<float> {
    void OnAwake() override;
    void OnValueChanged(const float& value) override;
    Handle<UpgradeLevelGaugeAnimationController> m_Controller;
};

class UpgradeLevelGaugeTargetValueBinder final : public DataBinding::Binder<float> {
    void OnAwake() override;
    void OnValueChanged(const float& value) override;
    Handle<UpgradeLevelGaugeAnimationController> m_Controller;
};

} // namespace Velk
