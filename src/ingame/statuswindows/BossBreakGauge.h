#pragma once

namespace Engine {
class CanvasGroup;
class Image;
class SceneObject;
class Transform;
} // namespace Engine

namespace Velk {

class BreakModule;
class Character;
class SimpleAnimationController;
class UIEffectController;
class UIGauge;
class WeakPointModule;

/// One weak-point marker of a boss window: both images follow one flag.
struct WeakMarkerCount {
    Handle<Image> ActiveImage;
    Handle<Image> InActiveImage;
    Handle<SceneObject> Root;

    void SetActive(bool active) const;
    void SetStatus(bool status) const;
    bool operator==(const WeakMarkerCount&) const = default;
};

/// The parts of a boss window's break gauge, from its layout.
struct BreakGaugeUIComponent {
    static constexpr size_t DEFAULT_WEAK_COUNTS = 5;

    Handle<UIGauge> Meter;
    Handle<UIGauge> WhiteMeter;
    Handle<UIGauge> WeakBreakMeter;
    Handle<Transform> WindowRoot;
    Handle<SceneObject> Root;
    Handle<Image> BreakTextImage;
    Handle<CanvasGroup> MeterCanvasGroup;
    Handle<SimpleAnimationController> BreakShakeAnimationCtl;
    Handle<SimpleAnimationController> BreakingAnimationCtl;
    Handle<UIEffectController> BreakingEffect;
    Handle<SimpleAnimationController> IncreaseBreakDamageAnimationCtl;
    Handle<SceneObject> WeakRoot;
    Handle<SceneObject> DecreaseBreakMaxAnimationTextRoot;
    Handle<SimpleAnimationController> WeakBonusAnimationCtl;
    Handle<SimpleAnimationController> DecreaseBreakMaxAnimationCtl;
    std::vector<WeakMarkerCount> WeakCounts = std::vector<WeakMarkerCount>(DEFAULT_WEAK_COUNTS);

    bool operator==(const BreakGaugeUIComponent&) const = default;
};

/// Drives a boss window's break gauge from the boss's break and weak-point modules: the meter fills with the break
/// points taken and shakes when they grow back, with a white layer trailing it; during a break it shows the time, and
/// the markers count the weak points still to break.
class BreakGaugeUIController final : public Object {
public:
    static constexpr const char* SHAKE = "Shake";
    static constexpr const char* BREAKING = "Breaking";
    static constexpr const char* SHOW_DEFEAT = "show";
    static constexpr const char* WEAK_BONUS = "start";
    static constexpr const char* DECREASE_BREAK_MAX = "blink";
    static constexpr float BREAK_MEETER_ALPHA = 0.5f;
    static constexpr float WHITE_DURATION = 0.3f;
    static constexpr float WHITE_RESERVE_TIME = 0.4f;

    /// `cutInLength` is the window's break cut-in, during which the meter stays empty.
    BreakGaugeUIController(BreakGaugeUIComponent ui, const Handle<Character>& target, float cutInLength,
                           Action<> onFillChange);
    void OnLateUpdate();
    void Dispose();
    /// The break points still to take, as a rate; 0 without a break module.
    float GetRate() const;

private:
    float TakenRate() const;
    void RefreshMarkers();
    void OnDecrease();
    void OnBreak();
    void OnStartWeakBonus();
    void OnResetWeakBonus();
    void UpdateBreaking();
    void UpdateFilling();
    void SetAtOnce(const Handle<UIGauge>& gauge, float rate) const;

    BreakGaugeUIComponent m_UI;
    Ptr<BreakModule> m_BreakModule;
    Ptr<WeakPointModule> m_WeakModule;
    Handle<Character> m_Target;
    float m_BreakCutInEffectTime = 0;
    Action<> m_OnFillChange;
};

} // namespace Velk
