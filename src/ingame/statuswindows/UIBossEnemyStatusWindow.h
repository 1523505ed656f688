#pragma once

#include "ingame/statuswindows/BossBreakGauge.h"
#include "ingame/statuswindows/UIStatusWindow.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Image;
class Text;
class Tween;
} // namespace Engine

namespace Velk {

class AdditionalEffectSpriteSet;
class Character;
class EnemyParameter;
class UIEnchantIconController;
class UIEnchantIconList;
class SimpleAnimationController;
class UIBossHPCountIcon;
class UIEffectController;
class UIGauge;
class UIIngameBossBreakCutin;

/// The window of one threat enemy. Its HP bar is divided at the HP values where the enemy changes behaviour and shows
/// only the present segment, with one icon per boundary still to go; passing a boundary empties the bar and refills it
/// for the next segment. A damage layer trails the bar. An unhighlighted window is hidden and flashes up for 1.5 s
/// when a gauge changes, fading out over 0.5 s.
class UIBossEnemyStatusWindow : public UIStatusWindow {
public:
    /// Fades an unhighlighted window out after a gauge change, by game time.
    class HighlightFadeController {
    public:
        static constexpr float VISIBLE_DURATION = 1.5f;
        static constexpr float INVISIBLE_DURATION = 0.5f;

        explicit HighlightFadeController(Action<float> alphaChange) : m_AlphaChange(std::move(alphaChange)) {}
        /// Full alpha now, the fade after the visible time.
        void Flash(float now);
        /// The fade starts now.
        void StartFade(float now);
        void Stop() { m_Highlighting = false; }
        void Update(float now);
        bool IsFading() const { return m_Highlighting; }

    private:
        Action<float> m_AlphaChange;
        float m_LifeTime = 0;
        bool m_Highlighting = false;
    };

    static constexpr const char* EFFECT_ANIMATION = "increase_eff";
    static constexpr const char* RECOVER_ANIM = "recover";
    static constexpr float DAMAGE_DURATION = 0.3f;
    static constexpr float DAMAGE_RESERVE_TIME = 0.6f;
    static constexpr float DRAIN_RESERVE_TIME = 2.0f;

    const Handle<Character>& Target() const { return m_Target; }
    /// Follows the new target's HP, fills the window for it and rebuilds the bar's segments.
    void SetTarget(const Handle<Character>& target);
    void SetEnabled(bool enabled);
    void SetHighlight(bool active);
    bool IsHighlighting() const { return m_IsHighlighting; }
    void SetPending(bool pending) { IsPending = pending; }
    void SetAlpha(float alpha);
    void SetActiveQuestTargetIcon(bool active);
    void UpdateStrongIcon(const Handle<Character>& player);
    /// The drain effect arrived: the heal layers at once, the bar and damage layer after 2 s.
    void OnUpdateHpValueFromDrain();
    const Handle<RectTransform>& HpHealGaugeEdge() const { return m_HpHealEdge; }
    std::vector<Handle<SceneObject>> GetPrefabRoots() const;
    void Pause() { ++m_PauseCount; }
    void Resume() {
        if (m_PauseCount > 0)
            --m_PauseCount;
    }
    bool IsPaused() const { return m_PauseCount > 0; }
    void Dispose();

    const Handle<UIGauge>& HpMeter() const { return m_HpMeter; }
    const Handle<UIGauge>& HpDamage() const { return m_HpDamage; }
    const Handle<UIGauge>& HpHeal() const { return m_HpHeal; }
    const std::vector<Handle<UIBossHPCountIcon>>& GaugeIcons() const { return m_GaugeIconArray; }
    int CurrentGaugeCount() const { return m_CurrentGaugeCount; }
    int DisplayGaugeIconCount() const { return m_DisplayGaugeIconCount; }
    float CurrentHpGaugeLengthRcp() const { return m_CurrentHpGaugeLengthRcp; }
    float Alpha() const;
    const BreakGaugeUIComponent& BreakGaugeUI() const { return m_BreakGaugeUI; }
    bool IsDrawn() const;

