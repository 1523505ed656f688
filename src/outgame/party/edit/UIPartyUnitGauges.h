#pragma once

#include "app/binding/BindingNames.h"
#include "app/widgets/colors/DynamicGraphicColor.h"
#include "engine/ui/canvas/UIComponent.h"
#include "framework/binding/binders/Binder.h"
#include "ingame/statuswindows/GaugeUpdaters.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velk {

class IntPointValue;

/// A party's combat power and the power recommended against it; -1 where there is none.
struct PartyCombatPowerInfo {
    int32_t combatPower = -1;
    int32_t recommendedCombatPower = -1;

    static PartyCombatPowerInfo CreateEmpty() { return {}; }
    bool operator==(const PartyCombatPowerInfo&) const = default;

    VELK_REFLECT(PartyCombatPowerInfo);
};

/// A unit's value as a filled bar, whose colour can be changed and put back, with effects shown on it.
class UIPartyUnitGauge : public UIComponent {
public:
    /// Fills current / max; nothing without a maximum.
    void UpdateValue(int32_t current, int32_t max);
    void UpdateValue(const IntPointValue& value);
    void ChangeGaugeColor(const Color& color);
    virtual void ResetGaugeColor();
    void SetEffectOnGauge(GaugeEffectType type);
    void RemoveAllEffect() { m_EffectController.RemoveAllEffect(); }

protected:
    void WhenCreated() override;
    void SetFill(float rate);

    Handle<Image> m_Gauge;
    Color m_DefaultColor;

private:
    VELK_REFLECT(UIPartyUnitGauge);

    GaugeEffectController m_EffectController;
};

/// A gauge with a trailing bar that glides to each new value, 60 % of the way each frame.
class UIPartyAnimationGauge final : public UIPartyUnitGauge {
public:
    /// Both bars at once.
    void ForceSetValue(float rate);
    /// The main bar at the start, the trailing one gliding from where it is to the end.
    void AnimationValue(float startRate, float endRate);
    /// With `reset`, both bars at the last target.
    void StopAnimation(bool reset);
    void ChangeAnimGaugeColor(const Color& color);
    void ResetGaugeColor() override;

    float TrailingRate() const;
    bool IsAnimating() const { return m_Animation.IsRunning(); }

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIPartyAnimationGauge);

    Routine Glide(float endRate);
    void SetTrailing(float rate);

    Handle<Image> m_AnimGauge;
    Color m_DefaultAnimColor;
    float m_TrueRate = 0;
    RoutineHandle m_Animation;
};

VELK_ENUM(CombatArrowStatus, Upwards = 0, Medium = 1, Downwards = 2);

/// The party's combat power, coloured by how it compares with the power that the quest recommends.
class UIPartyCombatPower final : public UIComponent {
public:
    /// A party within a tenth of the opposition is even; a negative value compares as even.
    static CombatArrowStatus CheckSufficientCombatPower(int32_t party, int32_t opposition);

    /// A negative power shows no text and keeps the colour.
    void Setup(int32_t combatPower, int32_t recommendedCombatPower);
    void Setup(const PartyCombatPowerInfo& info);
    /// Recolours only.
    void UpdateCombatStatus(int32_t combatPower, int32_t recommendedCombatPower);
    void SetColor(CombatArrowStatus status);
    void Show() { ShowText(); }
    void ShowText();
    void Hide();

private:
    VELK_REFLECT(UIPartyCombatPower);

    Handle<Text> m_CombatPowerText;
    Handle<DynamicGraphicColor> m_Color;
};

/// Shows the bound combat power on the combat power component of its own object; an empty value shows no text.
class PartyCombatPowerBinder final : public Binder<PartyCombatPowerInfo> {
    void OnAwake() override { m_CombatPower = GetComponent<UIPartyCombatPower>(); }
    void OnValueChanged(const PartyCombatPowerInfo& info) override;

    Handle<UIPartyCombatPower> m_CombatPower;
};

} // namespace Velk
