/*
 * Two events of the player's ExtremeSkill drive this code. A hit starts a tweened flight, and Land
 * passes the rate to the observers when it arrives; a plain point change is only marked and goes
 * out from AfterFrameStep once no flight is left. The component is enabled while a marked change
 * or a new flight may need that frame step, and it disables itself otherwise. Flights don't depend
 * on the frame step, as the tween's completion calls Land.
 */
#include "ingame/hud/UIExSkillGaugeEffectController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/party/PlayerUnit.h"
#include "actors/skills/ExtremeSkill.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/RectTransform.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(UIExSkillGaugeEffectController) {
    VELK_FIELDS(m_TrailAnimationCurve, m_IncreaseEmissionScale, m_Duration, m_EffectTemplate);
}

void UIExSkillGaugeEffectController::Setup(const Handle<RectTransform>& to) {
    m_ToTransform = to;
}

void UIExSkillGaugeEffectController::SetPlayerUnit(const Ptr<PlayerUnit>& unit) {
    // The handlers must come off the former skill before m_ExSkill is replaced, because removal
    // goes through that pointer.
    UnRegisterPlayer();
    RegisterPlayer(unit ? unit->Player : nullptr);
}

// Expects the former skill to be unregistered already. A null character, or one without an
// ExtremeSkill, leaves nothing followed, and CurrentRate is then 0.
void UIExSkillGaugeEffectController::RegisterPlayer(const Handle<Character>& character) {
    m_CurrentPlayerCharacter = character;
    m_ExSkill = character ? character->GetModule<ExtremeSkill>() : nullptr;
    if (!m_ExSkill)
        return;
    m_ExSkill->onChangePoint.Add(this, &UIExSkillGaugeEffectController::OnChangeValue);
    m_ExSkill->onIncreasePointOnHit.Add(this, &UIExSkillGaugeEffectController::OnHitAttack);
}

void UIExSkillGaugeEffectController::UnRegisterPlayer() {
    if (m_ExSkill) {
        m_ExSkill->onChangePoint.Remove(this, &UIExSkillGaugeEffectController::OnChangeValue);
        m_ExSkill->onIncreasePointOnHit.Remove(this, &UIExSkillGaugeEffectController::OnHitAttack);
    }
    m_ExSkill = nullptr;
}

void UIExSkillGaugeEffectController::OnHitAttack(const Handle<Character>& target, float points) {
    // Turns points into a particle count: with a scale of 0.5, a gain of 5 points gives 2.5, which
    // is played as 2 particles.
    Execute(target, m_IncreaseEmissionScale * points);
}

void UIExSkillGaugeEffectController::OnChangeValue() {
    if (!m_ExSkill)
        return;
    // The queued rate itself is never read; a non-empty queue only marks that something changed,
    // and the rate is read afresh when it is sent.
    m_ChangeValueQueue.push_back(m_ExSkill->GetPointRate());
    SetEnabled(true);
}

int32_t UIExSkillGaugeEffectController::EmitterId() const {
    return m_CurrentPlayerCharacter ? m_CurrentPlayerCharacter->UniqueId() : -1;
}

float UIExSkillGaugeEffectController::CurrentRate() const {
    return m_ExSkill ? m_ExSkill->GetPointRate() : 0;
}

void UIExSkillGaugeEffectController::Notify(float rate) {
    m_SkillGaugeEffectSubject->Notify(UpdateNotifyParam(rate, EmitterId()), SkillEffectNotify::Update);
}

void UIExSkillGaugeEffectController::ForceUpdate() {
    if (m_ExSkill)
        Notify(m_ExSkill->GetPointRate());
}

