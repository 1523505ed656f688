/*
 * Shows one weak point on an enemy as a gauge, an icon and an arrow that face the camera, and
 * passes hits on it to the onHit callback. SetMarker sets the look from the weak point's data, and
 * OnActive switches on the object, its effects and its collider. The marker never lowers the
 * points itself: after a change, UpdateWeakPointHp redraws them on the gauge that SetMarker chose,
 * so SetMarker has to come first. OnDeactive ends the display, at once or after a fade, and
 * onDeactive tells the listener when it is over.
 */
#include "combat/damage/WeakPointObject.h"

#include "actors/character/Character.h"
#include "app/widgets/icons/SpriteSets.h"
#include "engine/core/Clock.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"

namespace Velk {

VELK_REGISTER(WeakPointGauge) {
    VELK_FIELDS(GaugeLength, OnGaugeObjects, OffGaugeObjects);
}

VELK_REGISTER(WeakPointObject) {
    VELK_FIELDS(m_Collider, m_Gauges, m_WeaponTypeImage, m_WeakTextIcon, m_WeakArrow, m_WeaponTypeIconList,
                m_EnableIconColor, m_DisableIconColor, m_Offset, m_CanvasGroup, m_FadeOutTime);
}

namespace {

bool IsFlick(ComboCommandType type) {
    return type == ComboCommandType::FlickForward || type == ComboCommandType::FlickLeft ||
           type == ComboCommandType::FlickRight || type == ComboCommandType::FlickBack;
}

// Degrees about the z axis. Forward shares 0 with the commands that are no flick, for which
// SetMarker hides the arrow anyway.
float ArrowAngle(ComboCommandType type) {
    switch (type) {
    case ComboCommandType::FlickLeft:
        return 90;
    case ComboCommandType::FlickRight:
        return 270;
    case ComboCommandType::FlickBack:
        return 180;
    default:
        return 0;
    }
}

int LoopEffectHash(ComboCommandType type) {
    switch (type) {
    case ComboCommandType::FlickForward:
        return InGameEffectDefine::WEAK_POINT_LOOP_T_EFFECT_HASH;
    case ComboCommandType::FlickLeft:
        return InGameEffectDefine::WEAK_POINT_LOOP_L_EFFECT_HASH;
    case ComboCommandType::FlickRight:
        return InGameEffectDefine::WEAK_POINT_LOOP_R_EFFECT_HASH;
    case ComboCommandType::FlickBack:
        return InGameEffectDefine::WEAK_POINT_LOOP_B_EFFECT_HASH;
    default:
        return InGameEffectDefine::WEAK_POINT_LOOP_EFFECT_HASH;
    }
}

// Clears the lease after releasing it, so a second call does nothing.
void ReleaseLease(EffectLease& lease) {
    if (lease)
        lease->Release();
    lease = nullptr;
}

} // namespace

// Lights the first count marks and shows the off version of the rest: with GaugeLength 3 and a
// count of 2, marks 0 and 1 are on and mark 2 is off. A count of zero or less turns every mark
// off, and one above the length lights them all. Lists shorter than GaugeLength and empty handles
// are skipped.
void WeakPointGauge::SetGaugeNum(int count) {
    for (int i = 0; i < GaugeLength; ++i) {
        const bool on = i < count;
        if (static_cast<size_t>(i) < OnGaugeObjects.size() && OnGaugeObjects[static_cast<size_t>(i)])
            OnGaugeObjects[static_cast<size_t>(i)]->SetActive(on);
        if (static_cast<size_t>(i) < OffGaugeObjects.size() && OffGaugeObjects[static_cast<size_t>(i)])
            OffGaugeObjects[static_cast<size_t>(i)]->SetActive(!on);
    }
}

void WeakPointObject::OnActive(ComboCommandType weakCommandType) {
    // An earlier fade-out leaves the alpha at 0, so it has to be restored before the marker shows
    // again.
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(1);
    GetSceneObject()->SetActive(true);
    m_IsActive = true;
    LookAt();
    if (EffectManager::IsValid()) {
        // Releases the leases of an earlier activation first; overwriting them would leave their
        // effects without a release from here.
        RemoveActiveEffect();
        const Handle<Transform> follow = m_Offset ? m_Offset : Component::GetTransform();
        m_ActiveEffect =
            EffectManager::I()->PlayAndTrackParent(InGameEffectDefine::WEAK_POINT_START_EFFECT_HASH, Vector3::Zero(),
                                                   Quaternion::Identity(), Vector3::One(), follow);
        const int loop = LoopEffectHash(weakCommandType);
        // A hash of -1 means there is no loop effect; the start effect plays regardless.
        if (loop != -1)
            m_ActiveLoopEffect = EffectManager::I()->PlayAndTrackParent(loop, Vector3::Zero(), Quaternion::Identity(),
                                                                        Vector3::One(), follow);
    }
    if (m_Collider)
        m_Collider->SetEnabled(true);
}

void WeakPointObject::RemoveActiveEffect() {
    ReleaseLease(m_ActiveEffect);
    ReleaseLease(m_ActiveLoopEffect);
}

void WeakPointObject::SetMarker(const Handle<Character>& character, const Ptr<Velk::EnemyWeakPoint>& weakPoint) {
    // Keeps the record itself, so that the UpdateWeakPointHp without arguments can read the
    // current points later. The overload with plain numbers leaves m_EnemyWeakPoint as it was.
    m_EnemyWeakPoint = weakPoint;
    SetMarker(character, weakPoint->MaxWeakPointHp, weakPoint->WeakPointHp, weakPoint->WeakMountType,
              weakPoint->WeakCommandType);
}

void WeakPointObject::SetMarker(const Handle<Character>& character, int maxWeakPointHp, int weakPointHp,
                                MountType weakMountType, ComboCommandType weakCommandType) {
    m_Character = character;
    SetActiveGauge(maxWeakPointHp);
    const int mount = static_cast<int>(weakMountType);
    if (mount != 0) {
        if (m_WeakTextIcon)
            m_WeakTextIcon->GetSceneObject()->SetActive(false);
        if (m_WeaponTypeImage) {
            m_WeaponTypeImage->GetSceneObject()->SetActive(true);
            // Mount type 0 shows the text icon instead, so the list starts at type 1: type 3 takes
            // entry 2. A type beyond the list gives a null sprite.
            const size_t index = static_cast<size_t>(mount - 1);
            ImageExtensions::SetSpriteAndEnabled(
                *m_WeaponTypeImage, index < m_WeaponTypeIconList.size() ? m_WeaponTypeIconList[index] : nullptr);
            m_WeaponTypeImage->SetColor(m_EnableIconColor);
        }
    } else {
        if (m_WeakTextIcon) {
            m_WeakTextIcon->GetSceneObject()->SetActive(true);
            m_WeakTextIcon->SetColor(m_EnableIconColor);
        }
        if (m_WeaponTypeImage)
            m_WeaponTypeImage->GetSceneObject()->SetActive(false);
    }
    // Comes after the icons have their enabled colour, because this call only ever greys them. In
    // the other order a weak point with no points left would look unbroken.
    UpdateWeakPointHp(weakPointHp);
    if (m_WeakArrow) {
        m_WeakArrow->SetActive(IsFlick(weakCommandType));
        m_WeakArrow->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, ArrowAngle(weakCommandType)));
    }
}

