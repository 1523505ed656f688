/*
 * Counts a combo's hits and damage up in two texts, each driven by a routine of its own. An
 * increase event finishes any count still running, stores the new ends and starts both routines;
 * the reset event stops them and plays the hiding animation. m_IsShowUI spans from the first hit
 * to the reset, so each animation is requested once per combo. Setup makes the subscriptions and
 * destruction removes them.
 */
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
    // Looked up on first use and kept; while none is found, each call searches again.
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
    // The counts change on every hit: their labels have room for the longest from the start.
    for (const Handle<Text>& text : {m_HitValue, m_DaamgeValue})
        if (text)
            text->ReserveCharacters(Text::LONGEST_INT);
    // Reset would play the hiding animation if the texts were showing; here they vanish at once
    // through the alpha.
    ResetCounts();
    m_IsShowUI = false;
    if (const Handle<CanvasGroup>& group = GetCanvasGroup())
        group->SetAlpha(0);
}

void UIHitCounterMeshText::StopCounting(Counted counted) {
    Count& count = CountOf(counted);
    if (!count.animation.IsRunning())
        return;
    count.animation.Stop();
    count.animation = nullptr;
    // The next count starts from here. If a count from 3 to 7 stands at 5 when hit 8 arrives, the
    // text jumps to 7 and then counts to 8.
    count.current = count.end;
    Write(TextOf(counted), count.end);
}

void UIHitCounterMeshText::OnIncreaseCombo() {
    const Ptr<ComboHandler> combo = ComboOf(m_CurrentTarget);
    if (!combo)
        return;
    // Both must stop before the ends change, or the texts would jump straight to the new totals.
    StopCounting(Counted::Hits);
    StopCounting(Counted::Damage);
    m_Hits.end = combo->ComboCount();
    m_Damage.end = combo->TotalDamage();
    if (!m_IsShowUI) {
        m_IsShowUI = true;
        if (m_AnimationPlayer)
            m_AnimationPlayer->Play(UI_ANIMATION_SHOW);
    }
    m_Hits.animation = StartRoutine(CountUp(Counted::Hits));
    m_Damage.animation = StartRoutine(CountUp(Counted::Damage));
}

Routine UIHitCounterMeshText::CountUp(Counted counted) {
    // Refers to a member, so it stays valid across the waits between frames.
    Count& count = CountOf(counted);
    // An end at or below the current value skips the loop and is written directly.
    while (count.current < count.end) {
        count.animator.SetCount(count.end, count.current);
        count.animator.Tick();
        count.current = count.animator.GetCurrentAnimCount();
        Write(TextOf(counted), count.current);
        co_await NextFrame();
    }
    count.current = count.end;
    Write(TextOf(counted), count.end);
    count.animation = nullptr;
}

void UIHitCounterMeshText::ResetCounts() {
    for (Count* count : {&m_Hits, &m_Damage}) {
        // Stopped before the values are cleared: a routine still running would find 0 as its end
        // and write it while the text is being hidden.
        count->animation.Stop();
        count->animation = nullptr;
        count->current = count->end = 0;
    }
}

void UIHitCounterMeshText::ClearTexts() {
    for (const Handle<Text>& text : {m_HitValue, m_DaamgeValue})
        if (text)
            text->SetText(ZERO);
}

void UIHitCounterMeshText::Reset() {
    ResetCounts();
    if (m_IsShowUI) {
        // The last numbers stay readable during the hiding animation, and the zeros are written by
        // its callback.
        if (m_AnimationPlayer)
            m_AnimationPlayer->Play(UI_ANIMATION_HIDE, 0, 1, {this, [this] { ClearTexts(); }});
        else
            ClearTexts();
    }
    m_IsShowUI = false;
}

} // namespace Velk
