/*
 * Keeps a boss window in step with its target: HP events and the per-frame step turn the target's
 * HP into a fill rate for the present segment and pass it to layered gauges. SetTarget detaches
 * from the old target, attaches to the new one and rebuilds segments, icons and break gauge. The
 * segment number and the reciprocal of the segment's length are shared state: event handlers, the
 * refill tween and the frame step work from them. Gauge changes feed back through
 * OnAnyoneFillChange, which flashes a window that is not highlighted. WhenCreated has to run
 * before highlighting or the frame step, since it makes the fade controller both use.
 */
#include "ingame/statuswindows/UIBossEnemyStatusWindow.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterTransform.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/forms/EnemyFormChange.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/utility/canvas/CanvasUtility.h"
#include "app/widgets/gauges/UIGauge.h"
#include "combat/enchant/UIEnchantIcons.h"
#include "combat/status/CharacterStatus.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "ingame/hud/UIIngameBossBreakCutin.h"
#include "ingame/statuswindows/UIBossHPCountIcon.h"
#include "ingame/statuswindows/UIEnemyStatusWindow.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(UIBossEnemyStatusWindow) {
    VELK_FIELDS(m_HpMeter, m_HpDamage, m_HpHeal, m_HpHealEffect, m_HealEffectAnimation, m_HpGaugeEdge,
                m_HpGaugeDecreaseEffect, m_HpHealEdge, m_BreakGaugeUI, m_CharaName, m_ElementalIcon,
                m_HpCountIconPrefab, m_HpCountRoot, m_GaugeCanvasGroup, m_WindowCanvasGroup, m_CharacterStatus,
                m_BreakCutIn, m_QuestTargetIcon, m_StrongIcon, m_RecoverAnimationDelay, m_RecoverAnimationDuration,
                m_HpGaugeAnimationController);
}

namespace {

// Accepts an empty handle and skips the call when the state already matches, so callers may use it
// each frame.
void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

float GameTime() {
    return static_cast<float>(Clock::Time());
}

} // namespace

// m_LifeTime holds the moment the fade begins, not the moment it ends. A flash at 10.0 s keeps
// full alpha until 11.5 s; another flash before then pushes that moment further back.
void UIBossEnemyStatusWindow::HighlightFadeController::Flash(float now) {
    m_AlphaChange(1);
    m_LifeTime = now + VISIBLE_DURATION;
    m_Highlighting = true;
}

void UIBossEnemyStatusWindow::HighlightFadeController::StartFade(float now) {
    m_LifeTime = now;
    m_Highlighting = true;
}

// Alpha falls linearly once m_LifeTime is reached. With a fade starting at 11.5 s, alpha is 0.5 at
// 11.75 s; the first update after 12.0 s writes 0 and ends the run, so a long frame that jumps
// past the end still leaves the window fully hidden.
void UIBossEnemyStatusWindow::HighlightFadeController::Update(float now) {
    if (!m_Highlighting || now < m_LifeTime)
        return;
    if (now > m_LifeTime + INVISIBLE_DURATION) {
        m_AlphaChange(0);
        m_Highlighting = false;
        return;
    }
    m_AlphaChange(1 - (now - m_LifeTime) / INVISIBLE_DURATION);
}

void UIBossEnemyStatusWindow::WhenCreated() {
    if (const Handle<Transform> parent = GetTransform()->Parent())
        m_Parent = parent.As<RectTransform>();
    m_Canvas = GetSceneObject()->GetComponent<Canvas>();
    // The window listens to its own event, so the icon effect runs through the same path as any
    // outside listener.
    OnDecreaseHpGaugeCount.Add(this, &UIBossEnemyStatusWindow::PlayDicreaseHpCountEffect);
    m_HighlightController =
        std::make_unique<HighlightFadeController>(Action<float>(this, [this](float alpha) { SetAlpha(alpha); }));
}

// Subscriptions, tweens and callbacks here hold this window, so each is detached before the object
// goes. The target comes first, while its handle is still there to unsubscribe from.
void UIBossEnemyStatusWindow::WhenDestroyed() {
    SetTarget(nullptr);
    ReleaseEnchantIcons();
    if (m_HpGaugeDecreaseEffect && m_HpGaugeDecreaseEffect->IsEmitting())
        m_HpGaugeDecreaseEffect->Stop(true);
    Dispose();
    if (m_HpMeter)
        m_HpMeter->OnFillChange.RemoveAll(this);
    if (m_HpDamage)
        m_HpDamage->OnFillChange.RemoveAll(this);
    // Ends the refill without completing it, as its final values are of no use to a window being
    // destroyed.
    KillRecover(false);
    // The cut-in may be sitting under the window's parent during its clip, where it would not go
    // away with the window, so it is destroyed explicitly.
    if (m_BreakCutIn)
        m_BreakCutIn->DestroyThis();
    if (m_BreakGaugeCtl)
        m_BreakGaugeCtl->Dispose();
    m_BreakGaugeCtl = nullptr;
}