// Shows the gauge built for exactly this number of points and hides the others. If no length
// matches, no gauge is shown and later point updates change only the icon colours.
void WeakPointObject::SetActiveGauge(int length) {
    m_CurrentActiveGauge = nullptr;
    for (const Handle<WeakPointGauge>& gauge : m_Gauges) {
        if (!gauge)
            continue;
        const bool current = gauge->GaugeLength == length;
        gauge->GetSceneObject()->SetActive(current);
        if (current)
            m_CurrentActiveGauge = gauge;
    }
}

void WeakPointObject::UpdateWeakPointHp() {
    if (m_EnemyWeakPoint)
        UpdateWeakPointHp(m_EnemyWeakPoint->WeakPointHp);
}

void WeakPointObject::UpdateWeakPointHp(int currentHp) {
    if (m_CurrentActiveGauge)
        m_CurrentActiveGauge->SetGaugeNum(currentHp);
    if (currentHp <= 0) {
        if (m_WeaponTypeImage)
            m_WeaponTypeImage->SetColor(m_DisableIconColor);
        if (m_WeakTextIcon)
            m_WeakTextIcon->SetColor(m_DisableIconColor);
    }
}

void WeakPointObject::PlayAtOffset(int hash) {
    if (!EffectManager::IsValid())
        return;
    const Handle<Transform> at = m_Offset ? m_Offset : Component::GetTransform();
    // The effect is played once at the current pose and no lease is kept, so RemoveActiveEffect
    // does not cut it short when the marker goes away.
    EffectManager::I()->Play(hash, at->Position(), at->Rotation(), at->LocalScale());
}

