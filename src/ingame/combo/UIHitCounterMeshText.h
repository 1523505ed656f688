#pragma once

#include "engine/scene/Component.h"
#include "ingame/combo/CountAnimator.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Velk {

class Character;
class SimpleAnimationController;

/// The combo of a character as two counting texts, hits and damage, shown with "Show" at the first counted hit and
/// hidden with "Hide" at the combo's reset.
class UIHitCounterMeshText : public Component {
public:
    static constexpr const char* UI_ANIMATION_SHOW = "Show";
    static constexpr const char* UI_ANIMATION_HIDE = "Hide";
    static constexpr const char* ZERO = "0";

    /// Follows the character's combo when it has a combo handler; in any case starts hidden with every count 0.
    void Setup(const Handle<Character>& character);
    void Reset();
    const Handle<CanvasGroup>& GetCanvasGroup();
    bool IsShowUI() const { return m_IsShowUI; }

protected:
    void WhenDestroyed() override;

private:
    VELK_REFLECT(UIHitCounterMeshText);

    void OnIncreaseCombo();
    void LeaveTarget();
    void StopCounting(RoutineHandle& routine, int& current, int end, const Handle<Text>& text);
    Routine CountHits();
    Routine CountDamage();
    void ClearTexts();

    Handle<Text> m_HitValue;
    Handle<Text> m_HitString;
    Handle<Text> m_DaamgeValue;
    Handle<Text> m_DamageString;
    Handle<SimpleAnimationController> m_AnimationPlayer;
    int m_CurrentHitCount = 0;
    int m_EndHitCount = 0;
    int m_CurrentDamageCount = 0;
    int m_EndDamageCount = 0;
    bool m_IsShowUI = false;
    RoutineHandle m_HitAnimation;
    RoutineHandle m_DamageAnimation;
    CountAnimator m_HitCountAnimator{0.5f};
    CountAnimator m_DamageCountAnimator{0.1f};
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<Character> m_CurrentTarget;
};

} // namespace Velk
