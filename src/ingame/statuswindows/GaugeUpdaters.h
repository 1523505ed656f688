#pragma once

#include "app/utility/coordination/PauseActionStacker.h"
#include "engine/math/Color.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class Sprite;
class Text;
} // namespace Engine

namespace Velk {

class Character;
class CharacterStatus;
class ISkillModel;
class SimpleAnimationController;
class UIEffectController;
class UIGauge;
class UIGaugeEdge;

/// The parts of an HP gauge, as a layout fills them.
struct HPGaugeSet {
    Handle<UIGauge> HpGauge;
    Handle<UIGauge> DamageGauge;
    Handle<Text> HpText;
    Handle<SceneObject> Edge;
    Handle<UIGaugeEdge> GaugeEdge;
    Handle<UIEffectController> HealEffect;

    bool IsUsingParamText() const { return static_cast<bool>(HpText); }
    bool operator==(const HPGaugeSet&) const = default;
};

struct SpGaugeSet {
    Handle<UIGauge> SpGauge;
    Handle<UIGauge> SpConsumeGauge;
    Handle<UIGauge> SpGaugeEffect;
    Handle<UIGauge> SpConsumeGaugeMask;
    Handle<SimpleAnimationController> SpGaugeEffectAnimation;
    Handle<Text> SpText;
    Handle<SceneObject> Edge;
    Handle<UIGaugeEdge> GaugeEdge;
    Handle<UIEffectController> ConsumeGaugeEdgeEffect;
    float Duration = 0;

    bool IsUsingSpGauge() const { return static_cast<bool>(SpGauge); }
    bool IsUsingParamText() const { return static_cast<bool>(SpText); }
    bool operator==(const SpGaugeSet&) const = default;
};

struct ExGaugeSet {
    Handle<UIGauge> ExtremeSkillGauge;
    Handle<UIEffectController> FillGaugeEffect;
    Handle<UIEffectController> ActivateSkillEffect;
    Handle<SceneObject> GaugeEdge;
    Handle<UIEffectController> EdgeEffect;
    Handle<UIEffectController> DecreaseEdgeEffect;
    Handle<UIGaugeEdge> ExGaugeEdge;
    Ptr<Sprite> OriginalSprite;
    Ptr<Sprite> DecreaseSprite;

    bool IsUsingExGauge() const { return static_cast<bool>(ExtremeSkillGauge); }
    bool operator==(const ExGaugeSet&) const = default;
};

struct CoolTimeGaugeSet {
    Handle<UIGauge> CoolTimeGauge;
    Handle<UIEffectController> CompleteEffect;
    Handle<UIEffectController> PushEffect;
    Handle<SceneObject> GaugeConditionIcon;
    Color GaugeDefaultColor = Color::White();
    Color GaugeWinceColor = Color::White();

    bool IsUsingCoolTimeGauge() const { return static_cast<bool>(CoolTimeGauge); }
    bool operator==(const CoolTimeGaugeSet&) const = default;
};

/// Keeps one gauge in step with a value of the game while active, and holds effects and sounds back while paused.
class GaugeUpdater : public Object {
public:
    explicit GaugeUpdater(Handle<UIGauge> gauge) : m_Gauge(std::move(gauge)) {}

    /// Registers and shows the current rate, or unregisters; nothing when the state is unchanged.
    void SetActive(bool active);
    bool IsActive() const { return m_IsActive; }
    virtual void Dispose();
    virtual void Pause() { m_PauseStacker.Pause(); }
    /// Each action stored meanwhile runs once.
    virtual void Resume() { m_PauseStacker.Resume(); }
    /// At once, or at the resume while paused.
    void Execute(const Action<>& action) { m_PauseStacker.Execute(action); }
    void ChangeImageSprite(const Ptr<Sprite>& sprite);
    const Handle<UIGauge>& Gauge() const { return m_Gauge; }

protected:
    virtual void RegisterEvents() = 0;
    virtual void UnregisterEvents() = 0;
    /// Sets the gauge to the rate at once.
    virtual void Update();
    virtual float GetRate() const = 0;
    virtual bool IsPause() const { return m_PauseStacker.IsPausing(); }

    Handle<UIGauge> m_Gauge;
    bool m_IsActive = false;
    PauseActionStacker m_PauseStacker;
};

class StatusGaugeUpdater : public GaugeUpdater {
public:
    StatusGaugeUpdater(Handle<UIGauge> gauge, Ptr<CharacterStatus> status)
        : GaugeUpdater(std::move(gauge)), m_TargetStatus(std::move(status)) {}

protected:
    Ptr<CharacterStatus> m_TargetStatus;
};

/// The HP gauge jumps; the damage gauge slides after it 1.5 s (real time) after the first loss of a burst.
class HpGaugeUpdater : public StatusGaugeUpdater {
public:
    static constexpr float DURATION = 0.3f;
    static constexpr float INPUT_RESERVE_TIME = 1.5f;

    HpGaugeUpdater(Ptr<CharacterStatus> status, const HPGaugeSet& set);

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void Update() override;
    float GetRate() const override;
    /// Also while the screen fade is out.
    bool IsPause() const override;
    void OnUpdateHp();
    void PlayHealEffectOnRise(float rate);

    Handle<UIGauge> m_DamageGauge;
    Handle<UIEffectController> m_HealEffect;
};

/// The SP gauge, drawn at half alpha while no slot skill can be paid.
class SpGaugeUpdater : public StatusGaugeUpdater {
public:
    static constexpr float UNAVAILABLE_COLOR_ALPHA = 0.5f;
    static constexpr float AVAILABLE_COLOR_ALPHA = 1.0f;

    SpGaugeUpdater(Ptr<CharacterStatus> status, const SpGaugeSet& set, const Handle<Character>& character);

    /// The skills of the character's player parameter.
    static std::vector<Ptr<ISkillModel>> SkillsOf(const Handle<Character>& character);
    /// Alpha 1 when one slot skill can be paid, else 0.5.
    static void ApplyUsableLook(const UIGauge& gauge, const CharacterStatus& status,
                                const std::vector<Ptr<ISkillModel>>& skills);

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void Update() override;
    float GetRate() const override;

    Handle<UIGauge> m_SpGauge;
    std::vector<Ptr<ISkillModel>> m_Skills;
};

VELK_ENUM(GaugeEffectType, FullRecover = 0);

/// A holder for effects placed on gauges. Placing one has no behaviour, so its list stays empty.
class GaugeEffectController {
public:
    using GaugeEffectType = Velk::GaugeEffectType;

    GaugeEffectController() { m_EffectList.reserve(2); }
    void SetEffectOnGauge(GaugeEffectType /*type*/, const Handle<Transform>& /*parent*/) {}
    /// Stops every listed effect, without clearing it, and empties the list.
    void RemoveAllEffect();

private:
    std::vector<EffectLease> m_EffectList;
};

} // namespace Velk