void WeakPointObject::PlayBreakEffect() {
    PlayAtOffset(InGameEffectDefine::WEAK_POINT_BREAK_EFFECT_HASH);
}

void WeakPointObject::PlayAllBreakEffect() {
    PlayAtOffset(InGameEffectDefine::WEAK_POINT_ALL_BREAK_EFFECT_HASH);
}

// Copies the camera's rotation instead of turning towards its position, which keeps the marker
// parallel to the screen wherever it stands.
void WeakPointObject::LookAt() {
    if (const Handle<Camera> camera = FindMainCamera())
        Component::GetTransform()->SetRotation(camera->GetTransform()->Rotation());
}

void WeakPointObject::AfterFrameStep() {
    if (CameraManager::IsValid())
        LookAt();
}

void WeakPointObject::WhenDisabled() {
    for (const Handle<WeakPointGauge>& gauge : m_Gauges) {
        if (gauge && gauge->GaugeLength != 0)
            gauge->GetSceneObject()->SetActive(false);
    }
    // Points updates no longer reach a gauge until SetMarker chooses one again.
    m_CurrentActiveGauge = nullptr;
}

// Without a handler the hit does not count.
bool WeakPointObject::OnHit(const Handle<Character>& fromCharacter, const Ptr<AttackData>& attackData) {
    return onHit ? onHit(fromCharacter, attackData, *this) : false;
}

// IsActive turns false and the collider goes off at once, even when the fade keeps the marker
// visible for a while.
void WeakPointObject::OnDeactive(bool immediate) {
    m_IsActive = false;
    if (EffectManager::IsValid())
        RemoveActiveEffect();
    if (m_Collider)
        m_Collider->SetEnabled(false);
    if (immediate || m_FadeOutTime <= 0) {
        FinishDeactive();
        return;
    }
    m_FadeoutCoroutine = StartRoutine(FadeOut());
}

Routine WeakPointObject::FadeOut() {
    float timeLeft = m_FadeOutTime;
    while (timeLeft > 0) {
        co_await NextFrame();
        timeLeft -= Clock::DeltaTime();
        // The time left can drop below zero in the last frame, hence the clamp. With a fade of 0.3
        // and frames of 0.2 the alpha goes to about 0.33 and then to 0. The division is valid
        // because OnDeactive starts no fade when m_FadeOutTime is zero or less.
        if (m_CanvasGroup)
            m_CanvasGroup->SetAlpha(std::max(0.0f, timeLeft) / m_FadeOutTime);
    }
    FinishDeactive();
}

void WeakPointObject::FinishDeactive() {
    onDeactive(Handle<WeakPointObject>(this));
    GetSceneObject()->SetActive(false);
}

const Handle<Transform>& WeakPointObject::GetTransform() const {
    // The qualifier is needed: a plain GetTransform here would call this override again without
    // end.
    return Component::GetTransform();
}

Vector3 WeakPointObject::GetPosition() const {
    return m_Collider ? m_Collider->WorldBounds().center : Vector3::Zero();
}

bool WeakPointObject::CanTarget() const {
    return GetSceneObject()->IsActiveInHierarchy() && m_Character && m_Character->CanTarget();
}

bool WeakPointObject::CanLookAt() const {
    return GetSceneObject()->IsActiveInHierarchy() && m_Character && m_Character->CanLookAt();
}

float WeakPointObject::GetSqrMagnitude(const Vector3& point) const {
    return m_Collider ? m_Collider->WorldBounds().SqrDistance(point) : (point - GetPosition()).SqrMagnitude();
}

// Half the wider horizontal side of the bounds; height is ignored. A size of 1 by 2 by 0.6 gives
// 0.5.
float WeakPointObject::GetTargetRadius() const {
    if (!m_Collider)
        return 0;
    const Vector3 size = m_Collider->WorldBounds().Size();
    return std::max(size.x, size.z) * 0.5f;
}

} // namespace Velk
