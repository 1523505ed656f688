#include "ingame/combo/UIHitCounterMeshText.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/ComboHandler.h"
#include "app/animation/SimpleAnimationController.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(UIHitCounterMeshText) {
    VELK_FIELDS(m_HitValue, m_HitString, m_DaamgeValue, m_DamageString, m_AnimationPlayer);
}

namespace {

Ptr<ComboHandler> ComboOf(const Handle<Character>& character) {
    return character ? character->Optional().Combo.Module() : nullptr;
}

void Write(const Handle<Text>& text, int value) {
    if (text)
        text->SetText(std::to_string(value));
}

} // namespace

const Handle<CanvasGroup>& UIHitCounterMeshText::GetCanvasGroup() {
    if (!m_CanvasGroup)
        m_CanvasGroup = GetSceneObject()->GetComponent<CanvasGroup>();
    return m_CanvasGroup;
}

void UIHitCounterMeshText::WhenDestroyed() {
    LeaveTarget();
}

void UIHitCounterMeshText::LeaveTarget() {
    if (const Ptr<ComboHandler> combo = ComboOf(m_CurrentTarget)) {
        combo->onIncreaseCombo.RemoveAll(this);
        combo->onResetCombo.RemoveAll(this);
    }
}

void UIHitCounterMeshText::Setup(const Handle<Character>& character) {
    if (const Ptr<ComboHandler> combo = ComboOf(character)) {
        LeaveTarget();
        combo->onIncreaseCombo.Add(this, &UIHitCounterMeshText::OnIncreaseCombo);
        combo->onResetCombo.Add(this, &UIHitCounterMeshText::Reset);
        m_CurrentTarget = character;
    }
    m_CurrentHitCount = m_EndHitCount = m_CurrentDamageCount = m_EndDamageCount = 0;
    m_IsShowUI = false;
    if (const Handle<CanvasGroup>& group = GetCanvasGroup())
        group->SetAlpha(0);
}

void UIHitCounterMeshText::StopCounting(RoutineHandle& routine, int& current, int end, const Handle<Text>& text) {
    if (!routine.IsRunning())
        return;
    routine.Stop();
    routine = nullptr;
    current = end;
    Write(text, end);
}

void UIHitCounterMeshText::OnIncreaseCombo() {
    const Ptr<ComboHandler> combo = ComboOf(m_CurrentTarget);
    if (!combo)
        return;
    StopCounting(m_HitAnimation, m_CurrentHitCount, m_EndHitCount, m_HitValue);
    StopCounting(m_DamageAnimation, m_CurrentDamageCount, m_EndDamageCount, m_DaamgeValue);
    m_EndHitCount = combo->ComboCount();
    m_EndDamageCount = combo->TotalDamage();
    if (!m_IsShowUI) {
        m_IsShowUI = true;
        if (m_AnimationPlayer)
            m_AnimationPlayer->Play(UI_ANIMATION_SHOW);
    }
    m_HitAnimation = StartRoutine(CountHits());
    m_DamageAnimation = StartRoutine(CountDamage());
}

Routine UIHitCounterMeshText::CountHits() {
    while (m_CurrentHitCount < m_EndHitCount) {
        m_HitCountAnimator.SetCount(m_EndHitCount, m_CurrentHitCount);
        m_HitCountAnimator.Tick();
        m_CurrentHitCount = m_HitCountAnimator.GetCurrentAnimCount();
        Write(m_HitValue, m_CurrentHitCount);
        co_await NextFrame();
    }
    m_CurrentHitCount = m_EndHitCount;
    Write(m_HitValue, m_EndHitCount);
    m_HitAnimation = nullptr;
}

Routine UIHitCounterMeshText::CountDamage() {
    while (m_CurrentDamageCount < m_EndDamageCount) {
        m_DamageCountAnimator.SetCount(m_EndDamageCount, m_CurrentDamageCount);
        m_DamageCountAnimator.Tick();
        m_CurrentDamageCount = m_DamageCountAnimator.GetCurrentAnimCount();
        Write(m_DaamgeValue, m_CurrentDamageCount);
        co_await NextFrame();
    }
    m_CurrentDamageCount = m_EndDamageCount;
    Write(m_DaamgeValue, m_EndDamageCount);
    m_DamageAnimation = nullptr;
}

void UIHitCounterMeshText::ClearTexts() {
    for (const Handle<Text>& text : {m_HitValue, m_DaamgeValue})
        if (text)
            text->SetText(ZERO);
}

void UIHitCounterMeshText::Reset() {
    m_CurrentHitCount = m_EndHitCount = m_CurrentDamageCount = m_EndDamageCount = 0;
    m_HitAnimation.Stop();
    m_DamageAnimation.Stop();
    m_HitAnimation = nullptr;
    m_DamageAnimation = nullptr;
    if (m_IsShowUI) {
        if (m_AnimationPlayer)
            m_AnimationPlayer->Play(UI_ANIMATION_HIDE, 0, 1, {this, [this] { ClearTexts(); }});
        else
            ClearTexts();
    }
    m_IsShowUI = false;
}

} // namespace Velk