void UIBossEnemyStatusWindow::Dispose() {
    if (m_HpGaugeDecreaseEffect)
        m_HpGaugeDecreaseEffect->Release();
    m_PauseCount = 0;
}

std::vector<Handle<SceneObject>> UIBossEnemyStatusWindow::GetPrefabRoots() const {
    if (!m_HpCountIconPrefab)
        return {};
    return {m_HpCountIconPrefab->GetSceneObject()};
}

bool UIBossEnemyStatusWindow::IsTargetShown() const {
    return m_Target && !m_Target->IsDead() && m_Target->GetSceneObject()->IsActiveInHierarchy();
}

// The old target is unregistered before m_Target is overwritten, because UnRegisterTarget finds
// the subscriptions through it. A null target only detaches: the gauges and icons keep their last
// look.
void UIBossEnemyStatusWindow::SetTarget(const Handle<Character>& target) {
    UnRegisterTarget();
    m_Target = target;
    if (!m_Target)
        return;
    RegisterTarget();
    SetupTargetInfo();
    PositionUpdate();
    ResetHpMeterParameter();
}

void UIBossEnemyStatusWindow::RegisterTarget() {
    if (m_Target->Status())
        m_Target->Status()->onUpdateHp.Add(this, &UIBossEnemyStatusWindow::OnUpdateTargetHp);
    if (const Ptr<EnemyFormChange> form = m_Target->GetModule<EnemyFormChange>())
        form->OnChangeForm.Add(this, &UIBossEnemyStatusWindow::UpdateElementIcon);
}

void UIBossEnemyStatusWindow::UnRegisterTarget() {
    if (!m_Target)
        return;
    if (m_Target->Status())
        m_Target->Status()->onUpdateHp.RemoveAll(this);
    if (const Ptr<EnemyFormChange> form = m_Target->GetModule<EnemyFormChange>())
        form->OnChangeForm.RemoveAll(this);
}

// Subscribed only after SetupTargetInfo has found the icon list present, which is why the list is
// used here without a check.
void UIBossEnemyStatusWindow::OnIconUpdate() {
    Layout::MarkOutdated(*m_EnchantIconList->GetSceneObject());
}

void UIBossEnemyStatusWindow::ReleaseEnchantIcons() {
    if (m_EnchantIconController)
        m_EnchantIconController->Dispose();
    m_EnchantIconController = nullptr;
    if (m_EnchantIconList)
        m_EnchantIconList->OnIconUpdate.RemoveAll(this);
}

void UIBossEnemyStatusWindow::SetupTargetInfo() {
    ReleaseEnchantIcons();
    if (m_EnchantIconList && m_AdditionalEffectSpriteSet) {
        m_EnchantIconController =
            Make<UIEnchantIconController>(m_Target, m_EnchantIconList, m_AdditionalEffectSpriteSet);
        m_EnchantIconList->OnIconUpdate.Add(this, &UIBossEnemyStatusWindow::OnIconUpdate);
    }
    for (const Handle<UIGauge>& gauge : {m_HpMeter, m_HpDamage})
        if (gauge) {
            // Removing before adding keeps one subscription per gauge however often the target
            // changes; otherwise one fill change would flash the window several times.
            gauge->OnFillChange.RemoveAll(this);
            gauge->OnFillChange.Add(this, &UIBossEnemyStatusWindow::OnAnyoneFillChange);
        }
    const float rate = m_Target->Status() ? m_Target->Status()->HpRate() : 0;
    for (const Handle<UIGauge>& gauge : {m_HpMeter, m_HpDamage, m_HpHeal})
        if (gauge)
            gauge->SetValue(rate, 0);
    if (CharacterManager::IsValid())
        if (const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter())
            UpdateStrongIcon(player);
}