    /// A segment icon whose boundary was passed.
    Action<Handle<UIBossHPCountIcon>> OnDecreaseHpGaugeCount;
    bool IsPending = false;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterFrameStep() override;

private:
    VELK_REFLECT(UIBossEnemyStatusWindow);

    void OnIconUpdate();
    void ReleaseEnchantIcons();
    void RegisterTarget();
    void UnRegisterTarget();
    void SetupTargetInfo();
    void ResetHpMeterParameter();
    void OnBehaviorChangeHpMeter(int count);
    void UpdateGaugeIcons();
    void OnUpdateTargetHp();
    /// The rate of the present segment for the last HP taken, starting the next segment on a passed boundary.
    float SegmentRate();
    void OnUpdateHp(float rate);
    void OnAnyoneFillChange();
    void PlayDicreaseHpCountEffect(Handle<UIBossHPCountIcon> icon);
    void PositionUpdate();
    void UpdateElementIcon();
    void SetCanvasShown(bool shown);
    /// During its clip the break cut-in covers the window's parent; then it goes back into the window.
    void SetupBreakCutIn();
    void PutBreakCutInUnder(const Handle<Transform>& parent, bool fill);
    void KillRecover(bool complete);
    bool IsRecovering() const;
    int Boundary(int count) const;
    bool IsTargetShown() const;

    Handle<UIGauge> m_HpMeter;
    Handle<UIGauge> m_HpDamage;
    Handle<UIGauge> m_HpHeal;
    Handle<UIGauge> m_HpHealEffect;
    Handle<SimpleAnimationController> m_HealEffectAnimation;
    Handle<SceneObject> m_HpGaugeEdge;
    Handle<UIEffectController> m_HpGaugeDecreaseEffect;
    Handle<RectTransform> m_HpHealEdge;
    BreakGaugeUIComponent m_BreakGaugeUI;
    Handle<Text> m_CharaName;
    Handle<Image> m_ElementalIcon;
    Handle<UIBossHPCountIcon> m_HpCountIconPrefab;
    Handle<RectTransform> m_HpCountRoot;
    Ptr<AdditionalEffectSpriteSet> m_AdditionalEffectSpriteSet;
    Handle<UIEnchantIconList> m_EnchantIconList;
    Handle<CanvasGroup> m_GaugeCanvasGroup;
    Handle<CanvasGroup> m_WindowCanvasGroup;
    Handle<SceneObject> m_CharacterStatus;
    Handle<UIIngameBossBreakCutin> m_BreakCutIn;
    Handle<SceneObject> m_QuestTargetIcon;
    Handle<SceneObject> m_StrongIcon;
    float m_RecoverAnimationDelay = 0.5f;
    float m_RecoverAnimationDuration = 10.5f;
    Handle<SimpleAnimationController> m_HpGaugeAnimationController;

    Handle<Character> m_Target;
    float m_AnimHpValue = 0;
    int m_MaxGaugeCount = 0;
    int m_CurrentGaugeCount = 0;
    float m_CurrentHpGaugeLengthRcp = 0;
    std::vector<Handle<UIBossHPCountIcon>> m_GaugeIconArray;
    int m_DisplayGaugeIconCount = 0;
    Ptr<EnemyParameter> m_TargetParameter;
    Ptr<BreakGaugeUIController> m_BreakGaugeCtl;
    Ptr<UIEnchantIconController> m_EnchantIconController;
    Handle<RectTransform> m_Parent;
    Handle<Canvas> m_Canvas;
    std::unique_ptr<HighlightFadeController> m_HighlightController;
    int m_EffectStopSerial = 0;
    int m_EffectStopKey = 0;
    bool m_IsHighlighting = true;
    int m_PauseCount = 0;
    Ptr<Tween> m_Recover;
};

} // namespace Velk
