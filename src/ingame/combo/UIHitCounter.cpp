/*
 * Turns the hits and damage of a character's combo into animated digit images, a unit image and a
 * damage text. The handler's increase event sets targets on two count animators; the frame step
 * ticks them, splits the count reached into digits, queues their pops and writes the alpha last.
 * Current and previous values of count, digits and level are compared to decide which sprites
 * change. Events arrive only after SetTarget has found a combo handler.
 */
#include "ingame/combo/UIHitCounter.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/ComboHandler.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/combo/HitCounterImageLists.h"
#include "ingame/combo/UIHitNumber.h"

namespace Velk {

VELK_REGISTER(UIHitCounter) {
    VELK_FIELDS(m_ComboNumbers, m_Unit, m_DelayTime, m_ComboEffectNumberObject, m_ComboEffectNumbers, m_DamageText,
                m_AlphaCurve);
}

namespace {

constexpr float COMBO_EFFECT_SCALE = 100;

Ptr<ComboHandler> ComboOf(const Handle<Character>& character) {
    return character ? character->Optional().Combo.Module() : nullptr;
}

} // namespace

void UIHitCounter::WhenCreated() {
    if (!GetSceneObject()->IsActiveSelf())
        GetSceneObject()->SetActive(true);
    m_CanvasGroup = GetSceneObject()->GetComponent<CanvasGroup>();
    m_ImageList = GetSceneObject()->GetComponent<HitCounterImageListLegacy>();
    if (m_DamageText)
        m_DamageText->ReserveCharacters(Text::LONGEST_INT);
    // Leaves the alpha at 0, so the object can be active without showing anything before the first
    // hit.
    Reset();
}

void UIHitCounter::WhenDestroyed() {
    // The handler's events hold callbacks bound to this component, so they have to go before it
    // does.
    LeaveTarget();
}

void UIHitCounter::LeaveTarget() {
    if (const Ptr<ComboHandler> combo = ComboOf(m_CurrentTarget)) {
        combo->onIncreaseCombo.RemoveAll(this);
        combo->onResetCombo.RemoveAll(this);
    }
}

void UIHitCounter::SetTarget(const Handle<Character>& character) {
    const Ptr<ComboHandler> combo = ComboOf(character);
    if (!combo)
        return;
    // Works on m_CurrentTarget, so it must run before the new character is stored. It also keeps a
    // repeated call with the same character from subscribing twice.
    LeaveTarget();
    combo->onIncreaseCombo.Add(this, &UIHitCounter::OnIncreaseCombo);
    combo->onResetCombo.Add(this, &UIHitCounter::Reset);
    m_CurrentTarget = character;
}

void UIHitCounter::OnIncreaseCombo() {
    const Ptr<ComboHandler> combo = ComboOf(m_CurrentTarget);
    if (!combo)
        return;
    SetHitCount(combo->ComboCount());
    SetDamageCount(combo->TotalDamage());
    SetAlpha(1);
}

void UIHitCounter::SetHitCount(int count) {
    // Split keeps three digits, so 1000 would read as 000 without the clamp. The animator gets the
    // target and the count now shown.
    m_CountAnimator.SetCount(std::clamp(count, 0, MAX_COMBO_VALUE), m_CurrentCount);
}

void UIHitCounter::SetDamageCount(int total) {
    m_DamageAnimator.SetCount(total, m_DamageCount);
}

// m_PrevComboLevel is left alone: after a combo shown at level 3 it differs from the new level 1,
// so the next counting frame sets the sprites anew.
void UIHitCounter::Reset() {
    m_CurrentCount = 0;
    m_BeforeCount = 0;
    m_CurrentComboLevel = 1;
    m_CurrentAplha = 0;
    m_CountAnimator.Reset();
    m_DamageAnimator.Reset();
    m_DamageCount = 0;
}

void UIHitCounter::UpdateComboLevel() {
    if (m_CurrentComboLevel > static_cast<int>(COMBO_LEVEL_UP_VALUES.size()))
        return;
    // One call can add several levels. With both thresholds at 50, count 49 stays on level 1,
    // while count 50 passes both entries and gives level 3.
    for (auto index = static_cast<size_t>(m_CurrentComboLevel - 1);
         index < COMBO_LEVEL_UP_VALUES.size() && m_CurrentCount >= COMBO_LEVEL_UP_VALUES[index]; ++index)
        ++m_CurrentComboLevel;
}

void UIHitCounter::SetComboEffectValue(float value) {
    if (value == 0) {
        if (m_ComboEffectNumberObject && m_ComboEffectNumberObject->IsActiveSelf())
            m_ComboEffectNumberObject->SetActive(false);
        return;
    }
    if (value == m_BeforeComboEffectValue)
        return;
    // The fraction becomes a whole percentage: 0.25 gives 25, so tens shows 2 and ones shows 5.
    const int shown = static_cast<int>(value * COMBO_EFFECT_SCALE);
    // The ones index is the higher of the two, so this check covers both entries.
    if (m_ComboEffectNumbers.size() > COMBO_EFFECT_ONES && m_ImageList) {
        const Handle<UIHitNumber>& tens = m_ComboEffectNumbers[COMBO_EFFECT_TENS];
        const Handle<UIHitNumber>& ones = m_ComboEffectNumbers[COMBO_EFFECT_ONES];
        tens->SetNumberSprite(m_ImageList->GetNumberSprite(COMBO_EFFECT_LEVEL, shown / 10));
        ones->SetNumberSprite(m_ImageList->GetNumberSprite(COMBO_EFFECT_LEVEL, shown % 10));
        tens->SetDirty(0);
        ones->SetDirty(0);
    }
    if (m_ComboEffectNumberObject && !m_ComboEffectNumberObject->IsActiveSelf())
        m_ComboEffectNumberObject->SetActive(true);
    m_BeforeComboEffectValue = value;
}

std::array<int, UIHitCounter::DIGITS> UIHitCounter::Split(int count) {
    return {count / 100 % 10, count / 10 % 10, count % 10};
}

void UIHitCounter::UpdateAlpha() {
    const Ptr<ComboHandler> combo = ComboOf(m_CurrentTarget);
    if (!combo)
        return;
    // The curve runs over the elapsed share of the reset time. On the default line, a quarter of
    // the time left means Evaluate(0.75), an alpha of 0.25.
    m_CurrentAplha = combo->ComboCount() >= 1 ? m_AlphaCurve.Evaluate(1 - combo->NormalizedResetTimeLeft()) : 0;
}

void UIHitCounter::UpdateDigits(bool settled) {
    // UpdateUnit overwrites m_PrevComboLevel, so this method has to run before it.
    const bool levelChanged = m_CurrentComboLevel != m_PrevComboLevel;
    bool anyVisible = false;
    float delay = 0;
    for (size_t i = 0; i < m_ComboNumbers.size() && i < DIGITS; ++i) {
        const Handle<UIHitNumber>& number = m_ComboNumbers[i];
        const int digit = m_CurrentDigitArray[i];
        // Hides leading zeros but keeps inner ones: 7 shows one digit, 105 shows all three, and 0
        // shows none.
        anyVisible = anyVisible || digit != 0;
        number->SetVisible(anyVisible);
        if ((digit != m_BeforeDigitArray[i] || levelChanged) && m_ImageList)
            number->SetNumberSprite(m_ImageList->GetNumberSprite(m_CurrentComboLevel, digit));
        // Pops run from left to right among visible digits: with a delay of 0.033, 105 queues 0,
        // 0.033 and 0.066, while 42 starts at its 4 with 0.
        if (anyVisible && settled) {
            number->SetDirty(delay);
            delay += m_DelayTime;
        }
    }
}

void UIHitCounter::UpdateUnit() {
    if (!m_Unit || !m_ImageList)
        return;
    if (m_CurrentComboLevel == m_PrevComboLevel) {
        // The animated count can jump from 0 to 3 and never be 1, so the plural is chosen by a
        // previous count below 2.
        if (m_CurrentCount == 1)
            m_Unit->SetSprite(m_ImageList->GetUnitFirstSprite());
        else if (m_CurrentCount > 1 && m_BeforeCount < 2)
            m_Unit->SetSprite(m_ImageList->GetUnitSprite(m_CurrentComboLevel));
    } else {
        m_Unit->SetSprite(m_ImageList->GetUnitSprite(m_CurrentComboLevel));
        m_PrevComboLevel = m_CurrentComboLevel;
    }
}

void UIHitCounter::UpdateLabels() {
    if (m_CountAnimator.IsPlaying()) {
        m_CountAnimator.Tick();
        m_CurrentCount = m_CountAnimator.GetCurrentAnimCount();
        m_CurrentDigitArray = Split(m_CurrentCount);
        m_BeforeDigitArray = Split(m_BeforeCount);
        // Asked again after Tick, so the digits pop on the frame that ends the count and not on
        // its earlier steps.
        UpdateDigits(!m_CountAnimator.IsPlaying());
        UpdateUnit();
    }
    // Must follow the digit and unit updates, which still need the count of the frame before.
    m_BeforeCount = m_CurrentCount;
    if (m_DamageAnimator.IsPlaying()) {
        m_DamageAnimator.Tick();
        m_DamageCount = m_DamageAnimator.GetCurrentAnimCount();
        if (m_DamageText)
            m_DamageText->SetText(std::to_string(m_DamageCount));
    }
}

void UIHitCounter::AfterFrameStep() {
    UpdateAlpha();
    UpdateLabels();
    // Runs after UpdateLabels, so a pop queued with delay 0 plays in the same frame.
    for (const Handle<UIHitNumber>& number : m_ComboNumbers)
        number->OnUpdate();
    for (const Handle<UIHitNumber>& number : m_ComboEffectNumbers)
        number->OnUpdate();
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(m_CurrentAplha);
}

} // namespace Velk