// Gives the HP at which segment number count begins: the maximum HP for 0, then the
// behaviour-change values in order. With 1000 HP and changes at 600 and 300, Boundary(0) is 1000,
// Boundary(1) is 600 and Boundary(2) is 300. A segment therefore runs from Boundary(n) down to
// Boundary(n + 1).
int UIBossEnemyStatusWindow::Boundary(int count) const {
    if (count <= 0)
        return m_Target && m_Target->Status() ? m_Target->Status()->HpMax() : 0;
    return m_TargetParameter ? m_TargetParameter->GetBehaviorChangeHpValue(count) : 0;
}

// True through the delay as well as the refill, since both belong to one sequence. During the
// delay the length reciprocal is 0, so the bar stays empty.
bool UIBossEnemyStatusWindow::IsRecovering() const {
    return m_Recover && m_Recover->IsActive();
}

void UIBossEnemyStatusWindow::KillRecover(bool complete) {
    if (m_Recover)
        m_Recover->Kill(complete);
    m_Recover = nullptr;
}

void UIBossEnemyStatusWindow::SetupBreakCutIn() {
    if (!m_BreakCutIn)
        return;
    m_BreakCutIn->Setup(m_Target, {this, [this] { PutBreakCutInUnder(m_Parent, true); }},
                        {this, [this] { PutBreakCutInUnder(GetTransform(), false); }});
}

// Moves the cut-in between the two parents. Only the covering case resets scale and position and
// expands the rectangle, because the local pose kept by SetParent was meant for the window.
void UIBossEnemyStatusWindow::PutBreakCutInUnder(const Handle<Transform>& parent, bool fill) {
    if (!m_BreakCutIn || !parent)
        return;
    const Handle<RectTransform> rect = m_BreakCutIn->GetSceneObject()->GetComponent<RectTransform>();
    m_BreakCutIn->GetTransform()->SetParent(parent, KeepPose::Local);
    if (!fill || !rect)
        return;
    rect->SetLocalScale(Vector3::One());
    rect->SetLocalPosition(Vector3::Zero());
    CanvasLayoutUtil::RectTransformFullExpand(rect);
}

// Rebuilds all that depends on the target's boundaries. The parameter is fetched first, as the
// counts and Boundary read it, and the cut-in is set up before the break gauge, which takes its
// effect length from it.
void UIBossEnemyStatusWindow::ResetHpMeterParameter() {
    if (m_HpGaugeAnimationController)
        m_HpGaugeAnimationController->ImmediateEnd(RECOVER_ANIM, true);
    if (m_BreakGaugeCtl)
        m_BreakGaugeCtl->Dispose();
    m_BreakGaugeCtl = nullptr;
    if (!m_Target)
        return;
    m_TargetParameter = EnemyParameter::Of(*m_Target);
    SetupBreakCutIn();
    m_BreakGaugeCtl = Make<BreakGaugeUIController>(m_BreakGaugeUI, m_Target,
                                                   m_BreakCutIn ? m_BreakCutIn->EffectDirectionLength() : 0.0f,
                                                   Action<>(this, &UIBossEnemyStatusWindow::OnAnyoneFillChange));
    const int hp = m_Target->Status() ? m_Target->Status()->Hp() : 0;
    m_AnimHpValue = static_cast<float>(hp);
    // Every boundary lies at or above 0 HP, so the count at 0 is the number of boundaries.
    m_MaxGaugeCount = m_TargetParameter ? m_TargetParameter->GetCurrentBehaviorChangeCount(0) : 0;
    // The old icons are destroyed at once, so none remain under the root beside the new set.
    for (const Handle<UIBossHPCountIcon>& icon : m_GaugeIconArray)
        if (icon)
            DestroyImmediately(icon->GetSceneObject());
    m_GaugeIconArray.clear();
    if (m_HpCountRoot && m_MaxGaugeCount == 0)
        SetActive(m_HpCountRoot->GetSceneObject(), false);
    if (m_HpCountIconPrefab && m_HpCountRoot)
        for (int i = 0; i < m_MaxGaugeCount; ++i) {
            const Handle<SceneObject> copy = Instantiate(m_HpCountIconPrefab->GetSceneObject(), m_HpCountRoot);
            copy->SetActive(true);
            // Each copy goes in front of the earlier ones, so icon 0 ends up as the last of the
            // copies. It is also the first to play, as the first boundary passed announces index
            // 0.
            copy->GetTransform()->SetAsFirstSibling();
            m_GaugeIconArray.push_back(copy->GetComponent<UIBossHPCountIcon>());
        }
    // Starts at the full number even for a target already past some boundaries; UpdateGaugeIcons
    // then counts down to the right number.
    m_DisplayGaugeIconCount = m_MaxGaugeCount;
    const int count = m_TargetParameter ? m_TargetParameter->GetCurrentBehaviorChangeCount(hp) : 0;
    OnBehaviorChangeHpMeter(count);
}

