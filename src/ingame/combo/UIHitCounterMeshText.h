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

    /// One counting text: where it stands, where it goes, its pace and the routine that counts it up.
    struct Count {
        explicit Count(float duration) : animator(duration) {}
        int current = 0;
        int end = 0;
        RoutineHandle animation;
        CountAnimator animator;
    };
    VELK_MEMBER_ENUM(Counted, Hits = 0, Damage = 1);

    void OnIncreaseCombo();
    void LeaveTarget();
    Count& CountOf(Counted counted) { return counted == Counted::Hits ? m_Hits : m_Damage; }
    const Handle<Text>& TextOf(Counted counted) const { return counted == Counted::Hits ? m_HitValue : m_DaamgeValue; }
    /// A count still running jumps to its end.
    void StopCounting(Counted counted);
    Routine CountUp(Counted counted);
    void ResetCounts();
    void ClearTexts();

    Handle<Text> m_HitValue;
    Handle<Text> m_HitString;
    Handle<Text> m_DaamgeValue;
    Handle<Text> m_DamageString;
    Handle<SimpleAnimationController> m_AnimationPlayer;
    bool m_IsShowUI = false;
    Count m_Hits{0.5f};
    Count m_Damage{0.1f};
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<Character> m_CurrentTarget;
};

} // namespace Velk