void UIExSkillGaugeEffectController::Execute(const Handle<Character>& target, float rate) {
    // While paused no flight is started or counted, so Land isn't involved.
    if (m_IsPause) {
        Notify(CurrentRate());
        return;
    }
    // Counted as in flight before the launch; Land takes the entry off again.
    m_HitChangeValueQueue.push_back({target, rate});
    SetEnabled(true);
    if (!m_CurrentPlayerCharacter)
        return;
    const Handle<UIEffectController> instance = FreeInstance();
    if (!instance) {
        // With no effect to fly, the hit lands on the spot, which also removes the entry just
        // added.
        Land(nullptr, CurrentRate());
        return;
    }
    const Handle<RectTransform> rect = RectTransform::Of(*instance->GetSceneObject());
    rect->SetAnchoredPosition(target ? LaunchPoint(*target) : Vector2());
    // Emission is truncated to whole particles.
    instance->PlayCounted(static_cast<int>(rate));
    // Fixed at launch, so that overlapping flights raise the gauge in steps: if one starts at a
    // rate of 0.3 and the next at 0.4, the first landing reports 0.3 and the second 0.4.
    const float rateAtLaunch = CurrentRate();
    Tweens::AnchoredMove(rect, LandingPoint(), m_Duration)
        ->SetEase(m_TrailAnimationCurve)
        ->OnComplete({this, [this, instance, rateAtLaunch] { Land(instance, rateAtLaunch); }});
}

// Starts halfway between the character's root and its status UI position: with heights 0 and 2, at
// height 1. Without a camera manager it is the origin.
Vector2 UIExSkillGaugeEffectController::LaunchPoint(const Character& target) const {
    const Vector3 root = target.GetTransform()->Position();
    const Vector3 status = target.Transforms() ? target.Transforms()->StatusUIPosition() : root;
    if (!CameraManager::IsValid())
        return {};
    // In the space of the landing point, so that the flight ends on the gauge wherever the panel stands.
    const Handle<Transform> space = GetTransform()->Parent();
    return CameraManager::I()->WorldToUIScreenPosition(space ? RectTransform::Of(*space->GetSceneObject()) : nullptr,
                                                       (root + status) * 0.5f);
}

// Adds up local positions from the target up to, but not including, this object's parent. A gauge
// at (10, 5) in a panel at (100, 20) under that parent gives (110, 25). Rotation and scale on the
// way aren't counted, and no target gives the origin.
Vector2 UIExSkillGaugeEffectController::LandingPoint() const {
    const Handle<Transform> parent = GetTransform()->Parent();
    Vector3 sum;
    for (Handle<Transform> step = m_ToTransform ? m_ToTransform->GetTransform() : nullptr; step && step != parent;
         step = step->Parent())
        sum += step->LocalPosition();
    return {sum.x, sum.y};
}

// Reuses an effect that has stopped emitting and copies the template only if none is free, so the
// pool grows to the number needed at once. Null if there is no free effect and no template.
Handle<UIEffectController> UIExSkillGaugeEffectController::FreeInstance() {
    for (const Handle<UIEffectController>& effect : m_Effects)
        if (effect && !effect->IsEmitting())
            return effect;
    if (!m_EffectTemplate)
        return nullptr;
    const Handle<UIEffectController> copy = Instantiate(m_EffectTemplate, m_EffectTemplate->GetTransform()->Parent());
    m_Effects.push_back(copy);
    return copy;
}

void UIExSkillGaugeEffectController::Land(const Handle<UIEffectController>& instance, float rate) {
    if (instance)
        instance->Stop(true);
    Notify(rate);
    // The list serves as a counter of flights: the oldest entry goes, whichever flight has landed.
    if (!m_HitChangeValueQueue.empty())
        m_HitChangeValueQueue.erase(m_HitChangeValueQueue.begin());
    // A change that waited for the flights goes out in the next frame without one in the air, so that a loss during a
    // flight does not leave the gauge showing the points of its launch until the points next change.
    SetEnabled(!m_ChangeValueQueue.empty());
}

void UIExSkillGaugeEffectController::AfterFrameStep() {
    const bool inFlight = !m_HitChangeValueQueue.empty();
    // Several changes made during the flights go out as one notification with the rate of this
    // moment. While flights remain, the component stays enabled and looks again in the next frame.
    if (!m_ChangeValueQueue.empty()) {
        if (inFlight)
            return;
        ForceUpdate();
        m_ChangeValueQueue.clear();
        SetEnabled(false);
        return;
    }
    if (!inFlight)
        SetEnabled(false);
}

void UIExSkillGaugeEffectController::WhenDestroyed() {
    // Done first, so that the skill no longer calls into this object while its effects are
    // released.
    UnRegisterPlayer();
    for (const Handle<UIEffectController>& effect : m_Effects) {
        if (!effect)
            continue;
        if (!effect->IsEmitting())
            effect->Stop(true);
        effect->Release();
    }
}

} // namespace Velk