// Enters segment number count. For segment 0 the length applies at once; for a later one the bar
// is emptied and refilled by a tween. The tween animates the reciprocal of the length rather than
// a gauge, so HP lost during the refill still counts. Between 600 and 300 HP the reciprocal grows
// from 0 to 1/300, and a target at 450 HP ends at a rate of 0.5.
void UIBossEnemyStatusWindow::OnBehaviorChangeHpMeter(int count) {
    // The earlier refill has to end before the new length is set, or it would go on writing its
    // own segment's value over it.
    KillRecover(true);
    m_CurrentGaugeCount = count;
    const float next = static_cast<float>(Boundary(count + 1));
    const float previous = static_cast<float>(Boundary(count));
    // A segment of no length shows empty rather than dividing by zero.
    const float rcp = previous > next ? 1 / (previous - next) : 0;
    if (count == 0) {
        m_CurrentHpGaugeLengthRcp = rcp;
        return;
    }
    m_CurrentHpGaugeLengthRcp = 0;
    auto refill = Tweens::FromTo(this, 0.0f, rcp, m_RecoverAnimationDuration,
                                 [this](float value) { m_CurrentHpGaugeLengthRcp = value; });
    refill->OnStart({this, [this] {
                         if (m_HpGaugeAnimationController)
                             m_HpGaugeAnimationController->Play(
                                 RECOVER_ANIM, 0, 1,
                                 {this, [this] { m_HpGaugeAnimationController->ImmediateEnd(RECOVER_ANIM, true); }});
                     }});
    refill->OnComplete({this, [this, rcp] { m_CurrentHpGaugeLengthRcp = rcp; }});
    // The icon plays first, then the empty bar waits out the delay, then it refills. The handle is
    // kept so that IsRecovering can tell the frame step to redraw the bar.
    m_Recover = Tweens::Sequence()
                    ->AppendCallback({this, &UIBossEnemyStatusWindow::UpdateGaugeIcons})
                    ->AppendInterval(m_RecoverAnimationDelay)
                    ->Append(refill);
    m_Recover->SetId(this);
}

// Brings the displayed count to the number of boundaries still ahead. With three boundaries and
// the first just passed, the target is 2, so the count drops from 3 to 2 and icon 0 is announced.
// A rising count announces nothing.
void UIBossEnemyStatusWindow::UpdateGaugeIcons() {
    const int target = m_MaxGaugeCount - m_CurrentGaugeCount;
    while (m_DisplayGaugeIconCount < target)
        ++m_DisplayGaugeIconCount;
    while (m_DisplayGaugeIconCount > target) {
        --m_DisplayGaugeIconCount;
        const int index = m_CurrentGaugeCount - 1;
        if (index >= 0 && index < static_cast<int>(m_GaugeIconArray.size()))
            OnDecreaseHpGaugeCount(m_GaugeIconArray[static_cast<size_t>(index)]);
    }
}

// While paused the effect is skipped, not put off; the displayed count has already dropped.
void UIBossEnemyStatusWindow::PlayDicreaseHpCountEffect(Handle<UIBossHPCountIcon> icon) {
    if (icon && !IsPaused())
        icon->Play();
}

// With a segment from 1000 to 600 HP, 800 HP gives (800 - 600) / 400 = 0.5. On a newly passed
// boundary the length reciprocal has just been set to 0, so the result is 0 and the bar empties
// before its refill.
float UIBossEnemyStatusWindow::SegmentRate() {
    if (m_MaxGaugeCount == 0 || !m_TargetParameter)
        return m_CurrentHpGaugeLengthRcp * m_AnimHpValue;
    const int count = m_TargetParameter->GetCurrentBehaviorChangeCount(static_cast<int>(m_AnimHpValue));
    // The count never goes back: HP healed above a passed boundary stays in the later segment.
    if (count > m_CurrentGaugeCount)
        OnBehaviorChangeHpMeter(count);
    return (m_AnimHpValue - static_cast<float>(Boundary(m_CurrentGaugeCount + 1))) * m_CurrentHpGaugeLengthRcp;
}

void UIBossEnemyStatusWindow::OnUpdateTargetHp() {
    if (!m_Target || !m_Target->Status())
        return;
    m_AnimHpValue = static_cast<float>(m_Target->Status()->Hp());
    OnUpdateHp(SegmentRate());
}

