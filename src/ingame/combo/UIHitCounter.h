#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "ingame/combo/CountAnimator.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Velk {

class Character;
class HitCounterImageListLegacy;
class UIHitNumber;
class UIHitUnit;

/// The combo of a character in digit images (up to 999) with "hit" or "hits", and its total damage as text. The
/// digits count up and pop one after the other once the count settles; the counter fades along its curve while the
/// combo's reset time runs out, and is invisible until a hit is counted.
class UIHitCounter : public Component {
public:
    static constexpr std::array<int, 2> COMBO_LEVEL_UP_VALUES = {50, 50};
    static constexpr int MAX_COMBO_VALUE = 999;
    static constexpr int DIGITS = 3;
    /// The combo-effect digits are entries 4 and 5 of their list.
    static constexpr size_t COMBO_EFFECT_TENS = 4;
    static constexpr size_t COMBO_EFFECT_ONES = 5;
    static constexpr int COMBO_EFFECT_LEVEL = 3;

    /// Follows the character's combo; one without a combo handler is ignored.
    void SetTarget(const Handle<Character>& character);
    void Reset();
    void SetHitCount(int count);
    void SetDamageCount(int total);
    void SetComboEffectValue(float value);
    void SetAlpha(float alpha) { m_CurrentAplha = alpha; }
    void UpdateComboLevel();

    int CurrentCount() const { return m_CurrentCount; }
    int ComboLevel() const { return m_CurrentComboLevel; }
    const std::vector<Handle<UIHitNumber>>& ComboNumbers() const { return m_ComboNumbers; }
    const Handle<UIHitUnit>& Unit() const { return m_Unit; }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterFrameStep() override;

private:
    VELK_REFLECT(UIHitCounter);

    void OnIncreaseCombo();
    void UpdateAlpha();
    void UpdateLabels();
    void UpdateDigits(bool settled);
    void UpdateUnit();
    void LeaveTarget();
    static std::array<int, DIGITS> Split(int count);

    Handle<CanvasGroup> m_CanvasGroup;
    Handle<HitCounterImageListLegacy> m_ImageList;
    std::vector<Handle<UIHitNumber>> m_ComboNumbers;
    Handle<UIHitUnit> m_Unit;
    float m_DelayTime = 0.033f;
    Handle<SceneObject> m_ComboEffectNumberObject;
    std::vector<Handle<UIHitNumber>> m_ComboEffectNumbers;
    Handle<Text> m_DamageText;
    Curve m_AlphaCurve = Curve::Linear(0, 1, 1, 0);
    int m_CurrentCount = 0;
    int m_BeforeCount = 0;
    float m_BeforeComboEffectValue = 0;
    int m_DamageCount = 0;
    CountAnimator m_CountAnimator{0.5f};
    CountAnimator m_DamageAnimator{0.2f};
    int m_CurrentComboLevel = 1;
    int m_PrevComboLevel = 1;
    float m_CurrentAplha = 0;
    std::array<int, DIGITS> m_CurrentDigitArray{};
    std::array<int, DIGITS> m_BeforeDigitArray{};
    Handle<Character> m_CurrentTarget;
};

} // namespace Velk
