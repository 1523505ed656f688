/*
 * Shows a boss's break state: it reads the target's break and weak-point modules and passes the
 * values on to meters, markers, animations and an effect. The constructor sets the starting look
 * and subscribes to the modules' events, and Dispose takes those subscriptions back. One-off
 * changes, such as the start of a break or of a weak bonus, arrive as events, while OnLateUpdate
 * polls the break module and redraws the meters for either the breaking or the filling phase.
 * Modules and widgets may be missing, so each is tested before use.
 */
#include "ingame/statuswindows/BossBreakGauge.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/widgets/gauges/UIGauge.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/WeakPointModule.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(WeakMarkerCount) {
    VELK_FIELDS(ActiveImage, InActiveImage, Root);
}
VELK_REGISTER(BreakGaugeUIComponent) {
    VELK_FIELDS(Meter, WhiteMeter, WeakBreakMeter, WindowRoot, Root, BreakTextImage, MeterCanvasGroup,
                BreakShakeAnimationCtl, BreakingAnimationCtl, BreakingEffect, IncreaseBreakDamageAnimationCtl, WeakRoot,
                DecreaseBreakMaxAnimationTextRoot, WeakBonusAnimationCtl, DecreaseBreakMaxAnimationCtl, WeakCounts);
}

namespace {

// Does nothing when the object already has the wanted state, so callers can ask for it repeatedly.
void SetObjectActive(const Handle<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

void SetImageActive(const Handle<Image>& image, bool active) {
    if (image)
        SetObjectActive(image->GetSceneObject(), active);
}

/// Sets an entry at once to its start or its end.
void SetAtEdge(const Handle<SimpleAnimationController>& animation, const char* entry, bool atStart) {
    if (animation)
        animation->ImmediateEnd(entry, atStart);
}

// True implies that the controller exists, so callers may dereference it after a true answer
// without another test.
bool IsPlaying(const Handle<SimpleAnimationController>& animation, const char* entry) {
    return animation && animation->IsPlaying(entry);
}

} // namespace

void WeakMarkerCount::SetActive(bool active) const {
    SetObjectActive(Root, active);
}

void WeakMarkerCount::SetStatus(bool status) const {
    SetImageActive(ActiveImage, status);
    SetImageActive(InActiveImage, status);
}

BreakGaugeUIController::BreakGaugeUIController(BreakGaugeUIComponent ui, const Handle<Character>& target,
                                               float cutInLength, Action<> onFillChange)
    : m_UI(std::move(ui)), m_Target(target), m_BreakCutInEffectTime(cutInLength),
      m_OnFillChange(std::move(onFillChange)) {
    // Zero is the value for a target without a break module; with one, the module's weak-point
    // rate replaces it just below.
    SetAtOnce(m_UI.WeakBreakMeter, 0);
    if (m_Target) {
        m_BreakModule = m_Target->Optional().Break.Module();
        m_WeakModule = m_Target->Optional().WeakPoint.Module();
    }
    if (m_BreakModule)
        SetAtOnce(m_UI.WeakBreakMeter, m_BreakModule->GetWeakPointRate());
    SetObjectActive(m_UI.WeakRoot, static_cast<bool>(m_WeakModule));
    if (m_WeakModule) {
        m_WeakModule->onBreakWeakMarker.Add(this, &BreakGaugeUIController::RefreshMarkers);
        m_WeakModule->onWeakBonusStart.Add(this, &BreakGaugeUIController::OnStartWeakBonus);
        m_WeakModule->onReset.Add(this, &BreakGaugeUIController::OnResetWeakBonus);
    }
    if (m_BreakModule)
        m_BreakModule->onBreakStart.Add(this, &BreakGaugeUIController::OnBreak);
    RefreshMarkers();
    // Puts the three animations at rest without playing them: the bonus at its start, the other
    // two at their end.
    SetAtEdge(m_UI.WeakBonusAnimationCtl, WEAK_BONUS, true);
    SetAtEdge(m_UI.DecreaseBreakMaxAnimationCtl, DECREASE_BREAK_MAX, false);
    SetAtEdge(m_UI.IncreaseBreakDamageAnimationCtl, SHOW_DEFEAT, false);
    // Without a break module the whole gauge is hidden, and OnLateUpdate returns early as well.
    SetObjectActive(m_UI.Root, static_cast<bool>(m_BreakModule));
}

// Mirrors the constructor's subscriptions, each removed under the same test that guarded adding
// it.
void BreakGaugeUIController::Dispose() {
    if (m_WeakModule) {
        m_WeakModule->onBreakWeakMarker.RemoveAll(this);
        m_WeakModule->onWeakBonusStart.RemoveAll(this);
        m_WeakModule->onReset.RemoveAll(this);
    }
    if (m_BreakModule)
        m_BreakModule->onBreakStart.RemoveAll(this);
    if (m_UI.BreakingEffect)
        m_UI.BreakingEffect->Release();
    if (m_UI.WeakBonusAnimationCtl)
        m_UI.WeakBonusAnimationCtl->ImmediateEnd();
}

float BreakGaugeUIController::TakenRate() const {
    // The break module's rate is its fill, the share of the break points already taken.
    return m_BreakModule ? m_BreakModule->GetBreakPointLeftRate() : 0;
}

// The complement of TakenRate: 0.3 taken gives 0.7. Without a break module both are 0, so the two
// do not add up to 1 then.
float BreakGaugeUIController::GetRate() const {
    return m_BreakModule ? 1 - TakenRate() : 0;
}

// The zero is the duration, so the gauge jumps instead of easing as it does in OnDecrease.
void BreakGaugeUIController::SetAtOnce(const Handle<UIGauge>& gauge, float rate) const {
    if (gauge)
        gauge->SetValue(rate, 0);
}

void BreakGaugeUIController::RefreshMarkers() {
    if (!m_WeakModule)
        return;
    const int max = m_WeakModule->MaxWeakPoint();
    const int left = m_WeakModule->CurrentWeakPoint();
    for (size_t i = 0; i < m_UI.WeakCounts.size(); ++i) {
        const WeakMarkerCount& marker = m_UI.WeakCounts[i];
        const int index = static_cast<int>(i);
        marker.SetActive(true);
        // Points are used up from the front. With a maximum of 5 and 3 left, the limit is 2:
        // markers 0 and 1 get false, markers 2 to 4 get true, and any marker from 5 on is hidden.
        if (index < max)
            marker.SetStatus(index >= max - left);
        else
            marker.SetActive(false);
    }
}

void BreakGaugeUIController::OnLateUpdate() {
    // Nothing is polled while the gauge is hidden. The target is tested every frame because
    // UpdateBreaking dereferences it.
    if (!m_UI.Root || !m_UI.Root->IsActiveInHierarchy() || !m_Target || !m_BreakModule)
        return;
    if (m_BreakModule->IsBreaking())
        UpdateBreaking();
    else
        UpdateFilling();
}

void BreakGaugeUIController::UpdateBreaking() {
    if (m_UI.MeterCanvasGroup)
        m_UI.MeterCanvasGroup->SetAlpha(BREAK_MEETER_ALPHA);
    const Ptr<EnemyParameter> enemy = EnemyParameter::Of(*m_Target);
    const float breakTime = enemy ? enemy->BreakTime() : 0;
    // The cut-in's length as a share of the break time. It is 0 without a break time, which avoids
    // a division by zero and leaves the meter at 1 minus the time left.
    const float k = breakTime > 0 ? m_BreakCutInEffectTime / breakTime : 0;
    const float left = m_BreakModule->GetBreakTimeLeftRate();
    // The meter refills as the break runs out. With a cut-in of 2 and a break time of 10, k is
    // 0.2: at left 1 the sum is 1.2 and the result is held at 0, at left 0.5 it is 1 - (0.5 + 0.2
    // * 0.7) = 0.36, and at left 0 it is 0.96.
    SetAtOnce(m_UI.Meter, std::max(0.0f, 1 - (left + k * std::min(k + left, 1.0f))));
    SetAtOnce(m_UI.WhiteMeter, 0);
    if (!m_BreakModule->IsBreakDamageIncreased() && IsPlaying(m_UI.IncreaseBreakDamageAnimationCtl, SHOW_DEFEAT)) {
        SetAtEdge(m_UI.IncreaseBreakDamageAnimationCtl, SHOW_DEFEAT, false);
        SetObjectActive(m_UI.IncreaseBreakDamageAnimationCtl->GetSceneObject(), false);
    }
}

void BreakGaugeUIController::UpdateFilling() {
    const float rate = TakenRate();
    // Must come before the meter is set below, because the meter still shows the previous value
    // here. A meter at 0.6 with a new rate of 0.4 counts as a decrease; once set, the two would be
    // equal.
    if (m_UI.Meter && m_UI.Meter->IsFillAmountGreaterThan(rate))
        OnDecrease();
    // No event for the end of a break is subscribed to, so the leftovers of one are cleared here,
    // on the first filling update after it.
    if (IsPlaying(m_UI.BreakingAnimationCtl, BREAKING))
        SetAtEdge(m_UI.BreakingAnimationCtl, BREAKING, true);
    if (m_UI.BreakingEffect && m_UI.BreakingEffect->IsEmitting())
        m_UI.BreakingEffect->Stop(true);
    SetAtOnce(m_UI.Meter, rate);
    if (m_UI.MeterCanvasGroup)
        m_UI.MeterCanvasGroup->SetAlpha(1);
    if (m_UI.BreakTextImage)
        m_UI.BreakTextImage->SetEnabled(false);
    // The white meter may trail above the rate but not below it. When the rate climbs from 0.2 to
    // 0.5, a white meter at 0.2 jumps to 0.5 too.
    if (m_UI.WhiteMeter && m_UI.WhiteMeter->IsFillAmountLessThan(rate))
        SetAtOnce(m_UI.WhiteMeter, rate);
    const bool increased = m_BreakModule->IsBreakDamageIncreased();
    const bool playing = IsPlaying(m_UI.IncreaseBreakDamageAnimationCtl, SHOW_DEFEAT);
    // Started only when it is not already playing; otherwise this update would restart it every
    // frame.
    if (increased && !playing && m_UI.IncreaseBreakDamageAnimationCtl)
        m_UI.IncreaseBreakDamageAnimationCtl->Play(SHOW_DEFEAT);
    else if (!increased && playing)
        SetAtEdge(m_UI.IncreaseBreakDamageAnimationCtl, SHOW_DEFEAT, false);
}

void BreakGaugeUIController::OnDecrease() {
    if (m_UI.BreakShakeAnimationCtl)
        m_UI.BreakShakeAnimationCtl->Play(SHAKE);
    // The white meter keeps its old value for the reserve time and then eases down to the new
    // rate, so the amount just lost stays visible behind the main meter.
    if (m_UI.WhiteMeter)
        m_UI.WhiteMeter->SetValue(TakenRate(), WHITE_DURATION, WHITE_RESERVE_TIME);
    m_OnFillChange();
}

void BreakGaugeUIController::OnBreak() {
    if (m_UI.BreakingAnimationCtl)
        m_UI.BreakingAnimationCtl->Play(BREAKING);
    if (m_UI.BreakingEffect)
        m_UI.BreakingEffect->Play(false);
    if (m_UI.BreakTextImage)
        m_UI.BreakTextImage->SetEnabled(true);
    // Stays at zero until a weak bonus starts or the weak points are reset, when the module's rate
    // is read again.
    SetAtOnce(m_UI.WeakBreakMeter, 0);
}

void BreakGaugeUIController::OnStartWeakBonus() {
    const Handle<SimpleAnimationController>& bonus = m_UI.WeakBonusAnimationCtl;
    if (bonus && m_UI.WindowRoot) {
        // Kept for the callback below, which has to put the animation back under the window it
        // came from.
        const Handle<Transform> home = m_UI.WindowRoot;
        const Handle<Transform> bonusTransform = bonus->GetTransform();
        // For the time of the bonus the animation moves up to be the window's sibling. Scale,
        // position and anchors are then set afresh, so that it fills its new parent. Without a
        // parent it plays where it is.
        if (const Handle<Transform> parent = home->Parent()) {
            bonusTransform->SetParent(parent);
            bonusTransform->SetLocalScale(Vector3::One());
            bonusTransform->SetLocalPosition(Vector3::Zero());
            if (const Handle<RectTransform> rect = bonusTransform.As<RectTransform>())
                rect->SetAnchors(AnchorPreset::Fill);
        }
        bonus->Play(WEAK_BONUS, 0, 1,
                    {this, [this, home, bonusTransform] {
                         bonusTransform->SetParent(home);
                         const Handle<SceneObject>& text = m_UI.DecreaseBreakMaxAnimationTextRoot;
                         const Handle<SimpleAnimationController>& blink = m_UI.DecreaseBreakMaxAnimationCtl;
                         // A second bonus can finish while the text of the first is still
                         // blinking. That run is ended first, so the new one starts from a settled
                         // state.
                         if (text && text->IsActiveSelf() && IsPlaying(blink, DECREASE_BREAK_MAX))
                             SetAtEdge(blink, DECREASE_BREAK_MAX, false);
                         // The text has to be active before its animation plays; the inner
                         // callback hides it again when the blink is over.
                         SetObjectActive(text, true);
                         if (blink)
                             blink->Play(
                                 DECREASE_BREAK_MAX, 0, 1,
                                 {this, [this] { SetObjectActive(m_UI.DecreaseBreakMaxAnimationTextRoot, false); }});
                     }});
    }
    // Outside the test above, so the meter follows the module even when the bonus animation or the
    // window is missing.
    if (m_BreakModule)
        SetAtOnce(m_UI.WeakBreakMeter, m_BreakModule->GetWeakPointRate());
}

// A reset changes the number of points left, so the markers and the weak meter are both read
// afresh from the modules.
void BreakGaugeUIController::OnResetWeakBonus() {
    RefreshMarkers();
    if (m_BreakModule)
        SetAtOnce(m_UI.WeakBreakMeter, m_BreakModule->GetWeakPointRate());
}

} // namespace Velk