// Compares the new rate with the main bar. A rise moves every layer at once; a fall moves the bar
// and heal layers at once and lets the damage layer wait 0.6 s, then shrink over 0.3 s. An equal
// rate changes nothing.
void UIBossEnemyStatusWindow::OnUpdateHp(float rate) {
    if (!m_HpMeter)
        return;
    const auto setAtOnce = [&](const Handle<UIGauge>& gauge) {
        if (gauge)
            gauge->SetValue(rate, 0);
    };
    if (m_HpMeter->IsFillAmountLessThan(rate)) {
        setAtOnce(m_HpMeter);
        setAtOnce(m_HpHeal);
        setAtOnce(m_HpHealEffect);
        setAtOnce(m_HpDamage);
    } else if (m_HpMeter->IsFillAmountGreaterThan(rate)) {
        setAtOnce(m_HpMeter);
        setAtOnce(m_HpHeal);
        setAtOnce(m_HpHealEffect);
        if (m_HpGaugeDecreaseEffect && !m_HpGaugeDecreaseEffect->IsEmitting() && !IsPaused())
            m_HpGaugeDecreaseEffect->Play();
        // Each hit takes a fresh number, so only the latest hit's callback may stop the decrease
        // effect. If hit 2 lands while hit 1 is still trailing, a callback for key 1 finds key 2
        // and returns. The serial is never reset, so a finished key is not handed out again.
        const int key = ++m_EffectStopSerial;
        m_EffectStopKey = key;
        if (m_HpDamage)
            m_HpDamage->SetValue(rate, DAMAGE_DURATION, DAMAGE_RESERVE_TIME, {this, [this, key] {
                                                                                  if (key != m_EffectStopKey)
                                                                                      return;
                                                                                  if (m_HpGaugeDecreaseEffect)
                                                                                      m_HpGaugeDecreaseEffect->Stop();
                                                                                  m_EffectStopKey = 0;
                                                                              }});
    }
}

// SegmentRate is asked before any gauge moves, since it may start the next segment and so change
// the rate that all layers get.
void UIBossEnemyStatusWindow::OnUpdateHpValueFromDrain() {
    if (!m_Target || !m_Target->Status())
        return;
    m_AnimHpValue = static_cast<float>(m_Target->Status()->Hp());
    const float rate = SegmentRate();
    for (const Handle<UIGauge>& gauge : {m_HpHeal, m_HpHealEffect})
        if (gauge)
            gauge->SetValue(rate, 0);
    for (const Handle<UIGauge>& gauge : {m_HpDamage, m_HpMeter})
        if (gauge)
            gauge->SetValue(rate, DAMAGE_DURATION, DRAIN_RESERVE_TIME);
    if (m_HealEffectAnimation && m_HealEffectAnimation->GetSceneObject()->IsActiveInHierarchy())
        m_HealEffectAnimation->Play(EFFECT_ANIMATION);
}

// A highlighted window already stays at full alpha, and a flash would start a fade that later
// hides it.
void UIBossEnemyStatusWindow::OnAnyoneFillChange() {
    if (!m_IsHighlighting && m_HighlightController)
        m_HighlightController->Flash(GameTime());
}

void UIBossEnemyStatusWindow::SetAlpha(float alpha) {
    if (m_GaugeCanvasGroup)
        m_GaugeCanvasGroup->SetAlpha(alpha);
    if (m_WindowCanvasGroup)
        m_WindowCanvasGroup->SetAlpha(alpha);
}

float UIBossEnemyStatusWindow::Alpha() const {
    return m_WindowCanvasGroup ? m_WindowCanvasGroup->Alpha() : 1;
}

// m_IsHighlighting starts true, so a first call with true returns early, while a first call with
// false does start the fade.
void UIBossEnemyStatusWindow::SetHighlight(bool active) {
    if (m_IsHighlighting == active)
        return;
    m_IsHighlighting = active;
    SetActive(m_CharacterStatus, active);
    if (active) {
        SetAlpha(1);
        GetTransform()->SetAsLastSibling();
        // Stops a fade left from before, which would otherwise lower the alpha again on the next
        // frame step.
        m_HighlightController->Stop();
    } else {
        // Losing the highlight skips the 1.5 s hold: the window is gone after the 0.5 s fade
        // unless a gauge change flashes it again.
        m_HighlightController->StartFade(GameTime());
        GetTransform()->SetAsFirstSibling();
    }
}

