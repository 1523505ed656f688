#pragma once

#include "combat/attack/DamageValue.h"
#include "engine/core/containers/FixedVector.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;
class TextVertexController;
class UIEffectController;
class VelkRandom;

/// One pooled floating number: idle while its moving part is off, busy from its show to its animation's end.
class UIDamageNumber : public Component {
public:
    static constexpr int NATURAL_POSITIONS_MAX = 9;
    /// Offsets by pool index, so that numbers of one pool stand apart.
    static constexpr Vector2 NATURAL_POSITIONS[NATURAL_POSITIONS_MAX] = {
        {0, 0}, {20, 30}, {-20, 30}, {-20, 50}, {20, 50}, {0, 30}, {-20, 0}, {20, 50}, {0, 30}};
    static constexpr float RANDOM_SCALE = 1.0f;
    static constexpr float UI_HEIGHT_CORRECTION = 130.0f;

    /// The slots of its manager's grid that a number holds while it shows: one, or a critical hit's 3 x 3 block.
    struct HeldSlots {
        /// -1 for none.
        int area = -1;
        FixedVector<Vector2Int, 9> cells;
    };

    /// Enemy damage: the affinity's animation, or "critical" with the critical effect.
    void Play(int index, int number, bool isCritical, Vector2 point, AffinityType affinity);
    void PlayPlayerDamage(int index, int number, bool isCritical, Vector2 point);
    void PlayRecovery(int index, int amount, Vector2 point);
    void PlayCriticalEffect();
    void ResetDefault();
    static std::string GetAnimationName(AffinityType affinity);
    bool CanPlay() const;
    /// Called whenever an animation ends with the slots that the number held for it, if any.
    void SetReleaseAction(Action<HeldSlots> action) { m_OnRelease = std::move(action); }
    /// Until the animation ends.
    void Hold(const HeldSlots& slots) { m_Held = slots; }
    void OnDamageAnimationEnd();

    /// The jitter's random source; the manager's.
    void SetRandom(VelkRandom* random) { m_Random = random; }
    const Handle<RectTransform>& MovingPart() const { return m_Transform; }
    Handle<RectTransform> DamageTextTransform() const;
    void SetDamageTextText(const std::string& text);

protected:
    /// Every pooled number starts idle.
    void WhenCreated() override;
    void WhenDisabled() override;
    void Show(int index, int number, Vector2 point, const std::string& animation);

private:
    VELK_REFLECT(UIDamageNumber);

    Handle<Text> m_DamageText;
    Handle<Text> m_DamageText2;
    Handle<RectTransform> m_Transform;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<UIEffectController> m_EffectController;
    Handle<TextVertexController> m_TextController;
    Action<HeldSlots> m_OnRelease;
    HeldSlots m_Held;
    VelkRandom* m_Random = nullptr;
};

/// The number of a hit on a broken threat enemy; it behaves as the others. Only `Play` is asked of it.
class UIDamageBreakNumber final : public UIDamageNumber {
private:
    VELK_REFLECT(UIDamageBreakNumber);
};

} // namespace Velk