void UIBossEnemyStatusWindow::SetActiveQuestTargetIcon(bool active) {
    SetActive(m_QuestTargetIcon, active);
}

void UIBossEnemyStatusWindow::UpdateStrongIcon(const Handle<Character>& player) {
    SetActive(m_StrongIcon, m_Target && player && UIEnemyStatusWindow::IsStrongEnemy(*player, *m_Target));
}

// Without a living, active target the whole window object is switched off, whatever was asked.
// Otherwise false hides only the name and element icon and leaves the bar running, while true also
// refreshes the name and rebuilds the segments.
void UIBossEnemyStatusWindow::SetEnabled(bool enabled) {
    if (!IsTargetShown()) {
        SetActive(GetSceneObject(), false);
        return;
    }
    if (m_CharaName)
        m_CharaName->SetEnabled(enabled);
    if (m_ElementalIcon)
        m_ElementalIcon->SetEnabled(enabled);
    if (!enabled)
        return;
    if (m_CharaName) {
        const std::string_view name = UIEnemyStatusWindow::NameOf(*m_Target);
        if (m_CharaName->GetText() != name)
            m_CharaName->SetText(std::string(name));
    }
    SetActive(GetSceneObject(), true);
    // Has to follow the SetEnabled call on the icon, whose enabled state it reads.
    UpdateElementIcon();
    ResetHpMeterParameter();
}

void UIBossEnemyStatusWindow::UpdateElementIcon() {
    // The element sprites come with the icon rows of the status effects; until then the icon keeps its look.
    if (m_ElementalIcon)
        SetActive(m_ElementalIcon->GetSceneObject(), m_ElementalIcon->IsEnabled());
}

void UIBossEnemyStatusWindow::SetCanvasShown(bool shown) {
    if (m_Canvas && m_Canvas->IsEnabled() != shown)
        m_Canvas->SetEnabled(shown);
}

// A window without a canvas of its own counts as drawn.
bool UIBossEnemyStatusWindow::IsDrawn() const {
    return !m_Canvas || m_Canvas->IsEnabled();
}

void UIBossEnemyStatusWindow::PositionUpdate() {
    if (!m_Target || !m_Target->Transforms() || !m_Parent || !m_RectTransform || !CameraManager::IsValid())
        return;
    const Handle<Camera> camera = CameraManager::I()->MainCamera();
    if (!camera)
        return;
    const Vector3 point = m_Target->Transforms()->StatusUIPosition();
    const Vector3 eye = camera->GetTransform()->Position();
    // The dot product is positive only for a point in front of the camera. A point behind it has
    // no meaningful screen position, so the window keeps its last place and its canvas is turned
    // off.
    const bool visible = Vector3::Dot(camera->GetTransform()->Forward(), point - eye) > 0;
    if (visible) {
        const Vector2 screen = CameraManager::I()->WorldToUIScreenPosition(m_Parent, point);
        m_RectTransform->SetAnchoredPosition(FitFrame(*m_Parent, *m_RectTransform, screen));
    }
    SetCanvasShown(visible);
}

// Runs the per-frame work once the target is known to be alive and active; otherwise only the
// canvas is hidden, and the fade and break gauge stand still.
void UIBossEnemyStatusWindow::AfterFrameStep() {
    if (!IsTargetShown()) {
        SetCanvasShown(false);
        return;
    }
    // Turned on before PositionUpdate, which may turn it off again for a target behind the camera.
    SetCanvasShown(true);
    m_AnimHpValue = m_Target->Status() ? static_cast<float>(m_Target->Status()->Hp()) : 0;
    // During a refill the rate changes without an HP event, so the bar is redrawn each frame. This
    // uses the present segment directly and does not look for a passed boundary; that is left to
    // SegmentRate on HP events.
    if (IsRecovering())
        OnUpdateHp((m_AnimHpValue - static_cast<float>(Boundary(m_CurrentGaugeCount + 1))) * m_CurrentHpGaugeLengthRcp);
    if (m_BreakGaugeCtl)
        m_BreakGaugeCtl->OnLateUpdate();
    if (m_HpGaugeEdge && m_Target->Status()) {
        const int hp = m_Target->Status()->Hp();
        // The edge marks the end of a partly filled bar, so it is hidden at exactly 0 and at full
        // HP. It goes by total HP, not by the present segment.
        SetActive(m_HpGaugeEdge, hp > 0 && hp < m_Target->Status()->HpMax());
    }
    PositionUpdate();
    m_HighlightController->Update(GameTime());
}

} // namespace Velk
